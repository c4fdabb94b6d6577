// The test server's periodic matches. A request for one that it does not have throws.
#include "base/charset.h"
#include "base/clock.h"
#include "support/lobby/lobby_server.h"

using namespace server_wire;
using namespace LobbyMsg;

void LobbyServer::answerJoinMatches(const Request& /*request*/) {
    push(kJoinMatches, Body().u8(0));
}

// An id that is not in the world makes at() throw before anything is pushed, so a wrong request
// fails the test and gets no empty reply. The name is converted from UTF-8 to GB2312 on its way
// out, while the extension is sent as it is stored.
void LobbyServer::answerMatch(const Request& request) {
    const uint32_t id = numberAt(request.body, 0, 4);
    const LobbyWorld::Match& match = world.matches.at(id);
    Body reply;
    reply.u32(id).u8(0).zeros(2 * 4);
    reply.u32(id).text(utf8ToGb2312(match.name)).u32(0).u32(1).text(match.extension).u32(match.modeKind).text("");
    reply.u32(1).text("").zeros(3 * 4).text("");
    push(kMatch, reply.u32(match.round).u32(match.state));
}

void LobbyServer::answerOwnRounds(const Request& request) {
    const uint32_t id = numberAt(request.body, 0, 4);
    const LobbyWorld::Match& match = world.matches.at(id);
    Body reply;
    reply.u32(id).zeros(2 * 4).u32(match.signedUp ? 1 : 0);
    // The 1 or 0 just written agrees with what follows: a player who has signed up gets one entry
    // with the match id and its round, anyone else gets no entry.
    if (match.signedUp) {
        reply.u32(id).u32(match.round).u32(0).text("");
    }
    push(kOwnRounds, reply);
}

void LobbyServer::answerSignup(const Request& request) {
    const uint32_t id = numberAt(request.body, 0, 4);
    // The flag outlives this reply: answerOwnRounds and answerSignedUp read it on later requests,
    // until answerCancelSignup clears it.
    world.matches.at(id).signedUp = true;
    // The number at offset 8 of the request is handed back unchanged. Here it follows the zero
    // byte directly, while the reply to a cancelled signup has it at the very end.
    push(kSignup, Body().u32(id).u8(0).u32(numberAt(request.body, 8, 4)).zeros(3 * 4).text(""));
}

void LobbyServer::answerCancelSignup(const Request& request) {
    const uint32_t id = numberAt(request.body, 0, 4);
    world.matches.at(id).signedUp = false;
    push(kCancelSignup, Body().u32(id).u8(0).zeros(8 + 3 * 4).u32(numberAt(request.body, 8, 4)));
}

// One reply for each player who has signed up, so none at all when nobody has.
void LobbyServer::answerSignedUp(const Request& request) {
    const uint32_t id = numberAt(request.body, 0, 4);
    if (const LobbyWorld::Match& match = world.matches.at(id); match.signedUp) {
        const LobbyWorld::Player& player = world.player;
        Body reply;
        reply.u32(player.areaId).u32(player.numId).text(utf8ToGb2312(player.nickname)).u8(player.sex).u8(1);
        push(kSignedUp, reply.u32(id).u32(match.round));
    }
}

void LobbyServer::answerServerTime(const Request& /*request*/) {
    push(kServerTime, Body().u32(currentSeconds()));
}

void LobbyServer::answerEnterMatch(const Request& /*request*/) {
    // The room is the one that the client last named to answerRoomInfo or answerJoinRoom, since
    // both store it in roomAppId_.
    push(kEnterMatch, Body().u8(0).zeros(8 * 4).u32(1).u32(roomAppId_));
}
