// The guest account. A device that has never logged in asks the guest service whether it has an account, fetches or
// registers one, and hands it to the main lobby, which saves it and logs in with it.
#pragma once

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_QUICK_ACCOUNT_CHECK = 19;
constexpr HTTPREQTYPES EREQ_QUICK_ACCOUNT_GET = 20;
constexpr HTTPREQTYPES EREQ_QUICK_ACCOUNT_REGIST = 61;

struct TQUICKACCOUNTINFO {
    std::string message;
    int32_t code = 0;
    std::string passportId;
    std::string userId;
    std::string numId;
    std::string nickname;
    std::string password;
    std::string addDate;
    int32_t status = 0;

    void Reset() { *this = {}; }
};

class CQuickAccount : public HintedModule {
public:
    // What OnRespHttpResult answers: no account, an account to log in with, or one that has become a regular
    // account, whose password the player has to type.
    static constexpr int kNoAccount = 0;
    static constexpr int kAccount = 1;
    static constexpr int kRegularAccount = 2;

    // The "status" of a device that has no guest account yet, and of one whose account became regular.
    static constexpr int32_t kNoGuestYet = -2;
    static constexpr int32_t kBecameRegular = -1;

    // The caller owns the result.
    static CQuickAccount* CreateQuickAccount();
    static void ReleaseQuickAccount(CQuickAccount* account);

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    virtual int ObtainCheckHadRegistQuickAccount();
    virtual bool ParseCheckHadRegistQuickAccount(LONG status, const char* text);
    // The guest branch of the automatic login.
    virtual int ObtainQuickAccount();
    virtual int HttpObtainQuickAccount();
    virtual int HttpObtainReqRegistAccount();
    virtual bool HttpRespRegistAccount(LONG status, const char* text);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual bool OnRespQuickAccount(LONG status, const char* text) { return ParseQuickAccount(status, text); }
    virtual bool ParseQuickAccount(LONG status, const char* text);
    virtual void SuccessOfObtainQuickAccount();

    void SetQuickAccountInfo(const TQUICKACCOUNTINFO& info) { account_ = info; }
    TQUICKACCOUNTINFO GetQuickAccountInfo() const { return account_; }
    void SetRegistAccountState(int32_t state) { registState_ = state; }
    int32_t GetRegistAccountState() const { return registState_; }
    void CollectOnRespQuickAccountSuccess();

private:
    bool parseAccountReply(LONG status, const char* text, bool keepsBecameRegularPassword);

    TQUICKACCOUNTINFO account_;
    int32_t registState_ = -1;
};
