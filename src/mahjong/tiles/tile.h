// The tile code: one byte, the suit in the high nibble and the rank, from 1, in the low one.
#pragma once

#include <array>
#include <cstdint>

using Tile = uint8_t;

namespace Suit {
constexpr uint8_t kNone = 0;
constexpr uint8_t kCharacters = 1;  // wan
constexpr uint8_t kBamboos = 2;     // tiao
constexpr uint8_t kDots = 3;        // tong
constexpr uint8_t kWinds = 4;       // feng
constexpr uint8_t kDragons = 5;     // jian
constexpr uint8_t kFlowers = 6;     // hua
constexpr uint8_t kSpecial = 7;     // codes that are no physical tile
}  // namespace Suit

namespace TileCode {
constexpr Tile kNone = 0;
constexpr Tile kEast = 0x41;
constexpr Tile kSouth = 0x42;
constexpr Tile kWest = 0x43;
constexpr Tile kNorth = 0x44;
constexpr Tile kRed = 0x51;
constexpr Tile kGreen = 0x52;
constexpr Tile kWhite = 0x53;
constexpr Tile kLastFlower = 0x68;  // of the tile set; the suit's range of valid codes reaches further
constexpr Tile kHidden = 0x72;      // stands for a tile whose face the reader may not see
constexpr Tile kJokerValue = 0x76;  // what a joker counts as; never lies in a hand
}  // namespace TileCode

constexpr int kRanksPerSuit = 9;
constexpr int kCopiesPerTile = 4;
constexpr int kFullHandSize = 14;
constexpr int kPairSize = 2;
constexpr int kPairsInHand = kFullHandSize / kPairSize;
constexpr int kSetSize = 3;  // a chow or a pung
constexpr int kKongSize = 4;
constexpr int kLastChowRank = 7;  // the highest at which a chow can begin

// The valid codes of each suit, indexed by suit.
inline constexpr std::array<Tile, 8> kSuitFirstCode = {0x00, 0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71};
inline constexpr std::array<Tile, 8> kSuitLastCode = {0x00, 0x19, 0x29, 0x39, 0x44, 0x53, 0x6D, 0x76};

inline constexpr std::array kHonourCodes = {TileCode::kEast, TileCode::kSouth, TileCode::kWest, TileCode::kNorth,
                                            TileCode::kRed,  TileCode::kGreen, TileCode::kWhite};

// These read the code alone. Whether a game uses the tile is for its rule object to say.

constexpr Tile makeTile(int suit, int rank) {
    return static_cast<Tile>(suit << 4 | rank);
}

constexpr uint8_t suitOf(Tile tile) {
    return tile >> 4;
}

constexpr uint8_t rankOf(Tile tile) {
    return tile & 0x0F;
}

constexpr bool isNumberSuit(int suit) {
    return suit >= Suit::kCharacters && suit <= Suit::kDots;
}
