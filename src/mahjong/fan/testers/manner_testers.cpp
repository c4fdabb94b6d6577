// The testers of waits, of concealment, and of how and when a hand was won.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Compares the owner's seat with the banker's. _IsFanTypeTianHu needs a match and _IsFanTypeDiHu2
// and _IsFanTypeDiHu3 need a mismatch, so the first cannot count together with either of the other
// two.
bool isBanker(const SplitView& hand) {
    return hand.owner.getseat() == hand.data.getbanker();
}

// The comparison is >=, so a drawn count that passes the wall count still reads as exhausted.
bool isWallExhausted(const SplitView& hand) {
    return hand.data.get_drawn_cnt() >= hand.data.countwalls();
}

// Two conditions must hold. A hand without an exposed meld still fails when its standing tiles do
// not add up to kFullHandSize.
bool isFullyConcealed(const SplitView& hand) {
    return !hand.anyMeld(isExposed) && hand.standingTiles().size() == kFullHandSize;
}

// Takes the first winning tile and lets it through on issan or isqi before completesEdge searches
// the melds for it.
struct _IsFanTypeBianZhang : Tester<27> {
    int count(const SplitView& hand) const override {
        const Tile win = tileAt(hand.winningTiles(hand.owner.getseat()), 0);
        return (hand.rule.issan(win) || hand.rule.isqi(win)) && completesEdge(hand.melds, win);
    }
};

// The winning tile must be the middle of a split chow and an end of none. Winning on 5 with 4-5-6
// counts. With 4-5-6 and 5-6-7 it does not, because 5 is also the first tile of the second chow
// and the wait can be read another way.
struct _IsFanTypeKanZhang : Tester<Fan::kClosedWait> {
    int count(const SplitView& hand) const override {
        const Tile win = hand.soleWinningTile(hand.owner.getseat());
        // The index is a position in the represented tiles, 0 and 2 being the ends, so those tiles
        // must be in ascending order. Chows of kind kChow are passed over, as they were not
        // completed from the hand.
        const auto liesAt = [&](size_t index) {
            return hand.anyMeld([&](const TCOMB& meld) {
                return meld.kind == MeldKind::kSplitChow && tileAt(meld.represented, index) == win;
            });
        };
        return win != TileCode::kNone && liesAt(1) && !liesAt(0) && !liesAt(2);
    }
};

// The single winning tile has to be the tile of the pair. The test against kNone comes first, so a
// hand without one sole winning tile gives 0 before any meld is compared.
struct _IsFanTypeDanDiaoJiang : Tester<Fan::kSingleWait> {
    int count(const SplitView& hand) const override {
        const Tile win = hand.soleWinningTile(hand.seat);
        return win != TileCode::kNone &&
               hand.anyMeld([&](const TCOMB& meld) { return isPair(meld) && leadOf(meld) == win; });
    }
};

// Reads the number of tiles in the owner's hand from the table and not from the split, so the way
// the melds were divided has no influence.
struct _IsFanTypeDaDiaoChe : Tester<33> {
    int count(const SplitView& hand) const override { return hand.data.counthands(hand.owner.getseat()) == 1; }
};

// Gathers the tiles on view and checks that the winning tile is the one copy not among them. With
// four copies to a tile, three must be on view: two discards and one in a declared chow will do.
struct _IsFanTypeHuJueZhang : Tester<Fan::kLastCopy> {
    int count(const SplitView& hand) const override {
        TileList shown;
        // The list starts with the played tiles, and the melds of each seat are then appended to
        // it, the winner's own included.
        hand.data.get_all_playeds(shown);
        for (Seat seat = 0; seat < hand.data.get_max_player(); ++seat) {
            MeldList declared;
            hand.data.getcombs(seat, declared);
            for (const TCOMB& meld : declared) {
                // Declared melds of other kinds add nothing to the list.
                if (meld.kind == MeldKind::kChow || meld.kind == MeldKind::kPung) {
                    shown.append(meld.held);
                }
            }
        }
        const Tile win = hand.soleWinningTile(hand.owner.getseat());
        // The match is exact. One or two copies on view give 0, and so does a count that already
        // reaches kCopiesPerTile.
        return win != TileCode::kNone && countmah(shown, win) == kCopiesPerTile - 1;
    }
};

struct _IsFanTypeZiMo : Tester<Fan::kSelfDrawn> {
    int count(const SplitView& hand) const override { return hand.drew(); }
};

// The draw is tested first, so a win on another player's tile fails here whatever state the table
// reports.
struct _IsFanTypeGangShangKaiHua : Tester<Fan::kKongReplacement> {
    int count(const SplitView& hand) const override { return hand.drew() && isKongState(hand.data.getstate(1)); }
};

struct _IsFanTypeQiangGangHu : Tester<Fan::kRobbedKong> {
    int count(const SplitView& hand) const override { return hand.data.get_hu_type(hand.seat) == WinType::kRobbedKong; }
};

// The count of played tiles covers all seats, so a single discard by anyone before the win rules
// this out.
struct _IsFanTypeTianHu : Tester<Fan::kHeavenlyWin> {
    int count(const SplitView& hand) const override {
        return hand.drew() && isBanker(hand) && hand.data.count_all_playeds() == 0;
    }
};

// The played count must still be 0 although the win is on a discard. This works as long as the
// banker's discard is not yet counted when the tester runs; once it were, the total would be 1 and
// the test would fail.
struct _IsFanTypeDiHu : Tester<42> {
    int count(const SplitView& hand) const override {
        return hand.discarded() && hand.data.get_just_seat() == hand.data.getbanker() &&
               hand.data.count_all_playeds() == 0;
    }
};

// Here the winner's own draws are counted, not the discards on the table, so tiles played by
// others before this first draw do not matter.
struct _IsFanTypeDiHu2 : Tester<Fan::kEarthlyWin> {
    int count(const SplitView& hand) const override {
        return hand.drew() && !isBanker(hand) && hand.data.counttooks(hand.owner.getseat()) == 1;
    }
};

// No test of drew or discarded is made: a draw count of 0 takes its place. A player who has drawn
// once fails here and can only meet _IsFanTypeDiHu2, so the two exclude each other.
struct _IsFanTypeDiHu3 : Tester<Fan::kHumanWin> {
    int count(const SplitView& hand) const override {
        return !isBanker(hand) && hand.data.counttooks(hand.owner.getseat()) == 0;
    }
};

// Shares the wall test with _IsFanTypeHaiDiLaoYue; how the last tile reached the winner decides
// between them.
struct _IsFanTypeMiaoShouHuiChun : Tester<Fan::kLastTileDraw> {
    int count(const SplitView& hand) const override { return hand.drew() && isWallExhausted(hand); }
};

struct _IsFanTypeHaiDiLaoYue : Tester<Fan::kLastTileClaim> {
    int count(const SplitView& hand) const override { return hand.discarded() && isWallExhausted(hand); }
};

// The pair is the one meld that may be unexposed, and it passes only on a discard. That is how the
// condition on the winning tile enters, without a separate test.
struct _IsFanTypeQuanQiuRen : Tester<Fan::kMeldedHand> {
    int count(const SplitView& hand) const override {
        return hand.isType(SplitType::kSetsAndPair) &&
               hand.allMelds([&](const TCOMB& meld) { return isExposed(meld) || (isPair(meld) && hand.discarded()); });
    }
};

// Self-drawn, with no meld taken from another player: a kChow, kPung or kExposedKong in the split
// is enough to fail.
struct _IsFanTypeBuQiuRen : Tester<Fan::kFullyConcealed> {
    int count(const SplitView& hand) const override {
        // A lone meld has to be a whole shape. Without this branch a split consisting of one pair
        // or one set would pass the longer list below.
        if (hand.melds.size() == 1) {
            return hand.drew() && hand.onlyKinds({MeldKind::kWholeShape});
        }
        // kWholeShape stays in the list because a whole shape can also stand beside other melds.
        return hand.drew() && hand.onlyKinds({MeldKind::kConcealedKong, MeldKind::kSplitChow, MeldKind::kSplitPung,
                                              MeldKind::kPair, MeldKind::kWholeShape});
    }
};

// A concealed kong is not among the kinds counted, so it does not spoil the result, and neither
// does winning on a discard.
struct _IsFanTypeMenQing : Tester<29> {
    int count(const SplitView& hand) const override {
        return hand.countKinds({MeldKind::kChow, MeldKind::kPung, MeldKind::kExposedKong}) == 0;
    }
};

// Looser than _IsFanTypeMenQing, since an exposed kong is tolerated. A hand that satisfies the
// other tester satisfies this one too.
struct _IsFanTypeMenQing2 : Tester<30> {
    int count(const SplitView& hand) const override { return hand.countKinds({MeldKind::kChow, MeldKind::kPung}) == 0; }
};

// The discard counterpart of ConcealedForm, which puts the same concealment test beside a
// self-draw.
struct _IsFanTypeMenQianQing : Tester<Fan::kConcealedOnDiscard> {
    int count(const SplitView& hand) const override { return isFullyConcealed(hand) && hand.discarded(); }
};

// Another fan, made in a concealed hand and self-drawn.
template <int32_t Id, int32_t Base>
struct ConcealedForm : Tester<Id> {
    // The other fan is asked last, so it is looked up only for a concealed, self-drawn hand. The
    // && turns its answer into 0 or 1, so a base fan that counts twice still counts once here.
    int count(const SplitView& hand) const override { return isFullyConcealed(hand) && hand.drew() && hand.ask(Base); }
};

// This type and those below only bind an id to the fan that is asked for: id 151 asks for
// Fan::kPureOutsideChows. The ids do not run on evenly, so check the number itself when adding
// one.
struct _IsFanTypeAnQingYao : ConcealedForm<151, Fan::kPureOutsideChows> {};

struct _IsFanTypeAnHunYao : ConcealedForm<153, Fan::kMixedOutsideChows> {};

struct _IsFanTypeAnSanDaYuan : ConcealedForm<155, Fan::kThreeDragonSets> {};

struct _IsFanTypeAnFengHu : ConcealedForm<157, Fan::kHonourHand> {};

struct _IsFanTypeAnFuFuJian : ConcealedForm<163, Fan::kThreesAndSevens> {};

struct _IsFanTypeAnFuFuTong : ConcealedForm<165, Fan::kSixOfARank> {};

struct _IsFanTypeAnFuFuQuan : ConcealedForm<167, Fan::kSixOfARankInAllSuits> {};

struct _IsFanTypeAnQingYiSe : ConcealedForm<173, Fan::kFullFlush> {};

}  // namespace

// The testers sit in an unnamed namespace and leave this file through this list. A new tester has
// no effect elsewhere until it is named here.
std::span<const TesterRow> mannerTesters() {
    return testerRows<_IsFanTypeBianZhang, _IsFanTypeKanZhang, _IsFanTypeMenQing, _IsFanTypeMenQing2,
                      _IsFanTypeDaDiaoChe, _IsFanTypeHuJueZhang, _IsFanTypeGangShangKaiHua, _IsFanTypeTianHu,
                      _IsFanTypeDiHu, _IsFanTypeDiHu2, _IsFanTypeDiHu3, _IsFanTypeMiaoShouHuiChun,
                      _IsFanTypeHaiDiLaoYue, _IsFanTypeQiangGangHu, _IsFanTypeQuanQiuRen, _IsFanTypeBuQiuRen,
                      _IsFanTypeMenQianQing, _IsFanTypeDanDiaoJiang, _IsFanTypeZiMo, _IsFanTypeAnQingYao,
                      _IsFanTypeAnHunYao, _IsFanTypeAnSanDaYuan, _IsFanTypeAnFengHu, _IsFanTypeAnFuFuJian,
                      _IsFanTypeAnFuFuTong, _IsFanTypeAnFuFuQuan, _IsFanTypeAnQingYiSe>();
}
