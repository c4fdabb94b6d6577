/*
 * Draws a bitmap text as one main label plus up to eight shifted copies behind it, which form a
 * shadow or outline. Text, width, scale and opacity go to all the labels together, because the
 * copies only line up while they wrap and scale as the main label does. Colours stay apart: the
 * copies have the border colour, the main label the text colour or its gray. A change of text or
 * box ends in arrangeText(), which measures the main label and places the copies relative to it.
 */
#include "gui/core/nodes/bm_text_sprite.h"

#include <algorithm>

#include "gui/core/nodes/utf8.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

constexpr int kLabelZOrder = -1;
// The copy at index i gets -10 - i, so the eight range from -10 to -17 and all lie behind the main
// label at -1.
constexpr int kFirstCopyZOrder = -10;

// With y up. The first alone is a shadow to the lower right; all eight close the outline.
constexpr engine::Point kCopyOffsets[kBorderOutline] = {{1, -1}, {0, -1}, {1, 0}, {-1, -1},
                                                        {1, 1},  {-1, 0}, {0, 1}, {-1, 1}};

// A size that went through a scale must not come back one less.
constexpr float kSizeTolerance = 0.001F;

engine::Color3 grayOf(engine::Color3 color) {
    // The weights add up to 1000, so the result stays within a byte. Pure red gives 299 * 255 /
    // 1000, which is 76.
    const auto luma = static_cast<uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
    return {luma, luma, luma};
}

}  // namespace

CBMTextSprite* CBMTextSprite::create(const char* text, const char* fontFile, TextLayout layout, engine::Size size) {
    return engine::makeInitialised<CBMTextSprite>([&](CBMTextSprite& node) {
        return node.initBMTextWithFile(engine::make<CBMFontLabelEx>(), text, fontFile, layout, size);
    });
}

bool CBMTextSprite::initBMTextWithFile(CBMFontLabelEx* label, const char* text, const char* fontFile, TextLayout layout,
                                       engine::Size size) {
    // The new label is initialised before the node changes, so a missing font or a failed load
    // leaves the earlier text and box as they were.
    if (!label || !fontFile || !label->initWithString(text, fontFile, size.width)) {
        return false;
    }
    textGray_ = false;
    dimensions_ = size;
    layout_ = layout;
    setContentSize(size);
    if (m_pBMFont) {
        removeChild(m_pBMFont);
    }
    addChild(label, kLabelZOrder);
    // These settings must be in place before arrangeText() below, which positions the label by its
    // top left corner.
    label->initText();
    m_pBMFont = label;
    arrangeText();
    return true;
}

template <typename Visitor>
void CBMTextSprite::forEachLabel(Visitor visitor) {
    // The main label may still be missing, in which case only the copies, if there are some, are
    // visited.
    if (m_pBMFont) {
        visitor(*m_pBMFont);
    }
    for (const BorderCopy& copy : copies_) {
        visitor(*copy.label);
    }
}

// The text.

void CBMTextSprite::setString(const char* text) {
    const std::string kept(textOrEmpty(text));  // the argument may point into the label
    forEachLabel([&](CBMFontLabelEx& label) { label.setString(kept.c_str()); });
    arrangeText();
}

void CBMTextSprite::insertText(UINT position, const char* text) {
    if (m_pBMFont) {
        setString(withInsertion(getString(), position, text).c_str());
    }
}

void CBMTextSprite::format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string text = formatLabelText(pattern, arguments);
    va_end(arguments);
    setString(text.c_str());
}

UINT CBMTextSprite::getTextLength() const {
    return GetUTF8CharCount(getString());
}

void CBMTextSprite::setLineLimit(UINT limit) {
    forEachLabel([=](CBMFontLabelEx& label) { label.setLineLimit(limit); });
}

void CBMTextSprite::setEndEllipsis(bool on) {
    forEachLabel([=](CBMFontLabelEx& label) { label.setEndEllipsis(on); });
}

// The box.

tagSize CBMTextSprite::getDimensions() const {
    return CNodeToGUI::getSize(contentSize());
}

void CBMTextSprite::setDimensions(tagSize size) {
    const HGUI widget = widgetOf(this);
    if (!widget || !m_pBMFont) {
        return;
    }
    dimensions_ = CNodeToGUI::getSize(size);
    // The position is read in GUI terms before the resize and converted back after it, so the box
    // stays where the GUI sees it while its size changes.
    const tagPoint position = CNodeToGUI::nodePosEngineToGUI(this);
    setContentSize(dimensions_);
    setPosition(CNodeToGUI::nodePosGUIToEngine(widget, position));
    // The new width can break the lines differently, so the labels are told before arrangeText()
    // measures the text.
    forEachLabel([&](CBMFontLabelEx& label) { label.setWidth(size.width); });
    arrangeText();
}

LONG CBMTextSprite::getFontSize() const {
    // The cast truncates: a product of 12.9999 would give 12, but with the tolerance added it
    // gives 13.
    return static_cast<LONG>(m_pBMFont->getFontSize() * m_pBMFont->scaleX() + kSizeTolerance);
}

void CBMTextSprite::setFontSize(LONG size) {
    // A font that reports a nominal size of 0 keeps its scale, as the division below would have no
    // finite result.
    if (const UINT nominal = m_pBMFont->getFontSize(); nominal != 0) {
        forEachLabel([=](CBMFontLabelEx& label) { label.setFontScale(static_cast<float>(size) / nominal); });
    }
}

void CBMTextSprite::arrangeText() {
    // Until the node has a widget nothing is placed; a later change of text or dimensions lays it
    // out.
    if (!widgetOf(this) || !m_pBMFont) {
        return;
    }
    const engine::Size text = {m_pBMFont->contentSize().width * m_pBMFont->scaleX(),
                               m_pBMFont->contentSize().height * m_pBMFont->scaleY()};
    // This comes before the content size is read, so the spare width and the top edge below follow
    // whatever size it leaves.
    fitOpenSides(*this, dimensions_, text);

    // For a box 200 wide at scale 1 and text 120 wide, 80 is spare: centred text starts at 40,
    // end-aligned text at 80. Text 240 wide makes it -40, and centred text then sticks out 20 on
    // either side.
    const float spare = contentSize().width * scaleX() - text.width;
    engine::Point topLeft = {0, contentSize().height};
    if (layout_ == TextLayout::kCenter) {
        topLeft.x = spare / 2;
    } else if (layout_ == TextLayout::kEnd) {
        topLeft.x = spare;
    }
    m_pBMFont->setPosition(topLeft);
    for (const BorderCopy& copy : copies_) {
        copy.label->setPosition(topLeft + copy.offset);
    }
}

// Colours.

DWORD CBMTextSprite::getTextColor() const {
    // This is the colour on show, so it returns the gray one while the text is grayed.
    return CNodeToGUI::getColor(m_pBMFont->getColor());
}

void CBMTextSprite::setTextColor(DWORD color) {
    textColor_ = CNodeToGUI::getColor(color);
    showTextColor();
}

void CBMTextSprite::setGray(bool gray) {
    // The exchange stores the new flag and returns the old one, so the label is recoloured only on
    // a real change.
    if (std::exchange(textGray_, gray) != gray) {
        showTextColor();
    }
}

void CBMTextSprite::showTextColor() {
    // The chosen colour stays in textColor_, so it survives graying and can be changed meanwhile.
    // The copies are left in the border colour.
    m_pBMFont->setColor(textGray_ ? grayOf(textColor_) : textColor_);
}

void CBMTextSprite::setOpacity(uint8_t opacity) {
    CSpriteEx::setOpacity(opacity);
    forEachLabel([=](CBMFontLabelEx& label) { label.setOpacity(opacity); });
}

// The outline.

void CBMTextSprite::setBorderStyle(BorderStyle style) {
    borderStyle_ = std::min(style, kBorderOutline);
    // Only copies not yet made are added: going from style 1 to 8 creates indexes 1 to 7, and
    // setting 8 again creates none.
    while (highestStyle_ < borderStyle_) {
        addBorderCopy(highestStyle_++);
    }
}

void CBMTextSprite::addBorderCopy(BorderStyle index) {
    auto* copy = engine::makeInitialised<CBMFontLabelEx>([this](CBMFontLabelEx& label) {
        return label.initWithString(getString(), m_pBMFont->fontFile(), m_pBMFont->getWidth());
    });
    if (!copy) {
        return;
    }
    addChild(copy, kFirstCopyZOrder - static_cast<int>(index));
    // It resets the ellipsis, anchor and alignment, so it must precede the lines that take over
    // the main label's state.
    copy->initText();
    copy->setPosition(m_pBMFont->position() + kCopyOffsets[index]);
    copy->setColor(borderColor_);
    copy->setFontScale(m_pBMFont->scaleX());
    copy->setEndEllipsis(m_pBMFont->isEndEllipsis());
    copy->setOpacity(m_pBMFont->getOpacity());
    copy->setLineLimit(m_pBMFont->getLineLimit());
    copies_.push_back({copy, kCopyOffsets[index]});
}

DWORD CBMTextSprite::getBorderColor() const {
    return CNodeToGUI::getColor(borderColor_);
}

void CBMTextSprite::setBorderColor(DWORD color) {
    borderColor_ = CNodeToGUI::getColor(color);
    for (const BorderCopy& copy : copies_) {
        copy.label->setColor(borderColor_);
    }
}

// Single characters.

DWORD CBMTextSprite::getCharColor(UINT index) const {
    // An index without a character sprite yields 0, which a caller cannot tell from a colour whose
    // value is 0.
    const engine::Sprite* character = m_pBMFont->characterAt(static_cast<int>(index));
    return character ? CNodeToGUI::getColor(character->getColor()) : 0;
}

void CBMTextSprite::setCharColor(UINT index, DWORD color) {
    // Only the main label is coloured, so the outline of this character keeps the border colour.
    if (engine::Sprite* character = m_pBMFont->characterAt(static_cast<int>(index))) {
        character->setColor(CNodeToGUI::getColor(color));
    }
}

float CBMTextSprite::getCharScale(UINT index) const {
    const engine::Sprite* character = m_pBMFont->characterAt(static_cast<int>(index));
    return character ? character->scaleX() : 0;
}

void CBMTextSprite::setCharScale(UINT index, float scale) {
    // The scale goes to the copies too, or the character would no longer match its outline.
    forEachLabel([=](CBMFontLabelEx& label) {
        if (engine::Sprite* character = label.characterAt(static_cast<int>(index))) {
            character->setScale(scale);
        }
    });
}
