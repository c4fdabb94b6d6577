#include "lobby/accounts/partner/third_account.h"

#include "base/log.h"
#include "bridge/sys_func.h"
#include "gui/core/widget/gui.h"
#include "lobby/accounts/guest/guest_service.h"
#include "lobby/accounts/login/login.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/lenient_json.h"
#include "platform/stored_values.h"

namespace {

CThirdSDKManager& sdkManager() {
    return *CThirdSDKManager::ShareThirdSDKManager();
}

// The game base says whether the player wants sound; any other answer leaves it as it is.
void followMusicStatus(const std::string& status) {
    if (status != "true" && status != "false") {
        return;
    }
    const bool on = status == "true";
    GUI::SetBackgroundMusicVolume(on ? 1.0f : 0.0f);
    GUI::SetEffectsVolume(on ? 1.0f : 0.0f);
    SysFunc::SaveStringData(stored::kMusic, on ? "100" : "0");
    SysFunc::SaveStringData(stored::kEffects, on ? "100" : "0");
}

// A partner login that gave no identity is only noted.
void noteFailure(engine::LoginResult code, const char* noUserId, const char* cancelled) {
    if (code == engine::LoginResult::kNoUserId) {
        WriteLog(0, "%s", noUserId);
    } else if (code == engine::LoginResult::kCancelled) {
        WriteLog(0, "%s", cancelled);
    }
}

std::string valueOf(const engine::PluginValues& values, const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

}  // namespace

CThirdAccount* CThirdAccount::CreateThirdAccount() {
    return ModuleFactory<CThirdAccount>::create();
}

void CThirdAccount::ReleaseThirdAccount(CThirdAccount* account) {
    delete account;
}

// The plug-in outlives this module, and must not report to it afterwards.
CThirdAccount::~CThirdAccount() {
    if (engine::LoginPlugin* const plugin = activePlugin()) {
        plugin->setLoginListener(nullptr);
    }
}

bool CThirdAccount::OnUpdate(float dt) {
    return hint().OnUpdate(dt);
}

// The module has no panel; its hint layer's box answers its buttons.
int CThirdAccount::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    return 1;
}

int CThirdAccount::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_THIRD_ACCOUNT) {
        ParseThirdAccount(status, text);
    }
    return 1;
}

// The account service.

// The identity's values are the partner's credentials: only their names are written down.
void CThirdAccount::HttpObtainThirdAccount(const TACCOUNTSDKINFO& identity) {
    const int32_t appId = gameData().GetDefAreaID();
    Json::Value arguments = guest_service::deviceArguments(appId);
    Json::Value other(Json::objectValue);
    other["type"] = identity.type;
    for (const auto& [name, value] : identity.values) {
        other[name] = value;
        WriteLog(0, "CQA: %s", loggedText(name).c_str());
    }
    arguments["other"] = other;
    guest_service::post(EREQ_THIRD_ACCOUNT, "c=newreg&a=get_account&datatype=json", appId, arguments);
}

bool CThirdAccount::ParseThirdAccount(LONG status, const char* text) {
    const std::optional<LenientJson> reply =
        guest_service::acceptedReply(hint(), status, text, "没有网络我们没法给您申请账号了呢~");
    if (!reply) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    const std::string passportId = data["pt_id"].textOr();
    WriteLog(0, "CQA: pt_id=%s", loggedText(passportId).c_str());
    Login(passportId, data["password"].textOr(), "");
    return true;
}

// The lobby.

bool CThirdAccount::ThirdAccountLogin(SDKID type) {
    WriteLog(0, "CQA: ThirdAccountLogin type=%d", type);
    switch (type) {
        case PartnerSdk::k360:
            activeType_ = type;
            return LoginAccount360(this);
        case PartnerSdk::kXinyou:
            activeType_ = type;
            return LoginAccountXinyou(this);
        case PartnerSdk::kGameBase:
            activeType_ = type;
            return LoginAccountGameBase(this);
        default:
            return false;
    }
}

void CThirdAccount::Login(const std::string& name, const std::string& password, const std::string& data) {
    WriteLog(0, "CQA: Login %s", loggedText(name).c_str());
    password_ = password;
    CLobbyManager::shareLobbyManager()->Login(
        name, password, gameData().GetDefAreaID(),
        activeType_ == PartnerSdk::kGameBase ? LOGIN_BY_PLATFORM_ID : LOGIN_BY_USER_ID, data);
}

// The partner's account is kept among the platform's saved accounts, with the password that logged in.
void CThirdAccount::OnRespPlayerData(int result, const std::string&, const TLOBBYPLAYERDATA& player) {
    if (result != 0 || activeType_ == 0 || player.secondName.empty()) {
        return;
    }
    saved_accounts::save(player.secondName, password_, UserType::kPlatform, TRUE);
}

// The partners' plug-ins.

void CThirdAccount::onLoginResult(LoginCode code, const Values& values) {
    switch (activeType_) {
        case PartnerSdk::kGameBase:
            LoginGameBaseResult(code, values);
            break;
        case PartnerSdk::k360:
            Login360Result(code, values);
            break;
        case PartnerSdk::kXinyou:
            LoginXinyouResult(code, values);
            break;
        default:
            break;
    }
}

engine::LoginPlugin* CThirdAccount::activePlugin() const {
    switch (activeType_) {
        case PartnerSdk::kGameBase:
            return sdkManager().GetIAPCmgame();
        case PartnerSdk::k360:
            return sdkManager().GetIAP360();
        case PartnerSdk::kXinyou:
            return sdkManager().GetIAPXinyou();
        default:
            return nullptr;
    }
}

bool CThirdAccount::startLogin(engine::LoginPlugin* plugin, engine::LoginResultListener* listener,
                               const Values& parameters) {
    if (!plugin) {
        return false;
    }
    plugin->setLoginListener(listener);
    plugin->pluginLogin(parameters);
    return true;
}

bool CThirdAccount::LoginAccountGameBase(engine::LoginResultListener* listener) {
    return startLogin(sdkManager().GetIAPCmgame(), listener, {{"flag", "1"}});
}

void CThirdAccount::LoginGameBaseResult(LoginCode code, const Values& values) {
    noteFailure(code, "CQA:移动基地sdk获取userid失败", "CQA:移动基地sdk取消登录");
    if (code != LoginCode::kSucceeded) {
        return;
    }
    followMusicStatus(valueOf(values, "musicStatus"));
    HttpObtainThirdAccount({"game_base", {{"userId", valueOf(values, "userId")}}});
}

bool CThirdAccount::LoginAccount360(engine::LoginResultListener* listener) {
    return startLogin(sdkManager().GetIAP360(), listener, {{"flag", "1"}});
}

// The 360 login's own screen goes on from here; the result is only noted.
void CThirdAccount::Login360Result(LoginCode code, const Values&) {
    if (code == LoginCode::kSucceeded) {
        WriteLog(0, "CQA:360sdk获取成功");
    }
}

bool CThirdAccount::LoginAccountXinyou(engine::LoginResultListener* listener) {
    return startLogin(sdkManager().GetIAPXinyou(), listener, {{"appKey", ""}});
}

void CThirdAccount::LoginXinyouResult(LoginCode code, const Values& values) {
    noteFailure(code, "CQA:新游sdk获取userid失败", "CQA:新游sdk取消登录");
    if (code == LoginCode::kSucceeded) {
        HttpObtainThirdAccount({"xinyou", {{"authorizationCode", valueOf(values, "authorizationCode")}}});
    }
}
