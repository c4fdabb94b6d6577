// The small codes that the store keeps and that the judges, the messages and the client share.
#pragma once

#include <cstdint>

using Seat = int16_t;

constexpr Seat kNoSeat = -1;
// The rule library seats four unless told otherwise; this game seats two.
constexpr int16_t kDefaultSeatCount = 4;
constexpr int16_t kSeatCount = 2;

namespace MeldKind {
constexpr uint8_t kNone = 0;
// Declared at the table.
constexpr uint8_t kChow = 1;
constexpr uint8_t kPung = 2;
constexpr uint8_t kExposedKong = 3;    // mkong
constexpr uint8_t kConcealedKong = 4;  // ckong
constexpr uint8_t kAddedKong = 5;      // tkong
// Found in the concealed hand by the splitter.
constexpr uint8_t kSplitChow = 6;
constexpr uint8_t kSplitPung = 7;
constexpr uint8_t kSplitKong = 8;  // lkong: counted, but nothing forms it
constexpr uint8_t kPair = 9;
constexpr uint8_t kJokerSet = 10;
constexpr uint8_t kJokerPair = 11;
constexpr uint8_t kWholeShape = 12;  // in a display list: the standing tiles
constexpr uint8_t kSingle = 13;      // in a display list: the drawn-apart tiles
}  // namespace MeldKind

constexpr bool isDeclaredKong(uint8_t kind) {
    return kind >= MeldKind::kExposedKong && kind <= MeldKind::kAddedKong;
}

// The shapes in which a hand can win ("separation types").
namespace SplitType {
constexpr int16_t kSetsAndPair = 1;
constexpr int16_t kSevenPairs = 2;
constexpr int16_t kPairsAndSingle = 3;
constexpr int16_t kUnconnected = 4;
constexpr int16_t kKnittedWithHonours = 5;
constexpr int16_t kKnittedStraight = 6;
constexpr int16_t kJokerGathering = 7;
constexpr int16_t kThirteenTerminals = 8;
}  // namespace SplitType

// The moves open to a seat, as bits of one mask.
namespace Power {
constexpr int32_t kNone = 0;
constexpr int32_t kPass = 1;
constexpr int32_t kDiscard = 2;
constexpr int32_t kChow = 4;
constexpr int32_t kPung = 8;
constexpr int32_t kWin = 16;
constexpr int32_t kExposedKong = 32;
constexpr int32_t kConcealedKong = 64;
constexpr int32_t kAddedKong = 128;
constexpr int32_t kAnyKong = kExposedKong | kConcealedKong | kAddedKong;
constexpr int32_t kReadyT = 256;   // twait
constexpr int32_t kReadyC = 512;   // cwait
constexpr int32_t kReadyP = 1024;  // pwait
constexpr int32_t kReplace = 2048;
constexpr int32_t kDouble = 4096;
}  // namespace Power

// What happened, as pushed on the store's state list.
namespace GameState {
constexpr uint8_t kNone = 0;
constexpr uint8_t kReplaced = 1;
constexpr uint8_t kDiscarded = 2;
constexpr uint8_t kDrew = 3;
constexpr uint8_t kChow = 4;
constexpr uint8_t kPung = 5;
constexpr uint8_t kExposedKong = 6;
constexpr uint8_t kConcealedKong = 7;
constexpr uint8_t kAddedKong = 8;
constexpr uint8_t kWon = 9;
constexpr uint8_t kDoubled = 21;
}  // namespace GameState

constexpr bool isKongState(uint8_t state) {
    return state >= GameState::kExposedKong && state <= GameState::kAddedKong;
}

// The moves after which the seat that made them goes on: it holds a tile to discard.
constexpr bool isDrawOrSetClaim(uint8_t state) {
    return state == GameState::kDrew || state == GameState::kChow || state == GameState::kPung;
}

// How a seat won, and how a hand ended.
namespace WinType {
constexpr uint8_t kNone = 0;
constexpr uint8_t kOwnDraw = 1;
constexpr uint8_t kDiscard = 2;
constexpr uint8_t kRobbedKong = 3;
constexpr uint8_t kRobbedFlower = 4;
constexpr uint8_t kDrawnHand = 5;
constexpr uint8_t kByWaiting = 6;
}  // namespace WinType
