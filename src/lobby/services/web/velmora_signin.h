// CVelmoraSignin, the daily sign-in of the web-feature service, which the game's main lobby uiMainEx hosts: at the
// first login of a day it takes the day's reward once, without a tap, tells the player, and remembers that today is
// done. It also fills the weekly sign-in panel when its info reply arrives. It is not CSignIn (sign_in.h), the
// lobby's sign-in on the platform's sign-in service, which uiMain hosts and the player starts with its button.
//
// And the panel of the web-page sign-in, whose page this game does not open.
#pragma once

#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

class CLobby30;

namespace VelmoraSigninKey {

constexpr const char* kNotice = "KW_SIGIN_INFO";
constexpr const char* kNoticeText = "KW_SIGIN_TEXT";
constexpr const char* kNoticeOk = "KW_SIGIN_TEXT_OK";
constexpr const char* kWeekPanel = "KW_GUI_SIGNIN_BACK";
constexpr const char* kDay = "KW_GUI_SIGNIN_%d";  // from 1
constexpr const char* kDayDone = "KW_GUI_SIGNIN_FINISH_%d";
constexpr const char* kDayNumber = "KW_GUI_SIGNIN_NUM_%d";
constexpr const char* kFull = "KW_GUI_FULL";
constexpr const char* kFullNumber = "KW_GUI_FULL_SIGNIN_NUM";
constexpr const char* kFullMark = "KW_GUI_FULL_SIGNIN";
constexpr const char* kFullMarkDone = "KW_GUI_FULL_SIGNIN_FINISH";
constexpr const char* kTotal = "KW_TEXT_SIGNIN_ALL";
constexpr const char* kTake = "KW_BTN_SIGNIN_GET";
constexpr const char* kTakeDone = "KW_BTN_SIGNIN_GET_FINI";

constexpr const char* kWebButton = "KW_BTN_WEB_SIGN";
constexpr const char* kWebPanel = "KW_GUI_WEBSIGN_BACK";
constexpr const char* kWebClose = "KW_BTN_WEBSIGN_CLOSE";

}  // namespace VelmoraSigninKey

class CVelmoraSignin : public HintedModule {
public:
    static CVelmoraSignin* CreateVelmoraSignin();
    static void ReleaseVelmoraSignin(CVelmoraSignin* module);
    CVelmoraSignin();

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    // After each login: takes the day's reward unless today is done.
    virtual void OnRespPlayerDataSuccess();

    void ObtainSignin();
    void ObtainSigninInfo();
    void ParseSignin(const char* text, LONG failed);
    void ParseSigninInfo(const char* text, LONG failed);
    void OnRespSignin(const std::string& text);
    void OnRespSigninInfo();
    void SavaSigninFlag();
    BOOL IsTodaySignFlag();
    void SavaSignInfo();
    // Reloads the weekly record when it is today's. Nothing calls it yet.
    BOOL IsTodaySignin();

    int32_t day() const { return day_; }
    int32_t count() const { return count_; }
    const std::vector<int32_t>& weekList() const { return weekList_; }

private:
    CLobby30* lobby_ = nullptr;
    int32_t day_ = 0;
    int32_t count_ = 0;
    int32_t full_ = 0;
    int32_t fullValue_ = 0;
    int32_t signed_ = 0;
    std::vector<int32_t> weekList_;
};

class CVelmoraWEBSign : public LCCFunc {
public:
    static CVelmoraWEBSign* CreateVelmoraWEBSign();
    static void ReleaseVelmoraWEBSign(CVelmoraWEBSign* module);

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // Opens the sign-in page. This game has no page to open.
    virtual void ShowWebPage() {}
    // The page takes the size that the web view gives it.
    void InitWebSize() {}
};
