/*
 * Joins two registration forms into one panel and keeps the account of whichever finished last.
 * The view, the frame ticks, the commands and the HTTP replies go to both forms, so each form sees
 * the other's traffic too; this class adds only the panel, the tabs and the result. Opening runs
 * from the button through a network check to ShowRegisterPancel, which initialises both forms
 * again and shows the checked tab. A successful nickname fill-up ends the path: the account is
 * copied and the panel hidden.
 */
#include "lobby/accounts/register/register.h"
#include "lobby/accounts/form/switch_button.h"

#include "base/log.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"

namespace {

constexpr const char* kButtonOwner = "CRegister";

// The forms' accounts and account_ are sibling types that share only this base, so they cannot be
// assigned to each other directly. A field added to the base must be added here as well.
void copyAccount(const RegistAccountFields& from, RegistAccountFields& to) {
    to.name = from.name;
    to.password = from.password;
    to.userName = from.userName;
    to.numId = from.numId;
}

}  // namespace

CRegister* CRegister::CreateRegister() {
    return ModuleFactory<CRegister>::create();
}

void CRegister::ReleaseRegister(CRegister* module) {
    delete module;
}

CRegister::CRegister()
    : mobile_(CMobilePhoneRegist::CreateMobilePhoneRegist()),
      personal_(CPersonalizedRegist::CreatePersonalizedRegist()) {}

CRegister::~CRegister() = default;

// The forms receive the shell and view before InitRegister, which initialises them and gates the
// button.
void CRegister::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    mobile_->SetShellView(shell, view);
    personal_->SetShellView(shell, view);
    InitRegister();
}

void CRegister::InitRegister() {
    gateSwitchedButton(*this, kButtonOwner, RegisterKey::kButton, gameData().GetisOpenRegister());
    mobile_->InitMobilePhoneRegist();
    personal_->InitPersonalizedRegist();
}

bool CRegister::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    mobile_->OnUpdate(dt);
    personal_->OnUpdate(dt);
    return true;
}

int CRegister::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    mobile_->OnUICommand(key, command, wparam, lparam);
    personal_->OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick) {
        if (key == RegisterKey::kButton) {
            OnBtnRegister();
        } else if (key == "KW_PR_BTN_CANCEL_1" || key == "KW_MR_BTN_CANCEL_1") {
            ShowRegisterPancel(FALSE);
        }
    } else if (command == Command::kRadioClick) {
        if (key == RegisterKey::kMobileTab) {
            ShowRegisterSubPancel(REGISTER_MOBILE_PHONE);
        } else if (key == RegisterKey::kPersonalTab) {
            ShowRegisterSubPancel(REGISTER_PERSONALIZED);
        }
    }
    return 1;
}

void CRegister::OnBtnRegister() {
    int type = SysFunc::kNoNetwork;
    int level = 0;
    int levels = 0;
    SysFunc::GetCurNet(type, level, levels);
    if (type != SysFunc::kNoNetwork) {
        ShowRegisterPancel(TRUE);
    } else {
        hint().ShowMessageBox("提示", "无法连接网络，请检查你的网络是否正常！", TRUE);
    }
}

// Hiding also opens the checked tab again, cleared, inside the hidden panel: the next opening finds it so.
void CRegister::ShowRegisterPancel(BOOL show) {
    // The switch holds back hiding as well as showing: while it is off, neither the panel nor its
    // tabs are touched.
    if (!gameData().GetisOpenRegister()) {
        WriteLog(0, "注册功能已关闭");
        return;
    }
    InitRegister();
    SetRender(RegisterKey::kPanel, show);
    if (GetCheck(RegisterKey::kMobileTab)) {
        ShowRegisterSubPancel(REGISTER_MOBILE_PHONE);
    } else if (GetCheck(RegisterKey::kPersonalTab)) {
        ShowRegisterSubPancel(REGISTER_PERSONALIZED);
    }
}

// Both forms are hidden first, so at most one is open afterwards, even when the same tab is chosen
// twice.
void CRegister::ShowRegisterSubPancel(RegisterSubType type) {
    mobile_->ShowMobilePhoneRegistPancel(FALSE);
    personal_->ShowPersionRegistPancel(FALSE);
    if (type == REGISTER_MOBILE_PHONE) {
        mobile_->ShowMobilePhoneRegistPancel(TRUE);
    } else if (type == REGISTER_PERSONALIZED) {
        personal_->ShowPersionRegistPancel(TRUE);
    }
}

bool CRegister::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    bool completed = false;
    // The form is called before the kind is compared, so it gets every reply; a true result for an
    // earlier step, such as a picture code, completes nothing. The copy precedes the hiding,
    // because hiding opens the checked tab again and so runs the form's code once more.
    if (mobile_->OnRespHttpResult(kind, status, text) &&
        (kind == EREQ_MR_FILL_UP_NICKNAME || kind == EREQ_MR_FILL_UP_NICKNAME_NEW)) {
        copyAccount(mobile_->GetMRAccountInfo(), account_);
        ShowRegisterPancel(FALSE);
        completed = true;
    }
    if (personal_->OnRespHttpResult(kind, status, text) &&
        (kind == EREQ_PR_FILL_UP_NICKNAME || kind == EREQ_PR_FILL_UP_NICKNAME_NEW)) {
        copyAccount(personal_->GetPRAccountInfo(), account_);
        ShowRegisterPancel(FALSE);
        completed = true;
    }
    return completed;
}
