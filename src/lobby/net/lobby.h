// The connection to the lobby server, as screens and modules see it. Replies come to a CLobbyListener30.
// Everything is called on the GL thread. No request tests the link: one made while it is down is lost.
// Texts go out as they are given, so callers convert them to GB2312.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/net/records/player_records.h"

class CLobbyListener30;

enum LinkStates : int16_t { LS_SUCCESS = 0, LS_FAILURE = 1, LS_CLOSE = 2 };

namespace LoginState {
constexpr int16_t kLoggedOut = -2;
constexpr int16_t kFailed = -1;  // refused, or the link was lost
constexpr int16_t kLoggedIn = 1;
}  // namespace LoginState

// Guests of every area log in under this one.
constexpr int32_t kGuestAreaId = 3;

// What every kind of login says about the client.
struct LoginClient {
    std::string deviceIdentity;
    int32_t areaTypeId = 0;
    std::string version;  // "type.year.month.day"
    int32_t osVersion = 0;
    int32_t channelId = 0;
    std::string data;
};

class CLobby30 {
public:
    // The process's one connection, made on first use.
    static CLobby30* CreateLobby();
    static void ReleaseLobby(CLobby30* lobby);

    virtual ~CLobby30() = default;

    // Not owned; the last one set wins.
    virtual void SetLobbyListener30(CLobbyListener30* listener) = 0;
    virtual CLobbyListener30* GetLobbyListener30() const = 0;

    // The link.

    // False, with no socket opened and no listener call, without an address or without the link's settings.
    // A failure to connect reaches the listener before this returns.
    virtual bool LinkSRS(const std::string& host, const std::string& port) = 0;
    // Logs out and forgets the link, without telling the listener. Only the logout's reply and a close still arrive.
    virtual bool CancelLinkSRS() = 0;

    // Logging in and out.

    virtual bool LoginByUserID(const LoginClient& client, const std::string& account, const std::string& password,
                               uint32_t areaId) = 0;
    virtual bool LoginByPTID(const LoginClient& client, const std::string& account, const std::string& password,
                             uint32_t areaId) = 0;
    virtual bool LoginByAnonymity(const LoginClient& client, uint32_t guestAreaId) = 0;
    virtual bool LoginOut() = 0;
    virtual void RespEAuth(int32_t askId, int32_t subAskId, const std::string& answer, int32_t timeTerminal) = 0;
    virtual void RespAuthMobileCode(int32_t askId, int32_t subAskId, const std::string& code) = 0;
    virtual void ReqMobileCode(const std::string& sessionId) = 0;
    virtual void ReqMobileCode2(int32_t askId, int32_t subAskId) = 0;

    // The lobby's own services.

    virtual void ReqFileVer(int32_t areaId, int32_t areaTypeId) = 0;
    virtual void ReqFile(int16_t fileIndex) = 0;
    virtual void ReqPlayerCnt(const std::vector<int32_t>& roomIds) = 0;
    virtual void ReqTempSessionID(int32_t requestValue) = 0;
    virtual void ReqPlayerGameData() = 0;
    virtual void ReqPlayerPropsData() = 0;

    // Rooms.

    virtual void ReqDispatchRoom(const std::vector<int32_t>& roomAppIds) = 0;
    virtual void ReqRoomInfo(int32_t roomAppId) = 0;
    virtual void ReqJoinRoom(int32_t roomAppId, int32_t version) = 0;
    virtual void ReqLeaveRoom() = 0;
    virtual void SitDown() = 0;
    virtual void StandUp() = 0;
    virtual void ChangeSeat() = 0;
    virtual void SendRoomHeartBeat() = 0;
    virtual void ReqCheckTime(int32_t kind, int32_t value) = 0;
    virtual void ReqPlayerPropsDataOnRoom() = 0;
    virtual void SendChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                             const std::string& text) = 0;

    // The bank, which is a room.

    virtual void ReqSR() = 0;
    virtual void ReqHZ(uint8_t type, int32_t amount, const std::string& password) = 0;
    virtual void ReqRemit(int32_t toNumId, int32_t toAreaId, int32_t amount, const std::string& password) = 0;
    virtual void ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) = 0;

    // The table.

    virtual void ReqCheckClientVer(int32_t version) = 0;
    virtual void ReqPlayerConnect(int32_t roomAppId) = 0;
    virtual void ReqLeaveGame() = 0;
    // A body above 3072 bytes is not sent.
    virtual void ClientToServerMessage(int32_t tableMessageId, const char* body, int32_t length) = 0;
    // Any message, with its body ready.
    virtual void SendXY(int32_t id, const char* body, int32_t length) = 0;

    // Matches.

    virtual void ReqJoinMatch() = 0;
    virtual void ReqGetMatchList(int32_t matchId) = 0;
    virtual void ReqUserMatchInfo(int32_t matchId) = 0;
    virtual void ReqSignupPlayerInfo(int32_t matchId, int32_t subId) = 0;
    virtual void ReqSignup(int32_t matchId, int32_t subId) = 0;
    virtual void ReqCancelSignup(int32_t matchId, int32_t subId) = 0;
    virtual void SvrTime() = 0;
    virtual void ReqEnterMatch(int32_t areaId, int32_t numId, int32_t matchId, int32_t subId) = 0;

    // State. The three ids address outgoing packets, and are cleared whenever the link is reset.

    // Leaves the player's record as it is.
    void Reset();
    void SetGameID(int32_t id) { gameId_ = id; }
    int32_t GetGameID() const { return gameId_; }
    void SetRoomAppID(int32_t id) { roomAppId_ = id; }
    int32_t GetRoomAppID() const { return roomAppId_; }
    void SetMatchAppID(int32_t id) { matchAppId_ = id; }
    int32_t GetMatchAppID() const { return matchAppId_; }
    void SetLinkState(int16_t state) { linkState_ = state; }
    int16_t GetLinkState() const { return linkState_; }
    void SetLoginState(int16_t state) { loginState_ = state; }
    int16_t GetLoginState() const { return loginState_; }
    const std::string& GetTempSession() const { return tempSession_; }
    const TLOBBYPLAYERDATA& player() const { return player_; }

protected:
    TLOBBYPLAYERDATA player_;
    std::string tempSession_;

private:
    int16_t linkState_ = LS_CLOSE;
    int16_t loginState_ = LoginState::kLoggedOut;
    int32_t gameId_ = 0;
    std::atomic<int32_t> roomAppId_ = 0;  // the heartbeat reads it on the timer's thread
    int32_t matchAppId_ = 0;
};
