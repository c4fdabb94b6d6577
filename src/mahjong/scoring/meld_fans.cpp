// The built-in tests of pungs, kongs, pairs and waits.
#include <bit>
#include <utility>

#include "mahjong/rule/suit_counts.h"
#include "mahjong/scoring/scored_hand.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

int exposedKongs(const ScoredHand& hand) {
    return hand.declaredOfKind(MeldKind::kExposedKong) + hand.declaredOfKind(MeldKind::kAddedKong);
}

int kongs(const ScoredHand& hand) {
    return exposedKongs(hand) + hand.declaredOfKind(MeldKind::kConcealedKong);
}

// Seven pairs have no head.
bool isHead(const ScoredHand& hand, Tile tile) {
    return hand.split.size() != kPairsInHand && std::ranges::any_of(hand.split, [tile](const TCOMB& meld) {
               return isPair(meld) && !meld.held.empty() && meld.held.front() == tile;
           });
}

// Each code of the tile set is added in turn, in any order, since only whether exactly one completes counts. Codes
// are settled without a search where they can be: one outside the suits that make sets leaves the hand as it is to
// the win test, one with no tile held within two of it would be a single that no set or pair can take, and one whose
// group would hold a count that sets and a pair cannot make fails too. `held` is the codes that the counts hold.
bool hasOneWait(const CMahRule& rule, TileCounts counts, const std::array<uint64_t, 2>& held) {
    constexpr size_t kCodes = std::tuple_size_v<TileCounts>;
    constexpr size_t kWordBits = 64;
    // The codes within two of a code held, as bits: the held ones moved by one and two either way, across the words.
    const auto moved = [&](int by) {
        const uint64_t low = held[0];
        const uint64_t high = held[1];
        if (by > 0) {
            return std::array{low << by, high << by | low >> (kWordBits - by)};
        }
        return std::array{low >> -by | high << (kWordBits + by), high >> -by};
    };
    std::array<uint64_t, 2> near = held;
    for (const int by : {-2, -1, 1, 2}) {
        const std::array<uint64_t, 2> codes = moved(by);
        near[0] |= codes[0];
        near[1] |= codes[1];
    }
    // The codes of the suits that make sets, and the tiles of each group of them, the sum of their codes, and the
    // remainders by three of the codes held twice or more, as bits.
    std::array<uint64_t, 2> inSets{};
    GroupTiles groups{};
    GroupTiles sums{};
    std::array<uint8_t, std::tuple_size_v<GroupTiles>> doubled{};
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        for (const uint8_t& count : suitCounts(rule, counts, suit)) {
            const auto code = static_cast<size_t>(&count - counts.data());
            uint64_t& word = inSets[code / kWordBits];
            const uint64_t bit = uint64_t{1} << code % kWordBits;
            if ((word & bit) == 0) {
                word |= bit;
                groups[code >> 4] += count;
                sums[code >> 4] += static_cast<int>(code) * count;
                doubled[code >> 4] |= count >= kPairSize ? 1 << code % kSetSize : 0;
            }
        }
    }
    // The win test's sets lie within a group and their codes add up to a multiple of three; its pair is two alike.
    // So a group of a multiple of three tiles must add up to one too, and a group of two more must hold two alike
    // of the code that leaves such a sum: the remainder of twice the sum. Codes whose group, or any other, cannot
    // be so need no search either.
    const auto mayBeWhole = [](int tiles, int sum, unsigned doubledRemainders) {
        switch (tiles % kSetSize) {
            case 0:
                return sum % kSetSize == 0;
            case kPairSize:
                return (doubledRemainders >> (kPairSize * sum % kSetSize) & 1) != 0;
            default:
                return false;
        }
    };
    uint32_t unwhole = 0;  // groups, as bits
    for (size_t group = 0; group < groups.size(); ++group) {
        unwhole |= mayBeWhole(groups[group], sums[group], doubled[group]) ? 0 : uint32_t{1} << group;
    }
    const auto mayComplete = [&](uint8_t code) {
        const size_t group = code >> 4;
        const unsigned withCode = doubled[group] | (counts[code] > 0 ? 1U << code % kSetSize : 0U);
        return (unwhole & ~(uint32_t{1} << group)) == 0 && mayBeWhole(groups[group] + 1, sums[group] + code, withCode);
    };
    // Whether the groups allow sets and a pair with one more tile in a group, asked once for each group.
    std::array<int8_t, std::tuple_size_v<GroupTiles>> allowedWith;
    allowedWith.fill(-1);
    const auto allowsWith = [&](size_t group) {
        if (allowedWith[group] < 0) {
            allowedWith[group] = groupsAllowSetsAndPair(groups, static_cast<int>(group)) ? 1 : 0;
        }
        return allowedWith[group] != 0;
    };
    int waits = 0;
    for (size_t word = 0; word < inSets.size() && waits <= 1; ++word) {
        for (uint64_t candidates = inSets[word] & near[word]; candidates != 0 && waits <= 1;
             candidates &= candidates - 1) {
            const auto code =
                static_cast<uint8_t>(word * kWordBits + static_cast<size_t>(std::countr_zero(candidates)));
            if (mayComplete(code) && allowsWith(code >> 4) && rule.ismah(code)) {
                ++counts[code];
                waits += rule.HuTest_3n2(counts, 0);
                --counts[code];
            }
        }
    }
    if (waits <= 1 && groupsAllowSetsAndPair(groups, -1) && rule.HuTest_3n2(counts, 0)) {
        for (size_t code = 0; code < kCodes; ++code) {
            const bool inSet = (inSets[code / kWordBits] >> code % kWordBits & 1) != 0;
            waits += !inSet && rule.ismah(static_cast<Tile>(code));
        }
    }
    return waits == 1;
}

}  // namespace

bool CMahFanEx::IsSiAnKe(const ScoredHand& hand) const {
    return hand.concealedPungs == 4;
}

bool CMahFanEx::IsSanAnKe(const ScoredHand& hand) const {
    return hand.concealedPungs == 3;
}

bool CMahFanEx::IsShuangAnKe(const ScoredHand& hand) const {
    return hand.concealedPungs == 2;
}

// Honours do not count.
bool CMahFanEx::IsYaoJiuKe(const ScoredHand& hand) const {
    const auto isTerminal = [](const TCOMB& meld) {
        return firstHeld(meld) == character(1) || tileAt(meld.held, 2) == character(9);
    };
    return std::ranges::any_of(hand.declared,
                               [&](const TCOMB& meld) { return meld.kind != MeldKind::kChow && isTerminal(meld); }) ||
           std::ranges::any_of(
               hand.split, [&](const TCOMB& meld) { return meld.kind == MeldKind::kSplitPung && isTerminal(meld); });
}

bool CMahFanEx::IsSiKong(const ScoredHand& hand) const {
    return kongs(hand) == 4;
}

bool CMahFanEx::IsSanKong(const ScoredHand& hand) const {
    return kongs(hand) == 3;
}

bool CMahFanEx::IsShuangAnKong(const ScoredHand& hand) const {
    return hand.declaredOfKind(MeldKind::kConcealedKong) == 2;
}

bool CMahFanEx::IsShuangMingKong(const ScoredHand& hand) const {
    return exposedKongs(hand) == 2;
}

bool CMahFanEx::IsMingGang(const ScoredHand& hand) const {
    return exposedKongs(hand) == 1;
}

bool CMahFanEx::IsAnGang(const ScoredHand& hand) const {
    return hand.data.countckong(hand.seat) != 0;
}

bool CMahFanEx::IsYaoJiuTou(const ScoredHand& hand) const {
    return isHead(hand, character(1)) || isHead(hand, character(9));
}

// Any reading of the tiles will do, not only this split.
bool CMahFanEx::IsErWuBaJiang(const ScoredHand& hand) const {
    constexpr std::array kHeads = {character(2), character(5), character(8)};
    // Sets without a pair use up the characters only where they are a multiple of three tiles whose codes add up to
    // a multiple of three too, so most heads are settled without a test.
    const std::span<const uint8_t> characters = suitCounts(hand.rule, hand.splitCounts, Suit::kCharacters);
    int tiles = 0;
    int sum = 0;
    for (const uint8_t& count : characters) {
        tiles += count;
        sum += static_cast<int>(&count - hand.splitCounts.data()) * count;
    }
    const auto mayBeHead = [&](Tile head) {
        if (hand.splitCounts[head] < kPairSize) {
            return false;
        }
        const bool isCharacter = std::to_address(characters.begin()) <= &hand.splitCounts[head] &&
                                 &hand.splitCounts[head] < std::to_address(characters.end());
        const int taken = isCharacter ? kPairSize : 0;
        return (tiles - taken) % kSetSize == 0 && (sum - taken * head) % kSetSize == 0;
    };
    if (std::ranges::none_of(kHeads, mayBeHead) ||
        (hand.splitTileCount == kFullHandSize && hand.rule.HuTest_2n(hand.splitCounts, 0))) {
        return false;
    }
    for (const Tile head : kHeads) {
        if (mayBeHead(head)) {
            TileCounts rest = hand.splitCounts;
            rest[head] -= kPairSize;
            if (hand.rule.HuTest_3n(rest, 0)) {
                return true;
            }
        }
    }
    return false;
}

bool CMahFanEx::IsDanDiaoJiang(const ScoredHand& hand) const {
    return isHead(hand, hand.winningTile) && hasOneWait(hand.rule, hand.storedCounts, hand.storedCodes);
}

bool CMahFanEx::IsKanZhang(const ScoredHand& hand) const {
    const Tile win = hand.winningTile;
    const auto closes = [win](const TCOMB& meld) {
        return meld.kind == MeldKind::kSplitChow && tileAt(meld.held, 1) == win;
    };
    return win != TileCode::kNone && std::ranges::any_of(hand.split, closes) && !hasSplitChow(hand.split, win - 2) &&
           !hasSplitChow(hand.split, win);
}

bool CMahFanEx::IsBianZhang(const ScoredHand& hand) const {
    return (hand.rule.issan(hand.winningTile) || hand.rule.isqi(hand.winningTile)) &&
           completesEdge(hand.split, hand.winningTile, &TCOMB::held);
}
