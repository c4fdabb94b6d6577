// The registration under a mobile number: number and password, then a picture code and an SMS code, on which the
// account is created, then the nickname and sex, which complete it.
#pragma once

#include "lobby/accounts/register/regist_form.h"

constexpr HTTPREQTYPES EREQ_MR_CHECK_NUMBER = 33;
constexpr HTTPREQTYPES EREQ_MR_PIC_CODE = 34;
constexpr HTTPREQTYPES EREQ_MR_SMS_CODE = 35;
constexpr HTTPREQTYPES EREQ_MR_CHECK_PIC_CODE = 36;
constexpr HTTPREQTYPES EREQ_MR_REGIST = 37;
constexpr HTTPREQTYPES EREQ_MR_CHECK_NICKNAME = 38;
constexpr HTTPREQTYPES EREQ_MR_CHECK_NICKNAME_NEW = 39;
constexpr HTTPREQTYPES EREQ_MR_FILL_UP_NICKNAME = 40;
constexpr HTTPREQTYPES EREQ_MR_FILL_UP_NICKNAME_NEW = 41;

class CMobilePhoneRegist : public CRegistForm {
public:
    // The caller owns the result.
    static CMobilePhoneRegist* CreateMobilePhoneRegist();
    static void ReleaseMobilePhoneRegist(CMobilePhoneRegist* module);

    CMobilePhoneRegist();

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitMobilePhoneRegist();
    virtual bool OnUpdate(float dt);
    virtual void ShowMobilePhoneRegistPancel(BOOL show);
    virtual void ShowMobilePhoneRegistSubPancel(int step);
    virtual void ShowMobilePhoneError(BOOL show, int error, const std::string& text);
    virtual void ShowSmsCodeError(BOOL show, int error, const std::string& text);
    virtual bool CheckMobilePhoneNumberError(const std::string& number, std::string& message);

    virtual bool HttpObtainCheckMobilePhoneNumberIsRegisted(const std::string& number);
    virtual bool HttpRespCheckMobilePhoneNumberIsRegisted(LONG status, const char* text);
    bool HttpRespCheckPicCode(LONG status, const char* text) override;
    virtual bool HttpObtainReqSmsCode(const std::string& number, const std::string& picCode);
    virtual bool HttpRespSmsCode(LONG status, const char* text);
    virtual bool HttpObtainRegistMobilePhoneAccount(const std::string& password, const std::string& smsCode);
    virtual bool HttpRespRegistMobilePhoneAccount(LONG status, const char* text);

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // True, but where a handler of this module says otherwise.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    void SetMRAccountInfo(const MRAccount& account) { account_ = account; }
    MRAccount GetMRAccountInfo() const { return account_; }

protected:
    const RegistAccountFields& createdAccount() const override { return account_; }
    void clearStepCodes() override;
    void showPanel(BOOL show) override { ShowMobilePhoneRegistPancel(show); }

private:
    void onEditFinished(Key key);
    void onEditFocused(Key key);

    MRAccount account_;
    std::string requestId_;
    std::string number_;
    std::string repeated_;
    std::string picCode_;
    std::string smsCode_;
    std::string nickname_;
};
