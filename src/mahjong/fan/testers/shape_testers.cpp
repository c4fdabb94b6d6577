// The testers of whole-hand shapes and of the seven-pairs family.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Leaves the decision to the type the split already has. The types below add only an id and the
// shape to compare with.
template <int32_t Id, int16_t Type>
struct OfType : Tester<Id> {
    int count(const SplitView& hand) const override { return hand.isType(Type); }
};

struct _IsFanTypePingHu2 : OfType<20, SplitType::kSetsAndPair> {};

struct _IsFanTypeQiDui : OfType<Fan::kSevenPairs, SplitType::kSevenPairs> {};

struct _IsFanTypeBaDuiBan : OfType<15, SplitType::kPairsAndSingle> {};

struct _IsFanTypeBuDa : OfType<16, SplitType::kUnconnected> {};

struct _IsFanTypeBuKao : OfType<Fan::kKnitted, SplitType::kKnittedWithHonours> {};

struct _IsFanTypeShiSanYao : OfType<7, SplitType::kThirteenTerminals> {};

// The hand is not read, so this tester cannot tell whether the hand is won or whether other fans
// apply.
template <int32_t Id>
struct AnyWin : Tester<Id> {
    int count(const SplitView& /*hand*/) const override { return 1; }
};

struct _IsFanTypeWuFanHu : AnyWin<89> {};

struct _IsFanTypeXiaoHu : AnyWin<118> {};

// Recognises the knitted straight in either of two shapes.
struct _IsFanTypeZuHeLong : Tester<18> {
    int count(const SplitView& hand) const override {
        if (hand.isType(SplitType::kKnittedWithHonours) && !hand.melds.empty()) {
            // Of fourteen tiles, exactly five honours leave nine others, enough for the whole
            // straight. The test for empty melds above is needed before front() may be called.
            return std::ranges::count_if(hand.melds.front().represented,
                                         [&](Tile tile) { return hand.isHonour(tile); }) == 5;
        }
        // Reached by the other shapes, where the split itself has to be marked as a knitted
        // straight.
        return hand.isType(SplitType::kKnittedStraight);
    }
};

// Narrows the knitted hand to one that holds every tile in kHonourCodes among its standing tiles.
struct _IsFanTypeQiXingBuKao : Tester<68> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kKnitted, true) &&
               is_sub_mahs(hand.standingTiles(), TileList(kHonourCodes.begin(), kHonourCodes.end()));
    }
};

struct _IsFanTypeQuanBuKao : Tester<81> {
    int count(const SplitView& hand) const override { return hand.ask(Fan::kKnitted, true) != 0; }
};

// Seven pairs of neighbouring ranks, for example 2 to 8. As seven ranks must fit into nine, a run
// can begin at 1, 2 or 3.
struct _IsFanTypeLianQiDui : Tester<Fan::kSevenShiftedPairs> {
    int count(const SplitView& hand) const override {
        const auto beginsRun = [&](Tile tile) {
            for (int i = 0; i < kPairsInHand; ++i) {
                // Exactly one pair at each rank: two equal pairs would leave a gap elsewhere in
                // seven pairs.
                if (hand.pairs(tile + i) != 1) {
                    return false;
                }
            }
            // Keeps out a run of tiles without a number, whose codes may also follow each other.
            return numberOf(tile) != 0;
        };
        return hand.isType(SplitType::kSevenPairs) && anyTile(hand.tiles, beginsRun);
    }
};

// Seven pairs with groups of four alike, which a pair of jokers may complete.
template <int32_t Id, int Least>
struct FoursAmongPairs : Tester<Id> {
    // A group with two equal pairs is a four by itself. Each joker pair can lift one further group
    // from one pair to a four. With one group of two pairs and one joker pair, the total is 2 as
    // long as another group is there to use it.
    int count(const SplitView& hand) const override {
        TileLists groups;
        hand.owner.get_comb_groups(groups);
        int jokerPairs = hand.owner.get_jokdbl_cnt();
        int fours = 0;
        for (const TileList& group : groups) {
            // Groups that are fours already do not use up a joker pair. For that reason the order
            // of the groups has no effect on the total.
            if (hand.owner.get_comb_cnt(group) >= 2) {
                ++fours;
            } else if (jokerPairs > 0) {
                --jokerPairs;
                ++fours;
            }
        }
        return hand.isType(SplitType::kSevenPairs) && fours >= Least;
    }
};

// The number is a minimum, so a hand with three fours satisfies this type and the two after it.
struct _IsFanTypeHaoHuaQiDui : FoursAmongPairs<Fan::kLuxurySevenPairs, 1> {};

struct _IsFanTypeChaoHaoHuaQiDui : FoursAmongPairs<35, 2> {};

struct _IsFanTypeChaoChaoHaoHuaQiDui : FoursAmongPairs<36, 3> {};

// Two different tiles held as a pair mean that a joker filled in. The size is tested first, so
// that both positions exist when they are read.
bool isPairedByJoker(const TCOMB& meld) {
    return meld.held.size() == kPairSize && meld.held[0] != meld.held[1];
}

// Together with _IsFanTypeRuanBaDui this divides the same shape in two: one mixed pair is enough
// to move a hand to the other tester.
struct _IsFanTypeYingBaDui : Tester<45> {
    int count(const SplitView& hand) const override {
        return hand.isType(SplitType::kPairsAndSingle) && !hand.anyMeld(isPairedByJoker);
    }
};

struct _IsFanTypeRuanBaDui : Tester<46> {
    int count(const SplitView& hand) const override {
        return hand.isType(SplitType::kPairsAndSingle) && hand.anyMeld(isPairedByJoker);
    }
};

struct _IsFanTypeQingLongBei : Tester<120> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kFullFlush) && hand.ask(Fan::kLuxurySevenPairs);
    }
};

// Divided from _IsFanTypeAnQiDui by how the winning tile came, so at most one of the two applies
// as long as a win is not both drawn and discarded.
struct _IsFanTypeMingQiDui : Tester<174> {
    int count(const SplitView& hand) const override { return hand.ask(Fan::kSevenPairs) && hand.discarded(); }
};

struct _IsFanTypeAnQiDui : Tester<Fan::kSelfDrawnSevenPairs> {
    int count(const SplitView& hand) const override { return hand.ask(Fan::kSevenPairs) && hand.drew(); }
};

// The tile just taken must already be among the standing tiles: three held and the drawn one make
// four. It has a meaning only after a self-draw, which is why both callers ask for the self-drawn
// fan first.
bool drewFourthCopy(const SplitView& hand) {
    return CMahBaseFunc::countmah(hand.standingTiles(), hand.data.get_just_took()) >= kCopiesPerTile;
}

// Adds the luxury seven pairs to the conditions of _IsFanTypeQiDuiAnAnJue, so a hand that passes
// here passes there too.
struct _IsFanTypeQiDuiAnJue : Tester<176> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kSelfDrawnSevenPairs) && hand.ask(Fan::kLuxurySevenPairs) && drewFourthCopy(hand);
    }
};

struct _IsFanTypeQiDuiAnAnJue : Tester<177> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kSelfDrawnSevenPairs) && drewFourthCopy(hand);
    }
};

}  // namespace

// Lists the instantiated types rather than the templates, since a row needs an id and a template
// has none until it is given one.
std::span<const TesterRow> shapeTesters() {
    return testerRows<_IsFanTypeLianQiDui, _IsFanTypeShiSanYao, _IsFanTypeQiDui, _IsFanTypeBaDuiBan, _IsFanTypeBuDa,
                      _IsFanTypeBuKao, _IsFanTypeZuHeLong, _IsFanTypePingHu2, _IsFanTypeHaoHuaQiDui,
                      _IsFanTypeChaoHaoHuaQiDui, _IsFanTypeChaoChaoHaoHuaQiDui, _IsFanTypeYingBaDui,
                      _IsFanTypeRuanBaDui, _IsFanTypeQiXingBuKao, _IsFanTypeQuanBuKao, _IsFanTypeWuFanHu,
                      _IsFanTypeXiaoHu, _IsFanTypeQingLongBei, _IsFanTypeMingQiDui, _IsFanTypeAnQiDui,
                      _IsFanTypeQiDuiAnJue, _IsFanTypeQiDuiAnAnJue>();
}
