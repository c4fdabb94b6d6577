#include "lobby/accounts/profile/change_password.h"
#include "lobby/accounts/form/switch_button.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/form/sms_service.h"
#include "lobby/accounts/guest/guest_service.h"
#include "lobby/accounts/login/login.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/lenient_json.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kOpen = "KW_BTN_CHANGE_PASSWORD";
constexpr const char* kPanel = "KW_GUI_CHANGE_PASSWORD";
constexpr const char* kCancel = "KW_BTN_CHANGE_PASSWORD_CANCEL";
constexpr const char* kFinish = "KW_BTN_CHANGE_PASSWORD_FINSH";
constexpr const char* kButtonOwner = "CChangePassword";
constexpr int kLoadingSeconds = 30;

struct FieldRow {
    const char* edit;
    FieldKeys keys;
};

const std::array<FieldRow, 3>& fieldRows() {
    static const std::array<FieldRow, 3> rows = {{
        {"KW_EDIT_OLD_PASSWORD",
         {"KW_OLD_PASSWORD_ENABLE", "KW_OLD_PASSWORD_ENABLE_ANI", "KW_OLD_PASSWORD_ERROR_BACK", "KW_OLD_PASSWORD_ERROR",
          ""}},
        {"KW_EDIT_NEW_PASSWORD",
         {"KW_NEW_PASSWORD_ENABLE", "KW_NEW_PASSWORD_ENABLE_ANI", "KW_NEW_PASSWORD_ERROR_BACK", "KW_NEW_PASSWORD_ERROR",
          ""}},
        {"KW_EDIT_REPEAT_PASSWORD",
         {"KW_REPEAT_PASSWORD_ENABLE", "KW_REPEAT_PASSWORD_ENABLE_ANI", "KW_REPEAT_PASSWORD_ERROR_BACK",
          "KW_REPEAT_PASSWORD_ERROR", ""}},
    }};
    return rows;
}

std::string version() {
    std::string text;
    SysFunc::GetBundleVersion(text);
    return text;
}

const TLOBBYPLAYERDATA& self() {
    return gameData().GetSelfData();
}

bool storedAccount(USERTYPE& type, std::string& name) {
    std::string typeText;
    if (!SysFunc::LoadStringData(stored::kAccountType, typeText) ||
        !SysFunc::LoadStringData(stored::kAccountName, name)) {
        return false;
    }
    type = leadingInteger(typeText);
    return true;
}

}  // namespace

CChangePassword* CChangePassword::CreateChangePassword() {
    return ModuleFactory<CChangePassword>::create();
}

void CChangePassword::ReleaseChangePassword(CChangePassword* module) {
    delete module;
}

CChangePassword::CChangePassword() : login_(CLogin::CreateLogin()) {
    login_->Reset();
}

CChangePassword::~CChangePassword() = default;

void CChangePassword::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    login_->SetShellView(shell, view);
    InitChangePassword();
}

void CChangePassword::InitChangePassword() {
    gateSwitchedButton(*this, kButtonOwner, kOpen, gameData().GetIsOpenChangePassword());
    for (int field = 0; field < kFields; ++field) {
        show(static_cast<Field>(field), FALSE, 0, "");
        ClearText(fieldRows()[field].edit);
    }
    startTick_ = 0;
}

bool CChangePassword::OnUpdate(float dt) {
    SetEnabled(kFinish, std::ranges::all_of(accepted_, [](bool accepted) { return accepted; }));
    hint().OnUpdate(dt);
    login_->OnUpdate(dt);
    return true;
}

std::string CChangePassword::typed(Key key) {
    const char* text = GetText(key);
    return text ? text : "";
}

void CChangePassword::report(const char* eventId, const char* eventName, const std::string& reason) {
    TKSwitch::Fields fields{{"版本号", version()}};
    if (!reason.empty()) {
        fields.emplace("修改密码失败原因", reason);
    }
    CDataCollect::sharedData()->onCustomTimesEveVQ(eventId, eventName, fields);
}

int CChangePassword::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    login_->OnUICommand(key, command, wparam, lparam);
    const std::array<FieldRow, 3>& rows = fieldRows();
    std::string message;
    if (command == Command::kButtonClick) {
        if (key == kOpen) {
            report("80937", "点击修改密码按钮事件");
            ShowChangePasswordPancel(TRUE, gameData().GetIsQuickAccount(self().plus.passportAccount), TRUE);
            startTick_ = GetTickCount();
        } else if (key == kCancel) {
            report("80940", "点击取消修改密码按钮事件");
            ShowChangePasswordPancel(FALSE, FALSE, TRUE);
        } else if (key == kFinish && std::ranges::all_of(accepted_, [](bool accepted) { return accepted; })) {
            if (HttpObtainReqModifyPasswrod(self().plus.passportAccount, typed(rows[kOld].edit),
                                            typed(rows[kNew].edit))) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在为您修改密码中,稍等。。。");
            }
        }
    } else if (command == Command::kEditReturn) {
        if (key == rows[kOld].edit) {
            const bool valid = CheckOldPasswordError(typed(key), message);
            ShowOldPasswordError(TRUE, valid ? 0 : 1, message);
        } else if (key == rows[kNew].edit) {
            const bool valid = CheckNewPasswordError(typed(key), message);
            ShowNewPasswordError(TRUE, valid ? 0 : 1, message);
            if (const std::string repeated = typed(rows[kRepeat].edit); !repeated.empty()) {
                const bool same = CheckRepeatPasswordError(repeated, message);
                ShowRepeatPasswordError(TRUE, same ? 0 : 1, message);
            }
        } else if (key == rows[kRepeat].edit) {
            const bool same = CheckRepeatPasswordError(typed(key), message);
            ShowRepeatPasswordError(TRUE, same ? 0 : 1, message);
        }
    } else if (command == Command::kFocus && wparam == 1) {
        for (int field = 0; field < kFields; ++field) {
            if (key == rows[field].edit) {
                show(static_cast<Field>(field), FALSE, 0, "");
            }
        }
    }
    return 1;
}

void CChangePassword::show(Field field, BOOL shown, int error, const std::string& text) {
    accepted_[field] = shown && error == 0;
    showFieldState(*this, fieldRows()[field].keys, shown, error, text);
}

void CChangePassword::ShowOldPasswordError(BOOL shown, int error, const std::string& text) {
    show(kOld, shown, error, text);
}
void CChangePassword::ShowNewPasswordError(BOOL shown, int error, const std::string& text) {
    show(kNew, shown, error, text);
}
void CChangePassword::ShowRepeatPasswordError(BOOL shown, int error, const std::string& text) {
    show(kRepeat, shown, error, text);
}

// Without a saved password any old one is accepted here; the service decides.
bool CChangePassword::CheckOldPasswordError(const std::string& password, std::string& message) {
    message.clear();
    if (const std::string saved = GetCurAccountPassword(); !saved.empty() && saved != password) {
        message = "密码错误";
    }
    return message.empty();
}

bool CChangePassword::CheckNewPasswordError(const std::string& password, std::string& message) {
    message = account_rules::shortPassword(password);
    return message.empty();
}

bool CChangePassword::CheckRepeatPasswordError(const std::string& repeated, std::string& message) {
    message = account_rules::repeatedShortPassword(repeated, typed(fieldRows()[kNew].edit));
    return message.empty();
}

std::string CChangePassword::GetCurAccountPassword() {
    USERTYPE type = UserType::kNone;
    std::string name;
    std::string password;
    if (!storedAccount(type, name)) {
        return {};
    }
    login_->InitDataUser();
    login_->GetUserPassword(type, name, password);
    return password;
}

// A guest's old password is the saved one, shown masked and already accepted.
void CChangePassword::ShowChangePasswordPancel(BOOL shown, BOOL guest, BOOL cancel) {
    if (!gameData().GetIsOpenChangePassword()) {
        WriteLog(0, "修改密码功能已关闭");
        return;
    }
    InitChangePassword();
    const char* oldEdit = fieldRows()[kOld].edit;
    if (guest) {
        accepted_[kOld] = true;
        SetText(oldEdit, GetCurAccountPassword());
        SetCapture(oldEdit, FALSE);
    } else {
        SetCapture(oldEdit, TRUE);
        ClearText(oldEdit);
    }
    SetRender(kCancel, cancel);
    SetRender(kPanel, shown);
}

bool CChangePassword::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_MODIFY_PASSWORD) {
        return HttpRespModifyPasswrod(status, text);
    }
    if (kind == EREQ_DELETE_GUEST_PASSWORD) {
        return HttpRespDeletePasswrod(status, text);
    }
    return true;
}

void CChangePassword::OnRespPlayerData(int flag, const TLOBBYPLAYERDATA&) {
    if (flag == 0) {
        hint().ShowLoading(FALSE);
    }
}

bool CChangePassword::HttpObtainReqModifyPasswrod(const std::string& userName, const std::string& oldPassword,
                                                  const std::string& newPassword) {
    if (!gameData().GetIsOpenChangePassword()) {
        return false;
    }
    askSmsService(EREQ_MODIFY_PASSWORD, "/msc/user/newModifyPwd?",
                  {{"isAsynUnbind", "0"},
                   {"isAsyncSendNotify", "0"},
                   {"newPwd", newPassword},
                   {"oldPwd", oldPassword},
                   {"username", userName}});
    return true;
}

// The new password replaces a saved one only where the player kept one, and the lobby manager's own copy for its
// re-logins is replaced too: the old one would be refused.
bool CChangePassword::HttpRespModifyPasswrod(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    if (status != kHttpSucceeded) {
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    if ((*reply)["return_code"].int64Or(-1) != 0) {
        report("80939", "修改密码失败事件", data["message"].textOr());
        ShowRepeatPasswordError(TRUE, 1, data["message"].textOr());
        return false;
    }
    report("80938", "修改密码成功事件");
    hint().ShowDialogHint("修改密码成功");
    if (startTick_ != 0) {
        const DWORD now = GetTickCount();
        CDataCollect::sharedData()->onCustomNumberEveVQ("80941", "修改密码时长(秒)",
                                                        std::to_string((now - startTick_) / 1000), {});
        startTick_ = now;
    }
    if (const std::string guest = data["ptId"].textOr(); !guest.empty() && gameData().GetIsQuickAccount(guest)) {
        HttpObtainReqDeletePasswrod();
        gameData().DeleteIsQuickAccount(guest);
    }
    const std::string newPassword = typed(fieldRows()[kNew].edit);
    USERTYPE type = UserType::kNone;
    if (std::string name; storedAccount(type, name)) {
        login_->ChangeSavedPassword(type, name, newPassword);
        std::string account;
        std::string password;
        SysFunc::UTF_8ToGB_18030_2000(name.c_str(), account);
        SysFunc::UTF_8ToGB_18030_2000(newPassword.c_str(), password);
        CLobbyManager::shareLobbyManager()->ChangeRememberedPassword(account, password);
    }
    ShowChangePasswordPancel(FALSE, FALSE, TRUE);
    return true;
}

bool CChangePassword::HttpObtainReqDeletePasswrod() {
    if (!gameData().GetIsOpenChangePassword()) {
        return false;
    }
    const int32_t appId = self().areaid;
    Json::Value arguments(Json::objectValue);
    arguments["areaid"] = std::to_string(appId);
    arguments["openudid"] = guest_service::openUdid();
    guest_service::post(EREQ_DELETE_GUEST_PASSWORD, "c=newreg&a=modify&datatype=json", appId, arguments);
    return true;
}

bool CChangePassword::HttpRespDeletePasswrod(LONG status, const char* text) {
    return LenientJson::reply(status, text).has_value();
}
