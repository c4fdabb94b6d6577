// The new password of an account that is a mobile number: the number is checked, an SMS code sent to it and checked,
// and the new password written with that code. The lobby then saves the account and offers it to the login.
#pragma once

#include "lobby/accounts/form/field_state.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"
#include "platform/lenient_json.h"

#include <optional>

constexpr HTTPREQTYPES EREQ_RP_CHECK_NUMBER = 50;
constexpr HTTPREQTYPES EREQ_RP_SMS_CODE = 51;
constexpr HTTPREQTYPES EREQ_RP_CHECK_SMS_CODE = 52;
constexpr HTTPREQTYPES EREQ_RP_RESET_PASSWORD = 53;

struct AccountInfo {
    std::string name;
    std::string password;
};

class CRetrievePassword : public HintedModule {
public:
    // The caller owns the result.
    static CRetrievePassword* CreateRetrievePassword();
    static void ReleaseRetrievePassword(CRetrievePassword* module);

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitRetrievePassword();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // True, but where a handler says otherwise; for the reset, true when the password was changed.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    virtual bool HttpObtainCheckMobilePhoneNumber(const std::string& number);
    virtual bool HttpRespCheckMobilePhoneNumber(LONG status, const char* text);
    virtual bool HttpObtainReqSmsCode(const std::string& number);
    virtual bool HttpRespSmsCode(LONG status, const char* text);
    virtual bool HttpObtainCheckSmsCode(const std::string& code);
    virtual bool HttpRespCheckSmsCode(LONG status, const char* text);
    virtual bool HttpObtainResetPassword(const std::string& number, const std::string& password);
    virtual bool HttpRespResetPassword(LONG status, const char* text);

    virtual void ShowRetrievePasswordPancel(BOOL show);
    virtual void ShowRetrievePasswordSubPancel(int step);
    virtual void ShowMobilePhoneError(BOOL show, int error, const std::string& text);
    virtual void ShowSMSCodeError(BOOL show, int error, const std::string& text);
    virtual void ShowNewPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowRepeatPasswordError(BOOL show, int error, const std::string& text);
    virtual bool CheckMobilePhoneNumberError(const std::string& number, std::string& message);
    virtual bool CheckNewPasswordError(const std::string& password, std::string& message);
    virtual bool CheckRepeatPasswordError(const std::string& repeated, std::string& message);

    void SetAccountInfo(const AccountInfo& account) { account_ = account; }
    AccountInfo GetAccountInfo() const { return account_; }

private:
    enum Field { kNumber, kSmsCode, kNewPassword, kRepeatPassword, kFields };

    void show(Field field, BOOL show, int error, const std::string& text);
    void onEditFinished(Key key);
    void onEditFocused(Key key);
    // False, after the box, for a failed request or a reply that is no JSON object.
    bool replyOf(LONG status, const char* text, std::optional<LenientJson>& reply);

    std::string number_;
    std::string smsCode_;
    std::string password_;
    std::string repeated_;
    std::string smsSessionKey_;
    bool valid_[kFields] = {};
    AccountInfo account_;
};
