/*
 * Connects a text field with its widget. A touch or the start of editing makes the box
 * ms_pNowEdit; the reports of editing's end and of Return then go through listeningWidget to the
 * widget, and once the keyboard is hidden, ms_pNowEdit decides whether the next box's widget gets
 * the focus.
 */
#include "gui/core/nodes/edit_box_ex.h"

#include "gui/core/nodes/nine_slice_sprite_ex.h"
#include "gui/core/widget/gui_atr.h"

namespace {

constexpr engine::Color3 kPlaceholderColor = {127, 127, 127};

}  // namespace

CEditBoxEx* CEditBoxEx::create(engine::Size size, const char* placeholder, const char* fontName, int fontSize) {
    auto* box = engine::makeInitialised<CEditBoxEx>(
        [&](CEditBoxEx& made) { return made.initWithSize(size, CNineSliceSpriteEx::create()); });
    if (box) {
        box->showFont(fontName, fontSize);
        box->setPlaceholder(std::string(textOrEmpty(placeholder)));
        box->setPlaceholderFontColor(kPlaceholderColor);
        box->setDelegate(box);
    }
    return box;
}

CEditBoxEx::~CEditBoxEx() {
    // Another box may have begun editing since, and its entry must stay. Links from other boxes
    // need no such care, since they expire together with self_.
    if (ms_pNowEdit == this) {
        ms_pNowEdit = nullptr;
    }
}

bool CEditBoxEx::editTouchBegan() {
    if (!isEnabled() || !isVisible()) {
        return false;
    }
    setPushed(true);
    setHighlighted(true);
    onTouchDown();
    return true;
}

bool CEditBoxEx::editTouchEnd() {
    setPushed(false);
    setHighlighted(false);
    return true;
}

void CEditBoxEx::onTouchDown() {
    EditBox::onTouchDown();
    ms_pNowEdit = this;
}

CEditBoxEx* CEditBoxEx::getNextEdit() const {
    const std::shared_ptr<CEditBoxEx*> next = next_.lock();
    return next ? *next : nullptr;
}

void CEditBoxEx::setNextEdit(CEditBoxEx* next) {
    // Only a weak reference to the other box's self_ is kept, so a chain of fields, even a closed
    // ring, keeps no box alive.
    next_ = next ? next->self_ : nullptr;
}

void CEditBoxEx::setFontName(const char* name) {
    // A null or empty name leaves the font as it is; the comparison is of the characters, not of
    // the pointers.
    if (!textOrEmpty(name).empty() && name != fontName_) {
        fontName_ = name;
        showFont(getFontName(), fontSize_);
    }
}

void CEditBoxEx::setFontSize(int size) {
    if (std::exchange(fontSize_, size) != size) {
        showFont(getFontName(), fontSize_);
    }
}

void CEditBoxEx::showFont(const char* name, int size) {
    const std::string face(textOrEmpty(name));
    setFont(face, static_cast<float>(size));
    setPlaceholderFont(face, static_cast<float>(size));
}

GUI* CEditBoxEx::listeningWidget(const engine::EditBox* box) const {
    // The cast only tests whether the widget listens. A box without a widget gives null here as
    // well.
    GUI* widget = widgetOf(this);
    return box == this && dynamic_cast<EditListener*>(widget) ? widget : nullptr;
}

// A handler may take the widget from the box, so each report looks it up again.

void CEditBoxEx::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!listeningWidget(box)) {
        return;
    }
    // The widget hears of the loss first, then its owner through the command. The global focus is
    // cleared last, even when a handler has taken the widget away in between.
    listeningWidget(box)->OnFocusStatus(Command::kFocus, FALSE);
    if (GUI* widget = listeningWidget(box)) {
        widget->SendChildCommand(Command::kFocus, 0, 0);
    }
    CGAtr::ms_lpFocus = nullptr;
}

void CEditBoxEx::editBoxReturn(engine::EditBox* box) {
    if (GUI* widget = listeningWidget(box)) {
        widget->SendChildCommand(Command::kEditReturn, 0, 0);
    }
    if (auto* listener = dynamic_cast<EditListener*>(listeningWidget(box))) {
        listener->OnEditReturn();
    }
}

void CEditBoxEx::onKeyboardHidden() {
    GUI* next = widgetOf(getNextEdit());
    // If another box has begun editing meanwhile, ms_pNowEdit names that one and the focus is left
    // there.
    if (next && ms_pNowEdit == this && !isEditing()) {
        next->SetFocus();
    }
}
