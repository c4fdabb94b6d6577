#include "lobby/accounts/register/regist_form.h"

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "base/format.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/guest/guest_service.h"
#include "lobby/services/model.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/lookup.h"

namespace {

constexpr int32_t kFamilyArea = 1;
constexpr int32_t kQuorbelArea = 10;
constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 20;
constexpr const char* kPictureName = "PIC_CODE";
constexpr const char* kRequestFailed = "无法向服务器请求,请稍后重试。";

struct CodeMessage {
    const char* code;
    const char* message;
};

// What the two nickname services answer a check with; "0" is a free name.
constexpr auto kQuorbelNicknameChecks = std::to_array<CodeMessage>({
    {"1", "昵称不能为空"},
    {"2", "昵称长度不能大于10个字符或5个中文"},
    {"3", "第一位不得为数字、下划线、星号和井号"},
    {"4", "昵称包含敏感词或特殊符号"},
    {"5", "昵称包含敏感词或特殊符号"},
    {"6", "昵称已经存在"},
});
constexpr auto kFamilyNicknameChecks = std::to_array<CodeMessage>({
    {"-1", "系统异常, 请稍后再尝试"},
    {"7", "系统异常, 请稍后再尝试"},
    {"-2", "昵称包含敏感词"},
    {"-3", "昵称已经存在"},
    {"-4", "昵称已经存在"},
    {"-10", "昵称不能为空"},
});

struct NumberMessage {
    int32_t number;
    const char* message;
};

constexpr auto kFamilyFillUpRefusals = std::to_array<NumberMessage>({
    {-3, "昵称包含敏感词或特殊符号"},
    {-2, "昵称长度不能大于10个字符或5个中文"},
    {-8, "昵称已经存在"},
});

bool isAlphanumeric(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The longest run of characters in which each pair fits the pattern.
template <typename Fits>
size_t longestRun(const std::string& text, Fits fits) {
    size_t longest = text.empty() ? 0 : 1;
    size_t run = 1;
    for (size_t at = 1; at < text.size(); ++at) {
        run = fits(text[at - 1], text[at]) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

const std::string& setting(Setting which) {
    return deploymentSettings().get(which);
}

std::string passwordRule(const std::string& password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword) {
        return "长度必须是6-20个字符";
    }
    if (!isAlphanumeric(password)) {
        return "密码只能由数字或字母组成";
    }
    return {};
}

constexpr int kSteps = 3;
constexpr int64_t kBadFormat = -10285013;

}  // namespace

// The rules.

bool CRegistForm::CheckPasswordIsStrong(const std::string& password) {
    const size_t n = password.size();
    const bool letters = std::ranges::any_of(password, isLetter);
    const bool digits = std::ranges::any_of(password, isDigit);
    int score = 0;
    if (letters && digits) {
        score = n <= 7 ? 1 : n <= 9 ? 2 : 3;
    } else if (letters || digits) {
        score = 1;
    }
    using Pair = bool (*)(char, char);
    constexpr Pair kRuns[] = {
        [](char a, char b) { return isDigit(a) && a == b; },
        [](char a, char b) { return isLetter(a) && a == b; },
        [](char a, char b) { return isDigit(a) && isDigit(b) && b == a + 1; },
        [](char a, char b) { return isDigit(a) && isDigit(b) && b == a - 1; },
        [](char a, char b) { return isLetter(a) && isLetter(b) && b == a + 1; },
        [](char a, char b) { return isLetter(a) && isLetter(b) && b == a - 1; },
    };
    for (const Pair fits : kRuns) {
        if (2 * longestRun(password, fits) >= n) {
            --score;
        }
    }
    return score > 0;
}

bool CRegistForm::CheckNewPasswordError(const std::string& password, std::string& message) {
    message = passwordRule(password);
    if (message.empty() && !CheckPasswordIsStrong(password)) {
        message = "密码强度太弱";
    }
    return message.empty();
}

bool CRegistForm::CheckRepeatPasswordError(const std::string& repeated, std::string& message) {
    message = passwordRule(repeated);
    if (message.empty()) {
        const char* first = GetText(editKey(FormField::kPassword));
        if (!first || repeated != first) {
            message = "两次密码输入不一致";
        }
    }
    return message.empty();
}

bool CRegistForm::CheckNickNameError(const std::string& nickname, std::string& message) {
    message = nickname.empty() ? setup_.emptyNickname : account_rules::nickname(nickname);
    return message.empty();
}

// Field states.

FieldKeys CRegistForm::fieldKeys(std::string_view infix, bool locks) const {
    const std::string field = key(infix);
    return {field + "_ENABLE", field + "_ENABLE_ANI", field + "_ERROR_BACK", field + "_ERROR",
            locks ? editKey(infix) : ""};
}

void CRegistForm::showField(std::string_view infix, bool locks, BOOL show, int error, const std::string& text) {
    valid_[std::string(infix)] = show && error == 0;
    showFieldState(*this, fieldKeys(infix, locks), show, error, text);
}

bool CRegistForm::isValid(std::string_view infix) const {
    const auto found = valid_.find(infix);
    return found != valid_.end() && found->second;
}

void CRegistForm::showChecking(std::string_view infix) {
    valid_[std::string(infix)] = false;
    showFieldChecking(*this, fieldKeys(infix, false));
}

std::string CRegistForm::typed(std::string_view infix) {
    const char* text = GetText(editKey(infix));
    return text ? text : "";
}

void CRegistForm::ShowNewPasswordError(BOOL show, int error, const std::string& text) {
    showField(FormField::kPassword, false, show, error, text);
}

void CRegistForm::ShowRepeatPasswordError(BOOL show, int error, const std::string& text) {
    showField(FormField::kRepeatPassword, false, show, error, text);
}

void CRegistForm::ShowPicCodeError(BOOL show, int error, const std::string& text) {
    showField(FormField::kPicCode, true, show, error, text);
}

void CRegistForm::ShowNickNameError(BOOL show, int error, const std::string& text) {
    showField(FormField::kNickname, false, show, error, text);
}

// Requests.

const std::string& CRegistForm::registerId() const {
    return gameData().GetVQRegisterID();
}

std::string CRegistForm::ipAddress() const {
    std::string ip;
    SysFunc::GetIPAddress(ip);
    return ip;
}

std::string CRegistForm::appAndIp() const {
    return "appId=" + url_encode(registerId()) + "&userIp=" + url_encode(ipAddress());
}

void CRegistForm::get(HTTPREQTYPES kind, const std::string& pathAndQuery) {
    HttpManager::sharedHttpManager()->RequestGet(kind, setting(Setting::kRegistrationUrl) + pathAndQuery);
}

bool CRegistForm::answerCommonReply(HTTPREQTYPES kind, LONG status, const char* text, bool& result) {
    const Kinds& kinds = setup_.kinds;
    using Handler = bool (CRegistForm::*)(LONG, const char*);
    const std::pair<HTTPREQTYPES, Handler> routes[] = {
        {kinds.picCode, &CRegistForm::HttpRespPicCode},
        {kinds.checkPicCode, &CRegistForm::HttpRespCheckPicCode},
        {kinds.checkNickname, &CRegistForm::HttpRespChechkNickName},
        {kinds.checkNicknameByNew, &CRegistForm::HttpRespChechkNickNameByNew},
        {kinds.fillUpNickname, &CRegistForm::HttpRespFillUpNickName},
        {kinds.fillUpNicknameByNew, &CRegistForm::HttpRespFillUpNickNameByNew},
    };
    for (const auto& [routed, handler] : routes) {
        if (routed == kind) {
            result = (this->*handler)(status, text);
            return true;
        }
    }
    return false;
}

// The panel's steps.

void CRegistForm::showStep(int step) {
    for (int each = 0; each < kSteps; ++each) {
        SetRender(key("BACK_" + std::to_string(each + 1)), FALSE);
    }
    if (step == 1) {
        clearStepCodes();
    }
    if (step >= 0 && step < kSteps) {
        SetRender(key("BACK_" + std::to_string(step + 1)), TRUE);
    }
    if (step == 0) {
        HttpObtainPicCode();
    }
}

void CRegistForm::clearStepCodes() {
    ClearText(editKey(FormField::kPicCode));
    ShowPicCodeError(FALSE, 0, "");
}

bool CRegistForm::runStepButton(Key key) {
    if (key == this->key("BTN_CANCEL_1")) {
        showPanel(FALSE);
    } else if (key == this->key("BTN_NEXT_STEP_1") || key == this->key("BTN_CANCEL_3")) {
        showStep(1);
    } else if (key == this->key("BTN_CANCEL_2")) {
        showStep(0);
    } else if (key == this->key("BTN_PICCODE")) {
        if (HttpObtainPicCode()) {
            ClearText(editKey(FormField::kPicCode));
            ShowPicCodeError(FALSE, 0, "");
        }
    } else {
        return false;
    }
    return true;
}

// Replies of the registration service.

std::optional<CRegistForm::Verdict> CRegistForm::existenceOf(LONG status, const char* text,
                                                             const ExistenceTexts& texts) {
    if (status != kHttpSucceeded) {
        hint().ShowMessageBox("异常", "无法向服务器请求,请稍后重试。", TRUE);
        return std::nullopt;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return std::nullopt;
    }
    if (const int64_t code = (*reply)["status"].int64Or(-1); code != 0) {
        return Verdict{1, code == kBadFormat ? texts.badFormat : (*reply)["message"].textOr()};
    }
    if ((*reply)["existing"].flag()) {
        return Verdict{1, texts.taken};
    }
    return Verdict{0, texts.free};
}

int64_t CRegistForm::readRegistration(const LenientJson& reply, const std::string& name, const std::string& password,
                                      RegistAccountFields& account) {
    const int64_t code = reply["status"].int64Or(-1);
    if (code == 0) {
        account.name = name;
        account.password = password;
        account.userName = reply["username"].textOr();
        account.numId = reply["vaskId"].realOr();
    }
    return code;
}

// The picture code.

bool CRegistForm::HttpObtainPicCode() {
    if (registerId().empty()) {
        return false;
    }
    get(setup_.kinds.picCode, "/user/validate-code.json?" + appAndIp() + "&authenSource=3");
    return true;
}

bool CRegistForm::HttpRespPicCode(LONG status, const char* text) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["status"].int64Or(-1) != 0) {
        hint().ShowMessageBox("异常", "获取图形码出错,请稍后再试", TRUE);
        return true;
    }
    sessionKey_ = (*reply)["sessionKey"].textOr();
    DownLoadPicCodeToLocal((*reply)["imgSrc"].textOr(), setup_.pictureFile);
    return true;
}

// The picture arrives by the blocking transfer, which takes web addresses only.
void CRegistForm::DownLoadPicCodeToLocal(const std::string& url, const std::string& fileName) {
    HttpManager::sharedHttpManager()->DownLoadURLToLocal(url, fileName);
    const std::string picture = key("PICCODE_PICTURE");
    FromTextureEx(picture, kPictureName, fileName);
    ArrangeCfgGui(picture);
}

bool CRegistForm::HttpObtainCheckPicCode(const std::string& code) {
    if (registerId().empty()) {
        return false;
    }
    get(setup_.kinds.checkPicCode, "/user/register/checkcode-intime.json?" + appAndIp() +
                                       "&authenSource=3&sessionKey=" + url_encode(sessionKey_) +
                                       "&checkCode=" + url_encode(code));
    return true;
}

bool CRegistForm::HttpRespCheckPicCode(LONG status, const char* text) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["return_code"].int64Or(-1) != 0) {
        ShowPicCodeError(TRUE, 1, "图形码错误");
    } else {
        ShowPicCodeError(TRUE, 0, "");
    }
    return true;
}

// The nickname step.

bool CRegistForm::HttpObtainChechkNickName(const std::string& nickname) {
    const int32_t area = gameData().GetDefAreaID();
    const std::string name = url_encode(nickname);
    if (area == kFamilyArea) {
        HttpManager::sharedHttpManager()->RequestGet(
            setup_.kinds.checkNickname,
            setting(Setting::kFamilyNicknameUrl) + "/srvcenter/nick_check8.php?name=" + name);
    } else if (area == kQuorbelArea) {
        HttpManager::sharedHttpManager()->RequestGet(
            setup_.kinds.checkNickname,
            setting(Setting::kProductRegistrationUrl) + "/registerv2/NickCheck.ashx?name=" + name);
    } else {
        return HttpObtainChechkNickNameByNew(nickname);
    }
    return true;
}

bool CRegistForm::HttpRespChechkNickName(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        return false;
    }
    const std::string reply = text ? text : "";
    if (reply == "0") {
        ShowNickNameError(TRUE, 0, "");
        return true;
    }
    const bool family = gameData().GetDefAreaID() == kFamilyArea;
    const CodeMessage* refusal = family ? findRecord(kFamilyNicknameChecks, &CodeMessage::code, reply)
                                        : findRecord(kQuorbelNicknameChecks, &CodeMessage::code, reply);
    if (!refusal) {
        return true;
    }
    ShowNickNameError(TRUE, 1, refusal->message);
    return false;
}

bool CRegistForm::HttpObtainFillUpNickName(const std::string& nickname, int sex) {
    const RegistAccountFields& account = createdAccount();
    const std::string number = formatText("%0.0lf", account.numId);
    const std::string sexText = std::to_string(sex);
    const int32_t area = gameData().GetDefAreaID();
    HttpManager& web = *HttpManager::sharedHttpManager();
    if (area == kFamilyArea) {
        const std::string user = url_encode(account.userName);
        const std::string name = url_encode(nickname);
        const std::string vkey = md5_encode(number + user + name + setting(Setting::kFamilyNicknameSalt));
        web.RequestGet(
            setup_.kinds.fillUpNickname,
            setting(Setting::kFamilyNicknameUrl) +
                formatText("/srvcenter/nick_reg2.php?zrid=%s&zrpt=%s&name=%s&vkey=%s&sex=%s",
                           url_encode(number).c_str(), user.c_str(), name.c_str(), vkey.c_str(), sexText.c_str()));
    } else if (area == kQuorbelArea) {
        const std::string signature = md5_encode("ptid=" + account.userName + "ptnumid=" + number + "sex=" + sexText +
                                                 "username=" + nickname + setting(Setting::kProductRegistrationSalt));
        web.RequestGet(setup_.kinds.fillUpNickname,
                       setting(Setting::kProductRegistrationUrl) +
                           formatText("/registerv2/newipadreg.ashx?ptid=%s&ptnumid=%s&username=%s&sex=%s&signature=%s",
                                      url_encode(account.userName).c_str(), url_encode(number).c_str(),
                                      url_encode(nickname).c_str(), sexText.c_str(), signature.c_str()));
    } else {
        return HttpObtainFillUpNickNameByNew(nickname, sex);
    }
    return true;
}

// An unparsable reply of the other product's service is a refusal, as it is for the nickname fill-up of a login:
// only "errno" 0 says that the name was written.
bool CRegistForm::HttpRespFillUpNickName(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    if (status != kHttpSucceeded) {
        if (setup_.failsInSystemBox) {
            MsgBoxInvoke::SysMessageBox("异常", "无法向服务器请求,请重试。");
        } else {
            hint().ShowMessageBox("异常", kRequestFailed, TRUE);
        }
        return false;
    }
    const std::string reply = text ? text : "";
    std::optional<std::string> refusal;
    if (gameData().GetDefAreaID() == kFamilyArea) {
        const int32_t number = leadingInteger(reply);
        const NumberMessage* known = findRecord(kFamilyFillUpRefusals, &NumberMessage::number, number);
        if (number <= 0) {
            refusal = known ? known->message : "修改信息失败，请重试！";
        }
    } else if (const std::optional<LenientJson> json = LenientJson::parse(reply)) {
        // A refusal without a message is a refusal all the same.
        if ((*json)["errno"].textOr() != "0") {
            refusal = (*json)["errmsg"].textOr();
        }
    } else {
        return false;
    }
    if (refusal) {
        ShowNickNameError(TRUE, 1, *refusal);
        return false;
    }
    hint().ShowDialogHint(setup_.registered);
    return true;
}

bool CRegistForm::postSigned(HTTPREQTYPES kind, const char* path, const std::string& nickname, int sex) {
    const int32_t area = gameData().GetDefAreaID();
    const RegistAccountFields& account = createdAccount();
    Json::Value arguments(Json::objectValue);
    arguments["areaid"] = std::to_string(area);
    arguments["userid"] = account.userName;
    arguments["nickname"] = nickname;
    arguments["password"] = account.password;
    arguments["sex"] = std::to_string(sex);
    const guest_service::SignedValues values = guest_service::sign(area, arguments);
    HttpManager::sharedHttpManager()->RequestPost(
        kind, setting(Setting::kAccountApiUrl) + path,
        "appid=" + values.appId + "&args=" + values.args + "&signature=" + values.signature + "&token=" + values.token);
    return true;
}

bool CRegistForm::HttpObtainChechkNickNameByNew(const std::string& nickname) {
    return postSigned(setup_.kinds.checkNicknameByNew, "/account/u/nickname_exists", nickname, 0);
}

bool CRegistForm::HttpObtainFillUpNickNameByNew(const std::string& nickname, int sex) {
    return postSigned(setup_.kinds.fillUpNicknameByNew, "/account/u/bind", nickname, sex);
}

bool CRegistForm::HttpRespChechkNickNameByNew(LONG status, const char* text) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["code"].int64Or(-1) != 0) {
        ShowNickNameError(TRUE, 1, (*reply)["message"].textOr());
    } else {
        ShowNickNameError(TRUE, 0, "");
    }
    return true;
}

bool CRegistForm::HttpRespFillUpNickNameByNew(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["code"].int64Or(-1) != 0) {
        ShowNickNameError(TRUE, 1, (*reply)["message"].textOr());
        return false;
    }
    hint().ShowDialogHint(setup_.registered);
    return true;
}
