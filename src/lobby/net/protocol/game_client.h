// The traffic of the table's game server, which the room relays.
#pragma once

#include "lobby/net/protocol/common.h"
#include "lobby/net/records/session_id.h"

namespace Protocol::V10::Game::GameClient {

constexpr uint16_t CMDT_RESP_PLAYERCONNECT = 11103;
constexpr uint16_t CMDT_PLAYERLEAVEEX_TOCLIENT = 11104;
constexpr uint16_t CMDT_GAME_TOCLIENT = 11200;

constexpr uint32_t kMaxTableMessage = 3072;

struct PlayerConnect {
    static constexpr Envelope kEnvelope{11100, 44};
    CAgSessionID::Bytes sessionId{};
    int32_t areaid = 0;
    int32_t numberid = 0;
    int32_t roomappid = 0;
    void write(WireWriter& wire) const { wire(sessionId, areaid, numberid, roomappid); }
};

struct RespPlayerConnect {
    uint8_t flag = 0;
    void read(WireReader& wire) { wire(flag); }
};

struct PlayerLeave {
    static constexpr Envelope kEnvelope{11101, 1};
    void write(WireWriter& /*wire*/) const {}
};

struct PlayerLeaveEx_ToClient {
    MsgBox box;
    void read(WireReader& wire) { box.read(wire); }
};

struct ServerToClientMessage {
    int16_t cmdid = 0;
    std::string_view body;
    void read(WireReader& wire) {
        wire(cmdid);
        body = wire.bytes(wire.count<int16_t>(kMaxTableMessage));
    }
};

struct ClientToServerMessage {
    static constexpr Envelope kEnvelope{11201, 3076};
    int16_t cmdid = 0;
    std::string_view body;
    void write(WireWriter& wire) const { wire(cmdid, CountedBytes<int16_t>{body, kMaxTableMessage}); }
};

}  // namespace Protocol::V10::Game::GameClient
