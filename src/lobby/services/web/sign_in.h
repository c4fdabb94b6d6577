// CSignIn, the lobby's daily sign-in on the platform's sign-in service, which the main lobby's root uiMain hosts: the
// player taps its button, it asks the service on a temporary session of the lobby (request 7), and shows the panel
// of five day rewards, the total and the rank reward. Each player's last sign-in is kept in memory and in the
// key/value store, so a second tap on the same day, or after a restart, shows the panel without a request.
//
// It is not CVelmoraSignin (velmora_signin.h), which uiMainEx hosts: that one takes the day's reward from the
// web-feature service by itself at the first login of a day, and fills the weekly panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

class CLobby30;

namespace SignInKey {

constexpr const char* kButton = "KW_BTN_SIGNIN";
constexpr const char* kBlink = "KW_ANI_SIGNIN";
constexpr const char* kPanel = "KW_SIGNIN_PANEL_BACK";
constexpr const char* kOk = "KW_SIGNIN_OK";
constexpr const char* kSlot = "KW_SIGNIN_DAY";
constexpr const char* kSlotPicture = "KW_SIGNIN_DAY_PICS";
constexpr const char* kSlotReward = "KW_SIGNIN_DOU";
constexpr const char* kSlotDay = "KW_SIGNIN_DAYS";
constexpr const char* kSlotBorder = "KW_SIGNIN_DAY_BORDER";
constexpr const char* kMessage = "KW_SIGNIN_KXDTIP";
constexpr const char* kTotal = "KW_SIGNIN_TOTALTIP";
constexpr const char* kRank = "KW_SIGNIN_RANK";
constexpr const char* kRankNumber = "KW_SIGNIN_RANK_NUM";

}  // namespace SignInKey

constexpr HTTPREQTYPES EREQ_SIGNIN = 7;
// The kind of temporary session that the sign-in asks the lobby for.
constexpr int kSignInSessionKind = 1;

struct TSIGNINDATA {
    static constexpr size_t kDays = 5;

    int32_t areaid = 0;
    int32_t numid = 0;
    int32_t times = 0;
    int32_t todaySend = 0;
    int32_t allSend = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    std::string message;
    std::array<std::string, kDays> dayRewards;
    int32_t rankNum = 0;
    int32_t rankAward = 0;
    int32_t todaySign = 0;
};

class CSignIn : public HintedModule {
public:
    static CSignIn* CreateSignIn();
    static void ReleaseSignIn(CSignIn* module);
    CSignIn();

    void SetShellView(IGameShell* shell, IGameView* view) override;

    // Shows the button by the lobby data's switch.
    virtual void InitSignin();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespTempSession(bool granted, int kind, const std::string& session);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual int OnRespSignIn(LONG failed, const char* text);
    virtual int ParseSignIn(LONG failed, const char* text);
    virtual void OnBtnSignIn();
    virtual int IsTodaySigned();
    // Non-zero while the lobby connection's login state is not 1. Nothing calls it.
    virtual int CanSignIn();
    virtual int ShowSignInPanel(BOOL show);
    virtual void ShowSignInBlink(BOOL blink);
    virtual void InsertSignInInfo(TSIGNINDATA record);
    virtual int GetSignInInfo(TSIGNINDATA& record);
    virtual int SaveSignedData(const TSIGNINDATA& record);

    const std::vector<TSIGNINDATA>& records() const { return records_; }

private:
    std::vector<TSIGNINDATA> records_;
    CLobby30* lobby_ = nullptr;
};
