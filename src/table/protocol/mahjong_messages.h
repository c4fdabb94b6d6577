// The messages through which a mahjong hand is played. A tile that the receiver may not see travels as the hidden code.
#pragma once

#include "mahjong/tiles/records.h"
#include "table/protocol/byte_list.h"
#include "table/protocol/message.h"

using HandField = ByteList<21>;
using WallField = ByteList<159>;

// The shapes that several messages have.

template <uint16_t Id>
struct SeatTileMessage {
    static constexpr uint16_t kMessageId = Id;
    uint8_t seat = 0;
    uint8_t tile = 0;
};

template <uint16_t Id>
struct WallSlotMessage {
    static constexpr uint16_t kMessageId = Id;
    uint8_t position = 0;
    uint8_t tile = 0;
};

template <uint16_t Id>
struct TilesMessage {
    static constexpr uint16_t kMessageId = Id;
    WallField tiles{};

    friend bostream& operator<<(bostream& out, const TilesMessage& record) { return out << record.tiles; }
    friend bistream& operator>>(bistream& in, TilesMessage& record) { return in >> record.tiles; }
};

template <uint16_t Id, typename Field>
struct SeatTilesMessage {
    static constexpr uint16_t kMessageId = Id;
    uint8_t seat = 0;
    Field tiles{};

    friend bostream& operator<<(bostream& out, const SeatTilesMessage& record) {
        return out << record.seat << record.tiles;
    }
    friend bistream& operator>>(bistream& in, SeatTilesMessage& record) { return in >> record.seat >> record.tiles; }
};

// One meld inside a message.
struct msgComb {
    uint8_t kind = 0;
    uint8_t seat = 0;  // where the claimed tile came from; 255 for none
    HandField held{};
    HandField claimed{};
};

msgComb toMessageMeld(const TCOMB& meld);
// The held tiles also become the represented ones, and "no seat" comes back as 255.
TCOMB fromMessageMeld(const msgComb& record);

// A seat's melds, in their order.
struct MeldsField {
    static constexpr size_t kCapacity = 9;

    uint8_t count = 0;
    msgComb items[kCapacity] = {};

    size_t size() const { return std::min<size_t>(count, kCapacity); }
    const msgComb* begin() const { return items; }
    const msgComb* end() const { return items + size(); }

    // Takes as many as fit.
    void assign(const MeldList& melds);
    MeldList toMelds() const;
};

// The course of a hand.

using msgStartGame = SignalMessage<TableMsg::kStartGame>;
using msgTakeFirst = SignalMessage<TableMsg::kTakeFirst>;      // the deal is done
using msgRelinkEnter = SignalMessage<TableMsg::kRelinkEnter>;  // ends a returning player's snapshot
using msgLookerEnter = SignalMessage<TableMsg::kLookerEnter>;  // ends a watcher's snapshot

struct msgEndGame {
    static constexpr uint16_t kMessageId = TableMsg::kEndGame;
    uint8_t endType = 0;  // a WinType
};

struct msgGameStep {
    static constexpr uint16_t kMessageId = TableMsg::kGameStep;
    uint8_t step = 0;
};

// A client has shown a step, so its pause may end.
struct msgEndWait {
    static constexpr uint16_t kMessageId = TableMsg::kEndWait;
    uint8_t step = 0;
    uint8_t seat = 0;
};

struct msgClock {
    static constexpr uint16_t kMessageId = TableMsg::kClock;
    uint8_t seat = 0;
    uint8_t seconds = 0;
};

struct msgTrust {
    static constexpr uint16_t kMessageId = TableMsg::kTrust;
    uint8_t seat = 0;
    uint8_t on = 0;  // only 1 switches automatic play on
};

struct msgRobotLevel {
    static constexpr uint16_t kMessageId = TableMsg::kRobotLevel;
    uint8_t level = 0;  // 0 to 10
};

struct [[gnu::packed]] msgPanData {
    static constexpr uint16_t kMessageId = TableMsg::kPanData;
    int32_t pan = 0;   // hand
    int32_t quan = 0;  // wind round
    int32_t ju = 0;    // match
    uint8_t firstBanker = 0;
    uint8_t prevailingWind = 0;
    uint8_t banker = 0;
    int32_t bankerStreak = 0;
    int32_t baseScore = 0;
};

struct msgTurnData {
    static constexpr uint16_t kMessageId = TableMsg::kTurnData;
    ByteList<63> states{};  // newest first
    uint8_t justReplaced = 0;
    uint8_t justPlayed = 0;
    uint8_t justTook = 0;   // always hidden
    uint8_t justKong = 0;   // always hidden
    uint8_t justIndex = 0;  // wall position of the last draw
    uint8_t justSeat = 0;   // who made the last discard
    uint8_t whoPlay = 0;
};

// The wall.

// Only counters: the wall's tiles never travel.
struct msgWallMah {
    static constexpr uint16_t kMessageId = TableMsg::kWallMah;
    uint8_t count = 0;
    uint8_t asc = 0;   // draw position
    uint8_t desc = 0;  // back position
    uint8_t firstAsc = 0;
    uint8_t firstDesc = 0;
    uint8_t showAfresh = 0;
};

using msgOpenWall = WallSlotMessage<TableMsg::kOpenWall>;
using msgInvldWall = WallSlotMessage<TableMsg::kInvldWall>;

struct msgThrowChip {
    static constexpr uint16_t kMessageId = TableMsg::kThrowChip;
    uint8_t seat = 0;
    ByteList<4> dice{};
};

struct msgJoker {
    static constexpr uint16_t kMessageId = TableMsg::kJoker;
    ByteList<7> jokers{};
    ByteList<15> substitutes{};
};

// A seat's tiles.

struct msgPlayerMah {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerMah;
    uint8_t seat = 0;
    MeldsField melds{};
    HandField hand{};
    uint8_t hasDrawn = 0;
    uint8_t drawn = 0;  // travels only with hasDrawn
};

// What the others see of a seat.
struct msgPlayerBack {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerBack;
    uint8_t seat = 0;
    MeldsField melds{};
    uint8_t handCount = 0;
    uint8_t drawnCount = 0;
};

using msgFlower = SeatTilesMessage<TableMsg::kFlower, ByteList<51>>;
using msgOutMah = SeatTilesMessage<TableMsg::kOutMah, WallField>;      // its discards
using msgPlayLmts = SeatTilesMessage<TableMsg::kPlayLmts, WallField>;  // what it may not discard

// Moves.

struct [[gnu::packed]] msgPower {
    static constexpr uint16_t kMessageId = TableMsg::kPower;
    uint8_t seat = 0;
    int32_t power = 0;
};

using msgTake = SeatTileMessage<TableMsg::kTake>;
using msgPlay = SeatTileMessage<TableMsg::kPlay>;
using msgReplace = SeatTileMessage<TableMsg::kReplace>;
using msgCancel = SeatMessage<TableMsg::kCancel>;
using msgHu = SeatMessage<TableMsg::kHu>;
using msgTWait = SeatMessage<TableMsg::kTWait>;
using msgJustWaiting = SeatMessage<TableMsg::kJustWaiting>;
using msgWaiting = SeatMessage<TableMsg::kWaiting>;

// A chow, pung or kong: claimed by a client, announced by the table.
struct msgAction {
    static constexpr uint16_t kMessageId = TableMsg::kAction;
    uint8_t seat = 0;
    msgComb meld{};
};

// Results.

struct msgHuEx {
    static constexpr uint16_t kMessageId = TableMsg::kHuEx;
    ByteList<7> winners{};
};

struct msgFanCnt {
    static constexpr uint16_t kMessageId = TableMsg::kFanCnt;
    static constexpr size_t kCapacity = 255;

    struct [[gnu::packed]] Entry {
        int16_t id = 0;
        uint8_t count = 0;
    };

    uint8_t seat = 0;
    uint8_t count = 0;
    Entry fans[kCapacity] = {};

    // Takes as many as fit.
    void assign(const FanCounts& counts);
    FanCounts toFanCounts() const;
};

struct msgEndResult {
    static constexpr uint16_t kMessageId = TableMsg::kEndResult;
    char text[255] = {};
};

// Choosing tiles, a testing aid.

struct msgSpecfPower {
    static constexpr uint16_t kMessageId = TableMsg::kSpecfPower;
    static constexpr uint8_t kChooseHand = 3;
    static constexpr uint8_t kRearrangeWall = 4;
    static constexpr uint8_t kEnabled = 8;

    uint8_t seat = 0;
    uint8_t mode = 0;
};

using msgSpecfReq = SeatMessage<TableMsg::kSpecfReq>;
using msgSpecfData = TilesMessage<TableMsg::kSpecfData>;  // the tiles still free
using msgSpecfHand = SeatTilesMessage<TableMsg::kSpecfHand, HandField>;
using msgSpecfDanFang = SeatTileMessage<TableMsg::kSpecfDanFang>;
using msgSpecfWall = TilesMessage<TableMsg::kSpecfWall>;
using msgSpecfEnd = SeatMessage<TableMsg::kSpecfEnd>;

// The records whose body is not the record itself.

bostream& operator<<(bostream& out, const msgComb& record);
bistream& operator>>(bistream& in, msgComb& record);
bostream& operator<<(bostream& out, const MeldsField& record);
bistream& operator>>(bistream& in, MeldsField& record);
bostream& operator<<(bostream& out, const msgTurnData& record);
bistream& operator>>(bistream& in, msgTurnData& record);
bostream& operator<<(bostream& out, const msgThrowChip& record);
bistream& operator>>(bistream& in, msgThrowChip& record);
bostream& operator<<(bostream& out, const msgJoker& record);
bistream& operator>>(bistream& in, msgJoker& record);
bostream& operator<<(bostream& out, const msgPlayerMah& record);
bistream& operator>>(bistream& in, msgPlayerMah& record);
bostream& operator<<(bostream& out, const msgPlayerBack& record);
bistream& operator>>(bistream& in, msgPlayerBack& record);
bostream& operator<<(bostream& out, const msgAction& record);
bistream& operator>>(bistream& in, msgAction& record);
bostream& operator<<(bostream& out, const msgHuEx& record);
bistream& operator>>(bistream& in, msgHuEx& record);
bostream& operator<<(bostream& out, const msgFanCnt& record);
bistream& operator>>(bistream& in, msgFanCnt& record);
bostream& operator<<(bostream& out, const msgEndResult& record);
bistream& operator>>(bistream& in, msgEndResult& record);
