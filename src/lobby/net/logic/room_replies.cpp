// What arrives from a room and from the room dispatcher.

#include <cinttypes>

#include "base/log.h"
#include "lobby/net/logic/routes.h"
#include "lobby/net/protocol/match.h"
#include "lobby/net/protocol/room_client.h"

namespace {

using namespace Protocol::V10;
using namespace Protocol::V10::Game;

void receive(CLobbyLogic& lobby, const RoomDispatch::RespDispatchRoom& reply) {
    lobby.logReceived("Protocol::V10::DispatchRoom::RespDispatchRoom roomappid_0=%d roomappid_1=%d roomappid_2=%d",
                      reply.roomappid_0, reply.roomappid_1, reply.roomappid_2);
    lobby.listener().OnRespDispatchRoom({reply.roomappid_0, reply.roomappid_1, reply.roomappid_2});
}

void receive(CLobbyLogic& lobby, const RoomClient::RespRoomInfo& reply) {
    WriteLog(0, "RespRoomInfo.flag : %d", reply.flag);
    lobby.logReceived("Protocol::V10::Room::RespRoomInfo flag=%d  roomid=%d", reply.flag, reply.room.roomAppId);
    lobby.listener().OnRespRoomInfo(reply.flag, reply.box.text, reply.room);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespJoinRoom& reply) {
    lobby.logReceived("Protocol::V10::Room::RespJoinRoom flag=%d", reply.flag);
    lobby.listener().OnRespJoinRoom(reply.flag, reply.box.text, reply.roomappid);
}

void receive(CLobbyLogic& lobby, const RoomClient::PlayerInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::PlayerInfo areaid=%d numid=%d", reply.player.areaid, reply.player.numid);
    lobby.listener().OnRespPlayerInfo(reply.player.areaid, reply.player.numid, reply.player);
}

void receive(CLobbyLogic& lobby, const RoomClient::RoomPlayerCount& reply) {
    lobby.logReceived("Protocol::V10::Room::RoomPlayerCount roomid=%d m_Type=%d m_Count=%d", reply.roomid, reply.m_Type,
                      reply.m_Count);
    lobby.listener().OnRespRoomPlayerCount(reply.roomid, reply.m_Type, reply.m_Count);
}

void receive(CLobbyLogic& lobby, const RoomClient::StartGame& reply) {
    lobby.logReceived("Protocol::V10::Room::StartGame m_CanStart=%d", reply.m_CanStart);
    lobby.listener().OnRespStartGame(reply.m_CanStart);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespPlayerAct& reply) {
    lobby.logReceived("Protocol::V10::Room::RespPlayerAct flag=%d", reply.flag);
    lobby.listener().OnRespPlayerAct(reply.action, reply.flag, reply.box.text);
}

void receive(CLobbyLogic& lobby, const RoomClient::PlayerStateInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::PlayerStateInfo areaid=%d numid=%d roomid=%d state=%d", reply.areaid,
                      reply.numid, reply.roomid, reply.state);
    lobby.listener().OnRespPlayerStateInfo(reply.areaid, reply.numid, reply.roomid, reply.state);
}

void receive(CLobbyLogic& lobby, const RoomClient::UserLeaveRoom& reply) {
    lobby.logReceived("Protocol::V10::Room::UserLeaveRoom areaid=%d numid=%d roomid=%d", reply.areaid, reply.numid,
                      reply.roomid);
    lobby.listener().OnRespUserLeaveRoom(reply.areaid, reply.numid, reply.roomid);
}

void receive(CLobbyLogic& lobby, const RoomClient::EnterRoomFinish& reply) {
    lobby.logReceived("Protocol::V10::Room::EnterRoomFinish roomid=%d", reply.roomid);
    lobby.listener().OnRespEnterRoomFinish(reply.roomid);
}

void receive(CLobbyLogic& lobby, const RoomClient::TableRuleInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::TableRuleInfo");
    lobby.listener().OnPushTableRuleInfo(reply.info);
}

void receive(CLobbyLogic& lobby, const RoomClient::RankList& reply) {
    lobby.logReceived("Protocol::V10::Room::RankList areaid=%d numid=%d cnt=%d rank=%d", reply.areaid, reply.numid,
                      reply.cnt, reply.rank[0]);
    lobby.listener().OnPushRankList(reply.areaid, reply.numid, reply.cnt, reply.rank.data(), reply.scores.data());
}

void receive(CLobbyLogic& lobby, const RoomClient::NoticeChangeRoom& reply) {
    lobby.logReceived("Protocol::V10::Room::NoticeChangeRoom matchid=%d subid=%d type=%d appid=%d", reply.matchid,
                      reply.subid, reply.type, reply.appid);
    lobby.listener().OnPushNoticeChangeRoom(reply.matchid, reply.subid, reply.type, reply.appid);
}

void receive(CLobbyLogic& lobby, const RoomClient::NoticeClientAction& reply) {
    lobby.logReceived("Protocol::V10::Room::NoticeClientAction");
    lobby.listener().OnPushNoticeClientAction(reply.first, reply.second, reply.text);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespPlayerPropsData& reply) {
    lobby.logReceived("Protocol::V10::Room::RespPlayerPropsData flag=%d", reply.flag);
    lobby.listener().OnRespPlayerPropsData(reply.flag, reply.props);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespHZ& reply) {
    lobby.logReceived("Protocol::V10::Room::RespHZ flag=%d purse=%" PRId64 " bank=%" PRId64, reply.flag, reply.purse,
                      reply.bank);
    lobby.listener().OnRespHZ(reply.flag, reply.purse, reply.bank);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespSR& reply) {
    lobby.logReceived("Protocol::V10::Room::RespSR flag=%d purse=%" PRId64 " bank=%" PRId64, reply.flag, reply.purse,
                      reply.bank);
    lobby.listener().OnRespSR(reply.flag, reply.purse, reply.bank, reply.value);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespRemit& reply) {
    lobby.logReceived("Protocol::V10::Room::RespRemit flag=%d bank=%" PRId64, reply.flag, reply.bank);
    lobby.listener().OnRespRemit(reply.flag, reply.bank);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespSetBankPwd& reply) {
    lobby.logReceived("Protocol::V10::Room::RespSetBankPwd flag=%d", reply.flag);
    lobby.listener().OnRespSetBankPwd(reply.flag);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespLeaveRoom& reply) {
    lobby.logReceived("Protocol::V10::Room::RespLeaveRoom m_type=%d", reply.m_type);
    lobby.listener().OnRespLeaveRoom(reply.m_type);
}

void receive(CLobbyLogic& lobby, const RoomClient::CheckAct& reply) {
    lobby.logReceived("Protocol::V10::Room::CheckAct m_nActive=%d", reply.m_nActive);
    lobby.listener().OnRespRoomHeartBeat(reply.m_nActive);
}

void receive(CLobbyLogic& lobby, const RoomClient::BroadMsg& reply) {
    lobby.logReceived("Protocol::V10::Room::BroadMsg");
    lobby.listener().OnRespBroadMsg(reply.first, reply.second, reply.text);
}

void receive(CLobbyLogic& lobby, const RoomClient::RespCheckTime& reply) {
    lobby.logReceived("Protocol::V10::Room::RespCheckTime");
    lobby.listener().OnRespCheckTime(reply.kind, reply.value, reply.seconds);
}

constexpr Route kRoutes[] = {
    VELMORA_ROUTE(V10::RoomDispatch, CMDT_RESPDISPATCHROOM, RespDispatchRoom, "[Room] >>> 分配房间返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPROOMINFO, RespRoomInfo, "[Room] >>> 房间信息返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPJOINROOM, RespJoinRoom, "[Room] >>> 加入房间返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_PLAYERINFO, PlayerInfo, "[Room] >>> 玩家信息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_ROOMPLAYERCOUNT, RoomPlayerCount, "[Room] >>> 房间人数"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_STARTGAME, StartGame, "[Game] >>> 开始游戏"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPPLAYERACT, RespPlayerAct, "[Room] >>> 玩家动作返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_PLAYERSTATEINFO, PlayerStateInfo, "[Room] >>> 玩家状态"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_USERLEAVEROOM, UserLeaveRoom, "[Room] >>> 玩家离开房间"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_ENTERROOMFINISH, EnterRoomFinish, "[Room] >>> 成功进入房间"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_TABLERULEINFO, TableRuleInfo, "[Room] >>> 桌子规则"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RANKLIST, RankList, "[Room] >>> 排名列表"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_NOTICECHANGEROOM, NoticeChangeRoom, "[Room] >>> 通知换房间"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_NOTICECLIENTACTION, NoticeClientAction, "[Room] >>> 通知客户端动作"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPPLAYERPROPSDATA, RespPlayerPropsData, "[Room] >>> 房间道具返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPHZ, RespHZ, "[Game] >>> 存取款返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPSR, RespSR, "[Game] >>> 请求财富返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPREMIT, RespRemit, "[Game] >>> 转账返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPSETBANKPWD, RespSetBankPwd, "[Game] >>> 设置银行密码返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPLEAVEROOM, RespLeaveRoom, "[Room] >>> 离开房间返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_CHECKACT, CheckAct, nullptr),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_BROADMSG, BroadMsg, "[Room] >>> 广播消息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPCHECKTIME, RespCheckTime, "[Room] >>> 校时返回"),
};

}  // namespace

std::span<const Route> roomRoutes() {
    return kRoutes;
}
