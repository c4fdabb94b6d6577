/*
 * Implements the shared text operations once as templates and instantiates them for the two node
 * kinds. SetText and InsertText convert the caller's text with nodeText, and the calls reach the
 * node through withNode. The lengths and limits returned are read back from the node after the
 * change.
 */
#include "gui/config/controls/text_control.h"

#include "base/text.h"
#include "gui/core/nodes/bm_text_sprite.h"
#include "gui/core/nodes/ttf_label_ex.h"
#include "gui/core/widget/gui_helpers.h"

namespace {

template <typename Kind>
UINT showText(Kind& node, const std::string& text) {
    node.setString(text.c_str());
    return node.getTextLength();
}

}  // namespace

std::string nodeText(LPCSTR text) {
    // Converted in a copy, as ToUTF8 works in place and the caller's text must not change.
    std::string converted(textOrEmpty(text));
    ToUTF8(converted);
    return converted;
}

template <typename Kind>
void TextControl<Kind>::ClearText() {
    this->withNode(&Kind::clearText);
}

template <typename Kind>
LPCSTR TextControl<Kind>::GetText() {
    return this->withNode(&Kind::getString);
}

template <typename Kind>
UINT TextControl<Kind>::GetTextLength() const {
    return this->withNode(&Kind::getTextLength);
}

template <typename Kind>
UINT TextControl<Kind>::SetText(LPCSTR text, UINT /*length*/) {
    return this->withNode(showText<Kind>, nodeText(text));
}

template <typename Kind>
UINT TextControl<Kind>::InsertText(UINT pos, LPCSTR text, UINT /*length*/) {
    // The temporary string lives until the end of this statement, so the pointer is valid
    // throughout the call.
    this->withNode(&Kind::insertText, pos, nodeText(text).c_str());
    return this->withNode(&Kind::getTextLength);
}

template <typename Kind>
UINT TextControl<Kind>::Format(LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatLabelText(format, arguments);
    va_end(arguments);
    return this->withNode(showText<Kind>, text);
}

template <typename Kind>
UINT TextControl<Kind>::GetLineLimit() const {
    return this->withNode(&Kind::getLineLimit);
}

template <typename Kind>
UINT TextControl<Kind>::SetLineLimit(UINT limit) {
    this->withNode(&Kind::setLineLimit, limit);
    // Answers with the limit that the node now holds, which need not be the one asked for.
    return this->withNode(&Kind::getLineLimit);
}

template <typename Kind>
BOOL TextControl<Kind>::HasEndEllipsis() const {
    return this->withNode(&Kind::isEndEllipsis);
}

template <typename Kind>
BOOL TextControl<Kind>::SetEndEllipsis(BOOL on) {
    return this->withNode([=](Kind& node) {
        // A value such as 2 turns the ellipsis off, and the answer is still TRUE; FALSE only means
        // a node of another kind.
        node.setEndEllipsis(on == TRUE);
        return TRUE;
    });
}

template <typename Kind>
BorderStyle TextControl<Kind>::GetBorderStyle() {
    return this->withNode(&Kind::getBorderStyle);
}

// The member definitions are visible only here, and the header declares both instantiations
// extern. Another node kind needs a line in both places.
template class TextControl<CBMTextSprite>;
template class TextControl<CTTFLabelEx>;
