// A suit's stretch of a count array, as the rule object's tile set bounds it.
#pragma once

#include <span>

#include "mahjong/rule/mah_rule.h"

// Empty for a suit that the game does not use.
inline std::span<const uint8_t> suitCounts(const CMahRule& rule, const TileCounts& counts, uint8_t suit) {
    const Tile first = rule.suitfirst(suit);
    if (first == TileCode::kNone) {
        return {};
    }
    const Tile last = rule.suitlast(suit);
    return first <= last && last < counts.size() ? std::span(counts).subspan(first, last - first + 1)
                                                 : std::span<const uint8_t>();
}

// The suit's counts by rank: rank 1 at index 0.
inline GroupCounts suitGroup(const CMahRule& rule, const TileCounts& counts, uint8_t suit) {
    GroupCounts group{};
    for (const uint8_t& count : suitCounts(rule, counts, suit)) {
        const int rank = rankOf(&count - counts.data());
        if (rank >= 1 && rank <= kRanksPerSuit) {
            group[rank - 1] = count;
        }
    }
    return group;
}

constexpr int kWindCount = 4;
constexpr int kDragonCount = 3;

// The winds, then the dragons.
inline GroupCounts honourGroup(const CMahRule& rule, const TileCounts& counts) {
    GroupCounts group = suitGroup(rule, counts, Suit::kWinds);
    std::copy_n(suitGroup(rule, counts, Suit::kDragons).begin(), kDragonCount, group.begin() + kWindCount);
    return group;
}
