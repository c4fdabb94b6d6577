// What arrives from the lobby's own service.

#include "base/log.h"
#include "lobby/net/logic/routes.h"
#include "lobby/net/protocol/tool.h"

namespace {

using namespace Protocol::V20;

void receive(CLobbyLogic& lobby, const Tool::PlayerData& reply) {
    lobby.onPlayerData(reply);
}

void receive(CLobbyLogic& lobby, const Tool::RespPlayerGameData& reply) {
    lobby.logReceived("Protocol::V20::Tool::RespPlayerGameData  flag=%d areaid=%d numid=%d", reply.flag,
                      reply.data.areaid, reply.data.numid);
    lobby.listener().OnRespPlayerGameData(reply.flag, reply.value, reply.data);
}

void receive(CLobbyLogic& lobby, const Tool::RespTempSessionID& reply) {
    lobby.onTempSession(reply);
}

void receive(CLobbyLogic& lobby, const Tool::RespPlayerPropsData& reply) {
    lobby.logReceived("Protocol::V20::Tool::RespPlayerPropsData flag=%d", reply.flag);
    lobby.listener().OnRespPlayerPropsData(reply.flag, reply.props);
}

void receive(CLobbyLogic& lobby, const Tool::ReqEAuth& reply) {
    const TREQEAUTH& challenge = reply.challenge;
    lobby.logReceived(" Protocol::V20::Tool::ReqEAuth saskid=%d etype=%d subetype=%d num=%s", challenge.saskid,
                      challenge.etype, challenge.subetype, loggedGb2312Text(challenge.num).c_str());
    lobby.listener().OnPushReqEauth(challenge);
}

void receive(CLobbyLogic& lobby, const Tool::ReqAuthMobileCode& reply) {
    lobby.logReceived(" Protocol::V20::Tool::ReqAuthMobileCode askid=%d saskid=%d num=%s", reply.askid, reply.saskid,
                      loggedGb2312Text(reply.num).c_str());
    lobby.listener().OnPushReqAuthMobileCode(reply.askid, reply.saskid, reply.num, reply.values[0], reply.values[1]);
}

void receive(CLobbyLogic& lobby, const Tool::RespMobileCode& reply) {
    lobby.logReceived(" Protocol::V20::Tool::RespMobileCode flag=%d askid=%d saskid=%d value=%d", reply.flag,
                      reply.askid, reply.saskid, reply.value);
    lobby.listener().OnRespMobileCode(reply.flag, reply.askid, reply.saskid, reply.value);
}

void receive(CLobbyLogic& lobby, const Tool::RespMobileCode2& reply) {
    lobby.logReceived(" Protocol::V20::Tool::RespMobileCode2 flag=%d", reply.flag);
    lobby.listener().OnRespMobileCode2(reply.flag, reply.values[0], reply.values[1], reply.values[2]);
}

void receive(CLobbyLogic& lobby, const Tool::RespFileVer& reply) {
    lobby.onFileList(reply);
}

void receive(CLobbyLogic& lobby, const Tool::RespFile& reply) {
    lobby.onFileChunk(reply);
}

void receive(CLobbyLogic& lobby, const Tool::RespLobbyPlayerLeave& /*reply*/) {
    lobby.logReceived("Protocol::V20::Tool::RespLobbyPlayerLeave");
    lobby.listener().OnRespLobbyPlayerLeave();
}

void receive(CLobbyLogic& lobby, const Tool::RespPlayerCnt& reply) {
    lobby.logReceived("Protocol::V20::Tool::RespPlayerCnt flag=%d", reply.flag);
    if (reply.flag == 0) {
        lobby.listener().OnRespPlayerCnt(reply.flag, reply.counts);
    }
}

void receive(CLobbyLogic& lobby, const Tool::RespAwardInfo& reply) {
    lobby.logReceived("Protocol::V20::Tool::RespAwardInfo numid=%d areaid=%d jf=%d sr=%d", reply.numid, reply.areaid,
                      reply.jf, reply.sr);
    lobby.listener().OnRespAwardInfo(reply.areaid, reply.numid, reply.jf, reply.sr, reply.text);
}

constexpr Route kRoutes[] = {
    VELMORA_ROUTE(V20::Tool, CMDT_PLAYERDATA, PlayerData, "[Room] >>> 登录返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPPLAYERGAMEDATA, RespPlayerGameData, "[Room] >>> 游戏数据返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPTEMPSESSIONID, RespTempSessionID, nullptr),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPGETPROPATTRS, RespPlayerPropsData, "[Room] >>> 道具返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_REQEAUTH, ReqEAuth, "[Room] >>> 密保验证"),
    VELMORA_ROUTE(V20::Tool, CMDT_REQAUTHMOBILECODE, ReqAuthMobileCode, "[Room] >>> 手机验证"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPMOBILECODE, RespMobileCode, "[Room] >>> 获取验证码返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPMOBILECODE2, RespMobileCode2, "[Room] >>> 再次获取验证码返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPFILEVER, RespFileVer, "[Room] >>> 文件列表返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPFILE, RespFile, nullptr),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPLOBBYPLAYERLEAVE, RespLobbyPlayerLeave, "[Room] << 玩家请求离开返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPPLAYERCNT, RespPlayerCnt, "[Room] >>> 在线人数返回"),
    VELMORA_ROUTE(V20::Tool, CMDT_RESPAWARDINFO, RespAwardInfo, "[Room] >>> 奖励信息"),
};

}  // namespace

std::span<const Route> toolRoutes() {
    return kRoutes;
}
