// Whether counts make sets, or sets and a pair: by search without jokers, and group by group with them.
#include <numeric>

#include "mahjong/rule/suit_counts.h"

namespace {

constexpr int kGroupSize = std::tuple_size_v<GroupCounts>;

// Whether three different winds, or the three dragons, make a set.
enum class HonourChows { kNo, kYes };

bool isSetsAndPairSize(int tiles) {
    return tiles >= kPairSize && tiles % kSetSize == kPairSize;
}

// A chow, as the distances of its other two tiles from its lowest.
struct ChowSteps {
    int second;
    int third;
};

std::span<const ChowSteps> chowsFrom(uint8_t suit, int rank, HonourChows honourChows) {
    static constexpr ChowSteps kSteps[] = {{1, 2}, {1, 3}, {2, 3}};
    const auto straight = std::span(kSteps).first(1);
    if (isNumberSuit(suit)) {
        return straight.first(rank >= 1 && rank <= kLastChowRank ? 1 : 0);
    }
    if (honourChows == HonourChows::kNo) {
        return {};
    }
    if (suit == Suit::kWinds && rank == 1) {
        return kSteps;
    }
    return straight.first(rank == (suit == Suit::kWinds ? 2 : 1) ? 1 : 0);
}

// Tries each meld that begins at the tile, and searches on in what is left.
bool searchFrom(const CMahRule& rule, uint8_t suit, Tile tile, TileCounts& counts, bool pairTaken,
                HonourChows honourChows) {
    const auto goOn = [&](bool taken) {
        return honourChows == HonourChows::kYes ? rule.HuTest_3n2_NoCaiShenEx(counts, taken)
                                                : rule.HuTest_3n2_NoCaiShen(counts, taken);
    };
    const auto tryAlike = [&](int copies, bool taken) {
        counts[tile] -= copies;
        const bool complete = goOn(taken);
        counts[tile] += copies;
        return complete;
    };
    const auto tryChow = [&](const ChowSteps& steps) {
        uint8_t& second = counts[tile + steps.second];
        uint8_t& third = counts[tile + steps.third];
        if (second == 0 || third == 0) {
            return false;
        }
        --second;
        --third;
        const bool complete = tryAlike(1, pairTaken);
        ++second;
        ++third;
        return complete;
    };
    return (counts[tile] >= kSetSize && tryAlike(kSetSize, pairTaken)) ||
           (!pairTaken && counts[tile] >= kPairSize && tryAlike(kPairSize, true)) ||
           std::ranges::any_of(chowsFrom(suit, rankOf(tile), honourChows), tryChow);
}

bool search(const CMahRule& rule, TileCounts& counts, bool pairTaken, HonourChows honourChows) {
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        for (const uint8_t& count : suitCounts(rule, counts, suit)) {
            if (count > 0) {
                return searchFrom(rule, suit, &count - counts.data(), counts, pairTaken, honourChows);
            }
        }
    }
    return true;
}

bool checkHonours(const CMahRule& rule, const TileCounts& counts, HonourChows honourChows, int& jokers,
                  int& pairTaken) {
    if (honourChows == HonourChows::kNo) {
        return rule.CheckODoubleNoOrderGroup(honourGroup(rule, counts), kGroupSize, jokers, pairTaken);
    }
    return rule.CheckODoubleNoOrderGroupEx(suitGroup(rule, counts, Suit::kWinds), kWindCount, jokers, pairTaken) &&
           rule.CheckODoubleNoOrderGroupEx(suitGroup(rule, counts, Suit::kDragons), kDragonCount, jokers, pairTaken);
}

// The jokers that no group needs make sets of their own, and the pair if it is still open.
bool checkGroups(const CMahRule& rule, const TileCounts& counts, int jokers, int pairTaken, HonourChows honourChows) {
    if (!checkHonours(rule, counts, honourChows, jokers, pairTaken)) {
        return false;
    }
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
        const GroupCounts group = suitGroup(rule, counts, suit);
        const bool passed = pairTaken ? rule.CheckNoDoubleOrderGroup(group, kGroupSize, jokers, pairTaken)
                                      : rule.CheckOneDoubleOrderGroup(group, kGroupSize, jokers, pairTaken);
        if (!passed) {
            return false;
        }
    }
    return jokers % kSetSize == (pairTaken ? 0 : kPairSize);
}

}  // namespace

bool CMahRule::format_each_count(const TileList& hand, const TJOKERDATA& jokerData, TileCounts& counts,
                                 int& jokers) const {
    counts.fill(0);
    jokers = 0;
    for (const Tile tile : hand) {
        if (!ismah(tile)) {
            continue;
        }
        if (isjoker(tile, jokerData)) {
            ++jokers;
        } else if (const Tile value = mahval(tile, jokerData); value < counts.size()) {
            // A substitute counts at the joker's code, which can be any byte of a message.
            ++counts[value];
        }
    }
    return true;
}

int CMahRule::GetCardCount(const TileCounts& counts) const {
    int total = 0;
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        const auto held = suitCounts(*this, counts, suit);
        total = std::accumulate(held.begin(), held.end(), total);
    }
    return total;
}

bool CMahRule::HuTest_3n(const TileCounts& counts, int jokers) const {
    return (GetCardCount(counts) + jokers) % kSetSize == 0 && checkGroups(*this, counts, jokers, 1, HonourChows::kNo);
}

bool CMahRule::HuTest_3nEx(const TileCounts& counts, int jokers) const {
    return (GetCardCount(counts) + jokers) % kSetSize == 0 && checkGroups(*this, counts, jokers, 1, HonourChows::kYes);
}

bool CMahRule::HuTest_3n2(const TileCounts& counts, int jokers) const {
    TileCounts copy = counts;
    return isSetsAndPairSize(GetCardCount(counts) + jokers) &&
           (jokers != 0 ? HuTest_3n2_CaiShen(copy, jokers) : HuTest_3n2_NoCaiShen(copy, false));
}

bool CMahRule::HuTest_3n2Ex(const TileCounts& counts, int jokers) const {
    TileCounts copy = counts;
    return isSetsAndPairSize(GetCardCount(counts) + jokers) &&
           (jokers != 0 ? HuTest_3n2_CaiShenEx(copy, jokers) : HuTest_3n2_NoCaiShenEx(copy, false));
}

bool CMahRule::HuTest_3n2_CaiShen(const TileCounts& counts, int jokers) const {
    return checkGroups(*this, counts, jokers, 0, HonourChows::kNo);
}

bool CMahRule::HuTest_3n2_CaiShenEx(const TileCounts& counts, int jokers) const {
    return checkGroups(*this, counts, jokers, 0, HonourChows::kYes);
}

bool CMahRule::HuTest_3n2_NoCaiShen(TileCounts& counts, bool pairTaken) const {
    return search(*this, counts, pairTaken, HonourChows::kNo);
}

bool CMahRule::HuTest_3n2_NoCaiShenEx(TileCounts& counts, bool pairTaken) const {
    return search(*this, counts, pairTaken, HonourChows::kYes);
}
