#include "lobby/accounts/recovery/retrieve_password.h"
#include "lobby/accounts/form/switch_button.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "base/log.h"
#include "base/settings.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/form/sms_service.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kPanel = "KW_RP_PANCEL";
constexpr const char* kSmsButton = "KW_RPWD_BTN_SMSCODE";
constexpr const char* kSmsCodeEdit = "KW_RPWD_EDIT_SMSCODE";
// The steps' buttons: to the new password, and to the end.
constexpr const char* kNextStepButton = "KW_RPWD_BTN_NEXT_STEP";
constexpr const char* kFinishButton = "KW_RPWD_BTN_FINSH";
constexpr const char* kRetrieveButton = "KW_BTN_RETRIEVE_PASSWORD";
constexpr const char* kButtonOwner = "CRetrievePassword";
constexpr int kLoadingSeconds = 20;
constexpr int64_t kUnknownAccount = -10378601;

struct FieldRow {
    const char* edit;
    FieldKeys keys;
};

// The repeated password's reason keys end in "_ERROR", the others' in "_ERR".
const std::array<FieldRow, 4>& fieldRows() {
    static const std::array<FieldRow, 4> rows = {{
        {"KW_RPWD_EDIT_NUM",
         {"KW_RPWD_NUM_ENABLE", "KW_RPWD_NUM_ENABLE_ANI", "KW_RPWD_NUM_ERR_BACK", "KW_RPWD_NUM_ERR", ""}},
        {kSmsCodeEdit,
         {"KW_RPWD_SMSCODE_ENABLE", "KW_RPWD_SMSCODE_ENABLE_ANI", "KW_RPWD_SMSCODE_ERR_BACK", "KW_RPWD_SMSCODE_ERR",
          kSmsCodeEdit}},
        {"KW_RPWD_EDIT_NEW_PWD",
         {"KW_RPWD_NEW_PWD_ENABLE", "KW_RPWD_NEW_PWD_ENABLE_ANI", "KW_RPWD_NEW_PWD_ERR_BACK", "KW_RPWD_NEW_PWD_ERR",
          ""}},
        {"KW_RPWD_EDIT_REPET_PWD",
         {"KW_RPWD_REPET_PWD_ENABLE", "KW_RPWD_REPET_PWD_ENABLE_ANI", "KW_RPWD_REPET_PWD_ERROR_BACK",
          "KW_RPWD_REPET_PWD_ERROR", ""}},
    }};
    return rows;
}

std::string textOf(LCCFunc& bus, LCCFunc::Key key) {
    const char* text = bus.GetText(key);
    return text ? text : "";
}

}  // namespace

CRetrievePassword* CRetrievePassword::CreateRetrievePassword() {
    return ModuleFactory<CRetrievePassword>::create();
}

void CRetrievePassword::ReleaseRetrievePassword(CRetrievePassword* module) {
    delete module;
}

void CRetrievePassword::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    InitRetrievePassword();
}

void CRetrievePassword::InitRetrievePassword() {
    for (std::string* text : {&number_, &smsCode_, &password_, &repeated_, &smsSessionKey_}) {
        text->clear();
    }
    std::ranges::fill(valid_, false);
    SetEnabled(kSmsButton, FALSE);
    for (const FieldRow& row : fieldRows()) {
        ClearText(row.edit);
    }
    for (int field = 0; field < kFields; ++field) {
        show(static_cast<Field>(field), FALSE, 0, "");
    }
    gateSwitchedButton(*this, kButtonOwner, kRetrieveButton, gameData().GetisOpenRetrievePassword());
}

bool CRetrievePassword::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    SetEnabled(kNextStepButton, valid_[kNumber] && valid_[kSmsCode]);
    SetEnabled(kFinishButton, valid_[kNewPassword] && valid_[kRepeatPassword]);
    return true;
}

// This module answers a command first, and its hint layer after it.
int CRetrievePassword::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kEditReturn) {
        onEditFinished(key);
    } else if (command == Command::kFocus && wparam == 1) {
        onEditFocused(key);
    } else if (command == Command::kButtonClick) {
        // A greyed step button reports its click too, and leads nowhere.
        const bool greyed = wparam == 0;
        if (key == kRetrieveButton) {
            ShowRetrievePasswordPancel(TRUE);
        } else if (key == "KW_RPWD_BTN_CANCEL_1") {
            ShowRetrievePasswordPancel(FALSE);
        } else if (key == kNextStepButton && !greyed) {
            ShowRetrievePasswordSubPancel(1);
        } else if (key == "KW_RPWD_BTN_CANCEL_2") {
            ShowRetrievePasswordSubPancel(0);
        } else if (key == kFinishButton && !greyed) {
            if (HttpObtainResetPassword(number_, password_)) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在找回密码中, 请稍等");
            }
        } else if (key == kSmsButton && !greyed) {
            HttpObtainReqSmsCode(number_);
            SetEnabled(kSmsButton, FALSE);
        }
    }
    hint().OnUICommand(key, command, wparam, lparam);
    return 0;
}

void CRetrievePassword::onEditFinished(Key key) {
    const std::array<FieldRow, 4>& rows = fieldRows();
    std::string message;
    if (key == rows[kNumber].edit) {
        number_ = textOf(*this, key);
        if (!CheckMobilePhoneNumberError(number_, message)) {
            ShowMobilePhoneError(TRUE, 1, message);
        } else if (HttpObtainCheckMobilePhoneNumber(number_)) {
            valid_[kNumber] = false;
            showFieldChecking(*this, rows[kNumber].keys);
        }
    } else if (key == rows[kSmsCode].edit) {
        smsCode_ = textOf(*this, key);
        if (HttpObtainCheckSmsCode(smsCode_)) {
            valid_[kSmsCode] = false;
            showFieldChecking(*this, rows[kSmsCode].keys);
        }
    } else if (key == rows[kNewPassword].edit) {
        password_ = textOf(*this, key);
        const bool valid = CheckNewPasswordError(password_, message);
        ShowNewPasswordError(TRUE, valid ? 0 : 1, message);
        repeated_ = textOf(*this, rows[kRepeatPassword].edit);
        if (!repeated_.empty()) {
            const bool same = CheckRepeatPasswordError(repeated_, message);
            ShowRepeatPasswordError(TRUE, same ? 0 : 1, message);
        }
    } else if (key == rows[kRepeatPassword].edit) {
        repeated_ = textOf(*this, key);
        const bool same = CheckRepeatPasswordError(repeated_, message);
        ShowRepeatPasswordError(TRUE, same ? 0 : 1, message);
    }
}

void CRetrievePassword::onEditFocused(Key key) {
    std::string* texts[kFields] = {&number_, &smsCode_, &password_, &repeated_};
    for (int field = 0; field < kFields; ++field) {
        if (key == fieldRows()[field].edit) {
            ClearText(key);
            texts[field]->clear();
            show(static_cast<Field>(field), FALSE, 0, "");
            if (field == kNumber) {
                SetEnabled(kSmsButton, FALSE);
            }
        }
    }
}

void CRetrievePassword::show(Field field, BOOL shown, int error, const std::string& text) {
    valid_[field] = shown && error == 0;
    showFieldState(*this, fieldRows()[field].keys, shown, error, text);
}

void CRetrievePassword::ShowMobilePhoneError(BOOL shown, int error, const std::string& text) {
    show(kNumber, shown, error, text);
}
void CRetrievePassword::ShowSMSCodeError(BOOL shown, int error, const std::string& text) {
    show(kSmsCode, shown, error, text);
}
void CRetrievePassword::ShowNewPasswordError(BOOL shown, int error, const std::string& text) {
    show(kNewPassword, shown, error, text);
}
void CRetrievePassword::ShowRepeatPasswordError(BOOL shown, int error, const std::string& text) {
    show(kRepeatPassword, shown, error, text);
}

bool CRetrievePassword::CheckMobilePhoneNumberError(const std::string& number, std::string& message) {
    message = account_rules::mobileNumber(number);
    return message.empty();
}

bool CRetrievePassword::CheckNewPasswordError(const std::string& password, std::string& message) {
    message = account_rules::shortPassword(password);
    return message.empty();
}

bool CRetrievePassword::CheckRepeatPasswordError(const std::string& repeated, std::string& message) {
    message = account_rules::repeatedShortPassword(repeated, textOf(*this, fieldRows()[kNewPassword].edit));
    return message.empty();
}

void CRetrievePassword::ShowRetrievePasswordPancel(BOOL shown) {
    if (!gameData().GetisOpenRetrievePassword()) {
        WriteLog(0, "密码忘记功能已关闭");
        return;
    }
    InitRetrievePassword();
    SetRender(kPanel, shown);
    if (shown) {
        ShowRetrievePasswordSubPancel(0);
    }
}

void CRetrievePassword::ShowRetrievePasswordSubPancel(int step) {
    SetRender("KW_RPWD_BACK_1", step == 0);
    SetRender("KW_RPWD_BACK_2", step == 1);
}

bool CRetrievePassword::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_RP_CHECK_NUMBER:
            return HttpRespCheckMobilePhoneNumber(status, text);
        case EREQ_RP_SMS_CODE:
            return HttpRespSmsCode(status, text);
        case EREQ_RP_CHECK_SMS_CODE:
            return HttpRespCheckSmsCode(status, text);
        case EREQ_RP_RESET_PASSWORD:
            return HttpRespResetPassword(status, text);
        default:
            return true;
    }
}

bool CRetrievePassword::replyOf(LONG status, const char* text, std::optional<LenientJson>& reply) {
    if (status != kHttpSucceeded) {
        hint().ShowMessageBox("异常", "无法向服务器请求,请重试。", TRUE);
        return false;
    }
    reply = LenientJson::reply(status, text);
    return reply.has_value();
}

bool CRetrievePassword::HttpObtainCheckMobilePhoneNumber(const std::string& number) {
    askSmsService(EREQ_RP_CHECK_NUMBER, "/authen/AccountCenter/queryVaskId?", {{"keyValue", "3," + number}});
    return true;
}

bool CRetrievePassword::HttpRespCheckMobilePhoneNumber(LONG status, const char* text) {
    std::optional<LenientJson> reply;
    if (!replyOf(status, text, reply)) {
        return false;
    }
    const int64_t code = (*reply)["return_code"].int64Or(-1);
    if (code == 0) {
        SetEnabled(kSmsButton, TRUE);
        ShowMobilePhoneError(TRUE, 0, "");
    } else if (code == kUnknownAccount) {
        ShowMobilePhoneError(TRUE, 1, "账号不存在");
        return false;
    }
    return true;
}

bool CRetrievePassword::HttpObtainReqSmsCode(const std::string& number) {
    askSmsService(EREQ_RP_SMS_CODE, "/msc/info/sendCode?", {{"businessId", "-303"}, {"mobile", number}});
    return true;
}

bool CRetrievePassword::HttpRespSmsCode(LONG status, const char* text) {
    std::optional<LenientJson> reply;
    if (!replyOf(status, text, reply)) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    if (data["return_code"].int64Or(-1) != 0) {
        hint().ShowMessageBox("提示", data["return_message"].textOr(), TRUE);
        SetEnabled(kSmsButton, TRUE);
        return true;
    }
    smsSessionKey_ = data["smsSessionKey"].textOr();
    return true;
}

bool CRetrievePassword::HttpObtainCheckSmsCode(const std::string& code) {
    askSmsService(EREQ_RP_CHECK_SMS_CODE, "/msc/info/validCode?", {{"vcode", code}, {"smsSessionKey", smsSessionKey_}});
    return true;
}

bool CRetrievePassword::HttpRespCheckSmsCode(LONG status, const char* text) {
    std::optional<LenientJson> reply;
    if (!replyOf(status, text, reply)) {
        return false;
    }
    if ((*reply)["data"]["return_code"].int64Or(-1) != 0) {
        ShowSMSCodeError(TRUE, 1, "验证码错误");
    } else {
        ShowSMSCodeError(TRUE, 0, "");
    }
    return true;
}

bool CRetrievePassword::HttpObtainResetPassword(const std::string& number, const std::string& password) {
    askSmsService(EREQ_RP_RESET_PASSWORD, "/msc/info/resetPasswordByCheckCode?",
                  {{"loginAccount", number}, {"newPassword", password}, {"smsSessionKey", smsSessionKey_}});
    return true;
}

bool CRetrievePassword::HttpRespResetPassword(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    std::optional<LenientJson> reply;
    if (!replyOf(status, text, reply)) {
        return false;
    }
    if ((*reply)["return_code"].int64Or(-1) != 0) {
        ShowRepeatPasswordError(TRUE, 1, (*reply)["data"]["message"].textOr());
        return false;
    }
    hint().ShowDialogHint("您的密码找回成功");
    account_ = {number_, repeated_};
    SetRender(kPanel, FALSE);
    return true;
}
