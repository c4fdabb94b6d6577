// The testers of runs of chows and pungs that leave the melds as they are.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Whether melds of the next two ranks lie in the other two suits.
bool stepsThroughSuits(Tile tile, const std::function<int(int)>& meldsAt) {
    // Each pair leads from the lowest tile to the other two. The high hex digit moves the suit and
    // the low one the rank: 0x12 is one suit up and two ranks up, while -0x0F is -0x10 + 1, one
    // suit down and one rank up. The first two pairs start from the first suit, the next two from
    // the middle one and the last two from the last, in both orders of the ranks.
    constexpr std::pair<int, int> kOffsets[] = {{0x11, 0x22},  {0x12, 0x21},   {-0x0F, 0x12},
                                                {-0x0E, 0x11}, {-0x0F, -0x1E}, {-0x0E, -0x1F}};
    // The sums can miss every real tile, for instance past rank 9 or beyond the suits, so meldsAt
    // has to return 0 for such codes.
    return meldsAt(tile) > 0 && std::ranges::any_of(kOffsets, [&](const auto& offsets) {
               return meldsAt(tile + offsets.first) > 0 && meldsAt(tile + offsets.second) > 0;
           });
}

// Found from the pair of 5: 5 - 4 = 1 and 5 + 2 = 7, so there are two chows 1-2-3 and two 7-8-9 in
// the same suit.
struct _IsFanTypeYiSeShuangLongHui : Tester<Fan::kTerminalChows> {
    int count(const SplitView& hand) const override {
        return hand.melds.size() == kMeldsInHand && anyTile(hand.tiles, [&](Tile tile) {
                   return isFive(tile) && hand.pairs(tile) == 1 && hand.chows(tile - 4) == 2 &&
                          hand.chows(tile + 2) == 2;
               });
    }
};

// Asks the owner how often the meld's represented tiles occur as a combination; all four must be
// alike.
struct _IsFanTypeYiSeSiTongShun : Tester<Fan::kQuadrupleChow> {
    int count(const SplitView& hand) const override {
        return hand.anyMeld(
            [&](const TCOMB& meld) { return isChowLike(meld) && hand.owner.get_comb_cnt(meld.represented) == 4; });
    }
};

// Four chows one rank apart, such as starts at 2, 3, 4 and 5, or two ranks apart, where only 1, 3,
// 5 and 7 fit into nine ranks.
struct _IsFanTypeYiSeSiBuGao : Tester<Fan::kFourShiftedChows> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tilesOf(isChowLike),
                       [&](Tile tile) { return hand.hasChowRun(tile, 1, 4) || hand.hasChowRun(tile, 2, 4); });
    }
};

// Three chows suffice, for example starts at 2, 4 and 6. The tiles tried come from any meld led by
// a tile that isxu accepts, not just from chows; hasChowRun then decides.
struct _IsFanTypeYiSeSanBuGao : Tester<Fan::kThreeShiftedChows> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tilesOf([&](const TCOMB& meld) { return hand.rule.isxu(leadOf(meld)); }),
                       [&](Tile tile) { return hand.hasChowRun(tile, 1, 3) || hand.hasChowRun(tile, 2, 3); });
    }
};

// Four chows are required first, then the rest of the hand is checked for what spoils it: a pung,
// a split kong or a pair of honours.
struct _IsFanTypePingHu : Tester<Fan::kAllChows> {
    int count(const SplitView& hand) const override {
        return hand.countMelds(isChowLike) == 4 && !hand.anyMeld([&](const TCOMB& meld) {
            return isPungLike(meld) || meld.kind == MeldKind::kSplitKong ||
                   (isPair(meld) && hand.isHonour(leadOf(meld)));
        });
    }
};

struct _IsFanTypeHuaLong : Tester<85> {
    int count(const SplitView& hand) const override {
        // The suits must start in ascending order. next_permutation stops after the last
        // arrangement, so another order would leave some of the six untried.
        std::array suits = {Suit::kCharacters, Suit::kBamboos, Suit::kDots};
        do {
            if (hand.chows(makeTile(suits[0], 1)) > 0 && hand.chows(makeTile(suits[1], 4)) > 0 &&
                hand.chows(makeTile(suits[2], 7)) > 0) {
                // The search ends at the first arrangement that fits. The shape test does not
                // depend on the suits, so trying further ones could not change the answer.
                return hand.isType(SplitType::kSetsAndPair);
            }
        } while (std::ranges::next_permutation(suits).found);
        return 0;
    }
};

// Pungs of three neighbouring ranks in three suits, such as 4, 5 and 6. Tiles are taken from pungs
// alone, and the lookup counts pungs as well, so a kong does not take part.
struct _IsFanTypeSanSeSanJieGao : Tester<88> {
    int count(const SplitView& hand) const override {
        const TileList candidates = hand.tilesOf(
            [&](const TCOMB& meld) { return meld.kind == MeldKind::kPung || meld.kind == MeldKind::kSplitPung; });
        return anyTile(candidates,
                       [&](Tile tile) { return stepsThroughSuits(tile, [&](int at) { return hand.pungs(at); }); });
    }
};

// The same search with chows, so the tiles compared are the first ones: 2-3-4, 3-4-5 and 4-5-6 in
// three suits match from 2. A tile that begins no chow is dropped at the first lookup.
struct _IsFanTypeSanSeSanBuGao : Tester<91> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tiles,
                       [&](Tile tile) { return stepsThroughSuits(tile, [&](int at) { return hand.chows(at); }); });
    }
};

}  // namespace

// Exposes the testers of this file as rows; their helpers stay private to it.
std::span<const TesterRow> runTesters() {
    return testerRows<_IsFanTypeYiSeShuangLongHui, _IsFanTypeYiSeSiTongShun, _IsFanTypeYiSeSiBuGao,
                      _IsFanTypeYiSeSanBuGao, _IsFanTypeHuaLong, _IsFanTypeSanSeSanJieGao, _IsFanTypeSanSeSanBuGao,
                      _IsFanTypePingHu>();
}
