// Binds a mobile number to the logged-in account, so that the number logs in too: the number is checked, an SMS code
// sent to it and checked, and the number bound. The lobby only asks, after each login, whether the account is bound;
// the user centre drives the panel.
#pragma once

#include "lobby/accounts/form/field_state.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_BIND_SMS_CODE = 25;
constexpr HTTPREQTYPES EREQ_BIND_QUERY = 62;
constexpr HTTPREQTYPES EREQ_BIND_VALID_CODE = 63;
constexpr HTTPREQTYPES EREQ_BIND_MOBILE = 64;

namespace BindKey {

constexpr const char* kPanel = "KW_GUI_BIND_MOBILE";
constexpr const char* kOpen = "KW_BTN_BIND_MOBILEPHONE";
constexpr const char* kBoundSign = "KW_HAD_BIND_MOBILEPHONE_SIGN";
constexpr const char* kUnboundSign = "KW_BIND_MOBILEPHONE_SIGN";

}  // namespace BindKey

class CBindingMobilePhone : public HintedModule {
public:
    // The caller owns the result.
    static CBindingMobilePhone* CreateBindingMobilePhone();
    static void ReleaseBindingMobilePhone(CBindingMobilePhone* module);

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // True, but where a handler says otherwise; for the binding, true when the number was bound.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void InitBindingMobilePhone();

    // An empty number asks about the account itself.
    virtual bool HttpObtainIsBindingMobilePhone(const std::string& number);
    virtual bool HttpRespIsBindingMobilePhone(LONG status, const char* text);
    virtual bool HttpObtainReqBindingMobilePhone(const std::string& number);
    virtual bool HttpRespBindingMobilePhone(LONG status, const char* text);
    virtual bool HttpObtainReqSmsCode(const std::string& number);
    virtual bool HttpRespSmsCode(LONG status, const char* text);
    virtual bool HttpObtainReqValidCode(const std::string& code);
    virtual bool HttpRespValidCode(LONG status, const char* text);

    // 1 when the panel ends with the finish button, 0 with the next step's.
    virtual UINT GetBindingMobilePhonePanelType() { return panelType_; }
    virtual bool CheckMobilePhoneNumberError(const std::string& number, std::string& message);
    virtual bool CheckSMSCodeError(const std::string& code, std::string& message);
    virtual void ShowMobilePhoneError(BOOL show, int error, const std::string& text);
    virtual void ShowSMSCodeError(BOOL show, int error, const std::string& text);
    virtual void ShowHadBindMobilePhoneSign(BOOL show);
    virtual void ShowBindingMobilePhonePanel(BOOL show, UINT type, BOOL cancel);

private:
    void report(const char* eventId, const char* eventName, const char* reasonLabel = nullptr,
                const std::string& reason = "");
    bool isGuest() const;
    std::string typed(Key key);

    std::string smsSessionKey_;
    std::string queriedNumber_;
    UINT panelType_ = 1;
    bool numberValid_ = false;
    bool codeValid_ = false;
    DWORD openTick_ = 0;
};
