// A suit's stretch of a count array, as the rule object's tile set bounds it.
#pragma once

#include <span>

#include "mahjong/rule/mah_rule.h"

// Empty for a suit that the game does not use.
inline std::span<const uint8_t> suitCounts(const CMahRule& rule, const TileCounts& counts, uint8_t suit) {
    const auto [first, last] = rule.suitBounds(suit);
    if (first == TileCode::kNone) {
        return {};
    }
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

// The tiles held in each group of codes that share their high digit, of the codes that the win tests count.
using GroupTiles = std::array<int, 8>;

inline GroupTiles groupTilesOf(const TileCounts& counts,
                               const std::array<bool, std::tuple_size_v<TileCounts>>& counted) {
    GroupTiles groups{};
    for (size_t code = 0; code < counts.size(); ++code) {
        groups[code >> 4] += counted[code] ? counts[code] : 0;
    }
    return groups;
}

// Whether sets and one pair could use up the tiles, with one more in the group given (none for -1). No set crosses
// a group, so each group must hold a multiple of three, but for one that holds two more. Without it, the sets and
// pair search cannot succeed; with it, it still has to be asked.
inline bool groupsAllowSetsAndPair(const GroupTiles& groups, int plusOneIn) {
    int pairGroups = 0;
    for (size_t group = 0; group < groups.size(); ++group) {
        const int rest = (groups[group] + (static_cast<int>(group) == plusOneIn ? 1 : 0)) % kSetSize;
        if (rest == 1) {
            return false;
        }
        pairGroups += rest == kPairSize ? 1 : 0;
    }
    return pairGroups == 1;
}
