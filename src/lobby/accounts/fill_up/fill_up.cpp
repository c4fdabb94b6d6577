#include "lobby/accounts/fill_up/fill_up.h"

#include <array>

#include "base/format.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "gui/config/binder/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/lookup.h"

namespace {

// The accounts of the product family have a nickname service of their own; every other area uses the other
// product's.
constexpr int32_t kFamilyArea = 1;
constexpr int32_t kQuorbelArea = 10;
constexpr int kLoadingSeconds = 15;
constexpr char kSexWoman = '0';
constexpr char kSexMan = '1';

struct FamilyAnswer {
    int32_t number;
    const char* message;
};

constexpr auto kFamilyRefusals = std::to_array<FamilyAnswer>({
    {-10, "必填参数不能为空！"},
    {-8, "用户名已经存在，请更换用户名！"},
    {-6, "辰岳通行证已经存在！"},
    {-3, "包含不允许注册的词语！"},
    {-2, "云栈用户名不能超过10字节！"},
});

// The availability codes: with the other product's area 10 by the reply's number, elsewhere by its text.
constexpr std::array<int, 7> kQuorbelExistCodes = {3, 5, 6, 7, 8, 9, 10};
struct ExistAnswer {
    const char* text;
    int code;
};
constexpr auto kOtherExistCodes =
    std::to_array<ExistAnswer>({{"0", 3}, {"-1", 11}, {"-2", 12}, {"-3", 13}, {"-4", 14}, {"-7", 15}, {"-10", 16}});
constexpr int kExistTransportFailed = 4;

const std::string& setting(Setting which) {
    return deploymentSettings().get(which);
}

bool isFamilyArea() {
    return gameData().GetDefAreaID() == kFamilyArea;
}

}  // namespace

CFillUp* CFillUp::CreateFillUp() {
    return ModuleFactory<CFillUp>::create();
}

void CFillUp::ReleaseFillUp(CFillUp* fillUp) {
    delete fillUp;
}

bool CFillUp::OnUpdate(float dt) {
    return hint().OnUpdate(dt);
}

int CFillUp::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == FillUpKey::kCommit) {
        OnBtnCommitFillUp();
    }
    return 0;
}

int CFillUp::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_FILL_UP_INFO:
            return OnRespFillUpInfo(status, text);
        case EREQ_FILL_UP_EXIST:
            return OnRespFillUpExist(status, text);
        default:
            return kNotMine;
    }
}

bool CFillUp::DealWithOnRespPlayerDataNeedFillUp(int flag, const std::string&, const TLOBBYPLAYERDATA&) {
    constexpr int kNeedsFillUp = 2;
    if (flag != kNeedsFillUp) {
        return false;
    }
    ShowFillUpPanel(TRUE);
    return true;
}

void CFillUp::ShowFillUpPanel(BOOL show) {
    SetRender(FillUpKey::kPanel, show);
    if (!show) {
        return;
    }
    const TPLAYERPLUSDATA& plus = gameData().GetSelfData().plus;
    SetText(FillUpKey::kPassport, plus.passportAccount);
    if (plus.sex == kSexWoman || plus.sex == kSexMan) {
        SetCheck(FillUpKey::kWoman, plus.sex == kSexWoman);
        SetCheck(FillUpKey::kMan, plus.sex == kSexMan);
    }
}

// An empty name is not refused: the commit moves the focus to it instead.
bool CFillUp::IsErrorFillUpName(std::string& error) {
    const char* typed = GetText(FillUpKey::kName);
    error = account_rules::gameName(typed ? typed : "");
    return !error.empty();
}

void CFillUp::OnBtnCommitFillUp() {
    const char* typed = GetText(FillUpKey::kName);
    const std::string name = typed ? typed : "";
    if (name.empty()) {
        SetFocus(FillUpKey::kName);
        return;
    }
    if (std::string error; IsErrorFillUpName(error)) {
        hint().ShowMessageBox("", error, TRUE);
        return;
    }
    if (ObtainFillUpInfo(name, GetCheck(FillUpKey::kMan) ? 1 : 0)) {
        hint().ShowLoading(TRUE, kLoadingSeconds, "正在补填,请稍后");
    }
}

// Every value is encoded in the query, and each service signs what it has always signed.
bool CFillUp::ObtainFillUpInfo(const std::string& name, int sex) {
    const TPLAYERPLUSDATA& plus = gameData().GetSelfData().plus;
    const std::string sexText = std::to_string(sex);
    std::string url;
    if (isFamilyArea()) {
        const std::string account = url_encode(plus.passportAccount);
        const std::string encodedName = url_encode(name);
        const std::string vkey =
            md5_encode(plus.passportNumber + account + encodedName + setting(Setting::kFamilyNicknameSalt));
        url = setting(Setting::kFamilyNicknameUrl) +
              formatText("/srvcenter/nick_reg2.php?zrid=%s&zrpt=%s&name=%s&vkey=%s&sex=%s",
                         url_encode(plus.passportNumber).c_str(), account.c_str(), encodedName.c_str(), vkey.c_str(),
                         sexText.c_str());
    } else {
        const std::string signature =
            md5_encode("ptid=" + plus.passportAccount + "ptnumid=" + plus.passportNumber + "sex=" + sexText +
                       "username=" + name + setting(Setting::kProductRegistrationSalt));
        url = setting(Setting::kProductRegistrationUrl) +
              formatText("/registerv2/newipadreg.ashx?ptid=%s&ptnumid=%s&username=%s&sex=%s&signature=%s",
                         url_encode(plus.passportAccount).c_str(), url_encode(plus.passportNumber).c_str(),
                         url_encode(name).c_str(), sexText.c_str(), signature.c_str());
    }
    HttpManager::sharedHttpManager()->RequestGet(EREQ_FILL_UP_INFO, url);
    return true;
}

int CFillUp::OnRespFillUpInfo(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    if (status != kHttpSucceeded) {
        MsgBoxInvoke::SysMessageBox("异常", "无法向服务器请求,请重试。");
        return kAnswered;
    }
    const std::string reply = text ? text : "";
    bool filledUp = false;
    if (isFamilyArea()) {
        const int32_t number = leadingInteger(reply);
        const FamilyAnswer* refusal = findRecord(kFamilyRefusals, &FamilyAnswer::number, number);
        filledUp = number > 0;
        hint().ShowMessageBox("", filledUp ? "补填成功！" : refusal ? refusal->message : "补填失败，请重试！", TRUE);
    } else if (const std::optional<LenientJson> json = LenientJson::parse(reply)) {
        hint().ShowMessageBox("", (*json)["errmsg"].textOr(), TRUE);
        filledUp = (*json)["errno"].exists() && (*json)["errno"].int64() == 0;
    }
    if (!filledUp) {
        return kAnswered;
    }
    ShowFillUpPanel(FALSE);
    return kFilledUp;
}

bool CFillUp::ObtainFillUpExist(const std::string& name) {
    const std::string encoded = url_encode(name);
    HttpManager::sharedHttpManager()->RequestGet(
        EREQ_FILL_UP_EXIST,
        isFamilyArea() ? setting(Setting::kFamilyNicknameUrl) + "/srvcenter/nick_check8.php?name=" + encoded
                       : setting(Setting::kProductRegistrationUrl) + "/registerv2/NickCheck.ashx?name=" + encoded);
    return true;
}

int CFillUp::OnRespFillUpExist(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        return kExistTransportFailed;
    }
    const std::string reply = text ? text : "";
    if (gameData().GetDefAreaID() == kQuorbelArea) {
        for (size_t digit = 0; digit < kQuorbelExistCodes.size(); ++digit) {
            if (reply == std::to_string(digit)) {
                return kQuorbelExistCodes[digit];
            }
        }
        return 0;
    }
    const ExistAnswer* answer = findRecord(kOtherExistCodes, &ExistAnswer::text, reply);
    return answer ? answer->code : 0;
}
