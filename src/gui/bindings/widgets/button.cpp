#include "gui/bindings/widgets/button.h"

#include "gui/bindings/widgets/widget_tools.h"

namespace {

constexpr UINT kPressTicks = 3;
constexpr LONG kFrameOfState[] = {0, 1, 1, 2};

}  // namespace

DEFINE_RUNTIME_CLASS(uiButton, GUI);

BOOL uiButton::FromAnimateEx(LPCSTR caption, LPCSTR res, UINT index, HGUI owner) {
    if (!GUI::FromAnimateEx(caption, res, index, 0, 0, 0, owner, nullptr)) {
        return FALSE;
    }
    singlePicture_ = GetAniFrameTotal() < 2;
    return TRUE;
}

void uiButton::SetEnabled(BOOL enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    SetCapture(enabled);
    if (!enabled) {
        OnButtonState(ButtonState::kDisabled, TRUE);
    } else if (GetLButtonFocus() == this && state_ == ButtonState::kPressed) {
        OnButtonState(ButtonState::kPressed, TRUE);
    } else {
        OnButtonState(ButtonState::kNormal, TRUE);
    }
}

BOOL uiButton::GetCheck() const {
    return GetLButtonFocus() == this && GetHoverFocus() == this;
}

void uiButton::OnMouseLeave() {
    GUI::OnMouseLeave();
    if (enabled_) {
        OnButtonState(ButtonState::kNormal, FALSE);
    }
}

void uiButton::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (enabled_) {
        switch (state) {
            case PressState::kDown:
                playSound(clickSound_);
                OnButtonState(ButtonState::kPressed, !clickSound_.empty());
                break;
            case PressState::kUp:
                if (state_ == ButtonState::kPressed) {
                    OnButtonClick();
                }
                break;
            case PressState::kClick:
            case PressState::kCancelled:
                break;
            default:
                OnButtonState(ButtonState::kNormal, TRUE);
        }
    }
    GUI::OnMouseLButton(x, y, state);
}

void uiButton::OnButtonClick() {
    SendChildCommand(Command::kButtonClick, enabled_, 0);
}

void uiButton::OnButtonState(BYTE state, BOOL quiet) {
    state_ = state;
    if (state > ButtonState::kDisabled) {
        return;
    }
    if (singlePicture_) {
        showStateByTint(quiet);
    } else {
        GoAniFrame(kFrameOfState[state], quiet, TRUE);
    }
}

void uiButton::showStateByTint(BOOL quiet) {
    SetGray(state_ == ButtonState::kDisabled);
    if (state_ == ButtonState::kDisabled) {
        return;
    }
    const bool pressed = state_ == ButtonState::kPressed;
    SetColor(pressed ? pressColor_ : kUntinted);
    if (state_ != ButtonState::kHighlighted) {
        const FLOAT scale = pressed ? pressScale_ : 1;
        AutoScaleTo(kPressTicks, scale, scale, 0, 0);
    }
    if (const LPCSTR sound = pressed && !quiet ? GetResEffectName(0) : nullptr) {
        PlayEffect(sound, FALSE);
    }
}
