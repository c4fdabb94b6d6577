// Each request fills one message, sends it and logs it.

#include "base/base_func.h"
#include "base/charset.h"
#include "base/log.h"
#include "lobby/net/logic/lobby_logic.h"
#include "lobby/net/protocol/game_client.h"
#include "lobby/net/protocol/match.h"
#include "lobby/net/protocol/room_client.h"
#include "lobby/net/protocol/room_match.h"
#include "lobby/net/protocol/tool.h"

using namespace Protocol::V10;
using namespace Protocol::V10::Game;
using namespace Protocol::V20;

// The security checks.

void CLobbyLogic::RespEAuth(int32_t askId, int32_t subAskId, const std::string& answer, int32_t timeTerminal) {
    Send(Tool::RespEAuth{.nAskID = askId, .nSAskID = subAskId, .strPWD = answer, .nTimeTerminal = timeTerminal});
    logSent("Protocol::V20::Tool::RespEAuth nAskID=%d nSAskID=%d nTimeTerminal=%d", askId, subAskId, timeTerminal);
}

void CLobbyLogic::RespAuthMobileCode(int32_t askId, int32_t subAskId, const std::string& code) {
    Send(Tool::RespAuthMobileCode{.nAskID = askId, .nSAskID = subAskId, .strCode = code});
    logSent("Protocol::V20::Tool::RespAuthMobileCode nAskID=%d nSAskID=%d", askId, subAskId);
}

void CLobbyLogic::ReqMobileCode(const std::string& sessionId) {
    Send(Tool::ReqMobileCode{.sessionId = CAgSessionID(sessionId).ID()});
    logSent("Protocol::V20::Tool::ReqMobileCode");
}

void CLobbyLogic::ReqMobileCode2(int32_t askId, int32_t subAskId) {
    Send(Tool::ReqMobileCode2{.askid = askId, .saskid = subAskId});
    logSent("Protocol::V20::Tool::ReqMobileCode2 askid=%d, saskid=%d", askId, subAskId);
}

// The lobby's own services.

void CLobbyLogic::ReqPlayerCnt(const std::vector<int32_t>& roomIds) {
    Send(Tool::ReqPlayerCnt{.roomIds = roomIds});
    logSent("Protocol::V20::Tool::ReqPlayerCnt");
}

void CLobbyLogic::ReqTempSessionID(int32_t requestValue) {
    Send(Tool::ReqTempSessionID{.value = requestValue,
                                .areaid = player_.areaid,
                                .numid = player_.numid,
                                .sessionId = CAgSessionID(player_.sessionId).ID(),
                                .userName = utf8ToGb2312(player_.plus.userName)});
    logSent("Protocol::V20::Tool::ReqTempSessionID areaid=%d numid=%d", player_.areaid, player_.numid);
}

void CLobbyLogic::ReqPlayerGameData() {
    Send(Tool::ReqPlayerGameData{.gameid = GetGameID(), .numid = player_.numid, .areaid = player_.areaid});
    logSent("Protocol::V20::Tool::ReqPlayerGameData  areaid=%d numid=%d gameid=%d", player_.areaid, player_.numid,
            GetGameID());
}

void CLobbyLogic::ReqPlayerPropsData() {
    Send(Tool::ReqPlayerPropsData{.gameid = GetGameID()});
    logSent("Protocol::V20::Tool::ReqPlayerPropsData gameid=%d", GetGameID());
}

// Rooms.

void CLobbyLogic::ReqDispatchRoom(const std::vector<int32_t>& roomAppIds) {
    std::string ids;
    CBaseFunc::vntos(roomAppIds, ",", ids);
    // The quote is closed after the last id, so an empty list leaves it open. Dispatchers expect that.
    const std::string data = "needid='" + ids + (ids.empty() ? "" : "'");
    Send(RoomDispatch::ReqDispatchRoom{.data = data});
    logSent("Protocol::V10::DispatchRoom::ReqDispatchRoom datasize=%zu data=%s", data.size(), data.c_str());
}

void CLobbyLogic::ReqRoomInfo(int32_t roomAppId) {
    Send(RoomClient::ReqRoomInfo{.roomappid = roomAppId});
    logSent("Protocol::V10::Room::ReqRoomInfo roomappid=%d", roomAppId);
}

void CLobbyLogic::ReqJoinRoom(int32_t roomAppId, int32_t version) {
    WriteLog(0, "[Room] << 请求加入房间");
    Send(RoomClient::ReqJoinRoom{.roomappid = roomAppId, .m_Ver = version});
    logSent("Protocol::V10::Room::ReqJoinRoom roomappid=%d m_Ver=%d", roomAppId, version);
}

void CLobbyLogic::ReqLeaveRoom() {
    Send(RoomClient::ReqLeaveRoom{});
    logSent("Protocol::V10::Room::ReqLeaveRoom");
}

void CLobbyLogic::SitDown() {
    ReqPlayerAct(RoomClient::ReqPlayerAct::kSitDown);
}

void CLobbyLogic::StandUp() {
    ReqPlayerAct(RoomClient::ReqPlayerAct::kStandUp);
}

void CLobbyLogic::ChangeSeat() {
    ReqPlayerAct(RoomClient::ReqPlayerAct::kChangeSeat);
}

void CLobbyLogic::ReqPlayerAct(uint8_t action) {
    Send(RoomClient::ReqPlayerAct{.m_Action = action});
    logSent("Protocol::V10::Room::ReqPlayerAct m_Action=%d", action);
}

void CLobbyLogic::SendRoomHeartBeat() {
    Send(RoomClient::CheckAct{});
    logSent("Protocol::V10::Room::CheckAct");
}

void CLobbyLogic::ReqCheckTime(int32_t kind, int32_t value) {
    constexpr int32_t kNotGiven = -1;
    Send(RoomClient::ReqCheckTime{.kind = kind == kNotGiven ? 0 : kind, .value = value == kNotGiven ? 0 : value});
    logSent("Protocol::V10::Room::ReqCheckTime");
}

void CLobbyLogic::ReqPlayerPropsDataOnRoom() {
    Send(RoomClient::ReqPlayerPropsData{});
    logSent("Protocol::V10::Room::ReqPlayerPropsData");
}

void CLobbyLogic::SendChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                              const std::string& text) {
    Send(ChatMsg{.m_channel = channel, .parameter = parameter, .areaid = areaId, .numid = numId, .msg = text});
    logSent("Protocol::V10::ChatMsg areaid=%d numid=%d msg=%s", areaId, numId, loggedGb2312Text(text).c_str());
}

// The bank.

void CLobbyLogic::ReqSR() {
    WriteLog(0, "[Game] << 请求财富");
    Send(RoomClient::ReqSR{});
    logSent("Protocol::V10::Room::ReqSR");
}

void CLobbyLogic::ReqHZ(uint8_t type, int32_t amount, const std::string& password) {
    Send(RoomClient::ReqHZ{.type = type, .sr = amount, .password = password});
    logSent("Protocol::V10::Room::ReqHZ type=%d sr=%d", type, amount);
}

void CLobbyLogic::ReqRemit(int32_t toNumId, int32_t toAreaId, int32_t amount, const std::string& password) {
    Send(RoomClient::ReqRemit{.tonumid = toNumId, .sr = amount, .toareaid = toAreaId, .password = password});
    logSent("Protocol::V10::Room::ReqRemit tonumid=%d toareaid=%d sr=%d", toNumId, toAreaId, amount);
}

void CLobbyLogic::ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) {
    Send(RoomClient::ReqSetBankPwd{.strOldPassword = oldPassword, .strNewPassword = newPassword});
    logSent("Protocol::V10::Room::ReqSetBankPwd");
}

// The table.

void CLobbyLogic::ReqCheckClientVer(int32_t version) {
    Send(Protocol::V10::ReqCheckClientVer{.m_dwVer = static_cast<uint32_t>(version)});
    logSent("Protocol::V10::ReqCheckClientVer m_dwVer=%d", version);
}

void CLobbyLogic::ReqPlayerConnect(int32_t roomAppId) {
    Send(GameClient::PlayerConnect{.sessionId = CAgSessionID(player_.sessionId).ID(),
                                   .areaid = player_.areaid,
                                   .numberid = player_.numid,
                                   .roomappid = roomAppId});
    logSent("Protocol::V10::Game::PlayerConnect areaid=%d numberid=%d roomappid=%d", player_.areaid, player_.numid,
            roomAppId);
}

void CLobbyLogic::ReqLeaveGame() {
    Send(GameClient::PlayerLeave{});
    logSent("Protocol::V10::Game::PlayerLeave");
}

void CLobbyLogic::ClientToServerMessage(int32_t tableMessageId, const char* body, int32_t length) {
    if (length < 0 || (length > 0 && !body)) {
        return;
    }
    Send(GameClient::ClientToServerMessage{.cmdid = static_cast<int16_t>(tableMessageId),
                                           .body = {body, static_cast<size_t>(length)}});
    logSent("Protocol::V10::Game::ClientToServerMessage cmdid=%d", tableMessageId);
}

void CLobbyLogic::SendXY(int32_t id, const char* body, int32_t length) {
    Send(id, body, length);
}

// Matches.

void CLobbyLogic::ReqJoinMatch() {
    Send(Match::ReqJoinMatch{});
    logSent("Protocol::V10::Match::ReqJoinMatch");
}

void CLobbyLogic::ReqGetMatchList(int32_t matchId) {
    Send(Match::ReqGetMatchList{.matchid = matchId});
    logSent("Protocol::V10::Match::ReqGetMatchList matchid=%d", matchId);
}

void CLobbyLogic::ReqUserMatchInfo(int32_t matchId) {
    Send(Match::ReqUserMatchInfo{.matchid = matchId});
    logSent("Protocol::V10::Match::ReqUserMatchInfo matchid=%d", matchId);
}

void CLobbyLogic::ReqSignupPlayerInfo(int32_t matchId, int32_t subId) {
    Send(Match::ReqSignupPlayerInfo{.matchid = matchId, .subid = subId});
    logSent("Protocol::V10::Match::ReqSignupPlayerInfo matchid=%d subid=%d", matchId, subId);
}

void CLobbyLogic::ReqSignup(int32_t matchId, int32_t subId) {
    Send(Match::ReqSignup{.matchid = matchId, .subid = subId});
    logSent("Protocol::V10::Match::ReqSignup matchid=%d subid=%d", matchId, subId);
}

void CLobbyLogic::ReqCancelSignup(int32_t matchId, int32_t subId) {
    Send(Match::ReqCancelSignup{.matchid = matchId, .subid = subId});
    logSent("Protocol::V10::Match::ReqCancelSignup matchid=%d subid=%d", matchId, subId);
}

void CLobbyLogic::SvrTime() {
    Send(Match::SvrTime{});
    logSent("Protocol::V10::Match::SvrTime");
}

void CLobbyLogic::ReqEnterMatch(int32_t areaId, int32_t numId, int32_t matchId, int32_t subId) {
    Send(RoomClient::ReqJoinMatch{.numid = numId, .areaid = areaId, .matchid = matchId, .subid = subId});
    logSent("Protocol::V10::Room::ReqJoinMatch areaid=%d numid=%d matchid=%d subid=%d", areaId, numId, matchId, subId);
}
