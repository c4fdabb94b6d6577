#include "app/variants/register_ex.h"

#include "app/variants/vqtk_event.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/controls/ui_text_ctrl.h"

namespace {

// Plain RGB.
constexpr DWORD kSelectedTip = 607516;
constexpr DWORD kPlainTip = 3565900;
constexpr int kNicknameStep = 2;
// The notes under the two tabs.
constexpr const char* kMobileTabTip = "KW_BTN_MOBILEPHONE_REGIST_tips";
constexpr const char* kPersonalTabTip = "KW_BTN_PERSONAL_REGIST_tips";

void hideTabs(LCCFunc& bus) {
    bus.SetRender(RegisterKey::kMobileTab, FALSE);
    bus.SetRender(RegisterKey::kPersonalTab, FALSE);
}

}  // namespace

// A tap reports each of its phases, and every closing asks for a new picture code: only the first phase of a panel
// still open closes it, so that one tap asks once and the code shown is the one the session expects.
int CRegisterEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kMouseLButton && (key == RegisterKey::kClose || key == RegisterKey::kBackdrop) &&
        IsRender(RegisterKey::kPanel)) {
        ShowRegisterPancel(FALSE);
    } else if (command == Command::kRadioClick && key == RegisterKey::kMobileTab) {
        colourTips(kMobileTabTip, kPersonalTabTip);
    } else if (command == Command::kRadioClick && key == RegisterKey::kPersonalTab) {
        colourTips(kPersonalTabTip, kMobileTabTip);
    }
    return CRegister::OnUICommand(key, command, wparam, lparam);
}

// The notes are plain texts, which the bus's colour event does not reach.
void CRegisterEx::colourTips(const char* selected, const char* plain) {
    auto* chosen = dynamic_cast<uiTextCtrl*>(GetCfgGui(selected));
    auto* other = dynamic_cast<uiTextCtrl*>(GetCfgGui(plain));
    if (chosen && other) {
        chosen->SetTextColor(kSelectedTip);
        other->SetTextColor(kPlainTip);
    }
    ArrangeCfgGui(RegisterKey::kMobileTab);
    ArrangeCfgGui(RegisterKey::kPersonalTab);
}

void CRegisterEx::ShowRegisterPancel(BOOL show) {
    SetRender(RegisterKey::kMobileTab, TRUE);
    SetRender(RegisterKey::kPersonalTab, TRUE);
    CRegister::ShowRegisterPancel(show);
}

void CPersonalizedRegistEx::ShowPersionRegistSubPancel(int step) {
    if (step == kNicknameStep) {
        hideTabs(*this);
        VqtkEventCustom("自定义注册", VQTK_EVENT_PERSONAL_REGIST);
    }
    CPersonalizedRegist::ShowPersionRegistSubPancel(step);
}

void CMobilePhoneRegistEx::ShowMobilePhoneRegistSubPancel(int step) {
    if (step == kNicknameStep) {
        hideTabs(*this);
        VqtkEventCustom("手机注册", VQTK_EVENT_MOBILE_REGIST);
    }
    CMobilePhoneRegist::ShowMobilePhoneRegistSubPancel(step);
}
