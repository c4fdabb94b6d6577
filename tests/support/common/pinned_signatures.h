// The signatures of the game's results, as `./dev signature` prints them. A change that moves one says so, and why,
// in its commit message; any other change leaves them.
#pragma once

#include <cstdint>

namespace pinned {

// Every reading of every winning hand, its fans and its total.
inline constexpr uint64_t kScoring = 0x2e6012436390de10;
// Two robots playing 300 whole hands, the first dealt at second 1,000,000: every message to either seat.
inline constexpr int64_t kRobotSeed = 1000000;
inline constexpr int kShortRunHands = 300;
inline constexpr uint64_t kShortRobotRun = 0x978ca31c04bc6685;
// The same for 10,000 hands.
inline constexpr int kLongRunHands = 10000;
inline constexpr uint64_t kLongRobotRun = 0xcf25dc500b46a8f8;
// The packet cipher.
inline constexpr uint64_t kCipher = 0xaaacdb2aa853f409;

}  // namespace pinned
