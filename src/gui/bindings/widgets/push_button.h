// A check button, or a radio button once it is in a radio group. Frame 0 of its picture is unchecked, frame 1 checked.
// A tap sends Command::kCheckClick or Command::kRadioClick.
#pragma once

#include <string>

#include "gui/bindings/widgets/button.h"

class uiPushButton : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiPushButton);

    static constexpr LONG kNoRadioGroup = -1;

    using GUI::FromAnimate;
    using GUI::FromAnimateEx;
    BOOL FromAnimate(LPCSTR caption, LPCSTR res, HGUI owner) { return FromAnimateEx(caption, res, 0, owner); }
    BOOL FromAnimateEx(LPCSTR caption, LPCSTR res, UINT index, HGUI owner) {
        return GUI::FromAnimateEx(caption, res, index, 0, 0, 0, owner, nullptr);
    }

    // Gives the check after the call, and sends no command. A radio button is unchecked only by checking another.
    UINT SetCheck(UINT check, BOOL quiet);
    UINT GetCheck() const { return check_; }

    // A disabled button ignores touches and looks the same.
    void setEnabled(BOOL enabled) { enabled_ = enabled; }
    // The group is that of the same number among the children of the owner.
    void setRadioGroup(LONG group) { radioGroup_ = group; }
    void setClickSound(const std::string& name) { clickSound_ = name; }

    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    virtual void OnButtonClick();
    virtual void OnButtonState(BYTE state, BOOL quiet);

private:
    bool isRadio() const { return radioGroup_ != kNoRadioGroup; }
    void showCheck(bool checked, BOOL quiet);
    void uncheckGroup(BOOL quiet);

    BOOL enabled_ = TRUE;
    LONG radioGroup_ = kNoRadioGroup;
    std::string clickSound_;
    UINT check_ = 0;
    bool pressed_ = false;
};
