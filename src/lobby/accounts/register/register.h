// The register panel behind the lobby's register button: two tabs, the mobile and the personal registration, and the
// account that either completed last. The lobby then saves that account and offers it to the login.
#pragma once

#include <memory>

#include "lobby/accounts/register/mobile_phone_regist.h"
#include "lobby/accounts/register/personalized_regist.h"

struct RegisterAccount : RegistAccountFields {};

enum RegisterSubType : int32_t { REGISTER_MOBILE_PHONE = 0, REGISTER_PERSONALIZED = 1 };

namespace RegisterKey {

constexpr const char* kButton = "KW_BTN_REGISTER";
constexpr const char* kPanel = "KW_REGISTER_PANCEL";
constexpr const char* kBackdrop = "KW_REGISTER_PANEL";
constexpr const char* kClose = "KW_BTN_REGISTER_CLOSE";
constexpr const char* kMobileTab = "KW_BTN_MOBILEPHONE_REGIST";
constexpr const char* kPersonalTab = "KW_BTN_PERSONAL_REGIST";

}  // namespace RegisterKey

class CRegister : public HintedModule {
public:
    // The caller owns the result.
    static CRegister* CreateRegister();
    static void ReleaseRegister(CRegister* module);

    CRegister();
    ~CRegister() override;

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitRegister();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // True when this reply completed a registration.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void ShowRegisterPancel(BOOL show);
    virtual void ShowRegisterSubPancel(RegisterSubType type);
    virtual void OnBtnRegister();

    void SetRegisterAccountInfo(const RegisterAccount& account) { account_ = account; }
    RegisterAccount GetRegisterAccountInfo() const { return account_; }

private:
    std::unique_ptr<CMobilePhoneRegist> mobile_;
    std::unique_ptr<CPersonalizedRegist> personal_;
    RegisterAccount account_;
};
