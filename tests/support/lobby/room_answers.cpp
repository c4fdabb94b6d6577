// The test server's rooms, and the relay to their table.
#include "base/charset.h"
#include "support/lobby/lobby_server.h"

using namespace server_wire;
using namespace LobbyMsg;

namespace {

// Zero means success in these flags. The two refusals share the value 1 but belong to different
// replies, the first to room info and joining, the second to the table.
constexpr uint8_t kNoSuchRoom = 1;
constexpr uint8_t kWrongSession = 1;
constexpr uint16_t kStateStanding = 0;
constexpr uint16_t kStatePlaying = 4;
constexpr uint8_t kStandUp = 2;
// The client goes on to the table only when this begins with the digit 1.
constexpr uint32_t kVersionAccepted = 1;

}  // namespace

void LobbyServer::answerDispatch(const Request& /*request*/) {
    const auto& rooms = world.dispatchedRooms;
    push(kDispatch, Body().u16(rooms[0]).u16(rooms[1]).u16(rooms[2]));
}

void LobbyServer::answerRoomInfo(const Request& request) {
    // Stored even when the room is unknown, as later answers compare against the room last asked
    // for.
    roomAppId_ = numberAt(request.body, 0, 4);
    const bool known = world.rooms.contains(roomAppId_);
    // An unknown room is answered from a default Room. Indexing the map without the check would
    // add the room to the world, and the next request would then find it.
    const LobbyWorld::Room room = known ? world.rooms[roomAppId_] : LobbyWorld::Room();
    const uint8_t flag = known ? 0 : kNoSuchRoom;
    Body reply;
    reply.u8(flag).zeros(3 * 2).u32(roomAppId_).text(utf8ToGb2312(room.name)).u16(room.type).zeros(3 + 4 * 2);
    push(kRoomInfo, reply.text("").text("").text("").text("").text("").text("").raw(boxFor(flag)));
}

void LobbyServer::answerJoinRoom(const Request& request) {
    roomAppId_ = numberAt(request.body, 0, 4);
    // Relaying stops until answerTable has accepted the session again. The table itself is not
    // left, so a hand in progress survives a new join and can be resumed.
    relaying_ = false;
    const auto room = world.rooms.find(roomAppId_);
    // A room that exists can still refuse through its own joinFlag. With any flag but 0 the client
    // gets the join reply alone.
    const uint8_t flag = room == world.rooms.end() ? kNoSuchRoom : room->second.joinFlag;
    push(kJoinRoom, Body().u8(flag).u8(0).u32(roomAppId_).raw(boxFor(flag)));
    if (flag != 0) {
        return;
    }
    pushOwnPlayer();
    push(kRoomEntered, Body().u32(roomAppId_));
    const bool waits = room->second.waitsForSitDown || room->second.type == LobbyWorld::Room::kContinuousMatch;
    // A room that waits for the player to sit down, or that is a continuous match, holds back the
    // start. A hand still being played overrides this, so a player who rejoins such a room is sent
    // straight back to his table.
    if (!waits || table_.isPlaying()) {
        push(kStartGame, Body().u8(1));
    }
}

void LobbyServer::pushOwnPlayer() {
    const LobbyWorld::Player& player = world.player;
    Body info;
    info.u32(player.areaId).u32(player.numId).text(utf8ToGb2312(player.account)).text(utf8ToGb2312(player.nickname));
    info.u32(0).u8(player.sex).u64(player.score).u64(player.wealth).zeros(6 * 4).text("");
    // The state comes from the table and not from the world: a player with an unfinished hand is
    // reported as 4, otherwise as 0.
    push(kPlayerInfo, info.u16(table_.isPlaying() ? kStatePlaying : kStateStanding).zeros(2 + 1 + 2 + 5 * 4));
}

// Sitting down and changing the seat both lead to a new table.
void LobbyServer::answerSeatAction(const Request& request) {
    const uint32_t action = numberAt(request.body, 0, 1);
    relaying_ = false;
    // Leaving first ends any hand in progress, so the next enter() creates a fresh console and
    // does not resume the old one. Standing up does the same but sends no start.
    table_.leave();
    push(kSeatAction, Body().u8(0).u32(action));
    if (action != kStandUp) {
        push(kStartGame, Body().u8(1));
    }
}

void LobbyServer::answerBankBalance(const Request& /*request*/) {
    push(kBankBalance, Body()
                           .u8(0)
                           .u64(static_cast<uint64_t>(world.player.purse))
                           .u64(static_cast<uint64_t>(world.player.bank))
                           .u8(0));
}

// Type 1 takes out of the bank, type 2 puts into it.
void LobbyServer::answerBankTransfer(const Request& request) {
    constexpr uint32_t kTakeOut = 1;
    const uint32_t type = numberAt(request.body, 0, 1);
    const auto amount = static_cast<int32_t>(numberAt(request.body, 1, 4));
    LobbyWorld::Player& player = world.player;
    if (world.bankTransferResult == 0) {
        // Whatever the purse gains the bank loses, so their sum stays the same. With 100 in the
        // purse and 500 in the bank, an amount of 50 gives 150 and 450 for type 1, and 50 and 550
        // for type 2. The amount is widened before it is negated, as the lowest 32-bit value has
        // no positive counterpart in 32 bits.
        const int64_t moved = type == kTakeOut ? amount : -int64_t{amount};
        player.purse += moved;
        player.bank -= moved;
    }
    // Sent after a refusal too, then with the balances unchanged.
    push(kBankTransfer, Body()
                            .u8(world.bankTransferResult)
                            .u64(static_cast<uint64_t>(player.purse))
                            .u64(static_cast<uint64_t>(player.bank)));
}

void LobbyServer::answerLeaveRoom(const Request& /*request*/) {
    relaying_ = false;
    table_.leave();
    push(kLeaveRoom, Body().u8(0));
}

void LobbyServer::answerClientVersion(const Request& /*request*/) {
    push(kClientVersion, Body().u8(0).u32(kVersionAccepted));
}

void LobbyServer::answerTable(const Request& request) {
    const LobbyWorld::Player& player = world.player;
    const std::string expected = Body().raw(player.session).u32(player.areaId).u32(player.numId).u32(roomAppId_);
    // The body must match byte for byte: session, area id, player number and the room last asked
    // for, with nothing after them. A correct session for another room is therefore refused as
    // well.
    relaying_ = request.body == expected;
    // The reply goes out before the table is entered, so that it precedes the table messages that
    // entering sets off. If a hand is in progress, enter() resumes it and ignores the seat score.
    push(kTable, Body().u8(relaying_ ? 0 : kWrongSession));
    if (relaying_) {
        table_.enter(world.player.seatScore);
    }
}

void LobbyServer::passToTable(const Request& request) {
    if (relaying_ && request.appId == roomAppId_) {
        // The inner message has its id at offset 0, its length at offset 2 and its body from
        // offset 4, the layout that pushTableMessage writes. A length beyond the end of the
        // request yields just the bytes that are there. Messages for another room, or before the
        // table was accepted, are dropped without an answer.
        table_.receive(numberAt(request.body, 0, 2), request.body.substr(4, numberAt(request.body, 2, 2)));
    }
}

void LobbyServer::pushRemoval(const std::string& text) {
    relaying_ = false;
    table_.leave();
    push(kRemoved, Body().box(text));
}

void LobbyServer::pushTableMessage(uint16_t id, std::string_view body) {
    push(kFromTable, Body().u16(id).u16(body.size()).raw(body));
}
