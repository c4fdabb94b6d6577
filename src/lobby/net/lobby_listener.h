// How the lobby connection reports: link changes, replies and pushes. Every call comes on the GL thread, and its
// arguments live only until it returns. A flag of 0 means success. Texts are UTF-8 unless marked otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/net/records/match_records.h"
#include "lobby/net/records/player_records.h"
#include "lobby/net/records/room_records.h"

class CLobby30;

// The flag of a server error report that, with message id 0, says that the account has logged in elsewhere.
constexpr int kSrsErrorLoggedInElsewhere = 4;

// The names of the unused parameters are the documentation of this interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class CLobbyListener30 {
public:
    virtual ~CLobbyListener30() = default;

    // The link.
    virtual void OnRespSrsError(int flag, int messageId) {}
    virtual void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {}
    virtual void OnPushPopupMsgBox(const TMSGBOX& box) {}
    // A message that the connection does not know.
    virtual void OnRespReceiveXY(int id, const char* body, int length) {}

    // Logging in and out.
    virtual void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {}
    virtual void OnPushReqEauth(TREQEAUTH challenge) {}
    virtual void OnPushReqAuthMobileCode(int askId, int subAskId, const std::string& number, int first, int second) {}
    virtual void OnRespMobileCode(int flag, int askId, int subAskId, int value) {}
    virtual void OnRespMobileCode2(int flag, int first, int second, int third) {}
    virtual void OnRespLobbyPlayerLeave() {}

    // The lobby's own services.
    virtual void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {}
    virtual void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {}
    virtual void OnRespFileVer(const std::vector<TFILERECORD>& files) {}
    virtual void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) {}
    virtual void OnRespPlayerCnt(int flag, const std::vector<TROOMPLAYERCNT>& counts) {}
    virtual void OnRespTempSession(bool success, int value, const std::string& session) {}
    virtual void OnRespAwardInfo(int areaId, int numId, int score, int wealth, const std::string& text) {}

    // Rooms.
    virtual void OnRespDispatchRoom(const std::vector<int32_t>& roomAppIds) {}
    virtual void OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room) {}
    virtual void OnRespJoinRoom(int flag, const std::string& text, int roomAppId) {}
    virtual void OnRespEnterRoomFinish(int roomId) {}
    virtual void OnRespLeaveRoom(uint8_t type) {}
    virtual void OnRespRoomPlayerCount(int roomId, uint8_t type, int16_t count) {}
    virtual void OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) {}
    virtual void OnRespPlayerStateInfo(int areaId, int numId, int roomId, uint8_t state) {}
    virtual void OnRespUserLeaveRoom(int areaId, int numId, int roomId) {}
    virtual void OnRespPlayerAct(int action, int flag, const std::string& text) {}
    virtual void OnPushTableRuleInfo(const TABLERULEINFO& rules) {}
    // Both arrays have nine entries, whatever the count says.
    virtual void OnPushRankList(int areaId, int numId, int count, const uint8_t* ranks, const int32_t* scores) {}
    virtual void OnPushNoticeChangeRoom(int matchId, int subId, int type, int appId) {}
    virtual void OnPushNoticeClientAction(int first, int second, const std::string& gb2312Text) {}
    virtual void OnRespRoomHeartBeat(int active) {}
    virtual void OnRespCheckTime(int kind, int value, int seconds) {}
    virtual void OnRespBroadMsg(int first, int second, const std::string& text) {}
    virtual void OnPacketChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                                 const char* gb2312Text) {}

    // The bank.
    virtual void OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) {}
    virtual void OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) {}
    virtual void OnRespRemit(uint8_t flag, int64_t bank) {}
    virtual void OnRespSetBankPwd(uint8_t flag) {}

    // The table.
    virtual void OnRespStartGame(uint8_t canStart) {}
    virtual void OnRespCheckClientVer(int value, uint8_t flag, const std::string& text) {}
    virtual void OnRespPlayerConnect(int flag) {}
    virtual void OnPushServerToClientMessage(int tableMessageId, const char* body, int length) {}
    virtual void OnPushPlayerLeaveEx(const std::string& text) {}

    // Continuous matches.
    virtual void OnRespMMMatchInfo(const TMMMATCHINFO& match) {}
    virtual void OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) {}
    virtual void OnRespMMAwardPoolState(int value, int64_t pool) {}
    virtual void OnRespMMMatchState(int kind, int status, int seconds) {}
    virtual void OnRespMMMatchResult(int rank, int award) {}

    // Periodic matches.
    virtual void OnRespJoinMatch(int flag) {}
    virtual void OnRespGetMatchList(int flag, int matchId, const TMATCHLIST& match) {}
    virtual void OnRespUserMatchInfo(int matchId, const std::vector<TUSERMATCHINFO>& rounds) {}
    virtual void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) {}
    virtual void OnRespSignup(int flag, int matchId, int subId, int first, int second) {}
    virtual void OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second) {}
    virtual void OnRespSvrTime(int serverTime) {}
    virtual void OnRespEnterMatch(int flag, int first, int second, int third, int fourth, int fifth, int sixth,
                                  int seventh, int eighth, int rank, int roomId) {}
    virtual void OnPushUpdateSignups(int matchId, int subId, int signups) {}
    virtual void OnPushUpdateMatchStatus(int matchId, int subId, int status, uint8_t flag) {}
    virtual void OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player) {}
    virtual void OnPushMatchInfo(const TCURMATCHINFO& match) {}
    virtual void OnPushMatchHint(const TMATCHHINTINFO& hint) {}
};

#pragma GCC diagnostic pop
