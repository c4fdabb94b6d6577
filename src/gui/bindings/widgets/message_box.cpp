#include "gui/bindings/widgets/message_box.h"

#include <typeinfo>

#include "base/clock.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "gui/core/widget/gui_atr.h"

namespace {

UINT currentSecond() {
    return GetTickCount() / 1000;
}

}  // namespace

DEFINE_RUNTIME_CLASS(uiMessageBox, GUI);

BOOL uiMessageBox::ShowMessageBox(BOOL onlyOk, int value) {
    value_ = static_cast<UINT>(value);
    SetOnlyShowOK(onlyOk);
    SetRender(TRUE);
    return TRUE;
}

void uiMessageBox::SetOnlyShowOK(BOOL onlyOk) {
    if ((onlyOk != FALSE) == onlyOk_ || !parts_.ok || !parts_.cancel) {
        return;
    }
    onlyOk_ = onlyOk;
    parts_.cancel->SetRender(!onlyOk_);
    if (onlyOk_) {
        okHomeX_ = parts_.ok->GetStartPosX();
    }
    const FLOAT x = onlyOk_ ? (parts_.cancel->GetStartPosX() + okHomeX_) / 2 : okHomeX_;
    parts_.ok->SetStartPos(x, parts_.ok->GetStartPosY());
}

uiMessageBox::uiMessageBox() {
    declareUpdateHook(*this);
}

UINT uiMessageBox::SetOutTime(UINT seconds, UINT value) {
    if (parts_.countdown) {
        parts_.countdown->SetRender(seconds != 0);
    }
    outTime_ = seconds;
    deadline_ = 0;
    if (seconds != 0) {
        value_ = value;
        deadline_ = currentSecond() + seconds;
    }
    GetAtr()->SetUpdateQuiet(typeid(uiMessageBox), deadline_ == 0);
    return outTime_;
}

BOOL uiMessageBox::OnUpdate(FLOAT dt) {
    if (deadline_ != 0) {
        const UINT now = currentSecond();
        if (deadline_ < now) {
            deadline_ = 0;
            SendChildCommand(Command::kBoxTimeOut, value_, 0);
            SetRender(FALSE);
        } else if (auto* text = dynamic_cast<uiTextCtrl*>(parts_.countdown.get())) {
            text->Format("%d秒后关闭", static_cast<int>(deadline_ - now));
        }
    }
    // Only a countdown gives the update work.
    GetAtr()->SetUpdateQuiet(typeid(uiMessageBox), deadline_ == 0);
    return GUI::OnUpdate(dt);
}

LONG uiMessageBox::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && child) {
        if (child == parts_.ok.get()) {
            closeWith(Command::kBoxOk);
        } else if (child == parts_.cancel.get()) {
            closeWith(Command::kBoxCancel);
        } else if (child == parts_.close.get()) {
            closeWith(Command::kBoxClose);
        }
    }
    return GUI::OnChildCommand(child, command, wparam, lparam);
}

void uiMessageBox::closeWith(UINT command) {
    if (recentre_) {
        SetCenter(GetParent(), 0, 0);
    }
    SetRender(FALSE);
    SendChildCommand(command, value_, 0);
}
