#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/form/switch_button.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/settings.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/form/sms_service.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kNumberEdit = "KW_EDIT_BIND_NAME";
constexpr const char* kCodeEdit = "KW_EDIT_BIND_SMSCODE";
constexpr const char* kSmsButton = "KW_BTN_BIND_SMSCODE";
constexpr const char* kFinish = "KW_BTN_BIND_FINSH";
constexpr const char* kNextStep = "KW_BTN_BIND_NEXT_STEP";
constexpr const char* kCancel = "KW_BTN_BIND_CANCEL";
constexpr const char* kButtonOwner = "CBindingMobilePhone";
constexpr size_t kCodeLength = 6;
constexpr int kLoadingSeconds = 30;
constexpr int64_t kNumberBound = -10519113;
constexpr int64_t kNumberBoundToo = -10519112;
constexpr int64_t kWrongCode = -10519002;
constexpr int64_t kTooOften = 1024;

const FieldKeys kNumberKeys{"KW_BIND_NAME_ENABLE", "KW_BIND_NAME_ENABLE_ANI", "KW_BIND_ERROR_NAME_BACK",
                            "KW_BIND_ERROR_NAME", ""};
const FieldKeys kCodeKeys{"KW_BIND_SMSCODE_ENABLE", "KW_BIND_SMSCODE_ENABLE_ANI", "KW_BIND_ERROR_SMSCODE_BACK",
                          "KW_BIND_ERROR_SMSCODE", ""};

bool allDigits(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

const TLOBBYPLAYERDATA& self() {
    return gameData().GetSelfData();
}

}  // namespace

CBindingMobilePhone* CBindingMobilePhone::CreateBindingMobilePhone() {
    return ModuleFactory<CBindingMobilePhone>::create();
}

void CBindingMobilePhone::ReleaseBindingMobilePhone(CBindingMobilePhone* module) {
    delete module;
}

void CBindingMobilePhone::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    InitBindingMobilePhone();
}

bool CBindingMobilePhone::isGuest() const {
    return gameData().GetIsQuickAccount(self().plus.passportAccount);
}

std::string CBindingMobilePhone::typed(Key key) {
    const char* text = GetText(key);
    return text ? text : "";
}

void CBindingMobilePhone::report(const char* eventId, const char* eventName, const char* reasonLabel,
                                 const std::string& reason) {
    std::string version;
    SysFunc::GetBundleVersion(version);
    TKSwitch::Fields fields{{"版本号", version}};
    if (reasonLabel) {
        fields.emplace(reasonLabel, reason);
    }
    CDataCollect::sharedData()->onCustomTimesEveVQ(eventId, eventName, fields);
}

void CBindingMobilePhone::InitBindingMobilePhone() {
    gateSwitchedButton(*this, kButtonOwner, BindKey::kOpen, gameData().GetIsOpenBindMobilePhone());
    if (gameData().GetReqBindMobilePhoneReturn()) {
        const bool bound = gameData().GetIsBindedMobilePhone(self().areaid, self().numid);
        SetRender(BindKey::kUnboundSign, !bound);
        SetEnabled(BindKey::kOpen, !bound);
    }
    smsSessionKey_.clear();
    queriedNumber_.clear();
    panelType_ = 1;
    openTick_ = 0;
    SetEnabled(kSmsButton, FALSE);
    ShowMobilePhoneError(FALSE, 0, "");
    ShowSMSCodeError(FALSE, 0, "");
    ClearText(kNumberEdit);
    ClearText(kCodeEdit);
    SetCapture(kCodeEdit, TRUE);
}

bool CBindingMobilePhone::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    SetEnabled(kFinish, numberValid_ && codeValid_);
    SetEnabled(kNextStep, numberValid_ && codeValid_);
    return true;
}

int CBindingMobilePhone::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    std::string message;
    if (command == Command::kButtonClick) {
        if (key == BindKey::kOpen) {
            report("80930", "点击绑定手机按钮事件");
            ShowBindingMobilePhonePanel(TRUE, isGuest() ? 0 : 1, TRUE);
            openTick_ = GetTickCount();
        } else if (key == kCancel) {
            report("80931", "点击取消绑定手机按钮事件");
            ShowBindingMobilePhonePanel(FALSE, 1, TRUE);
        } else if (key == kSmsButton) {
            const std::string number = typed(kNumberEdit);
            if (number.empty()) {
                ShowMobilePhoneError(TRUE, 1, "请先输入手机号码");
            } else if (HttpObtainReqSmsCode(number)) {
                SetEnabled(kSmsButton, FALSE);
                ClearText(kCodeEdit);
                SetCapture(kCodeEdit, TRUE);
            }
        } else if ((key == kFinish || key == kNextStep) && numberValid_ && codeValid_) {
            const std::string number = typed(kNumberEdit);
            if (number.empty()) {
                ShowMobilePhoneError(TRUE, 1, "请先输入手机号码");
            } else if (HttpObtainReqBindingMobilePhone(number)) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在为你绑定手机中,请稍等。。。。");
            }
        }
    } else if (command == Command::kEditReturn) {
        if (key == kNumberEdit) {
            const std::string number = typed(kNumberEdit);
            if (!CheckMobilePhoneNumberError(number, message)) {
                SetEnabled(kSmsButton, FALSE);
                ShowMobilePhoneError(TRUE, 1, message);
            } else {
                numberValid_ = false;
                showFieldChecking(*this, kNumberKeys);
                HttpObtainIsBindingMobilePhone(number);
            }
        } else if (key == kCodeEdit) {
            const std::string code = typed(kCodeEdit);
            if (!CheckSMSCodeError(code, message)) {
                ShowSMSCodeError(TRUE, 1, message);
            } else {
                codeValid_ = false;
                showFieldChecking(*this, kCodeKeys);
                HttpObtainReqValidCode(code);
            }
        }
    } else if (command == Command::kFocus && wparam == 1) {
        if (key == kNumberEdit) {
            ShowMobilePhoneError(FALSE, 0, "");
            SetEnabled(kSmsButton, FALSE);
            SetCapture(kCodeEdit, TRUE);
            ClearText(kCodeEdit);
            ShowSMSCodeError(FALSE, 0, "");
        } else if (key == kCodeEdit) {
            ShowSMSCodeError(FALSE, 0, "");
        }
    }
    return 0;
}

bool CBindingMobilePhone::CheckMobilePhoneNumberError(const std::string& number, std::string& message) {
    message = account_rules::mobileNumber(number);
    return message.empty();
}

bool CBindingMobilePhone::CheckSMSCodeError(const std::string& code, std::string& message) {
    message.clear();
    if (code.empty()) {
        message = "请输入验证码";
    } else if (code.size() < kCodeLength) {
        message = "请输入6位验证码";
    } else if (!allDigits(code)) {
        message = "验证码中含有非法字符";
    }
    return message.empty();
}

void CBindingMobilePhone::ShowMobilePhoneError(BOOL show, int error, const std::string& text) {
    numberValid_ = show && error == 0;
    showFieldState(*this, kNumberKeys, show, error, text);
}

void CBindingMobilePhone::ShowSMSCodeError(BOOL show, int error, const std::string& text) {
    codeValid_ = show && error == 0;
    showFieldState(*this, kCodeKeys, show, error, text);
}

void CBindingMobilePhone::ShowHadBindMobilePhoneSign(BOOL show) {
    SetRender(BindKey::kBoundSign, show);
}

void CBindingMobilePhone::ShowBindingMobilePhonePanel(BOOL show, UINT type, BOOL cancel) {
    if (!gameData().GetIsOpenBindMobilePhone()) {
        WriteLog(0, "手机绑定功能已关闭");
        return;
    }
    InitBindingMobilePhone();
    panelType_ = type;
    SetRender(kFinish, type == 1);
    SetRender(kNextStep, type == 0);
    SetRender(kCancel, cancel);
    SetRender(BindKey::kPanel, show);
    if (show) {
        hint().ShowDialogHint("绑定手机以确保账号安全");
    }
}

bool CBindingMobilePhone::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_BIND_QUERY:
            return HttpRespIsBindingMobilePhone(status, text);
        case EREQ_BIND_SMS_CODE:
            return HttpRespSmsCode(status, text);
        case EREQ_BIND_VALID_CODE:
            return HttpRespValidCode(status, text);
        case EREQ_BIND_MOBILE:
            return HttpRespBindingMobilePhone(status, text);
        default:
            return true;
    }
}

// Requests.

bool CBindingMobilePhone::HttpObtainIsBindingMobilePhone(const std::string& number) {
    if (!gameData().GetIsOpenBindMobilePhone()) {
        WriteLog(0, "绑定手机功能已关闭");
        return false;
    }
    queriedNumber_ = number;
    gameData().SetReqBindMobilePhoneReturn(false);
    askSmsService(EREQ_BIND_QUERY, "/msc/info/querybindLoginPhoneStatus?",
                  {{"mobile", number}, {"vaskId", self().plus.passportNumber}});
    return true;
}

bool CBindingMobilePhone::HttpObtainReqSmsCode(const std::string& number) {
    if (!gameData().GetIsOpenBindMobilePhone()) {
        return false;
    }
    askSmsService(EREQ_BIND_SMS_CODE, "/msc/info/sendCode?", {{"businessId", "-303"}, {"mobile", number}});
    return true;
}

bool CBindingMobilePhone::HttpObtainReqValidCode(const std::string& code) {
    if (!gameData().GetIsOpenBindMobilePhone()) {
        return false;
    }
    askSmsService(EREQ_BIND_VALID_CODE, "/msc/info/validCode?", {{"vcode", code}, {"smsSessionKey", smsSessionKey_}});
    return true;
}

bool CBindingMobilePhone::HttpObtainReqBindingMobilePhone(const std::string& number) {
    if (!gameData().GetIsOpenBindMobilePhone()) {
        return false;
    }
    askSmsService(EREQ_BIND_MOBILE, "/msc/info/bindLoginPhone?",
                  {{"mobile", number}, {"vaskId", self().plus.passportNumber}, {"smsSessionKey", smsSessionKey_}});
    return true;
}

// Replies.

bool CBindingMobilePhone::HttpRespIsBindingMobilePhone(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        hint().ShowMessageBox("异常", "无法向服务器请求,请重试。", TRUE);
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    gameData().SetReqBindMobilePhoneReturn(true);
    const LenientJson data = (*reply)["data"];
    const int64_t code = data["return_code"].int64Or(-1);
    if (code == 0) {
        SetRender(BindKey::kUnboundSign, TRUE);
        SetEnabled(kSmsButton, TRUE);
        ShowMobilePhoneError(TRUE, 0, "绑定后即可使用手机号登入");
        return true;
    }
    report("80933", "绑定手机失败事件", "绑定手机失败原因", data["return_message"].textOr());
    if (queriedNumber_.empty()) {
        gameData().SetIsBindedMobilePhone(self().areaid, self().numid);
        SetRender(BindKey::kUnboundSign, FALSE);
    } else {
        queriedNumber_.clear();
    }
    SetEnabled(kSmsButton, FALSE);
    if (code == kNumberBound || code == kNumberBoundToo) {
        report("80942", "手机号以绑定事件");
        ShowMobilePhoneError(TRUE, 1, "该手机已绑定，请使用其他号码");
    } else {
        ShowMobilePhoneError(TRUE, 1, "您的输入号码有误");
    }
    return false;
}

bool CBindingMobilePhone::HttpRespSmsCode(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    if (data["return_code"].int64Or(-1) == 0) {
        smsSessionKey_ = data["smsSessionKey"].textOr();
        return true;
    }
    report("80936", "绑定手机异常事件", "绑定手机异常", data["return_message"].textOr());
    if (data["return_code"].int64Or(-1) == kTooOften) {
        ShowSMSCodeError(TRUE, 1, data["return_message"].textOr());
    }
    SetEnabled(kSmsButton, TRUE);
    return false;
}

bool CBindingMobilePhone::HttpRespValidCode(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["data"]["return_code"].int64Or(-1) == 0) {
        ShowSMSCodeError(TRUE, 0, "");
        SetCapture(kCodeEdit, FALSE);
        return true;
    }
    report("80933", "绑定手机失败事件", "绑定手机失败原因", "验证码错误");
    ShowSMSCodeError(TRUE, 1, "验证码错误");
    return false;
}

bool CBindingMobilePhone::HttpRespBindingMobilePhone(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    hint().ShowLoading(FALSE);
    if (openTick_ != 0) {
        const DWORD now = GetTickCount();
        std::string version;
        SysFunc::GetBundleVersion(version);
        CDataCollect::sharedData()->onCustomNumberEveVQ(
            "80935", "绑定手机时长(秒)", std::to_string((now - openTick_) / 1000), {{"版本号", version}});
        openTick_ = now;
    }
    const LenientJson data = (*reply)["data"];
    const int64_t code = data["return_code"].int64Or(-1);
    if (code == 0) {
        report("80932", "绑定手机成功事件");
        gameData().SetIsBindedMobilePhone(self().areaid, self().numid);
        hint().ShowDialogHint("您已成功绑定手机");
        ShowBindingMobilePhonePanel(FALSE, 1, TRUE);
        return true;
    }
    report("80933", "绑定手机失败事件", "绑定手机失败原因", data["return_message"].textOr());
    const std::string message = code == kNumberBound ? "该手机已绑定，请使用其他号码"
                                : code == kWrongCode ? "验证码错误，请重新获取"
                                                     : data["return_message"].textOr();
    hint().ShowMessageBox("绑定手机异常", message, TRUE);
    return false;
}
