// The facade through which screens and modules use the lobby connection. It logs in again by itself, rotates through
// the servers, drives the way into a room or a match, and applies replies to the data model.
//
// It is not the connection's listener: the current screen's root is, and passes the replies below on. A request that
// needs a login keeps its intent, logs in, and resumes once the lobby's files have been checked.
#pragma once

#include <map>
#include <optional>

#include "base/types.h"
#include "lobby/net/lobby.h"
#include "lobby/net/lobby_listener.h"

enum LOGIN_TYPE : int32_t { LOGIN_BY_USER_ID, LOGIN_BY_PLATFORM_ID, LOGIN_AS_GUEST };

// The flags of OnRespFile.
namespace FileOutcome {

constexpr int kArrived = 0;
constexpr int kFailed = 1;
constexpr int kCurrent = 5;  // not from the server: the stored file is the listed one

}  // namespace FileOutcome

// The kinds of ExitRoom.
namespace RoomExit {

constexpr int kAtOnce = -1;
constexpr int kStandUpFirst = 0;

}  // namespace RoomExit

class CLobbyManager {
public:
    using Ids = std::vector<int32_t>;

    // Lives as long as the process.
    static CLobbyManager* shareLobbyManager();
    // The caller owns the result.
    static CLobbyManager* CreateLobbyManager();
    virtual ~CLobbyManager() = default;

    bool OnCreate();
    // The place in the server list stays.
    virtual void Reset() { state_ = {}; }
    virtual void OnUpdate(float dt);
    CLobby30* GetLobby() const { return lobby_; }

    // The link and the login. Texts are GB2312.

    virtual bool LinkSRS();
    virtual bool CancelLinkSRS();
    // False when it first has to link or to log out; the login then follows by itself.
    virtual bool Login(std::string account, std::string password, int32_t areaId, LOGIN_TYPE type, std::string data);
    virtual bool ReLogin();
    // The account's password has changed: the logins that follow use the new one. Texts are GB2312.
    void ChangeRememberedPassword(const std::string& account, const std::string& password);
    virtual bool CancelLogin();
    virtual void RespEAuth(int32_t askId, int32_t subAskId, const std::string& answer, int32_t timeTerminal);
    virtual void RespAuthMobileCode(int32_t askId, int32_t subAskId, const std::string& code);
    virtual void ReqMobileCode(const std::string& sessionId);
    virtual void ReqMobileCode2(int32_t askId, int32_t subAskId);
    virtual int32_t GetReqFileCount() const { return state_.filesAwaited; }

    virtual void OnRespLinkStates(const CLobby30* lobby, int16_t linkState);
    virtual void OnRespSrsError(int flag, int messageId);
    virtual void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player);
    virtual void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data);
    virtual void OnRespPlayerPropsData(int /*flag*/, const TPROPSDATA& /*props*/) {}
    virtual void OnRespLobbyPlayerLeave();
    virtual void OnRespFileVer(const std::vector<TFILERECORD>& files);
    virtual void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length);

    // Rooms, by their application ids.

    virtual bool EnterRoom(int32_t roomAppId);
    // Drops the link.
    virtual bool CancelEnterRoom();
    virtual bool ExitRoom(int kind);
    // Lets the server choose among the rooms.
    virtual bool QuickStart(Ids candidates);
    // Tries them in random order.
    virtual bool PollingIntoTheRoom(Ids rooms);
    // Forgets the room or quick start that waits for a login.
    virtual void ClearRoomInfo();
    // When the server gives no choice: the last room entered, or else the candidates.
    void JudgeQuickStartEnterRoom();
    // The tick count of the quick start that awaits its answer, or 0.
    void SetTickReqQuickStart(DWORD tick) { state_.quickStartTick = tick; }
    DWORD GetTickReqQuickStart() const { return state_.quickStartTick; }

    // False when it names no room.
    virtual bool OnRespDispatchRoom(const Ids& roomAppIds);
    virtual void OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room);
    virtual void OnRespJoinRoom(int flag, const std::string& text, int roomAppId);
    virtual void OnRespEnterRoomFinish(int roomId);
    virtual void OnRespStartGame(uint8_t /*canStart*/) { state_.gameStarted = true; }
    virtual void OnRespPlayerAct(int action, int flag, const std::string& text);
    virtual void OnRespLeaveRoom(uint8_t type);
    virtual void OnRespUserLeaveRoom(int areaId, int numId, int roomId);
    virtual void OnRespCheckClientVer(int value, uint8_t flag, const std::string& text);

    // Matches.

    // Works through them from the back. With the follow-up it also asks who has signed up.
    virtual bool ReqJoinMatch(Ids matchIds, bool followUp);
    virtual bool ReqGetMatchList(int32_t matchId);
    virtual bool SignupMatch(int32_t matchId);
    virtual bool CancleSignupMatch(int32_t matchId);
    virtual bool CalibrationMatchSvrTime();

    virtual void OnRespJoinMatch(int flag);
    virtual void OnRespGetMatchList(int flag, int matchId, const TMATCHLIST& match);
    // True when this was the last answer of a ReqJoinMatch.
    virtual bool OnRespUserMatchInfo(int matchId, const std::vector<TUSERMATCHINFO>& rounds);
    virtual void OnRespMMMatchInfo(const TMMMATCHINFO& match);
    virtual void OnRespSignup(int flag, int matchId, int subId, int first, int second);
    virtual void OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second);
    virtual void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player);
    virtual void OnPushUpdateMatchStatus(int matchId, int subId, int status, uint8_t flag);

    // The entry of the server list to link to next.
    static inline int32_t s_nSrsDataIndex = 0;

private:
    struct Credentials {
        std::string account;
        std::string password;
        int32_t areaId = 0;
        LOGIN_TYPE type = LOGIN_BY_USER_ID;
        std::string data;
    };

    // All that Reset restores.
    struct State {
        Credentials login;
        bool loginAfterLink = false;
        bool loginAfterLogout = false;

        int32_t filesAwaited = 0;
        // By name. A digest is stored only with its file, so that a broken transfer is repeated.
        std::map<std::string, std::string> awaitedDigests;
        bool filesListedAgain = false;

        int32_t pendingRoom = 0;
        DWORD quickStartTick = 0;
        Ids candidates;
        Ids deferredCandidates;
        Ids dispatchedRooms;
        size_t dispatchPosition = 0;
        Ids pollingRooms;
        bool stands = true;
        bool gameStarted = false;

        Ids matches;
        bool joiningMatches = false;
        bool matchFollowUp = true;
    };

    bool isLoggedIn() const { return lobby_->GetLoginState() == LoginState::kLoggedIn; }
    void sendLogin();
    void listFiles();
    void resumePendingWork();
    void tryNextRoom(int refusal);
    void addressMatch(int32_t matchId);
    bool askForRound(int32_t matchId, void (CLobby30::*request)(int32_t, int32_t));
    static void unrank(int32_t matchId, int32_t areaId, int32_t numId);

    CLobby30* lobby_ = nullptr;
    State state_;
};
