/*
 * Forwards the operations of a text field to its edit box node, which Create has to supply first.
 * Setting, inserting, formatting and clearing all end in showText, which replaces the whole text
 * and answers with the new length. Colours are converted by CNodeToGUI in both directions, as the
 * box keeps them in the engine's form.
 */
#include "gui/config/controls/ui_edit_ctrl.h"

#include "gui/config/controls/ui_text_ctrl.h"
#include "gui/core/nodes/edit_box_ex.h"
#include "gui/core/nodes/utf8.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

DEFINE_RUNTIME_CLASS(uiEditCtrl, uiTextCtrl);

namespace {

UINT showText(CEditBoxEx& box, const std::string& text) {
    box.setText(text);
    return box.getTextLength();
}

}  // namespace

BOOL uiEditCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*param*/) {
    const engine::Size size = {static_cast<float>(w), static_cast<float>(h)};
    return startWith(CEditBoxEx::create(size, "", kDefaultFontName, kDefaultFontSize), caption, owner);
}

// The text.

void uiEditCtrl::ClearText() {
    withNode(showText, "");
}

LPCSTR uiEditCtrl::GetText() {
    return withNode([](CEditBoxEx& box) { return box.text().c_str(); });
}

UINT uiEditCtrl::GetTextLength() const {
    return withNode(&CEditBoxEx::getTextLength);
}

UINT uiEditCtrl::SetText(LPCSTR text, UINT /*length*/) {
    return withNode(showText, nodeText(text));
}

UINT uiEditCtrl::InsertText(UINT pos, LPCSTR text) {
    // Builds the whole new text and sets it again: "X" at 2 in "abcd" gives "abXcd". The
    // conversion runs over the merged text, not over the inserted part alone.
    return withNode(
        [=](CEditBoxEx& box) { return showText(box, nodeText(withInsertion(box.text(), pos, text).c_str())); });
}

UINT uiEditCtrl::Format(LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatLabelText(format, arguments);
    va_end(arguments);
    // The formatted text goes to the box directly, without the nodeText step that SetText takes.
    return withNode(showText, text);
}

LPCSTR uiEditCtrl::GetHolderText() const {
    return withNode([](CEditBoxEx& box) { return box.placeholder().c_str(); });
}

void uiEditCtrl::SetHolderText(LPCSTR text) {
    withNode(&CEditBoxEx::setPlaceholder, nodeText(text));
}

// What the player may enter.

UINT uiEditCtrl::GetLineLimit() const {
    return withNode(&CEditBoxEx::maxLength);
}

UINT uiEditCtrl::SetLineLimit(UINT limit) {
    withNode(&CEditBoxEx::setMaxLength, static_cast<int>(limit));
    // Read back from the box, so the caller learns the limit in force.
    return GetLineLimit();
}

BOOL uiEditCtrl::HasEncryption() const {
    return withNode([](CEditBoxEx& box) { return box.getInputFlag() == engine::InputFlag::kPassword; });
}

BOOL uiEditCtrl::SetEncryption(BOOL on) {
    return withNode([=](CEditBoxEx& box) {
        // Any value but 0 masks the text, unlike SetEndEllipsis of the text controls, which wants
        // exactly TRUE.
        box.setInputFlag(on ? engine::InputFlag::kPassword : engine::InputFlag::kPlain);
        return TRUE;
    });
}

void uiEditCtrl::SetInputMode(EditCtrlInputMode mode) {
    withNode(&CEditBoxEx::setInputMode, mode);
}

EditCtrlInputMode uiEditCtrl::GetEncryption() {
    // Does without withNode, whose answer for a node of another kind would be the zero value of
    // the enum; here the fallback is named.
    const auto* box = dynamic_cast<CEditBoxEx*>(&requireNode());
    return box ? box->getInputMode() : EditCtrlInputMode::kSingleLine;
}

// The look.

void uiEditCtrl::SetFont(LPCSTR name, LONG size) {
    if (auto* box = nodeAs<CEditBoxEx>(*this)) {
        box->showFont(name, size);
    }
}

LPCSTR uiEditCtrl::GetFontName() {
    return withNode(&CEditBoxEx::getFontName);
}

void uiEditCtrl::SetFontName(LPCSTR name) {
    withNode(&CEditBoxEx::setFontName, name);
}

LONG uiEditCtrl::GetFontSize() const {
    return withNode(&CEditBoxEx::getFontSize);
}

void uiEditCtrl::SetFontSize(LONG size) {
    withNode(&CEditBoxEx::setFontSize, size);
}

DWORD uiEditCtrl::GetTextColor() {
    // The conversion happens outside withNode, so a node of another kind yields the converted
    // default colour of the engine, not a plain 0.
    return CNodeToGUI::getColor(withNode(&CEditBoxEx::getFontColor));
}

DWORD uiEditCtrl::SetTextColor(DWORD color) {
    return withNode([=](CEditBoxEx& box) {
        box.setFontColor(CNodeToGUI::getColor(color));
        return color;
    });
}

DWORD uiEditCtrl::GetHolderTextColor() const {
    return CNodeToGUI::getColor(withNode(&CEditBoxEx::getPlaceholderFontColor));
}

DWORD uiEditCtrl::SetHolderTextColor(DWORD color) {
    return withNode([=](CEditBoxEx& box) {
        box.setPlaceholderFontColor(CNodeToGUI::getColor(color));
        return color;
    });
}

// Editing.

BOOL uiEditCtrl::SetNextEditCtrl(uiEditCtrl* next) {
    return withNode([=](CEditBoxEx& box) {
        // Null leaves an earlier link in place and answers FALSE, so this call cannot remove one.
        // The answer tells only whether a next field was given.
        if (next) {
            box.setNextEdit(nodeAs<CEditBoxEx>(*next));
        }
        return next != nullptr;
    });
}

BOOL uiEditCtrl::AttachWithIME() {
    return withNode([](CEditBoxEx& box) {
        box.editTouchBegan();
        // TRUE says that the box was asked, not that the keyboard is open, as a hidden field does
        // not open it.
        return TRUE;
    });
}

BOOL uiEditCtrl::DetachWithIME() {
    // Here the answer is the box's own, unlike the fixed TRUE of AttachWithIME.
    return withNode(&CEditBoxEx::editTouchEnd);
}
