#include "lobby/accounts/register/personalized_regist.h"

#include <algorithm>
#include <cctype>

#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/register/register.h"
#include "lobby/services/module_factory.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kPrefix = "KW_PR_";
constexpr const char* kAccount = "ACCOUNT";
constexpr size_t kMinName = 4;
constexpr size_t kMaxName = 16;
constexpr int kLoadingSeconds = 20;
constexpr int64_t kWeakPassword = -10515035;

constexpr CRegistForm::Setup kSetup{
    .prefix = kPrefix,
    .kinds = {EREQ_PR_PIC_CODE, EREQ_PR_CHECK_PIC_CODE, EREQ_PR_CHECK_NICKNAME, EREQ_PR_CHECK_NICKNAME_NEW,
              EREQ_PR_FILL_UP_NICKNAME, EREQ_PR_FILL_UP_NICKNAME_NEW},
    .pictureFile = "PR_PicCode.jpg",
    .emptyNickname = "昵称不能为空",
    .registered = "自定义注册成功!",
    .failsInSystemBox = false,
};

// A greyed step button reports its click too, and leads nowhere.
bool isStepButton(std::string_view key) {
    return key == "KW_PR_BTN_NEXT_STEP_1" || key == "KW_PR_BTN_NEXT_STEP_2" || key == "KW_PR_BTN_NEXT_FINSH";
}

}  // namespace

CPersonalizedRegist* CPersonalizedRegist::CreatePersonalizedRegist() {
    return ModuleFactory<CPersonalizedRegist>::create();
}

void CPersonalizedRegist::ReleasePersonalizedRegist(CPersonalizedRegist* module) {
    delete module;
}

CPersonalizedRegist::CPersonalizedRegist() : CRegistForm(kSetup) {}

void CPersonalizedRegist::SetShellView(IGameShell* shell, IGameView* view) {
    CRegistForm::SetShellView(shell, view);
    InitPersonalizedRegist();
}

void CPersonalizedRegist::InitPersonalizedRegist() {
    clearFlags();
    name_.clear();
    picCode_.clear();
    sessionKey_.clear();
    password_.clear();
    repeated_.clear();
    nickname_.clear();
    for (const char* infix :
         {kAccount, FormField::kPassword, FormField::kRepeatPassword, FormField::kPicCode, FormField::kNickname}) {
        ClearText(editKey(infix));
    }
    ShowAccountError(FALSE, 0, "");
    ShowNewPasswordError(FALSE, 0, "");
    ShowRepeatPasswordError(FALSE, 0, "");
    ShowPicCodeError(FALSE, 0, "");
    ShowNickNameError(FALSE, 0, "");
}

bool CPersonalizedRegist::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    SetEnabled(key("BTN_NEXT_STEP_1"),
               isValid(kAccount) && isValid(FormField::kPassword) && isValid(FormField::kRepeatPassword));
    SetEnabled(key("BTN_NEXT_STEP_2"), isValid(FormField::kPicCode));
    SetEnabled(key("BTN_NEXT_FINSH"), isValid(FormField::kNickname));
    return true;
}

int CPersonalizedRegist::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kEditReturn) {
        onEditFinished(key);
    } else if (command == Command::kFocus && wparam == 1) {
        onEditFocused(key);
    } else if (command == Command::kButtonClick && (wparam != 0 || !isStepButton(key)) && !runStepButton(key)) {
        if (key == RegisterKey::kPersonalTab) {
            ShowPersionRegistPancel(TRUE);
        } else if (key == this->key("BTN_NEXT_STEP_2")) {
            if (HttpObtainRegistPersonalizedAccount(name_, password_, picCode_)) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在努力注册账号中,请稍等");
            }
        } else if (key == this->key("BTN_NEXT_FINSH")) {
            if (HttpObtainFillUpNickName(nickname_, GetCheck(this->key("PUSHBTN_SEX_MAN")) ? 1 : 0)) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在努力写入信息中，请稍等");
            }
        }
    }
    return 1;
}

void CPersonalizedRegist::showPasswordRule(bool repeated, const std::string& text) {
    std::string message;
    const bool valid = repeated ? CheckRepeatPasswordError(text, message) : CheckNewPasswordError(text, message);
    if (repeated) {
        ShowRepeatPasswordError(TRUE, valid ? 0 : 1, message);
    } else {
        ShowNewPasswordError(TRUE, valid ? 0 : 1, message);
    }
}

void CPersonalizedRegist::onEditFinished(Key key) {
    std::string message;
    if (key == editKey(kAccount)) {
        name_ = typed(kAccount);
        if (!CheckAccountError(name_, message)) {
            ShowAccountError(TRUE, 1, message);
        } else if (HttpObtainCheckAccountIsRegisted(name_)) {
            showChecking(kAccount);
        }
    } else if (key == editKey(FormField::kPassword)) {
        password_ = typed(FormField::kPassword);
        showPasswordRule(false, password_);
        repeated_ = typed(FormField::kRepeatPassword);
        if (!repeated_.empty()) {
            showPasswordRule(true, repeated_);
        }
    } else if (key == editKey(FormField::kRepeatPassword)) {
        repeated_ = typed(FormField::kRepeatPassword);
        showPasswordRule(true, repeated_);
    } else if (key == editKey(FormField::kPicCode)) {
        picCode_ = typed(FormField::kPicCode);
        if (HttpObtainCheckPicCode(picCode_)) {
            showChecking(FormField::kPicCode);
        }
    } else if (key == editKey(FormField::kNickname)) {
        nickname_ = typed(FormField::kNickname);
        if (!CheckNickNameError(nickname_, message)) {
            ShowNickNameError(TRUE, 1, message);
        } else if (HttpObtainChechkNickName(nickname_)) {
            showChecking(FormField::kNickname);
        }
    }
}

void CPersonalizedRegist::onEditFocused(Key key) {
    using Field = FocusedField<CPersonalizedRegist>;
    clearFocused(*this, key,
                 {Field{kAccount, &name_, &CPersonalizedRegist::ShowAccountError},
                  Field{FormField::kPassword, &password_, &CPersonalizedRegist::ShowNewPasswordError},
                  Field{FormField::kRepeatPassword, &repeated_, &CPersonalizedRegist::ShowRepeatPasswordError},
                  Field{FormField::kNickname, &nickname_, &CPersonalizedRegist::ShowNickNameError}});
}

bool CPersonalizedRegist::CheckAccountError(const std::string& name, std::string& message) {
    message.clear();
    if (name.size() < kMinName || name.size() > kMaxName) {
        message = "长度是4-16个数字或字母";
    } else if (std::isdigit(static_cast<unsigned char>(name.front()))) {
        message = "第一位不得为数字";
    } else if (!std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        message = "只能是数字或字母,不区分大小写";
    }
    return message.empty();
}

void CPersonalizedRegist::ShowAccountError(BOOL show, int error, const std::string& text) {
    showField(kAccount, false, show, error, text);
}

void CPersonalizedRegist::ShowPersionRegistPancel(BOOL show) {
    InitPersonalizedRegist();
    SetRender(key("PANCEL"), show);
    if (show) {
        ShowPersionRegistSubPancel(0);
    }
}

void CPersonalizedRegist::ShowPersionRegistSubPancel(int step) {
    showStep(step);
}

bool CPersonalizedRegist::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_PR_CHECK_ACCOUNT) {
        return HttpRespCheckAccountIsRegisted(status, text);
    }
    if (kind == EREQ_PR_REGIST) {
        return HttpRespRegistPersonalizedAccount(status, text);
    }
    bool result = true;
    answerCommonReply(kind, status, text, result);
    return result;
}

// The account name holds only letters and digits once its rule has passed; it is encoded all the same.
bool CPersonalizedRegist::HttpObtainCheckAccountIsRegisted(const std::string& name) {
    get(EREQ_PR_CHECK_ACCOUNT, "/user/existence/username?username=" + url_encode(name));
    return true;
}

bool CPersonalizedRegist::HttpRespCheckAccountIsRegisted(LONG status, const char* text) {
    const std::optional<Verdict> verdict = existenceOf(status, text, {"账号格式错误", "账号已存在", ""});
    if (verdict) {
        ShowAccountError(TRUE, verdict->error, verdict->text);
    }
    return verdict.has_value();
}

bool CPersonalizedRegist::HttpObtainRegistPersonalizedAccount(const std::string& name, const std::string& password,
                                                              const std::string& code) {
    if (registerId().empty()) {
        return false;
    }
    get(EREQ_PR_REGIST, "/user/register/username.json?" + appAndIp() + "&userName=" + url_encode(name) +
                            "&password=" + url_encode(password) + "&sessionKey=" + url_encode(sessionKey_) +
                            "&validateCode=" + url_encode(code) + "&authenSource=3");
    return true;
}

bool CPersonalizedRegist::HttpRespRegistPersonalizedAccount(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    const int64_t code = readRegistration(*reply, name_, password_, account_);
    if (code == 0) {
        ShowPersionRegistSubPancel(2);
    } else if (code == kWeakPassword) {
        ShowRepeatPasswordError(TRUE, 1, "密码强度太弱");
        ShowPersionRegistSubPancel(0);
    } else {
        ShowPicCodeError(TRUE, 1, (*reply)["message"].textOr());
    }
    return true;
}
