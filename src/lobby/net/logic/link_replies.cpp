// What arrives about the link itself, and from the table's game server.

#include "base/log.h"
#include "lobby/net/logic/routes.h"
#include "lobby/net/protocol/game_client.h"

namespace {

using namespace Protocol::V10;
using namespace Protocol::V10::Game;

void receive(CLobbyLogic& lobby, const EncryptVer& reply) {
    lobby.onEncryptVer(reply);
}

void receive(CLobbyLogic& lobby, const Encrypt::RespKey& reply) {
    lobby.onKey(reply);
}

void receive(CLobbyLogic& lobby, const PopupMsgBox& reply) {
    lobby.logReceived("Protocol::V10::PopupMsgBox  Action=%d", reply.box.Action);
    lobby.listener().OnPushPopupMsgBox(reply.box);
}

void receive(CLobbyLogic& lobby, const ChatMsg& reply) {
    lobby.logReceived("Protocol::V10::ChatMsg m_channel=%d areaid=%d numid=%d msg=%s", reply.m_channel, reply.areaid,
                      reply.numid, loggedGb2312Text(reply.msg).c_str());
    lobby.listener().OnPacketChatMsg(reply.m_channel, reply.parameter, reply.areaid, reply.numid, reply.msg.c_str());
}

void receive(CLobbyLogic& lobby, const RespCheckClientVer& reply) {
    lobby.logReceived("Protocol::V10::RespCheckClientVer flag=%d", reply.flag);
    lobby.listener().OnRespCheckClientVer(reply.value, reply.flag, reply.box.text);
}

void receive(CLobbyLogic& lobby, const ReportSRSErr& reply) {
    lobby.logReceived("Protocol::V10::ReportSRSErr flag=%d xyid=%d", reply.flag, reply.xyid);
    if (reply.flag == kSrsErrorLoggedInElsewhere && reply.xyid == 0) {
        TimerInvoke::stopHeartBeat();
    }
    lobby.listener().OnRespSrsError(reply.flag, reply.xyid);
}

void receive(CLobbyLogic& lobby, const GameClient::RespPlayerConnect& reply) {
    WriteLog(0, "RespPlayerConnect.flag : %d", reply.flag);
    lobby.logReceived("Protocol::V10::Game::RespPlayerConnect flag=%d", reply.flag);
    lobby.listener().OnRespPlayerConnect(reply.flag);
}

void receive(CLobbyLogic& lobby, const GameClient::PlayerLeaveEx_ToClient& reply) {
    lobby.logReceived("Protocol::V10::Game::PlayerLeaveEx_ToClient");
    lobby.listener().OnPushPlayerLeaveEx(reply.box.text);
}

void receive(CLobbyLogic& lobby, const GameClient::ServerToClientMessage& reply) {
    // The most frequent message of all: the question comes first, since it costs less than a line that is not written.
    if (isLogEnabled()) {
        lobby.logReceived("Protocol::V10::Game::ServerToClientMessage cmdid=%d", reply.cmdid);
    }
    lobby.listener().OnPushServerToClientMessage(reply.cmdid, reply.body.data(), static_cast<int>(reply.body.size()));
}

constexpr Route kRoutes[] = {
    VELMORA_ROUTE(V10, CMDT_ENCRYPTVER, EncryptVer, nullptr),
    VELMORA_ROUTE(V10::Encrypt, CMDT_RESPKEY, RespKey, nullptr),
    VELMORA_ROUTE(V10, CMDT_POPUPMSGBOX, PopupMsgBox, "[Room] >>> 服务器提示"),
    VELMORA_ROUTE(V10, CMDT_CHATMSG, ChatMsg, "[Room] >>> 聊天消息"),
    VELMORA_ROUTE(V10, CMDT_RESPCHECKCLIENTVER, RespCheckClientVer, "[Game] >>> 版本检查返回"),
    VELMORA_ROUTE(V10, CMDT_REPORTSRSERR, ReportSRSErr, "[Room] >>> 服务器报错"),
    VELMORA_ROUTE(V10::Game::GameClient, CMDT_RESP_PLAYERCONNECT, RespPlayerConnect, "[Game] >>> 连接游戏返回"),
    VELMORA_ROUTE(V10::Game::GameClient, CMDT_PLAYERLEAVEEX_TOCLIENT, PlayerLeaveEx_ToClient, "[Game] >>> 被请离游戏"),
    VELMORA_ROUTE(V10::Game::GameClient, CMDT_GAME_TOCLIENT, ServerToClientMessage, nullptr),
};

}  // namespace

std::span<const Route> linkRoutes() {
    return kRoutes;
}
