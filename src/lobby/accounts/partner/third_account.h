// The login with a partner platform's account. On a partner channel the partner's SDK, a plug-in, logs the player in
// with the partner's own account and hands back the partner's identity; the guest account service turns that
// identity into a platform account, and this module logs in with it.
//
// The main lobby owns one, offers it the automatic login first, and passes it its frames, commands, web replies and
// the login's answer. It listens to the partner plug-in's login result for as long as it lives.
#pragma once

#include <map>
#include <string>

#include "engine/plugins/plugin.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_THIRD_ACCOUNT = 32;

// The channels that have a partner login, among the payment providers.
namespace PartnerSdk {

constexpr SDKID kGameBase = SdkType::kGameBase;
constexpr SDKID k360 = SdkType::k360;
constexpr SDKID kXinyou = SdkType::kXinyou;

}  // namespace PartnerSdk

// A partner's identity, as the account service takes it.
struct TACCOUNTSDKINFO {
    std::string type;
    std::map<std::string, std::string> values;
};

class CThirdAccount : public HintedModule, public engine::LoginResultListener {
public:
    using LoginCode = engine::LoginResult;
    using Values = engine::PluginValues;

    // The caller owns the result.
    static CThirdAccount* CreateThirdAccount();
    static void ReleaseThirdAccount(CThirdAccount* account);

    ~CThirdAccount() override;

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    // The account service.

    virtual void HttpObtainThirdAccount(const TACCOUNTSDKINFO& identity);
    virtual bool ParseThirdAccount(LONG status, const char* text);

    // The lobby.

    // True when the channel's partner takes the login over; the automatic login then tries nothing else.
    virtual bool ThirdAccountLogin(SDKID type);
    virtual void Login(const std::string& name, const std::string& password, const std::string& data);
    virtual void OnRespPlayerData(int result, const std::string& text, const TLOBBYPLAYERDATA& player);

    // The partners' plug-ins. Each start is false when the channel has no such plug-in.

    void onLoginResult(LoginCode code, const Values& values) override;
    virtual bool LoginAccountGameBase(engine::LoginResultListener* listener);
    virtual void LoginGameBaseResult(LoginCode code, const Values& values);
    virtual bool LoginAccount360(engine::LoginResultListener* listener);
    virtual void Login360Result(LoginCode code, const Values& values);
    virtual bool LoginAccountXinyou(engine::LoginResultListener* listener);
    virtual void LoginXinyouResult(LoginCode code, const Values& values);

    SDKID activeType() const { return activeType_; }

private:
    // The active partner's plug-in; null when there is none.
    engine::LoginPlugin* activePlugin() const;
    bool startLogin(engine::LoginPlugin* plugin, engine::LoginResultListener* listener, const Values& parameters);

    std::string password_;
    SDKID activeType_ = 0;
};
