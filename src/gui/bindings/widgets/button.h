// A push-to-click button. It shows its state by the frames of its picture or, when that has only one, by tint, grey
// and a short shrink. Releasing it sends Command::kButtonClick.
#pragma once

#include <string>

#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/gui.h"

namespace ButtonState {

constexpr BYTE kNormal = 0;
constexpr BYTE kHighlighted = 1;  // of a uiPushButton: checked
constexpr BYTE kPressed = 2;
constexpr BYTE kDisabled = 3;

}  // namespace ButtonState

class uiButton : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiButton);

    static constexpr FLOAT kDefaultPressScale = 0.95F;
    static constexpr DWORD kDefaultPressColor = 0xFFC0C0C0;

    using GUI::FromAnimate;
    using GUI::FromAnimateEx;
    BOOL FromAnimate(LPCSTR caption, LPCSTR res, HGUI owner) { return FromAnimateEx(caption, res, 0, owner); }
    BOOL FromAnimateEx(LPCSTR caption, LPCSTR res, UINT index, HGUI owner);

    // A disabled button is skipped by touches.
    void SetEnabled(BOOL enabled);
    BOOL IsEnabled() const { return enabled_; }
    // Whether it is being held under the finger.
    BOOL GetCheck() const;

    void setPressScale(FLOAT scale) { pressScale_ = scale; }
    FLOAT pressScale() const { return pressScale_; }
    void setPressColor(DWORD color) { pressColor_ = color; }
    DWORD pressColor() const { return pressColor_; }
    // Takes the place of the picture's own sound.
    void setClickSound(const std::string& name) { clickSound_ = name; }
    const std::string& clickSound() const { return clickSound_; }

    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    virtual void OnButtonClick();
    virtual void OnButtonState(BYTE state, BOOL quiet);

private:
    void showStateByTint(BOOL quiet);

    FLOAT pressScale_ = kDefaultPressScale;
    DWORD pressColor_ = kDefaultPressColor;
    std::string clickSound_;
    BOOL enabled_ = TRUE;
    BYTE state_ = ButtonState::kNormal;
    bool singlePicture_ = false;
};
