// The messages of the match service, which lists periodic matches and signs players up, and of the room dispatcher.
#pragma once

#include <vector>

#include "lobby/net/protocol/wire.h"
#include "lobby/net/records/match_records.h"

namespace Protocol::V10::Match {

constexpr uint16_t CMDT_RESPGETMATCHLIST = 13104;
constexpr uint16_t CMDT_RESPUSERMATCHINFO = 13106;
constexpr uint16_t CMDT_RESPSIGNUP = 13110;
constexpr uint16_t CMDT_RESPCANCELSIGNUP = 13112;
constexpr uint16_t CMDT_UPDATEMATCHSTATUS = 13113;
constexpr uint16_t CMDT_UPDATESIGNUPS = 13114;
constexpr uint16_t CMDT_SVRTIME = 13115;
constexpr uint16_t CMDT_RESPJOINMATCH = 13121;
constexpr uint16_t CMDT_RESPSIGNUPPLAYERINFO = 13123;

struct ReqJoinMatch {
    static constexpr Envelope kEnvelope{13120, 1024};
    std::string_view extra;
    std::string_view text;
    void write(WireWriter& wire) const { wire(CountedBytes<uint16_t>{extra, 1000}, CutText{text, 21}); }
};

struct RespJoinMatch {
    uint8_t flag = 0;
    void read(WireReader& wire) { wire(flag); }
};

// A request that begins with the match id twice uses the first as the number that its reply echoes.
struct ReqGetMatchList {
    static constexpr Envelope kEnvelope{13103, 8};
    int32_t matchid = 0;
    void write(WireWriter& wire) const { wire(matchid, matchid); }
};

struct RespGetMatchList {
    int32_t matchid = 0;
    uint8_t flag = 0;
    TMATCHLIST match{.state = 0};
    void read(WireReader& wire) {
        wire(matchid, flag, Unused<int32_t, 2>{}, match.matchid, Text{match.name, 200}, match.type, match.startKind,
             Text{match.firstExtension, 1024}, match.modeKind, Text{match.secondExtension, 1024}, match.feeKind,
             Text{match.thirdExtension, 1024}, match.counts, Text{match.lastText, 256});
        wire.trailing(match.subid, match.state);
    }
};

struct ReqUserMatchInfo {
    static constexpr Envelope kEnvelope{13105, 4};
    int32_t matchid = 0;
    void write(WireWriter& wire) const { wire(matchid); }
};

struct RespUserMatchInfo {
    int32_t matchid = 0;
    std::vector<TUSERMATCHINFO> rounds;
    void read(WireReader& wire) {
        wire(matchid, Unused<int32_t, 2>{});
        rounds.resize(wire.count<int32_t>(100));
        for (TUSERMATCHINFO& round : rounds) {
            wire(round.matchid, round.subid, round.extra, Text{round.text, 15});
        }
        if (wire.hasMore()) {
            for (TUSERMATCHINFO& round : rounds) {
                wire(round.trailingValues);
            }
        }
    }
};

struct ReqSignup {
    static constexpr Envelope kEnvelope{13109, 12};
    int32_t matchid = 0;
    int32_t subid = 0;
    void write(WireWriter& wire) const { wire(matchid, matchid, subid); }
};

struct RespSignup {
    int32_t matchid = 0;
    uint8_t flag = 0;
    int32_t subid = 0;
    std::array<int32_t, 2> values{};
    void read(WireReader& wire) { wire(matchid, flag, subid, values, Unused<int32_t>{}, UnusedText{15}); }
};

struct ReqCancelSignup {
    static constexpr Envelope kEnvelope{13111, 12};
    int32_t matchid = 0;
    int32_t subid = 0;
    void write(WireWriter& wire) const { wire(matchid, matchid, subid); }
};

struct RespCancelSignup {
    int32_t matchid = 0;
    uint8_t flag = 0;
    int64_t amount = 0;
    std::array<int32_t, 2> values{};
    int32_t subid = 0;
    void read(WireReader& wire) { wire(matchid, flag, amount, values, Unused<int32_t>{}, subid); }
};

struct ReqSignupPlayerInfo {
    static constexpr Envelope kEnvelope{13122, 8};
    int32_t matchid = 0;
    int32_t subid = 0;
    void write(WireWriter& wire) const { wire(matchid, subid); }
};

struct RespSignupPlayerInfo {
    TMATCHSIGNUPPLAYERINFO player;
    void read(WireReader& wire) {
        wire(player.areaid, player.numid, Text{player.nickname, 20}, player.sex, player.signup, player.matchid,
             player.subid);
    }
};

struct UpdateMatchStatus {
    int32_t matchid = 0;
    int32_t subid = 0;
    int32_t status = 0;
    uint8_t flag = 0;
    void read(WireReader& wire) {
        wire(matchid, subid, status);
        wire.trailing(flag);
    }
};

struct UpdateSignups {
    int32_t matchid = 0;
    int32_t subid = 0;
    int32_t signups = 0;
    void read(WireReader& wire) { wire(matchid, subid, signups); }
};

struct SvrTime {
    static constexpr Envelope kEnvelope{CMDT_SVRTIME, 4};
    int32_t svrtime = 0;
    void read(WireReader& wire) { wire(svrtime); }
    void write(WireWriter& wire) const { wire(svrtime); }
};

}  // namespace Protocol::V10::Match

namespace Protocol::V10::RoomDispatch {

constexpr uint16_t CMDT_RESPDISPATCHROOM = 13502;

struct ReqDispatchRoom {
    static constexpr Envelope kEnvelope{13501, 1002};
    std::string_view data;
    void write(WireWriter& wire) const { wire(CountedBytes<uint16_t>{data, 1000}); }
};

struct RespDispatchRoom {
    uint16_t roomappid_0 = 0;
    uint16_t roomappid_1 = 0;
    uint16_t roomappid_2 = 0;
    void read(WireReader& wire) { wire(roomappid_0, roomappid_1, roomappid_2); }
};

}  // namespace Protocol::V10::RoomDispatch
