/*
 * A one-line text field that takes its input from the host's keyboard. A touch makes a box the
 * edited one and shows the keyboard; type and eraseLast then change the text, and endEditing
 * closes the session and reports to the delegate. One file-wide pointer holds the edited box, so
 * at most one is edited at a time. Changes to the text or size only mark the look as stale, and
 * the next draw rebuilds the label and the caret.
 */
#include "engine/text/edit_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/text/characters.h"
#include "engine/text/system_font.h"

namespace engine {

namespace {

constexpr int kBackgroundZOrder = -1;
constexpr float kPadding = 4;
constexpr float kCaretRadius = 0.75F;
constexpr std::string_view kMaskCharacter = "•";
constexpr char kDelete = 0x7F;

// Null when no box is edited. It does not own the box, so a box has to give it up through
// stopEditing before it goes away.
EditBox* editedBox = nullptr;

size_t characterCount(std::string_view text) {
    // Each well-formed character has exactly one byte that is no continuation byte: "a•" has four
    // bytes, two of them continuations, which makes two characters.
    return text.size() - std::count_if(text.begin(), text.end(), isContinuationByte);
}

// Empty for a mode that takes every character.
std::string_view alphabetOf(InputMode mode) {
    switch (mode) {
        case InputMode::kNumeric:
            return "0123456789";
        case InputMode::kPhoneNumber:
            return "0123456789+-*#() ";
        case InputMode::kDecimal:
            return "0123456789+-.";
        default:
            return {};
    }
}

// As many characters as fit the width, from the start of the text or from its end.
std::string fittingStretch(std::string_view text, float fontSize, float width, bool fromEnd) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(takeCharacter(text));
    }
    if (fromEnd) {
        // Measuring starts at the end that must stay visible; inserting at the front below
        // restores the order.
        std::reverse(characters.begin(), characters.end());
    }
    std::string stretch;
    for (const std::string_view character : characters) {
        for (const char16_t code : decodeUtf8(character)) {
            width -= SystemFont::shared()->advance(code, fontSize);
        }
        // Stops at the first character that does not fit: a width of 25 holds two characters with
        // an advance of 10.
        if (width < 0) {
            break;
        }
        // A line break is shown as a blank, which keeps the text on one line.
        stretch.insert(fromEnd ? 0 : stretch.size(), character == "\n" ? " " : character);
    }
    return stretch;
}

}  // namespace

EditBox::~EditBox() {
    stopEditing();
}

bool EditBox::initWithSize(Size size, Node* background) {
    label_ = SystemLabel::create("", {});
    if (!label_) {
        return false;
    }
    label_->setAnchorPoint({0, 0.5F});
    caret_ = DrawNode::create();
    // Set before setContentSize, which stretches the background along with the box. It may be
    // null.
    background_ = background;
    if (background) {
        background->setAnchorPoint({});
        addChild(background, kBackgroundZOrder);
    }
    setAnchorPoint(kCenterAnchor);
    setContentSize(size);
    return true;
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (background_) {
        background_->setContentSize(size);
    }
    lookStale_ = true;
}

void EditBox::onExit() {
    stopEditing();
    Node::onExit();
}

// Editing.

EditBox* EditBox::edited() {
    return editedBox;
}

void EditBox::onTouchDown() {
    if (isEditing()) {
        return;
    }
    if (editedBox) {
        editedBox->stopEditing();
    }
    editedBox = this;
    // Kept so that a cancelled edit can be undone.
    changeLook(textBeforeEditing_, text_);
    if (Keyboard* keyboard = hostKeyboard()) {
        keyboard->show(keyboardRequest());
    }
}

KeyboardRequest EditBox::keyboardRequest() const {
    const Size window = Director::instance().windowSize();
    const Rect viewport = Renderer::instance().viewportFor(window);
    const float scale = window.width > 0 ? viewport.width / window.width : 1;
    const Rect box = nodeToWorld().bounds({0, 0, contentSize().width, contentSize().height});
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    // The area is in pixels from the top, while the box is measured from the bottom, so its upper
    // edge is subtracted from the window's height. With a height of 600, an edge at 200, a scale
    // of 2 and no viewport offset, y is 800.
    return {.text = text_,
            .placeholder = placeholder_,
            .mode = mode_,
            .masked = flag_ == InputFlag::kPassword,
            .maxLength = maxLength_,
            .area = {pixels(viewport.x + box.x * scale), pixels(viewport.y + (window.height - box.maxY()) * scale),
                     pixels(box.width * scale), pixels(box.height * scale)}};
}

bool EditBox::accepts(std::string_view character) const {
    const char lead = character.front();
    // The cast matters where char is signed: the lead byte of a longer character would be negative
    // there and pass for a control character.
    if (!isValidCharacter(character) || static_cast<unsigned char>(lead) < ' ' || lead == kDelete) {
        return false;
    }
    // The limit counts characters, not bytes, and 0 means none. Text still being composed is not
    // counted.
    if (maxLength_ > 0 && characterCount(text_) >= static_cast<size_t>(maxLength_)) {
        return false;
    }
    const std::string_view alphabet = alphabetOf(mode_);
    // The alphabets are plain ASCII, so the lead byte is enough to tell.
    return alphabet.empty() || alphabet.find(lead) != std::string_view::npos;
}

void EditBox::type(std::string_view text) {
    while (!text.empty()) {
        // Refused characters are skipped one by one: "1a2" typed into an empty numeric box leaves
        // "12".
        if (const std::string_view character = takeCharacter(text); accepts(character)) {
            text_ += character;
        }
    }
    compose({});
}

void EditBox::eraseLast() {
    const auto lead = std::find_if_not(text_.rbegin(), text_.rend(), isContinuationByte);
    // The base of a reverse iterator lies one past its element, so one step back reaches the lead
    // byte. From "a•" this removes three bytes; an empty text stays empty.
    text_.erase(lead == text_.rend() ? text_.begin() : lead.base() - 1, text_.end());
    lookStale_ = true;
}

void EditBox::endEditing(Ending ending) {
    const RefPtr<EditBox> held = this;  // a report may remove the box
    if (ending == Ending::kCancelled) {
        // Has to come before stopEditing, which clears the saved text.
        setText(textBeforeEditing_);
    }
    // The session is over before the delegate hears of it, so a report may start a new one.
    stopEditing();
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
    if (ending == Ending::kConfirmed) {
        // Tested again, since the first report may have changed the delegate.
        if (delegate_) {
            delegate_->editBoxReturn(this);
        }
        onKeyboardHidden();
    }
}

void EditBox::stopEditing() {
    // The destructor and onExit call this for any box; without the test, one that is not edited
    // would hide the keyboard of another.
    if (!isEditing()) {
        return;
    }
    editedBox = nullptr;
    textBeforeEditing_.clear();
    compose({});
    if (Keyboard* keyboard = hostKeyboard()) {
        keyboard->hide();
    }
}

// Drawing.

std::string EditBox::shownText() const {
    std::string text = text_ + composition_;
    if (flag_ != InputFlag::kPassword) {
        return text;
    }
    std::string mask;
    for (size_t count = characterCount(text); count > 0; --count) {
        mask += kMaskCharacter;
    }
    return mask;
}

void EditBox::updateLook() {
    const std::string text = shownText();
    const bool isEmpty = text.empty();
    const Font& font = isEmpty ? placeholderFont_ : font_;
    const Point start = {kPadding, contentSize().height / 2};
    // While the player types, the end of a long text is what matters.
    const std::string shown = fittingStretch(isEmpty ? placeholder_ : text, font.size,
                                             contentSize().width - 2 * kPadding, isEditing() && !isEmpty);
    label_->setFontName(font.name);
    label_->setFontSize(font.size);
    label_->setString(shown.c_str());
    label_->setColor(isEmpty ? placeholderColor_ : fontColor_);
    label_->setPosition(start);

    caret_->clear();
    if (isEditing()) {
        // The label is anchored at its left edge, so its width leads to the end of the text. A
        // text 30 wide puts the caret at 4 + 30 + 1 = 35; an empty one puts it at 3, just before
        // the placeholder.
        const Point middle = start + Point{isEmpty ? -1 : label_->contentSize().width + 1, 0};
        const Point reach = {0, font_.size / 2};
        const auto share = [](uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
        caret_->drawSegment(middle - reach, middle + reach, kCaretRadius,
                            {share(fontColor_.r), share(fontColor_.g), share(fontColor_.b), 1});
    }
}

void EditBox::draw() {
    if (!label_) {
        return;
    }
    // However many changes came since the last frame, the look is rebuilt once.
    if (std::exchange(lookStale_, false)) {
        updateLook();
    }
    label_->setOpacity(getOpacity());
    // The label and the caret are not added as children, so they are drawn from here, after the
    // look is up to date.
    label_->visit();
    caret_->visit();
}

}  // namespace engine
