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

// The search of sets and a pair without jokers. The suits' stretches are read once for the whole search, and since
// tiles are only taken away below a step, each step looks for the lowest tile from where the step above found it.
class SetSearch {
public:
    SetSearch(const CMahRule& rule, TileCounts& counts, HonourChows honourChows)
        : counts_(counts), honourChows_(honourChows) {
        for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
            const std::span<const uint8_t> stretch = suitCounts(rule, counts, suit);
            if (!stretch.empty()) {
                const auto first = static_cast<size_t>(stretch.data() - counts.data());
                stretches_[suit - 1] = {first, first + stretch.size()};
            }
        }
    }

    bool run(bool pairTaken) { return from(0, stretches_[0].first, pairTaken); }

private:
    bool from(size_t suitIndex, size_t place, bool pairTaken) {
        for (; suitIndex < stretches_.size(); ++suitIndex) {
            const auto [first, end] = stretches_[suitIndex];
            for (place = std::max(place, first); place < end; ++place) {
                if (counts_[place] > 0) {
                    return tryMelds(suitIndex, place, pairTaken);
                }
            }
            place = 0;
        }
        return true;
    }

    // Tries each meld that begins at the tile, and searches on in what is left.
    bool tryMelds(size_t suitIndex, size_t tile, bool pairTaken) {
        const auto tryAlike = [&](int copies, bool taken) {
            counts_[tile] -= copies;
            const bool complete = from(suitIndex, tile, taken);
            counts_[tile] += copies;
            return complete;
        };
        const auto tryChow = [&](const ChowSteps& steps) {
            uint8_t& second = counts_[tile + steps.second];
            uint8_t& third = counts_[tile + steps.third];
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
        const auto suit = static_cast<uint8_t>(suitIndex + 1);
        return (counts_[tile] >= kSetSize && tryAlike(kSetSize, pairTaken)) ||
               (!pairTaken && counts_[tile] >= kPairSize && tryAlike(kPairSize, true)) ||
               std::ranges::any_of(chowsFrom(suit, rankOf(static_cast<Tile>(tile)), honourChows_), tryChow);
    }

    TileCounts& counts_;
    HonourChows honourChows_;
    std::array<std::pair<size_t, size_t>, Suit::kDragons> stretches_{};
};

bool search(const CMahRule& rule, TileCounts& counts, bool pairTaken, HonourChows honourChows) {
    return SetSearch(rule, counts, honourChows).run(pairTaken);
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
    if (jokerData.jokers.empty()) {
        // No tile is a joker, and each counts as itself.
        for (const Tile tile : hand) {
            if (ismah(tile) && tile < counts.size()) {
                ++counts[tile];
            }
        }
        return true;
    }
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
