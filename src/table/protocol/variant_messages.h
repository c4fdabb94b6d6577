// The messages that this game adds: doubling, missions, the settlement, marks on discards, settings and emotions.
#pragma once

#include "table/protocol/message.h"

// The steps before play.

using msgBankerShow = SignalMessage<TableMsg::kBankerShow>;
using msgWallUp = SignalMessage<TableMsg::kWallUp>;
using msgPlayMahState = SignalMessage<TableMsg::kPlayMahState>;  // play begins

struct [[gnu::packed]] msgTypeScore {
    static constexpr uint16_t kMessageId = TableMsg::kTypeScore;
    static constexpr std::string_view kVersion = "1.2013.1014.3";
    static constexpr size_t kMaxAddressBytes = 254;  // a longer length prefix would not fit

    char version[128] = {};
    char gameName[128] = {};
    char roomName[128] = {};
    int64_t baseScore = 0;
    uint8_t missionsOn = 0;
    uint8_t chatOn = 0;
    char shopUrl[256] = {};
    char payUrl[256] = {};
};

// Missions.

struct msgMissionShow {
    static constexpr uint16_t kMessageId = TableMsg::kMissionShow;
    uint8_t show = 0;  // 0 as the mission step begins, 1 to show the panel
};

struct [[gnu::packed]] msgMission {
    static constexpr uint16_t kMessageId = TableMsg::kMission;
    uint8_t type = 0;
    uint8_t multiplier = 0;
    uint8_t tile = 0;  // or 255 for ready, 254 and 253 for the first and second doubling
    int16_t seat = 0;  // who completed it; 2 for nobody
    uint8_t done = 0;
};

// Play.

using msgCWait = SeatMessage<TableMsg::kCWait>;
using msgPWait = SeatMessage<TableMsg::kPWait>;

// The marks on a seat's discards.
struct msgCpgIdx {
    static constexpr uint16_t kMessageId = TableMsg::kCpgIdx;
    static constexpr size_t kCapacity = 31;

    uint8_t seat = 0;
    uint8_t count = 0;
    uint8_t indices[kCapacity + 1] = {};  // positions among the discards
    uint8_t types[kCapacity + 1] = {};    // 5 claimed, 6 completed a ready declaration
};

struct msgPlayIndex {
    static constexpr uint16_t kMessageId = TableMsg::kPlayIndex;
    uint8_t seat = 0;
    uint8_t index = 0;  // where the last discard lay in the sorted hand; 14 the drawn tile, 15 none
};

// A seat's best possible win.
struct [[gnu::packed]] msgCanHuFan {
    static constexpr uint16_t kMessageId = TableMsg::kCanHuFan;
    int16_t seat = 0;
    int16_t addCount = 0;
    int32_t maxFan = 0;
    int32_t maxScore = 0;
};

// A doubling: requested (the seat only), announced (animated), or recalled in a snapshot (seat and addFan).
struct [[gnu::packed]] msgAddFan {
    static constexpr uint16_t kMessageId = TableMsg::kAddFan;
    int16_t seat = 0;
    int32_t addFan = 0;
    int16_t addCount = 0;
    uint8_t animate = 0;
};

struct [[gnu::packed]] msgActChoose {
    static constexpr uint16_t kMessageId = TableMsg::kActChoose;
    int16_t seat = 0;
    int16_t choice = 0;
};

// The settlement.

struct [[gnu::packed]] msgResult {
    static constexpr uint16_t kMessageId = TableMsg::kResult;
    uint8_t endType = 0;  // a WinType
    int16_t winner = 0;   // also 0 when nobody won
    int64_t fanPoints = 0;
    int64_t fanScore = 0;       // after doublings and the mission
    int64_t missionFactor = 0;  // 0 unless the winner completed the mission
    int64_t addCount = 0;
    int64_t changes[2] = {};  // by seat
};

// A seat's running record at the table.
struct [[gnu::packed]] msgPlayerPan {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerPan;
    int16_t seat = 0;
    int32_t handCount = 0;
    int32_t bestScore = 0;
};

// What the table relays or reads without looking at it.

struct [[gnu::packed]] msgEmotion {
    static constexpr uint16_t kMessageId = TableMsg::kEmotion;
    int16_t first = 0;
    int16_t second = 0;
};

struct [[gnu::packed]] msgTest {
    static constexpr uint16_t kMessageId = TableMsg::kTest;
    int16_t value = 0;
};

// The records whose body is not the record itself.

bostream& operator<<(bostream& out, const msgTypeScore& record);
bistream& operator>>(bistream& in, msgTypeScore& record);
bostream& operator<<(bostream& out, const msgCpgIdx& record);
bistream& operator>>(bistream& in, msgCpgIdx& record);
