#include "lobby/accounts/register/mobile_phone_regist.h"

#include <algorithm>

#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/register/register.h"
#include "lobby/services/module_factory.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kPrefix = "KW_MR_";
constexpr const char* kNumber = "NUMBER";
constexpr const char* kSmsCode = "SMSCODE";
constexpr int kLoadingSeconds = 20;
constexpr int64_t kBadFormat = -10285013;
constexpr int64_t kWeakPassword = -10515035;
constexpr const char* kSmsButton = "KW_MR_BTN_SMSCODE";

constexpr CRegistForm::Setup kSetup{
    .prefix = kPrefix,
    .kinds = {EREQ_MR_PIC_CODE, EREQ_MR_CHECK_PIC_CODE, EREQ_MR_CHECK_NICKNAME, EREQ_MR_CHECK_NICKNAME_NEW,
              EREQ_MR_FILL_UP_NICKNAME, EREQ_MR_FILL_UP_NICKNAME_NEW},
    .pictureFile = "MR_PicCode.jpg",
    .emptyNickname = "用户名不能为空",
    .registered = "手机注册成功!",
    .failsInSystemBox = true,
};

// A greyed step button reports its click too, and leads nowhere.
bool isStepButton(std::string_view key) {
    return key == "KW_MR_BTN_NEXT_STEP_1" || key == "KW_MR_BTN_NEXT_STEP_2" || key == "KW_MR_BTN_NEXT_STEP_3" ||
           key == kSmsButton;
}

}  // namespace

CMobilePhoneRegist* CMobilePhoneRegist::CreateMobilePhoneRegist() {
    return ModuleFactory<CMobilePhoneRegist>::create();
}

void CMobilePhoneRegist::ReleaseMobilePhoneRegist(CMobilePhoneRegist* module) {
    delete module;
}

CMobilePhoneRegist::CMobilePhoneRegist() : CRegistForm(kSetup) {}

void CMobilePhoneRegist::SetShellView(IGameShell* shell, IGameView* view) {
    CRegistForm::SetShellView(shell, view);
    InitMobilePhoneRegist();
}

void CMobilePhoneRegist::InitMobilePhoneRegist() {
    clearFlags();
    for (std::string* text :
         {&sessionKey_, &requestId_, &number_, &password_, &repeated_, &picCode_, &smsCode_, &nickname_}) {
        text->clear();
    }
    for (const char* infix : {kNumber, FormField::kPassword, FormField::kRepeatPassword, FormField::kPicCode, kSmsCode,
                              FormField::kNickname}) {
        ClearText(editKey(infix));
    }
    ShowMobilePhoneError(FALSE, 0, "");
    ShowNewPasswordError(FALSE, 0, "");
    ShowRepeatPasswordError(FALSE, 0, "");
    ShowPicCodeError(FALSE, 0, "");
    ShowSmsCodeError(FALSE, 0, "");
    ShowNickNameError(FALSE, 0, "");
}

bool CMobilePhoneRegist::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    SetEnabled(key("BTN_NEXT_STEP_1"),
               isValid(kNumber) && isValid(FormField::kPassword) && isValid(FormField::kRepeatPassword));
    if (!isValid(FormField::kPicCode)) {
        SetEnabled(kSmsButton, FALSE);
    }
    SetEnabled(key("BTN_NEXT_STEP_2"), isValid(FormField::kPicCode) && isValid(kSmsCode));
    SetEnabled(key("BTN_NEXT_STEP_3"), isValid(FormField::kNickname));
    return true;
}

void CMobilePhoneRegist::ShowMobilePhoneError(BOOL show, int error, const std::string& text) {
    showField(kNumber, false, show, error, text);
}

void CMobilePhoneRegist::ShowSmsCodeError(BOOL show, int error, const std::string& text) {
    showField(kSmsCode, true, show, error, text);
}

bool CMobilePhoneRegist::CheckMobilePhoneNumberError(const std::string& number, std::string& message) {
    message = account_rules::mobileNumber(number);
    return message.empty();
}

void CMobilePhoneRegist::ShowMobilePhoneRegistPancel(BOOL show) {
    InitMobilePhoneRegist();
    SetRender(key("PANCEL"), show);
    if (show) {
        ShowMobilePhoneRegistSubPancel(0);
    }
}

void CMobilePhoneRegist::ShowMobilePhoneRegistSubPancel(int step) {
    showStep(step);
}

void CMobilePhoneRegist::clearStepCodes() {
    CRegistForm::clearStepCodes();
    ClearText(editKey(kSmsCode));
    ShowSmsCodeError(FALSE, 0, "");
}

int CMobilePhoneRegist::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kEditReturn) {
        onEditFinished(key);
    } else if (command == Command::kFocus && wparam == 1) {
        onEditFocused(key);
    } else if (command == Command::kButtonClick && (wparam != 0 || !isStepButton(key)) && !runStepButton(key)) {
        if (key == RegisterKey::kMobileTab) {
            ShowMobilePhoneRegistPancel(TRUE);
        } else if (key == this->key("BTN_NEXT_STEP_2")) {
            ShowMobilePhoneRegistSubPancel(2);
        } else if (key == this->key("BTN_NEXT_STEP_3")) {
            if (HttpObtainFillUpNickName(nickname_, GetCheck(this->key("PUSHBTN_SEX_MAN")) ? 1 : 0)) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在完善信息,请稍等");
            }
        } else if (key == kSmsButton) {
            if (HttpObtainReqSmsCode(number_, picCode_)) {
                ClearText(editKey(kSmsCode));
                SetEnabled(kSmsButton, FALSE);
            }
        }
    }
    return 1;
}

void CMobilePhoneRegist::onEditFinished(Key key) {
    std::string message;
    if (key == editKey(kNumber)) {
        number_ = typed(kNumber);
        if (!CheckMobilePhoneNumberError(number_, message)) {
            ShowMobilePhoneError(TRUE, 1, message);
        } else if (HttpObtainCheckMobilePhoneNumberIsRegisted(number_)) {
            showChecking(kNumber);
        }
    } else if (key == editKey(FormField::kPassword) || key == editKey(FormField::kRepeatPassword)) {
        const bool first = key == editKey(FormField::kPassword);
        if (first) {
            password_ = typed(FormField::kPassword);
            const bool valid = CheckNewPasswordError(password_, message);
            ShowNewPasswordError(TRUE, valid ? 0 : 1, message);
        }
        repeated_ = typed(FormField::kRepeatPassword);
        if (!first || !repeated_.empty()) {
            const bool valid = CheckRepeatPasswordError(repeated_, message);
            ShowRepeatPasswordError(TRUE, valid ? 0 : 1, message);
        }
    } else if (key == editKey(FormField::kPicCode)) {
        picCode_ = typed(FormField::kPicCode);
        if (HttpObtainCheckPicCode(picCode_)) {
            showChecking(FormField::kPicCode);
        }
    } else if (key == editKey(kSmsCode)) {
        smsCode_ = typed(kSmsCode);
        if (HttpObtainRegistMobilePhoneAccount(password_, smsCode_)) {
            showChecking(kSmsCode);
        }
    } else if (key == editKey(FormField::kNickname)) {
        nickname_ = typed(FormField::kNickname);
        if (HttpObtainChechkNickName(nickname_)) {
            showChecking(FormField::kNickname);
        }
    }
}

void CMobilePhoneRegist::onEditFocused(Key key) {
    using Field = FocusedField<CMobilePhoneRegist>;
    clearFocused(*this, key,
                 {Field{kNumber, &number_, &CMobilePhoneRegist::ShowMobilePhoneError},
                  Field{FormField::kPassword, &password_, &CMobilePhoneRegist::ShowNewPasswordError},
                  Field{FormField::kRepeatPassword, &repeated_, &CMobilePhoneRegist::ShowRepeatPasswordError},
                  Field{FormField::kPicCode, &picCode_, &CMobilePhoneRegist::ShowPicCodeError},
                  Field{kSmsCode, &smsCode_, &CMobilePhoneRegist::ShowSmsCodeError},
                  Field{FormField::kNickname, &nickname_, &CMobilePhoneRegist::ShowNickNameError}});
}

bool CMobilePhoneRegist::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_MR_CHECK_NUMBER:
            return HttpRespCheckMobilePhoneNumberIsRegisted(status, text);
        case EREQ_MR_SMS_CODE:
            return HttpRespSmsCode(status, text);
        case EREQ_MR_REGIST:
            return HttpRespRegistMobilePhoneAccount(status, text);
        default: {
            bool result = true;
            answerCommonReply(kind, status, text, result);
            return result;
        }
    }
}

bool CMobilePhoneRegist::HttpObtainCheckMobilePhoneNumberIsRegisted(const std::string& number) {
    get(EREQ_MR_CHECK_NUMBER, "/user/existence/mobile?username=" + url_encode(number));
    return true;
}

bool CMobilePhoneRegist::HttpRespCheckMobilePhoneNumberIsRegisted(LONG status, const char* text) {
    const std::optional<Verdict> verdict =
        existenceOf(status, text, {"请输入正确的手机号", "该手机已被注册", "手机号也是您的账号"});
    if (verdict) {
        ShowMobilePhoneError(TRUE, verdict->error, verdict->text);
    }
    return verdict.has_value();
}

bool CMobilePhoneRegist::HttpRespCheckPicCode(LONG status, const char* text) {
    const bool parsed = CRegistForm::HttpRespCheckPicCode(status, text);
    if (isValid(FormField::kPicCode)) {
        SetEnabled(kSmsButton, TRUE);
    }
    return parsed;
}

bool CMobilePhoneRegist::HttpObtainReqSmsCode(const std::string& number, const std::string& picCode) {
    if (registerId().empty()) {
        return false;
    }
    get(EREQ_MR_SMS_CODE, "/user/register/confirm-needed-mobile.json?" + appAndIp() + "&mobile=" + url_encode(number) +
                              "&sessionKey=" + url_encode(sessionKey_) + "&validateCode=" + url_encode(picCode));
    return true;
}

bool CMobilePhoneRegist::HttpRespSmsCode(LONG status, const char* text) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["status"].int64Or(-1) != 0) {
        ShowSmsCodeError(TRUE, 1, (*reply)["message"].textOr());
        SetEnabled(kSmsButton, TRUE);
        return true;
    }
    requestId_ = (*reply)["requestId"].textOr();
    return true;
}

bool CMobilePhoneRegist::HttpObtainRegistMobilePhoneAccount(const std::string& password, const std::string& smsCode) {
    if (registerId().empty()) {
        return false;
    }
    get(EREQ_MR_REGIST, "/user/register/confirm-needed-mobile/validation.json?" + appAndIp() +
                            "&password=" + url_encode(password) + "&preRequestId=" + url_encode(requestId_) +
                            "&validateCode=" + url_encode(smsCode));
    return true;
}

bool CMobilePhoneRegist::HttpRespRegistMobilePhoneAccount(LONG status, const char* text) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    const int64_t code = readRegistration(*reply, number_, password_, account_);
    if (code == 0) {
        ShowSmsCodeError(TRUE, 0, "");
        return true;
    }
    if (code == kWeakPassword) {
        ShowRepeatPasswordError(TRUE, 1, "密码强度太弱");
        ShowMobilePhoneRegistSubPancel(0);
    } else {
        ShowSmsCodeError(TRUE, 1, code == kBadFormat ? "验证码错误" : (*reply)["message"].textOr());
    }
    return false;
}
