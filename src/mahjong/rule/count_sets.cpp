// Whether counts make sets, or sets and a pair: by search without jokers, and group by group with them.
#include <numeric>
#include <utility>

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

// Where every suit of the tile set is whole (the nine ranks, the four winds, the three dragons) and honours make no
// chows, no meld crosses a suit, and each suit is settled on its own in one pass from its lowest rank: the copies of a
// rank that pungs leave over, fewer than three, must each begin a chow there, since three chows from one rank hold
// what three pungs of it and the next two ranks hold. The pair is tried only in the one suit that holds two over a
// multiple of three, and there only at ranks that leave the suit's rank sum a multiple of three, as sets do.
class WholeSuitSearch {
public:
    // False where a suit of the set is not whole: the search above is then asked.
    static bool applies(const CMahRule& rule) {
        for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
            const auto [first, last] = rule.suitBounds(suit);
            if (first != TileCode::kNone && (first != kSuitFirstCode[suit] || last != kSuitLastCode[suit])) {
                return false;
            }
        }
        return true;
    }

    // As SetSearch::run: sets, and one pair at most unless it is taken.
    static bool run(const CMahRule& rule, const TileCounts& counts, bool pairTaken) {
        bool pairOpen = !pairTaken;
        for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
            if (rule.suitBounds(suit).first == TileCode::kNone) {
                continue;
            }
            Ranks ranks{};
            int tiles = 0;
            int rankSum = 0;
            for (int rank = 1; rank <= kRanksPerSuit; ++rank) {
                const int count = counts[makeTile(suit, rank)];
                ranks[rank - 1] = count;
                tiles += count;
                rankSum += rank * count;
            }
            switch (tiles % kSetSize) {
                case 0:
                    if (tiles != 0 && !setsFromLowest(ranks)) {
                        return false;
                    }
                    break;
                case kPairSize:
                    if (!std::exchange(pairOpen, false) || !setsAndPair(ranks, rankSum)) {
                        return false;
                    }
                    break;
                default:
                    return false;
            }
        }
        for (uint8_t suit = Suit::kWinds; suit <= Suit::kDragons; ++suit) {
            const auto [first, last] = rule.suitBounds(suit);
            if (first == TileCode::kNone) {
                continue;
            }
            for (size_t code = first; code <= last; ++code) {
                switch (counts[code] % kSetSize) {
                    case 0:
                        break;
                    case kPairSize:
                        if (!std::exchange(pairOpen, false)) {
                            return false;
                        }
                        break;
                    default:
                        return false;
                }
            }
        }
        return true;
    }

private:
    // A number suit's counts by rank, rank 1 at index 0.
    using Ranks = std::array<int, kRanksPerSuit>;

    static bool setsFromLowest(Ranks ranks) {
        for (int rank = 0; rank < kRanksPerSuit; ++rank) {
            const int chows = ranks[rank] % kSetSize;
            if (chows == 0) {
                continue;
            }
            // Index 0 is rank 1, so a chow begins below index kLastChowRank.
            if (rank >= kLastChowRank || ranks[rank + 1] < chows || ranks[rank + 2] < chows) {
                return false;
            }
            ranks[rank + 1] -= chows;
            ranks[rank + 2] -= chows;
        }
        return true;
    }

    static bool setsAndPair(const Ranks& ranks, int rankSum) {
        for (int rank = 0; rank < kRanksPerSuit; ++rank) {
            if (ranks[rank] >= kPairSize && (rankSum - kPairSize * (rank + 1)) % kSetSize == 0) {
                Ranks rest = ranks;
                rest[rank] -= kPairSize;
                if (setsFromLowest(rest)) {
                    return true;
                }
            }
        }
        return false;
    }
};

bool search(const CMahRule& rule, TileCounts& counts, bool pairTaken, HonourChows honourChows) {
    if (honourChows == HonourChows::kNo && WholeSuitSearch::applies(rule)) {
        return WholeSuitSearch::run(rule, counts, pairTaken);
    }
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
    if ((GetCardCount(counts) + jokers) % kSetSize != 0) {
        return false;
    }
    return checkGroups(*this, counts, jokers, 1, HonourChows::kNo);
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
