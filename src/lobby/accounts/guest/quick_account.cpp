#include "lobby/accounts/guest/quick_account.h"

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/guest/guest_service.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"

namespace {

// How the data files say a guest account is obtained.
constexpr int32_t kCheckThenFetch = 0;
constexpr int32_t kRegisterQuickly = 1;
constexpr int32_t kCheckThenRegister = 2;

}  // namespace

CQuickAccount* CQuickAccount::CreateQuickAccount() {
    return ModuleFactory<CQuickAccount>::create();
}

void CQuickAccount::ReleaseQuickAccount(CQuickAccount* account) {
    delete account;
}

bool CQuickAccount::OnUpdate(float dt) {
    return hint().OnUpdate(dt);
}

int CQuickAccount::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    return 0;
}

int CQuickAccount::ObtainQuickAccount() {
    switch (gameData().GetQuickRegistAccountType()) {
        case kCheckThenFetch:
        case kCheckThenRegister:
            ObtainCheckHadRegistQuickAccount();
            break;
        case kRegisterQuickly:
            HttpObtainReqRegistAccount();
            break;
        default:
            break;
    }
    return 1;
}

int CQuickAccount::ObtainCheckHadRegistQuickAccount() {
    const int32_t appId = gameData().GetDefAreaID();
    guest_service::post(EREQ_QUICK_ACCOUNT_CHECK, "c=newreg&a=check&datatype=json", appId,
                        guest_service::deviceArguments(appId));
    return 1;
}

int CQuickAccount::HttpObtainQuickAccount() {
    const int32_t appId = gameData().GetDefAreaID();
    guest_service::post(EREQ_QUICK_ACCOUNT_GET, "c=newreg&a=get_account&datatype=json", appId,
                        guest_service::deviceArguments(appId));
    return 1;
}

int CQuickAccount::HttpObtainReqRegistAccount() {
    const std::string& registerId = gameData().GetVQRegisterID();
    if (registerId.empty()) {
        return 0;
    }
    std::string ip;
    SysFunc::GetIPAddress(ip);
    HttpManager::sharedHttpManager()->RequestGet(
        EREQ_QUICK_ACCOUNT_REGIST, deploymentSettings().get(Setting::kRegistrationUrl) +
                                       formatText("/user/register/quick.json?appId=%s&userIp=%s",
                                                  url_encode(registerId).c_str(), url_encode(ip).c_str()));
    return 1;
}

int CQuickAccount::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    switch (kind) {
        case EREQ_QUICK_ACCOUNT_GET:
            if (!ParseQuickAccount(status, text)) {
                return kNoAccount;
            }
            SuccessOfObtainQuickAccount();
            return kAccount;
        case EREQ_QUICK_ACCOUNT_CHECK: {
            if (!ParseCheckHadRegistQuickAccount(status, text)) {
                return kNoAccount;
            }
            const int32_t type = gameData().GetQuickRegistAccountType();
            if (type == kCheckThenRegister || type == kCheckThenFetch) {
                if (registState_ == kNoGuestYet) {
                    if (type == kCheckThenRegister) {
                        HttpObtainReqRegistAccount();
                    } else {
                        HttpObtainQuickAccount();
                    }
                    return kNoAccount;
                }
                SuccessOfObtainQuickAccount();
                return registState_ == kBecameRegular ? kRegularAccount : kAccount;
            }
            SuccessOfObtainQuickAccount();
            return kAccount;
        }
        case EREQ_QUICK_ACCOUNT_REGIST:
            if (!HttpRespRegistAccount(status, text)) {
                return kNoAccount;
            }
            SuccessOfObtainQuickAccount();
            return kAccount;
        default:
            return kNoAccount;
    }
}

bool CQuickAccount::ParseQuickAccount(LONG status, const char* text) {
    return parseAccountReply(status, text, true);
}

bool CQuickAccount::ParseCheckHadRegistQuickAccount(LONG status, const char* text) {
    return parseAccountReply(status, text, false);
}

// A check that finds the guest account turned regular gives no password: the guest's old one no longer works.
bool CQuickAccount::parseAccountReply(LONG status, const char* text, bool keepsBecameRegularPassword) {
    const std::optional<LenientJson> reply = guest_service::acceptedReply(hint(), status, text, "申请快速账号出错");
    if (!reply) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    registState_ = data["status"].int32Or();
    TQUICKACCOUNTINFO account;
    account.message = (*reply)["message"].textOr();
    account.code = (*reply)["code"].int32Or();
    account.passportId = data["pt_id"].textOr();
    account.userId = data["userid"].textOr();
    account.numId = data["numid"].textOr();
    account.nickname = data["nickname"].textOr();
    if (keepsBecameRegularPassword || registState_ != kBecameRegular) {
        account.password = data["password"].textOr();
    }
    account.addDate = data["add_date"].textOr();
    account.status = registState_;
    account_ = account;
    WriteLog(0, "QuickAccount: pt_id=%s userid=%s numid=%s nickname=%s add_date=%s status=%d",
             loggedText(account.passportId).c_str(), loggedText(account.userId).c_str(),
             loggedText(account.numId).c_str(), loggedText(account.nickname).c_str(),
             loggedText(account.addDate).c_str(), account.status);
    return true;
}

bool CQuickAccount::HttpRespRegistAccount(LONG status, const char* text) {
    if (status != kHttpSucceeded) {
        hint().ShowMessageBox("异常", "无法解析快速注册数据。", TRUE);
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    if ((*reply)["status"].int32Or() != 0) {
        hint().ShowMessageBox("异常", (*reply)["message"].textOr(), TRUE);
        return false;
    }
    TQUICKACCOUNTINFO account;
    account.passportId = (*reply)["ptId"].textOr();
    account.password = (*reply)["password"].textOr();
    account.numId = formatText("%lf", (*reply)["vaskId"].realOr());
    account_ = account;
    WriteLog(0, "SetQuickAccountInfo::%s:", loggedText(account.numId).c_str());
    return true;
}

void CQuickAccount::SuccessOfObtainQuickAccount() {
    gameData().SetIsQuickAccount(account_.passportId);
    CollectOnRespQuickAccountSuccess();
}

void CQuickAccount::CollectOnRespQuickAccountSuccess() {
    if (account_.status == 0) {
        CDataCollect::sharedData()->onRegisterVQ(account_.passportId, account_.numId, "岚舟");
    }
}
