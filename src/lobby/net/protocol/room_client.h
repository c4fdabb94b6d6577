// The messages of a room: entering it, who is in it, and its bank. Those of its matches are in room_match.h.
#pragma once

#include "lobby/net/protocol/common.h"
#include "lobby/net/records/player_records.h"

namespace Protocol::V10::Game::RoomClient {

constexpr uint16_t CMDT_RESPROOMINFO = 11004;
constexpr uint16_t CMDT_RESPJOINROOM = 11008;
constexpr uint16_t CMDT_PLAYERINFO = 11009;
constexpr uint16_t CMDT_ROOMPLAYERCOUNT = 11012;
constexpr uint16_t CMDT_STARTGAME = 11013;
constexpr uint16_t CMDT_RESPPLAYERACT = 11017;
constexpr uint16_t CMDT_PLAYERSTATEINFO = 11027;
constexpr uint16_t CMDT_USERLEAVEROOM = 11038;
constexpr uint16_t CMDT_ENTERROOMFINISH = 11041;
constexpr uint16_t CMDT_TABLERULEINFO = 11046;
constexpr uint16_t CMDT_RANKLIST = 11047;
constexpr uint16_t CMDT_NOTICECHANGEROOM = 11048;
constexpr uint16_t CMDT_NOTICECLIENTACTION = 11049;
constexpr uint16_t CMDT_RESPPLAYERPROPSDATA = 11051;
constexpr uint16_t CMDT_RESPHZ = 11061;
constexpr uint16_t CMDT_RESPSR = 11063;
constexpr uint16_t CMDT_RESPREMIT = 11065;
constexpr uint16_t CMDT_RESPSETBANKPWD = 11067;
constexpr uint16_t CMDT_RESPLEAVEROOM = 11074;
constexpr uint16_t CMDT_CHECKACT = 11079;
constexpr uint16_t CMDT_BROADMSG = 11081;
constexpr uint16_t CMDT_RESPCHECKTIME = 11083;

// Entering and leaving.

struct ReqRoomInfo {
    static constexpr Envelope kEnvelope{11003, 8};
    static constexpr uint8_t kKind = 1;
    int32_t roomappid = 0;
    void write(WireWriter& wire) const { wire(roomappid, kKind); }
};

struct RespRoomInfo {
    uint8_t flag = 0;
    TROOMINFO room;
    MsgBox box;
    void read(WireReader& wire);
};

struct ReqJoinRoom {
    static constexpr Envelope kEnvelope{11007, 1020};
    static constexpr uint32_t kKind = 2;
    int32_t roomappid = 0;
    int32_t m_Ver = 0;
    std::string_view extra;
    void write(WireWriter& wire) const {
        wire(roomappid, kKind, uint32_t{0}, m_Ver, CountedBytes<uint16_t>{extra, 1000});
    }
};

struct RespJoinRoom {
    uint8_t flag = 0;
    int32_t roomappid = 0;
    MsgBox box;
    void read(WireReader& wire) {
        wire(flag, Unused<uint8_t>{}, roomappid);
        box.readIf(flag == kFlagWithBox, wire);
        wire.trailing(Unused<int32_t>{});
    }
};

struct EnterRoomFinish {
    int32_t roomid = 0;
    void read(WireReader& wire) { wire(roomid); }
};

struct ReqLeaveRoom {
    static constexpr Envelope kEnvelope{11073, 1};
    void write(WireWriter& /*wire*/) const {}
};

struct RespLeaveRoom {
    uint8_t m_type = 0;
    void read(WireReader& wire) { wire(m_type); }
};

struct NoticeChangeRoom {
    int32_t matchid = 0;
    int32_t subid = 0;
    int32_t type = 0;
    int32_t appid = 0;
    void read(WireReader& wire) { wire(matchid, subid, type, appid); }
};

// The players.

struct PlayerInfo {
    TPLAYERINFO player;
    void read(WireReader& wire);
};

struct PlayerStateInfo {
    uint8_t state = 0;
    int32_t roomid = 0;
    int32_t areaid = 0;
    int32_t numid = 0;
    void read(WireReader& wire) { wire(state, roomid, Unused<uint16_t>{}, Unused<uint8_t>{}, areaid, numid); }
};

struct UserLeaveRoom {
    int32_t areaid = 0;
    int32_t numid = 0;
    int32_t roomid = 0;
    void read(WireReader& wire) { wire(areaid, numid, roomid); }
};

struct RoomPlayerCount {
    uint8_t m_Type = 0;
    int32_t roomid = 0;
    int16_t m_Count = 0;
    void read(WireReader& wire) { wire(m_Type, roomid, m_Count); }
};

struct RankList {
    static constexpr size_t kMaxEntries = 9;
    int32_t areaid = 0;
    int32_t numid = 0;
    uint8_t cnt = 0;
    std::array<uint8_t, kMaxEntries> rank{};
    std::array<int32_t, kMaxEntries> scores{};
    void read(WireReader& wire);
};

struct ReqPlayerPropsData {
    static constexpr Envelope kEnvelope{11050, 4};
    static constexpr int32_t kKind = 1;
    void write(WireWriter& wire) const { wire(kKind); }
};

struct RespPlayerPropsData {
    uint8_t flag = 0;
    TPROPSDATA props;
    void read(WireReader& wire);
};

// The three values and the three lists, which the lobby's own props reply shares.
void readProps(WireReader& wire, TPROPSDATA& props);

// Seats and tables.

struct ReqPlayerAct {
    static constexpr Envelope kEnvelope{11016, 60};
    static constexpr uint8_t kSitDown = 1;
    static constexpr uint8_t kStandUp = 2;
    static constexpr uint8_t kChangeSeat = 5;
    uint8_t m_Action = 0;
    void write(WireWriter& wire) const { wire(m_Action, uint16_t{0}, uint8_t{0}, CutText{"", 0}, int32_t{m_Action}); }
};

struct RespPlayerAct {
    uint8_t flag = 0;
    MsgBox box;
    int32_t action = 0;
    void read(WireReader& wire) {
        wire(flag);
        box.readIf(flag == kFlagWithBox, wire);
        wire.trailing(action);
    }
};

struct StartGame {
    uint8_t m_CanStart = 0;
    void read(WireReader& wire) { wire(m_CanStart); }
};

struct TableRuleInfo {
    TABLERULEINFO info;
    void read(WireReader& wire);
};

// Notices and clocks.

struct NoticeClientAction {
    int32_t first = 0;
    int32_t second = 0;
    std::string text;
    void read(WireReader& wire) { wire(first, second, Text{text, 511}); }
};

struct BroadMsg {
    int32_t first = 0;
    int32_t second = 0;
    std::string text;
    void read(WireReader& wire) { wire(first, second, UnusedText{511}, ChineseText{text, 1023}); }
};

struct CheckAct {
    static constexpr Envelope kEnvelope{CMDT_CHECKACT, 2};
    int16_t m_nActive = 0;
    void read(WireReader& wire) { wire(m_nActive); }
    void write(WireWriter& wire) const { wire(m_nActive); }
};

struct ReqCheckTime {
    static constexpr Envelope kEnvelope{11082, 8};
    int32_t kind = 0;
    int32_t value = 0;
    void write(WireWriter& wire) const { wire(kind, value); }
};

struct RespCheckTime {
    int32_t kind = 0;
    int32_t value = 0;
    int32_t seconds = 0;
    void read(WireReader& wire) { wire(kind, value, seconds); }
};

// The bank.

struct ReqSR {
    static constexpr Envelope kEnvelope{11062, 1};
    void write(WireWriter& wire) const { wire(uint8_t{0}); }
};

struct RespSR {
    uint8_t flag = 0;
    int64_t purse = 0;
    int64_t bank = 0;
    uint8_t value = 0;
    void read(WireReader& wire) {
        wire(flag, purse, bank);
        wire.trailing(value);
    }
};

// Moves money between the purse and the bank.
struct ReqHZ {
    static constexpr Envelope kEnvelope{11060, 60};
    uint8_t type = 0;
    int32_t sr = 0;
    std::string_view password;
    void write(WireWriter& wire) const { wire(type, sr, CutText{password, 51}); }
};

struct RespHZ {
    uint8_t flag = 0;
    int64_t purse = 0;
    int64_t bank = 0;
    void read(WireReader& wire) { wire(flag, purse, bank); }
};

struct ReqRemit {
    static constexpr Envelope kEnvelope{11064, 64};
    int32_t tonumid = 0;
    int32_t sr = 0;
    int32_t toareaid = 0;
    std::string_view password;
    void write(WireWriter& wire) const { wire(tonumid, sr, toareaid, CutText{password, 51}); }
};

struct RespRemit {
    uint8_t flag = 0;
    int64_t bank = 0;
    void read(WireReader& wire) { wire(flag, bank); }
};

struct ReqSetBankPwd {
    static constexpr Envelope kEnvelope{11066, 102};
    std::string_view strOldPassword;
    std::string_view strNewPassword;
    void write(WireWriter& wire) const { wire(CutText{strOldPassword, 50}, CutText{strNewPassword, 50}); }
};

struct RespSetBankPwd {
    uint8_t flag = 0;
    void read(WireReader& wire) { wire(flag); }
};

}  // namespace Protocol::V10::Game::RoomClient
