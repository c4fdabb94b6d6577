// The testers that belong to this game alone.
#include "mahjong/fan/testers/split_view.h"

namespace {

bool isConcealedOffDiscard(const SplitView& hand) {
    // Any last state but kDiscarded passes, so a win on a kong tile is not ruled out here.
    return !hand.discarded() && !hand.anyMeld(isExposed);
}

bool hasPairOf(const SplitView& hand, const TileList& heads) {
    // The shape is tested along with the tile: for 2, 5 and 8 a pair of 5s matches, but a pung of
    // 5s does not.
    return hand.anyMeld([&](const TCOMB& meld) { return isPair(meld) && heads.contains(leadOf(meld)); });
}

struct _IsSDFanTypeBaoTou : Tester<1001> {
    // The generic tester's count is returned unchanged, under the same seat and scoring flag.
    int count(const SplitView& hand) const override { return hand.ask(Fan::kJokerHead); }
};

struct _IsSDFanTypeMenQianQing : Tester<Fan::kConcealedHand> {
    int count(const SplitView& hand) const override { return isConcealedOffDiscard(hand); }
};

// Only the counter's built-in test awards this fan.
struct _IsSDFanTianTing : Tester<Fan::kHeavenlyReady> {
    int count(const SplitView& /*hand*/) const override { return 0; }
};

struct _IsSDFanBaiWanShi : Tester<Fan::kMillionStones> {
    int count(const SplitView& hand) const override {
        // The flush is asked first, so the ranks are examined only for a hand in one suit.
        return hand.ask(Fan::kFullFlush) && ranksMakeMillionStones(hand.tiles);
    }
};

struct _IsSDFanLiZhi : Tester<Fan::kConcealedReady> {
    int count(const SplitView& hand) const override {
        // The store's waiting flag alone satisfies _IsSDFanBaoTing, so a hand that passes here
        // passes there too; neither tester excludes the other.
        return isConcealedOffDiscard(hand) && hand.data.iswaiting(hand.seat);
    }
};

struct _IsSDFanBaoTing : Tester<Fan::kDeclaredReady> {
    int count(const SplitView& hand) const override { return hand.data.iswaiting(hand.seat); }
};

struct _IsSDFanYaoJiuTou : Tester<Fan::kTerminalPair> {
    int count(const SplitView& hand) const override { return hasPairOf(hand, {character(1), character(9)}); }
};

struct _IsSDFanErWuBaJiang : Tester<Fan::kTwoFiveEightPair> {
    int count(const SplitView& hand) const override {
        return hasPairOf(hand, {character(2), character(5), character(8)});
    }
};

struct _IsSDFanBianZhang : Tester<Fan::kEdgeWait> {
    int count(const SplitView& hand) const override {
        // This is kNone when there are several winning tiles or none.
        const Tile win = hand.soleWinningTile(hand.owner.getseat());
        // A 3 may also complete 3-4-5, which is no edge wait, so the melds are consulted after the
        // rank.
        return (hand.rule.issan(win) || hand.rule.isqi(win)) && completesEdge(hand.melds, win);
    }
};

}  // namespace

std::span<const TesterRow> variantTesters() {
    // These rows form a table apart from genericTesters(), so SplitView::ask does not find them.
    return testerRows<_IsSDFanTypeBaoTou, _IsSDFanTypeMenQianQing, _IsSDFanTianTing, _IsSDFanBaiWanShi, _IsSDFanLiZhi,
                      _IsSDFanBaoTing, _IsSDFanYaoJiuTou, _IsSDFanErWuBaJiang, _IsSDFanBianZhang>();
}
