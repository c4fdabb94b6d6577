// The lobby's room list: the groups, the rooms of the chosen group, the way from either into a game room, and the
// periodic matches with their countdowns, info panel, sign-up and reservation.
//
// The screen passes on its view, every frame, every widget command and the four replies below. Rooms are named by
// their application ids.
#pragma once

#include "lobby/services/hint.h"
#include "platform/model/game_records.h"
#include "platform/model/match_info.h"

class CLobby30;

namespace SiteKey {

constexpr const char* kGroupPanel = "KW_GROUP_PANEL";
constexpr const char* kRoomPanel = "KW_ROOM_PANEL";
constexpr const char* kRoomBack = "KW_STYLE_ROOM_BACK";
constexpr const char* kRoomBackEx = "KW_STYLE_ROOM_BACK_EX";
constexpr const char* kCloseRoomPanel = "KW_BTN_CLOSE_ROOM_PANEL";
constexpr const char* kCancelEntering = "KW_BTN_ENTERING_CANCEL";
constexpr const char* kGroupBase = "KW_GROUP_ONLINE_BASE";

constexpr const char* kMatchInfoPanel = "KW_MATCHINFO_PANEL_BACK";
constexpr const char* kMatchInfoOk = "KW_MATCH_BUTTON_OK";
constexpr const char* kMatchInfoClose = "KW_BTN_MATCH_INFO_CLOSE";
constexpr const char* kReserve = "KW_MATCH_BUTTON_YUYUE";
constexpr const char* kSignup = "KW_MATCH_BUTTON_SIGNUP";

}  // namespace SiteKey

class CSite : public HintedModule {
public:
    using Ids = std::vector<int32_t>;

    // What the screen is to do after a group was chosen.
    enum GroupAnswer : int { kHandled = 0, kGoOffline = 1, kNeedsLogin = 2 };
    enum MoneyCheck : int { kAllowed = 0, kNoMoneyRules = 1, kTooMuchMoney = 2, kTooLittleMoney = 3 };

    static CSite* CreateSite();
    static void ReleaseSite(CSite* module);

    CSite();

    virtual bool OnUpdate(float dt);
    // A GroupAnswer for a tap on a group, otherwise 0.
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdMouseLButton(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdButton(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdMessageBoxOK(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // Whether the command chooses an offline group.
    virtual bool CheckGoConsoleScene(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // Replies.

    virtual void OnRespSvrTime(int serverTime);
    virtual void OnRespDispatchRoom(const Ids& rooms);
    virtual void OnRespJoinRoom(int code, const std::string& message, int roomAppId);
    virtual void OnRespPlayerAct(int action, int flag, const std::string& text);

    // The group panel. The three updates by kind are false for a group of another kind.

    virtual bool ShowGroupPanel(BOOL show);
    virtual void ClearGroups();
    virtual void AppendGroups();
    virtual bool AppendGroup(int32_t groupId);
    virtual void UpdateGroups();
    virtual void UpdateGroup(int32_t groupId);
    virtual bool UpdateGroupConsole(const TGROUPDATA& group);
    virtual bool UpdateGroupOnline(const TGROUPDATA& group);
    virtual bool UpdateGroupMatch(const TGROUPDATA& group);
    virtual void UpdateGroupOnlineCounts();
    virtual void UpdateGroupOnlineCount(int32_t groupId);
    // Scrolls to the group that suits the player's money, and records it. False when no money is stored.
    virtual bool UpdateGroupPosWithRule();
    // True when there are no groups.
    virtual bool CheckGroupDatas();
    virtual void SetGroupDatasByLocal();
    virtual std::string GetGroupDUIKey(int32_t groupId);
    virtual std::string GetGroupUIKeyword(int32_t groupId, Key child);

    // The room panel.

    // False without a current group.
    virtual bool ShowRoomPanel(BOOL show);
    virtual void ClearRooms();
    virtual void AppendRooms();
    virtual bool AppendRoom(int32_t roomAppId);
    virtual void UpdateRooms();
    virtual void UpdateRoom(int32_t roomAppId);
    virtual bool UpdateRoomOnline(const TROOMDATA& room);
    virtual bool UpdateRoomMatch(const TROOMDATA& room);
    virtual void UpdateRoomOnlineCounts();
    virtual void UpdateRoomOnlineCount(int32_t roomAppId);
    virtual void UpdateRoomOnlineMaxLogos();
    virtual void UpdateRoomOnlineMaxLogo(int32_t roomAppId);
    virtual bool ReqPlayerCnt();
    virtual std::string GetRoomDUIKey(int32_t roomAppId);
    virtual std::string GetRoomUIKeyword(int32_t roomAppId, Key child);

    // The way into a room.

    // A GroupAnswer.
    virtual int OnBtnGroup(int32_t groupId);
    virtual void OnBtnGroupNoShowNewPlayer(TGROUPDATA group);
    virtual void OnBtnGroupNoShowOldPlayer(TGROUPDATA group);
    // A MoneyCheck.
    virtual int CheckSelfMoney(int32_t groupId);
    virtual void OnBtnQuickStart();
    virtual void QuickStart(const Ids& rooms);
    // False for an unknown room.
    virtual bool OnBtnRoom(int32_t roomAppId);
    virtual bool CheckDispatchRoom(const Ids& rooms);
    virtual void ShowCancelEnteringBtn(BOOL show);
    virtual void OnBtnCancelEnterRoom();
    void CollectOnBtnGroup(const TGROUPDATA& group);
    void CollectEnterRoomOvertime();

    // Matches. An unknown match changes nothing.

    virtual void CalibrationMatchSvrTime();
    // Also counts the match down by one second.
    virtual bool UpdateRoomMatchInfo(int32_t roomAppId, int32_t matchId);
    // Whether the match can be reserved, but not yet signed up for.
    virtual bool JudgeIsOnMatchYuYueState(int32_t matchId);
    virtual void OnBtnYuYueMatch(int32_t matchId);
    virtual void SignupMatch(int32_t matchId);
    virtual void CancleSignupMatch(int32_t matchId);
    // Opens the info panel of a match that is not running.
    virtual void EnterMatch(int32_t matchId);

    // The match info panel.

    virtual void ShowMatchInfo(BOOL show, const TMATCHINFO& match);
    virtual void UpdateRoomMatchBtn(int32_t roomAppId, int32_t matchId);
    virtual void ShowMatchPrizeInfo(int32_t matchId, BOOL show);
    virtual void ShowMatchTime(int32_t matchId, BOOL show);
    virtual void ShowMatchSignupCount(int32_t matchId, BOOL show);

    // State. A tick count or a match id of 0 is none.

    void SetTickCancelEnterBtn(DWORD deadline) { cancelDeadline_ = deadline; }
    DWORD GetTickCancelEnterBtn() const { return cancelDeadline_; }
    void SetMatchGroupPanelIsOpen(BOOL open) { matchGroupOpen_ = open; }
    BOOL GetMatchGroupPanelIsOpen() const { return matchGroupOpen_; }
    void SetMatchSvrTime(int64_t seconds) { matchServerTime_ = seconds; }
    int64_t GetMatchSvrTime() const { return matchServerTime_; }
    void SetCurMatchInfoPanelMatchID(int32_t matchId) { infoPanelMatchId_ = matchId; }
    int32_t GetCurMatchInfoPanelMatchID() const { return infoPanelMatchId_; }
    void SetReqPlayerCntNewTime(DWORD tick) { newestTick_ = tick; }
    DWORD GetReqPlayerCntNewTime() const { return newestTick_; }
    void SetReqPlayerCntLastTime(DWORD tick) { countRequestTick_ = tick; }
    DWORD GetReqPlayerCntLastTime() const { return countRequestTick_; }

private:
    struct MatchTexts {
        std::string state;
        std::string info;
    };

    bool isLoggedIn() const;
    int onGroupTap(int32_t groupId);
    void showRoomsOf(const TGROUPDATA& group);
    void showEntering();
    void showEntryFailure(Text text);
    void tell(Text text);

    void runMatchSecond();
    // Negative once signing up has opened.
    int64_t secondsToSignup(int32_t matchId, const TMATCHINFO& match);
    MatchTexts countDownToStart(int32_t matchId, const TMATCHINFO& match);
    MatchTexts describeUnjoinable(int32_t roomAppId, int32_t matchId, TMATCHINFO match);
    void showMatchRules(const TMATCHINFO& match);

    CLobby30* lobby_;  // not owned

    DWORD cancelDeadline_ = 0;
    bool quickStarted_ = false;  // since the last tap on a group
    DWORD newestTick_ = 0;
    DWORD countRequestTick_ = 0;

    BOOL matchGroupOpen_ = FALSE;
    int32_t infoPanelMatchId_ = 0;
    int64_t matchServerTime_ = 0;
    DWORD lastSecondTick_ = 0;
    int64_t runningSecond_ = 0;
    std::map<int32_t, int64_t> secondsToStart_;
};
