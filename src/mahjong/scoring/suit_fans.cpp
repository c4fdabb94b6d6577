// The built-in tests of honours and suits.
#include "mahjong/scoring/scored_hand.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

// How many tiles of the suit count from `least` to `most`.
int kindsCounting(const TileCounts& counts, uint8_t suit, int least, int most = UINT8_MAX) {
    // Each code adds 0 or 1 however many copies it has. With winds counted 3, 4, 2 and 0, at least
    // 3 gives 2 kinds and exactly 2 gives 1.
    int kinds = 0;
    for (int tile = kSuitFirstCode[suit]; tile <= kSuitLastCode[suit]; ++tile) {
        kinds += counts[tile] >= least && counts[tile] <= most;
    }
    return kinds;
}

int setsOf(const ScoredHand& hand, uint8_t suit) {
    // No upper bound is passed, so a kong's four copies make a set as a pung's three do.
    return kindsCounting(hand.counts, suit, kSetSize);
}

int pairsOf(const ScoredHand& hand, uint8_t suit) {
    return kindsCounting(hand.counts, suit, kPairSize, kPairSize);
}

}  // namespace

bool CMahFanEx::IsDaSiXi(const ScoredHand& hand) const {
    return setsOf(hand, Suit::kWinds) == 4;
}

bool CMahFanEx::IsXiaoSiXi(const ScoredHand& hand) const {
    return setsOf(hand, Suit::kWinds) == 3 && pairsOf(hand, Suit::kWinds) == 1;
}

bool CMahFanEx::IsSanFengKe(const ScoredHand& hand) const {
    // The pair is not looked at, so a hand that IsXiaoSiXi passes also passes here; a fourth set
    // fails it.
    return setsOf(hand, Suit::kWinds) == 3;
}

bool CMahFanEx::IsDaSanYuan(const ScoredHand& hand) const {
    return setsOf(hand, Suit::kDragons) == 3;
}

bool CMahFanEx::IsXiaoSanYuan(const ScoredHand& hand) const {
    return setsOf(hand, Suit::kDragons) == 2 && pairsOf(hand, Suit::kDragons) == 1;
}

bool CMahFanEx::IsShuangJianKe(const ScoredHand& hand) const {
    return setsOf(hand, Suit::kDragons) == 2;
}

bool CMahFanEx::IsZiYiSe(const ScoredHand& hand) const {
    // Compared with the tiles gathered rather than with a fixed hand size, because kongs lengthen
    // the hand.
    return hand.honours == hand.tiles.size();
}

bool CMahFanEx::IsQingYiSe(const ScoredHand& hand) const {
    return hand.characters == hand.tiles.size();
}

bool CMahFanEx::IsHunYiSe(const ScoredHand& hand) const {
    return hand.honours > 0 && hand.characters > 0;
}

bool CMahFanEx::IsHunYaoJiu(const ScoredHand& hand) const {
    // The constructor counts terminals in number suits only, so no tile is in both sums.
    return hand.honours + hand.terminals == hand.tiles.size();
}

bool CMahFanEx::IsDuanYao(const ScoredHand& hand) const {
    return hand.honours == 0 && hand.counts[character(1)] == 0 && hand.counts[character(9)] == 0;
}

bool CMahFanEx::IsXiaoYuWu(const ScoredHand& hand) const {
    // The suit comes first: the comparison is on bare codes, which tell a rank only among
    // characters.
    return IsQingYiSe(hand) && std::ranges::all_of(hand.tiles, [](Tile tile) { return tile < character(5); });
}

bool CMahFanEx::IsDaYuWu(const ScoredHand& hand) const {
    return IsQingYiSe(hand) && std::ranges::all_of(hand.tiles, [](Tile tile) { return tile > character(5); });
}

bool CMahFanEx::IsBaiWanShi(const ScoredHand& hand) const {
    return IsQingYiSe(hand) && ranksMakeMillionStones(hand.tiles);
}

// A kong of the wind scores neither this nor the seat wind.
bool CMahFanEx::IsQuanFengKe(const ScoredHand& hand) const {
    const Tile wind = hand.data.get_quan_feng();
    // The bound is checked before the code is used as an index, so a value beyond the table scores
    // nothing.
    return wind < hand.counts.size() && hand.counts[wind] == kSetSize;
}

bool CMahFanEx::IsMenFengKe(const ScoredHand& hand) const {
    // The banker's seat wind is east, and any other seat's is south.
    return hand.counts[hand.seat == hand.data.getbanker() ? TileCode::kEast : TileCode::kSouth] == kSetSize;
}

bool CMahFanEx::IsJianKe(const ScoredHand& hand) const {
    const auto holdsDragon = [&hand](const TCOMB& meld) {
        return std::ranges::any_of(meld.held, [&hand](Tile tile) { return hand.rule.isjian(tile); });
    };
    // A declared meld passes on one dragon, so a kong counts here, while in the split exactly
    // three copies are asked for.
    return std::ranges::any_of(hand.declared, holdsDragon) ||
           kindsCounting(hand.splitCounts, Suit::kDragons, kSetSize, kSetSize) > 0;
}

bool CMahFanEx::IsSiGuiYi(const ScoredHand& hand) const {
    // The pool is part of the whole hand, so without four copies there it cannot have them either.
    if (hand.mostCopies < kCopiesPerTile) {
        return false;
    }
    // Without a declared chow or pung, the pool is the split.
    const auto isPooled = [](const TCOMB& meld) {
        return meld.kind == MeldKind::kChow || meld.kind == MeldKind::kPung;
    };
    if (std::ranges::none_of(hand.declared, isPooled)) {
        return std::ranges::find(hand.splitCounts, kCopiesPerTile) != hand.splitCounts.end();
    }
    // Declared kongs stay out of the pool. A declared pung and its fourth copy in a split chow
    // make 3 + 1 = 4 and pass; a declared kong alone does not.
    TileList pool(hand.tiles.begin(), hand.tiles.begin() + hand.splitTileCount);
    for (const TCOMB& meld : hand.declared) {
        if (isPooled(meld)) {
            pool.append(meld.held);
        }
    }
    const TileCounts counts = countsOf(hand.rule, pool);
    return std::ranges::find(counts, kCopiesPerTile) != counts.end();
}
