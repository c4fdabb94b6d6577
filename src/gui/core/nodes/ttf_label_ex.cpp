/*
 * A new text is stored whole, cut to the line limit, shortened with dots if that is switched on,
 * and handed to the system label, after which the open sides of the box are fitted to it.
 * Insertion and the character count work on the stored text and not on the shown one, so
 * characters that are hidden now survive an edit.
 */
#include "gui/core/nodes/ttf_label_ex.h"

#include <algorithm>

#include "base/text.h"
#include "gui/core/nodes/utf8.h"

namespace {

constexpr const char* kEllipsis = "...";

}  // namespace

CTTFLabelEx* CTTFLabelEx::create(const char* text, const char* fontName, float fontSize, engine::Size dimensions,
                                 engine::HorizontalAlignment horizontal, engine::VerticalAlignment vertical) {
    const Format format = {std::string(textOrEmpty(fontName)), fontSize, dimensions, horizontal, vertical};
    auto* label =
        engine::makeInitialised<CTTFLabelEx>([&](CTTFLabelEx& made) { return made.initWithString(text, format); });
    if (label) {
        label->setAnchorPoint(kTopLeftAnchor);
    }
    return label;
}

void CTTFLabelEx::setString(const char* text) {
    fullText_ = textOrEmpty(text);
    // The limit counts characters but the cut needs bytes: with a limit of 2, "añb" is cut after 3
    // bytes, which leaves ñ whole.
    const UINT shownBytes = GetUTF8CharOffset(fullText_.c_str(), lineLimit_);
    if (endEllipsis_ && shownBytes > 0) {
        std::string shown = fullText_.substr(0, shownBytes);
        calcStringOmit(shown);
        SystemLabel::setString(shown.c_str());
    } else if (shownBytes < fullText_.size()) {
        SystemLabel::setString(fullText_.substr(0, shownBytes).c_str());
    } else {
        SystemLabel::setString(fullText_.c_str());
    }
    arrangeText();
}

void CTTFLabelEx::insertText(UINT position, const char* text) {
    setString(withInsertion(fullText_, position, text).c_str());
}

UINT CTTFLabelEx::getTextLength() const {
    return GetUTF8CharCount(fullText_.c_str());
}

void CTTFLabelEx::arrangeText() {
    fitOpenSides(*this, format().dimensions, contentSize());
}

void CTTFLabelEx::setDimensionsEx(engine::Size dimensions) {
    setDimensions(dimensions);
    arrangeText();
}

void CTTFLabelEx::calcStringOmit(std::string& text) const {
    const float boxWidth = format().dimensions.width;
    if (boxWidth == 0 || widthOf(text) <= boxWidth) {
        return;
    }
    // The dots take their share first: a box of 100 with dots 12 wide keeps at most 88 of text. In
    // a box narrower than the dots the room is negative, so the loop empties the text and the dots
    // stand alone.
    const float room = boxWidth - widthOf(kEllipsis);
    while (!text.empty() && widthOf(text) > room) {
        // Stray continuation bytes form no character, and go one at a time.
        text.resize(text.size() - std::max<UINT>(GetUTF8LastCharLength(text.c_str(), text.size()), 1));
    }
    text += kEllipsis;
}

void CTTFLabelEx::getStringSize(UINT& width, UINT& height, const char* text, const char* /*fontName*/, UINT fontSize) {
    const engine::Size size = measure(textOrEmpty(text), static_cast<float>(fontSize));
    width = static_cast<UINT>(size.width);
    height = static_cast<UINT>(size.height);
}

float CTTFLabelEx::widthOf(const std::string& text) const {
    UINT width = 0;
    UINT height = 0;
    // Converting a negative float to an unsigned integer is undefined, so a negative font size is
    // measured as 0.
    getStringSize(width, height, text.c_str(), format().fontName.c_str(),
                  static_cast<UINT>(std::max(format().fontSize, 0.0F)));
    return static_cast<float>(width);
}
