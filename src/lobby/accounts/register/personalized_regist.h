// The registration under a name that the player chooses: name and password, then a picture code, on which the
// account is created, then the nickname and sex, which complete it.
#pragma once

#include "lobby/accounts/register/regist_form.h"

constexpr HTTPREQTYPES EREQ_PR_CHECK_ACCOUNT = 42;
constexpr HTTPREQTYPES EREQ_PR_PIC_CODE = 43;
constexpr HTTPREQTYPES EREQ_PR_CHECK_PIC_CODE = 44;
constexpr HTTPREQTYPES EREQ_PR_REGIST = 45;
constexpr HTTPREQTYPES EREQ_PR_CHECK_NICKNAME = 46;
constexpr HTTPREQTYPES EREQ_PR_CHECK_NICKNAME_NEW = 47;
constexpr HTTPREQTYPES EREQ_PR_FILL_UP_NICKNAME = 48;
constexpr HTTPREQTYPES EREQ_PR_FILL_UP_NICKNAME_NEW = 49;

class CPersonalizedRegist : public CRegistForm {
public:
    // The caller owns the result.
    static CPersonalizedRegist* CreatePersonalizedRegist();
    static void ReleasePersonalizedRegist(CPersonalizedRegist* module);

    CPersonalizedRegist();

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitPersonalizedRegist();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // True, but where a handler of this module says otherwise.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    virtual bool HttpObtainCheckAccountIsRegisted(const std::string& name);
    virtual bool HttpRespCheckAccountIsRegisted(LONG status, const char* text);
    virtual bool HttpObtainRegistPersonalizedAccount(const std::string& name, const std::string& password,
                                                     const std::string& code);
    virtual bool HttpRespRegistPersonalizedAccount(LONG status, const char* text);

    virtual bool CheckAccountError(const std::string& name, std::string& message);
    virtual void ShowAccountError(BOOL show, int error, const std::string& text);

    virtual void ShowPersionRegistPancel(BOOL show);
    virtual void ShowPersionRegistSubPancel(int step);

    void SetPRAccountInfo(const PRAccount& account) { account_ = account; }
    PRAccount GetPRAccountInfo() const { return account_; }

protected:
    const RegistAccountFields& createdAccount() const override { return account_; }
    void showPanel(BOOL show) override { ShowPersionRegistPancel(show); }

private:
    void onEditFinished(Key key);
    void onEditFocused(Key key);
    void showPasswordRule(bool repeated, const std::string& text);

    PRAccount account_;
    std::string name_;
    std::string picCode_;
    std::string repeated_;
    std::string nickname_;
};
