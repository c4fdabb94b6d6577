/*
 * Turns a press and release on the button into a change of check, a new picture frame and a
 * command to the parent side. SetCheck() decides by the kind of button and is shared by code and
 * touch; only the touch path goes on to OnButtonClick(), which sends the command.
 */
#include "gui/bindings/widgets/push_button.h"

#include "gui/bindings/widgets/widget_tools.h"

DEFINE_RUNTIME_CLASS(uiPushButton, GUI);

UINT uiPushButton::SetCheck(UINT check, BOOL quiet) {
    // Unchecking a radio button does nothing, and for a check button values above 1 are ignored.
    // The caller sees the outcome in the returned check.
    if (isRadio()) {
        if (check != 0) {
            uncheckGroup(quiet);
            showCheck(true, quiet);
        }
    } else if (check <= 1) {
        showCheck(check == 1, quiet);
    }
    return check_;
}

void uiPushButton::showCheck(bool checked, BOOL quiet) {
    check_ = checked;
    OnButtonState(checked ? ButtonState::kHighlighted : ButtonState::kNormal, quiet);
}

void uiPushButton::uncheckGroup(BOOL quiet) {
    if (!GetOwner()) {
        return;
    }
    for (GUI* sibling : childrenOf(*GetOwner())) {
        auto* button = dynamic_cast<uiPushButton*>(sibling);
        if (button && button != this && button->radioGroup_ == radioGroup_) {
            button->showCheck(false, quiet);
        }
    }
}

void uiPushButton::OnMouseLeave() {
    GUI::OnMouseLeave();
    if (enabled_) {
        // Forgets the press, so a finger that leaves and comes back up on the button doesn't
        // change the check.
        pressed_ = false;
    }
}

void uiPushButton::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (enabled_ && state == PressState::kDown) {
        pressed_ = true;
        playSound(clickSound_);
    } else if (enabled_ && state == PressState::kUp && pressed_) {
        // A radio button asks for 1 each time, a check button for the opposite of its state. This
        // comes before OnButtonClick(), whose command carries the new check.
        SetCheck(isRadio() || !check_, FALSE);
        OnButtonClick();
    }
    GUI::OnMouseLButton(x, y, state);
}

void uiPushButton::OnButtonClick() {
    SendChildCommand(isRadio() ? Command::kRadioClick : Command::kCheckClick, GetCheck(), 0);
}

void uiPushButton::OnButtonState(BYTE state, BOOL quiet) {
    if (state <= ButtonState::kHighlighted) {
        GoAniFrame(state, quiet, TRUE);
    }
}
