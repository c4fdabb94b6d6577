// What arrives about matches, from their room and from the match service.

#include "base/log.h"
#include "lobby/net/logic/routes.h"
#include "lobby/net/protocol/match.h"
#include "lobby/net/protocol/room_match.h"

namespace {

using namespace Protocol::V10;
using namespace Protocol::V10::Game;

void receive(CLobbyLogic& lobby, const RoomClient::RespJoinMatch& reply) {
    const auto& values = reply.values;
    lobby.logReceived("Protocol::V10::Room::RespJoinMatch flag=%d roomid=%d rank=%d", reply.flag, reply.roomid,
                      reply.rank);
    lobby.listener().OnRespEnterMatch(reply.flag, values[0], values[1], values[2], values[3], values[4], values[5],
                                      values[6], values[7], reply.rank, reply.roomid);
}

void receive(CLobbyLogic& lobby, const RoomClient::MatchPlayerInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::MatchPlayerInfo matchid=%d subid=%d", reply.player.matchid,
                      reply.player.subid);
    lobby.listener().OnPushMatchPlayerInfo(reply.player.matchid, reply.player.subid, reply.player);
}

void receive(CLobbyLogic& lobby, const RoomClient::MatchHint& reply) {
    lobby.logReceived("Protocol::V10::Room::MatchHint matchid=%d subid=%d msg=%s", reply.hint.matchid, reply.hint.subid,
                      loggedGb2312Text(reply.hint.msg).c_str());
    lobby.listener().OnPushMatchHint(reply.hint);
}

void receive(CLobbyLogic& lobby, const RoomClient::MatchInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::MatchInfo");
    lobby.listener().OnPushMatchInfo(reply.match);
}

void receive(CLobbyLogic& lobby, const RoomClient::MMMatchInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::MMMatchInfo");
    lobby.listener().OnRespMMMatchInfo(reply.match);
}

void receive(CLobbyLogic& lobby, const RoomClient::MMPlayerMatchInfo& reply) {
    lobby.logReceived("Protocol::V10::Room::MMPlayerMatchInfo");
    lobby.listener().OnRespMMPlayerMatchInfo(reply.player);
}

void receive(CLobbyLogic& lobby, const RoomClient::MMAwardPoolState& reply) {
    lobby.logReceived("Protocol::V10::Room::MMAwardPoolState");
    lobby.listener().OnRespMMAwardPoolState(reply.value, reply.pool);
}

void receive(CLobbyLogic& lobby, const RoomClient::MMMatchState& reply) {
    lobby.logReceived("Protocol::V10::Room::MMMatchState");
    lobby.listener().OnRespMMMatchState(reply.kind, reply.status, reply.seconds);
}

void receive(CLobbyLogic& lobby, const RoomClient::MMMatchResult& reply) {
    lobby.logReceived("Protocol::V10::Room::MMMatchResult");
    lobby.listener().OnRespMMMatchResult(reply.rank, reply.award);
}

void receive(CLobbyLogic& lobby, const Match::RespGetMatchList& reply) {
    lobby.logReceived("Protocol::V10::Match::RespGetMatchList flag=%d matchid=%d", reply.flag, reply.matchid);
    lobby.listener().OnRespGetMatchList(reply.flag, reply.matchid, reply.match);
}

void receive(CLobbyLogic& lobby, const Match::RespUserMatchInfo& reply) {
    lobby.logReceived("Protocol::V10::Match::RespUserMatchInfo matchid=%d", reply.matchid);
    lobby.listener().OnRespUserMatchInfo(reply.matchid, reply.rounds);
}

void receive(CLobbyLogic& lobby, const Match::RespSignup& reply) {
    lobby.logReceived("Protocol::V10::Match::RespSignup flag=%d matchid=%d subid=%d", reply.flag, reply.matchid,
                      reply.subid);
    lobby.listener().OnRespSignup(reply.flag, reply.matchid, reply.subid, reply.values[0], reply.values[1]);
}

void receive(CLobbyLogic& lobby, const Match::RespCancelSignup& reply) {
    lobby.logReceived("Protocol::V10::Match::RespCancelSignup flag=%d matchid=%d subid=%d", reply.flag, reply.matchid,
                      reply.subid);
    lobby.listener().OnRespCancelSignup(reply.flag, reply.matchid, reply.subid, reply.amount, reply.values[0],
                                        reply.values[1]);
}

void receive(CLobbyLogic& lobby, const Match::UpdateMatchStatus& reply) {
    lobby.logReceived("Protocol::V10::Match::UpdateMatchStatus flag=%d matchid=%d subid=%d status=%d", reply.flag,
                      reply.matchid, reply.subid, reply.status);
    lobby.listener().OnPushUpdateMatchStatus(reply.matchid, reply.subid, reply.status, reply.flag);
}

void receive(CLobbyLogic& lobby, const Match::UpdateSignups& reply) {
    lobby.logReceived("Protocol::V10::Match::UpdateSignups matchid=%d subid=%d signups=%d", reply.matchid, reply.subid,
                      reply.signups);
    lobby.listener().OnPushUpdateSignups(reply.matchid, reply.subid, reply.signups);
}

void receive(CLobbyLogic& lobby, const Match::SvrTime& reply) {
    lobby.logReceived("Protocol::V10::Match::SvrTime svrtime=%d", reply.svrtime);
    lobby.listener().OnRespSvrTime(reply.svrtime);
}

void receive(CLobbyLogic& lobby, const Match::RespJoinMatch& reply) {
    lobby.logReceived("Protocol::V10::Match::RespJoinMatch flag=%d", reply.flag);
    lobby.listener().OnRespJoinMatch(reply.flag);
}

void receive(CLobbyLogic& lobby, const Match::RespSignupPlayerInfo& reply) {
    lobby.logReceived("Protocol::V10::Match::RespSignupPlayerInfo areaid=%d numid=%d signup=%d", reply.player.areaid,
                      reply.player.numid, reply.player.signup);
    lobby.listener().OnRespSignupPlayerInfo(reply.player);
}

constexpr Route kRoutes[] = {
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_RESPJOINMATCH, RespJoinMatch, "[Match] >> 进入比赛返回"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MATCHPLAYERINFO, MatchPlayerInfo, "[Match] >> 比赛玩家信息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MATCHHINT, MatchHint, "[Match] >> 比赛提示"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MATCHINFO, MatchInfo, "[Match] >> 比赛信息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MMMATCHINFO, MMMatchInfo, "[Match] >> 连续赛信息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MMPLAYERMATCHINFO, MMPlayerMatchInfo, "[Match] >> 连续赛玩家信息"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MMAWARDPOOLSTATE, MMAwardPoolState, "[Match] >> 连续赛奖池"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MMMATCHSTATE, MMMatchState, "[Match] >> 连续赛状态"),
    VELMORA_ROUTE(V10::Game::RoomClient, CMDT_MMMATCHRESULT, MMMatchResult, "[Match] >> 连续赛结果"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPGETMATCHLIST, RespGetMatchList, "[Match] >> 请求周期赛列表返回"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPUSERMATCHINFO, RespUserMatchInfo, "[Match] >> 玩家比赛信息返回"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPSIGNUP, RespSignup, "[Match] >> 报名返回"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPCANCELSIGNUP, RespCancelSignup, "[Match] >> 退赛返回"),
    VELMORA_ROUTE(V10::Match, CMDT_UPDATEMATCHSTATUS, UpdateMatchStatus, "[Match] >> 比赛状态更新"),
    VELMORA_ROUTE(V10::Match, CMDT_UPDATESIGNUPS, UpdateSignups, "[Match] >> 报名人数更新"),
    VELMORA_ROUTE(V10::Match, CMDT_SVRTIME, SvrTime, "[Match] >> 服务器时间"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPJOINMATCH, RespJoinMatch, "[Match] >> 连接比赛服务返回"),
    VELMORA_ROUTE(V10::Match, CMDT_RESPSIGNUPPLAYERINFO, RespSignupPlayerInfo, "[Match] >> 报名玩家信息"),
};

}  // namespace

std::span<const Route> matchRoutes() {
    return kRoutes;
}
