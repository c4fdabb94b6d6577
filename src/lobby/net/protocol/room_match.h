// The messages of a room that holds a match. Those of a continuous match begin with MM.
#pragma once

#include "base/text.h"
#include "lobby/net/protocol/wire.h"
#include "lobby/net/records/match_records.h"

namespace Protocol::V10::Game::RoomClient {

constexpr uint16_t CMDT_RESPJOINMATCH = 11602;
constexpr uint16_t CMDT_MATCHPLAYERINFO = 11604;
constexpr uint16_t CMDT_MATCHHINT = 11605;
constexpr uint16_t CMDT_MATCHINFO = 11606;
constexpr uint16_t CMDT_MMMATCHINFO = 11700;
constexpr uint16_t CMDT_MMPLAYERMATCHINFO = 11701;
constexpr uint16_t CMDT_MMAWARDPOOLSTATE = 11702;
constexpr uint16_t CMDT_MMMATCHSTATE = 11703;
constexpr uint16_t CMDT_MMMATCHRESULT = 11704;

struct ReqJoinMatch {
    static constexpr Envelope kEnvelope{11601, 1020};
    int32_t numid = 0;
    int32_t areaid = 0;
    int32_t matchid = 0;
    int32_t subid = 0;
    std::string_view extra;
    void write(WireWriter& wire) const { wire(numid, areaid, matchid, subid, CountedBytes<int32_t>{extra, 1000}); }
};

struct RespJoinMatch {
    uint8_t flag = 0;
    std::array<int32_t, 8> values{};
    int32_t rank = 0;
    int32_t roomid = 0;
    void read(WireReader& wire) { wire(flag, values, rank, roomid); }
};

struct MatchPlayerInfo {
    TMATCHPLAYERINFO player;
    void read(WireReader& wire) {
        wire(player.areaid, player.numid, ChineseText{player.nickname, 20}, ChineseText{player.secondName, 50},
             player.sex, Unused<int32_t>{}, as<int32_t>(player.score), Unused<int32_t>{}, player.counters,
             Unused<uint8_t>{}, Unused<int32_t>{}, player.rank, player.matchid, player.subid, Unused<int16_t, 2>{});
        wire.trailing(Text{player.text, 199});
    }
};

struct MatchHint {
    TMATCHHINTINFO hint;
    void read(WireReader& wire) {
        wire(hint.matchid, hint.subid, hint.kind, hint.resultType, hint.extra, Text{hint.msg, 500});
    }
};

struct MatchInfo {
    TCURMATCHINFO match;
    void read(WireReader& wire) {
        wire(match.firstValues, Text{match.title, 199}, match.valueBeforeKind, as<uint8_t>(match.kind),
             match.valueAfterKind, Text{match.texts[0], 399}, Text{match.texts[1], 399});
    }
};

struct MMMatchInfo {
    TMMMATCHINFO match;
    void read(WireReader& wire) {
        std::string text;
        wire(match.awardPool, match.firstValues, match.amounts, match.lastValues, Text{text, 511});
        copyToField(match.text, text);
    }
};

struct MMPlayerMatchInfo {
    TMATCHPLAYERINFO player;
    void read(WireReader& wire) {
        wire(player.areaid, player.numid, player.score, player.rank, player.extraValue, as<bool>(player.extraFlag),
             player.factor, Text{player.text, 511});
    }
};

struct MMAwardPoolState {
    int64_t pool = 0;
    int32_t value = 0;
    void read(WireReader& wire) { wire(pool, value, Unused<int32_t, 5>{}); }
};

struct MMMatchState {
    int32_t kind = 0;
    int32_t status = 0;
    int32_t seconds = 0;
    void read(WireReader& wire) { wire(kind, status, seconds); }
};

struct MMMatchResult {
    int32_t rank = 0;
    int32_t award = 0;
    void read(WireReader& wire) { wire(Unused<int32_t, 2>{}, rank, award, UnusedText{511}); }
};

}  // namespace Protocol::V10::Game::RoomClient
