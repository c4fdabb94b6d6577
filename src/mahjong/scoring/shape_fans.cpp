// The built-in tests of straights, sequences and the shape of the whole hand.
#include "mahjong/scoring/scored_hand.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

// Whether the characters from the rank on count at least as the profile says.
bool covers(const TileCounts& counts, int firstRank, std::initializer_list<int> profile) {
    Tile tile = character(firstRank);
    for (const int least : profile) {
        if (counts[tile++] < least) {
            return false;
        }
    }
    return true;
}

// Whether `length` neighbours of the list rise by one each.
bool hasRun(const TileList& ascending, size_t length) {
    size_t run = 1;
    for (size_t i = 1; i < ascending.size() && run < length; ++i) {
        run = ascending[i] == ascending[i - 1] + 1 ? run + 1 : 1;
    }
    return run >= length;
}

bool hasSevenMelds(const ScoredHand& hand) {
    return hand.declared.size() + hand.split.size() == kPairsInHand;
}

}  // namespace

// By tile counts, and only chows one rank apart.
bool CMahFanEx::IsYiSeSiBuGao(const ScoredHand& hand) const {
    for (int rank = 1; rank <= 4; ++rank) {
        if (covers(hand.counts, rank, {1, 2, 3, 3, 2, 1})) {
            return true;
        }
    }
    return false;
}

bool CMahFanEx::IsYiSeShuangLongHui(const ScoredHand& hand) const {
    for (const int rank : {1, 2, 3, 5, 7, 8, 9}) {
        if (hand.counts[character(rank)] != kPairSize) {
            return false;
        }
    }
    return hand.rule.HuTest_2n(hand.counts, 0);
}

bool CMahFanEx::IsQingLong(const ScoredHand& hand) const {
    if (!covers(hand.counts, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1})) {
        return false;
    }
    TileList rest(hand.tiles.begin(), hand.tiles.begin() + hand.splitTileCount);
    for (const TCOMB& meld : hand.declared) {
        if (meld.kind != MeldKind::kPung && !isDeclaredKong(meld.kind)) {
            rest.append(meld.held);
        }
    }
    for (int rank = 1; rank <= kRanksPerSuit; ++rank) {
        if (!delmah(rest, character(rank))) {
            return false;
        }
    }
    return hand.rule.HuTest_3n2(countsOf(hand.rule, rest), 0);
}

bool CMahFanEx::IsYiBanGao(const ScoredHand& hand) const {
    return std::ranges::any_of(hand.chows, [&](Tile first) { return countmah(hand.chows, first) >= 2; });
}

bool CMahFanEx::IsLianLiu(const ScoredHand& hand) const {
    return std::ranges::any_of(hand.chows, [&](Tile first) { return hand.chows.contains(first + kSetSize); });
}

bool CMahFanEx::IsLaoShaoFu(const ScoredHand& hand) const {
    return hand.chows.contains(character(1)) && hand.chows.contains(character(7));
}

bool CMahFanEx::IsYiSeSanTongShun(const ScoredHand& hand) const {
    return std::ranges::any_of(hand.chows, [&](Tile first) { return countmah(hand.chows, first) == 3; });
}

bool CMahFanEx::IsYiSeSiTongShun(const ScoredHand& hand) const {
    return hand.chows.size() == 4 && countmah(hand.chows, hand.chows.front()) == 4;
}

// Only chows two ranks apart.
bool CMahFanEx::IsYiSeSanBuGao(const ScoredHand& hand) const {
    return std::ranges::any_of(hand.chows, [&](Tile first) {
        return first >= character(1) && first <= character(3) && hand.chows.contains(first + 2) &&
               hand.chows.contains(first + 4);
    });
}

bool CMahFanEx::IsYiSeSanJieGao(const ScoredHand& hand) const {
    return hasRun(hand.characterPungs, 3);
}

bool CMahFanEx::IsYiSeSiJieGao(const ScoredHand& hand) const {
    return hand.characterPungs.size() == 4 && hasRun(hand.characterPungs, 4);
}

bool CMahFanEx::IsQiDui(const ScoredHand& hand) const {
    return hand.split.size() == kPairsInHand && std::ranges::all_of(hand.split, isPair);
}

bool CMahFanEx::IsLianQiDui(const ScoredHand& hand) const {
    if (!IsQiDui(hand)) {
        return false;
    }
    // The pairs come in the order in which the hand was stored. Sorted, seven pairs rise by one each exactly where
    // they are seven different codes from the lowest to six above it.
    int lowest = UINT8_MAX;
    int highest = 0;
    for (const TCOMB& pair : hand.split) {
        lowest = std::min<int>(lowest, firstHeld(pair));
        highest = std::max<int>(highest, firstHeld(pair));
    }
    if (highest - lowest != kPairsInHand - 1) {
        return false;
    }
    uint32_t held = 0;  // by distance from the lowest, as bits
    for (const TCOMB& pair : hand.split) {
        held |= uint32_t{1} << (firstHeld(pair) - lowest);
    }
    return held == (uint32_t{1} << kPairsInHand) - 1;
}

bool CMahFanEx::IsPengPengHu(const ScoredHand& hand) const {
    return !hasSevenMelds(hand) && !hand.anyMeld(isChowLike);
}

bool CMahFanEx::IsPingHu(const ScoredHand& hand) const {
    return !hasSevenMelds(hand) && !hand.anyMeld([&hand](const TCOMB& meld) {
        return !isChowLike(meld) && !(isPair(meld) && hand.rule.iswan(firstHeld(meld)));
    });
}

bool CMahFanEx::IsQuanDaiYao(const ScoredHand& hand) const {
    // Each code is asked once, however many copies the melds hold.
    std::array<uint64_t, kTileCodeCount / 64> asked{};
    std::array<uint64_t, kTileCodeCount / 64> outside{};
    const auto isOutside = [&, rule = &hand.rule](Tile tile) {
        const uint64_t bit = uint64_t{1} << tile % 64;
        if ((asked[tile / 64] & bit) == 0) {
            asked[tile / 64] |= bit;
            outside[tile / 64] |= rule->isyao(tile) || rule->isjiu(tile) || rule->iszi(tile) ? bit : 0;
        }
        return (outside[tile / 64] & bit) != 0;
    };
    return !hand.anyMeld([&](const TCOMB& meld) { return std::ranges::none_of(meld.held, isOutside); });
}

bool CMahFanEx::IsJiuLianBaoDeng(const ScoredHand& hand) const {
    return covers(hand.storedCounts, 1, {3, 1, 1, 1, 1, 1, 1, 1, 3});
}
