#include <json/value.h>

#include "app/lobby/ui_main.h"
#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/accounts/recovery/retrieve_password.h"
#include "lobby/accounts/register/register.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/store/store.h"
#include "lobby/services/web/sign_in.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"

namespace {

// A value of another type counts as absent.

int32_t numberIn(const Json::Value& object, const char* name) {
    return object[name].isInt() ? object[name].asInt() : 0;
}

std::string textIn(const Json::Value& object, const char* name) {
    return object[name].isString() ? object[name].asString() : "";
}

void replaceFirstServer(CGameData& model, const std::string& ip, int32_t port) {
    std::vector<TSRSDATA> servers;
    model.GetSRSDatas(servers);
    if (!ip.empty() && port != 0 && !servers.empty()) {
        servers.front() = {ip, std::to_string(port)};
        model.SetSRSDatas(servers);
    }
}

// Whether the value was given and differs from the model's.
template <typename Value>
bool adopt(CGameData& model, const Value& given, const Value& stored, void (CGameData::*set)(Value)) {
    if (given == Value{} || given == stored) {
        return false;
    }
    (model.*set)(given);
    return true;
}

}  // namespace

void uiMain::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiRoot::OnRespHttpResult(kind, status, text);
    RespHttpWithQuickAccount(kind, status, text);
    login_->OnRespHttpResult(kind, status, text);
    binding_->OnRespHttpResult(kind, status, text);
    partner_->OnRespHttpResult(kind, status, text);
    announce_->OnRespHttpResult(kind, status, text);
    npc_->OnRespHttpResult(kind, status, text);
    signIn_->OnRespHttpResult(kind, status, text);
    if (kind == EREQ_NEW_GAME_INFO) {
        OnRespHttpWithNewGameInfo(text, status);
    }
    // A new account, or a new password, is saved and offered to the login, which the player starts.
    if (retrieval_->OnRespHttpResult(kind, status, text) && kind == EREQ_RP_RESET_PASSWORD) {
        const AccountInfo account = retrieval_->GetAccountInfo();
        login_->SaveUserAccount(account.name, account.password, TRUE, TRUE, UserType::kNone);
        login_->ShowLoginPanel(TRUE);
    }
    if (register_->OnRespHttpResult(kind, status, text)) {
        const RegisterAccount account = register_->GetRegisterAccountInfo();
        login_->SaveUserAccount(account.name, account.password, TRUE, TRUE, UserType::kNone);
        login_->ShowLoginPanel(TRUE);
    }
    CStore::ShareStore()->OnRespHttpResult(kind, status, text);
}

void uiMain::OnRespHttpWithNewGameInfo(const char* text, LONG status) {
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return;
    }
    const Json::Value& root = reply->value();
    if (!root["code"].isInt() || numberIn(root, "code") != 0 || !root["data"].isObject()) {
        return;
    }
    const Json::Value& info = root["data"];
    CGameData& data = model();
    replaceFirstServer(data, textIn(info, "ip"), numberIn(info, "port"));
    bool changed = adopt(data, numberIn(info, "area_id"), data.GetDefAreaID(), &CGameData::SetDefAreaID);
    changed |= adopt(data, numberIn(info, "area_type_id"), data.GetDefAreaTypeID(), &CGameData::SetDefAreaTypeID);
    changed |= adopt(data, textIn(info, "keyword"), data.GetGameKeyword(), &CGameData::SetGameKeyword);
    changed |= adopt(data, textIn(info, "lobby_version"), data.GetLobbyVersion(), &CGameData::SetLobbyVersion);
    if (changed && !isLoggedIn()) {
        manager().LinkSRS();
    }
}
