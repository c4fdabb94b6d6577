// The steps of a hand, as the table announces them and the client acknowledges them.
#pragma once

#include <cstdint>

namespace GameStep {
constexpr uint8_t kNone = 0;
constexpr uint8_t kStartGame = 1;
constexpr uint8_t kSpecfMah = 3;  // players may choose their tiles: a testing aid
constexpr uint8_t kThrowChip1 = 4;
constexpr uint8_t kThrowChip2 = 5;
constexpr uint8_t kTakeFirst = 6;   // the deal
constexpr uint8_t kThrowChip3 = 7;  // only with jokers
constexpr uint8_t kOpenMah = 8;
constexpr uint8_t kFirstReplace = 9;
constexpr uint8_t kPlayMah = 10;
constexpr uint8_t kWinLost = 11;
constexpr uint8_t kEndGame = 12;
// This game's.
constexpr uint8_t kBankerShow = 101;
constexpr uint8_t kWallUp = 102;
constexpr uint8_t kMissionShow = 103;
}  // namespace GameStep

namespace SubStep {
constexpr uint8_t kNone = 0;
constexpr uint8_t kWaitResp = 1;  // the pause in which the clients show the last move
constexpr uint8_t kWait = 2;      // the seats' powers are on offer
constexpr uint8_t kTake = 3;
constexpr uint8_t kPlay = 4;
constexpr uint8_t kChow = 5;
constexpr uint8_t kPung = 6;
constexpr uint8_t kTKong = 7;
constexpr uint8_t kMKong = 8;
constexpr uint8_t kCKong = 9;
constexpr uint8_t kCancel = 10;
constexpr uint8_t kReplace = 11;
constexpr uint8_t kTWait = 12;
constexpr uint8_t kCWait = 13;
constexpr uint8_t kPWait = 14;
constexpr uint8_t kHu = 15;
constexpr uint8_t kDrawn = 16;
constexpr uint8_t kHuWait = 17;
// This game's.
constexpr uint8_t kAdd = 101;  // a doubling
}  // namespace SubStep
