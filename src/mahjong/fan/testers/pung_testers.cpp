// The testers of pungs and kongs.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Two counts that other games score: the kongs, and the kongs again with a concealed one counting twice.
constexpr int32_t kKongsFan = 24;
constexpr int32_t kKongWeightFan = 25;

// Counts three kinds in the split. A kSplitKong meld is not among them and adds nothing.
int kongMelds(const SplitView& hand) {
    return hand.countKinds({MeldKind::kExposedKong, MeldKind::kConcealedKong, MeldKind::kAddedKong});
}

// A concealed kong serves as a concealed pung here. A meld still marked kJokerSet is not counted;
// jokerSetsAsPungs is what gives such a meld the kind kSplitPung.
int concealedSets(const SplitView& hand) {
    return hand.countKinds({MeldKind::kConcealedKong, MeldKind::kSplitPung});
}

// Sets on tile, tile + 1 and tile + 2, so pungs of 3, 4 and 5 begin at 3. Adding to a tile code
// raises the rank, which makes sense within a number suit; the isxu test keeps neighbouring codes
// of other tiles from passing as a run.
bool beginsThreeSets(const SplitView& hand, Tile tile) {
    return hand.rule.isxu(tile) && hand.hasSet(tile) && hand.hasSet(tile + 1) && hand.hasSet(tile + 2);
}

// Gives 0 to 3: with pungs of 5 in characters and in dots, rank 5 gives 2. The loop steps through
// suit numbers, so the three number suits must stay next to each other from kCharacters to kDots.
int suitsWithSet(const SplitView& hand, int rank) {
    int suits = 0;
    for (int suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
        suits += hand.hasSet(makeTile(suit, rank));
    }
    return suits;
}

// The list is taken by value, so the caller's melds stay as they were. The change reaches the hand
// only when a caller passes the result to setunfixes.
MeldList jokerSetsAsPungs(MeldList melds) {
    for (TCOMB& meld : melds) {
        if (meld.kind == MeldKind::kJokerSet) {
            meld.kind = MeldKind::kSplitPung;
        }
    }
    return melds;
}

// Uses the split, whereas the testers of two kongs below ask the table for the seat's counters.
struct _IsFanTypeSiGang : Tester<Fan::kFourKongs> {
    int count(const SplitView& hand) const override { return kongMelds(hand) >= 4; }
};

// Four kongs satisfy this as well as _IsFanTypeSiGang; nothing here makes the smaller fan give
// way.
struct _IsFanTypeSanGang : Tester<Fan::kThreeKongs> {
    int count(const SplitView& hand) const override { return kongMelds(hand) >= 3; }
};

// Answers yes or no. With two concealed kongs this gives 1 while _IsFanTypeAnGang gives 2 for the
// same hand.
struct _IsFanTypeShuangAnGang : Tester<Fan::kTwoConcealedKongs> {
    int count(const SplitView& hand) const override { return hand.data.countckong(hand.seat) >= 2; }
};

struct _IsFanTypeShuangMingGang : Tester<Fan::kTwoExposedKongs> {
    int count(const SplitView& hand) const override { return hand.data.countmkong(hand.seat) >= 2; }
};

// The result is the number of kongs, so the fan can count more than once.
struct _IsFanTypeAnGang : Tester<Fan::kConcealedKong> {
    int count(const SplitView& hand) const override { return hand.data.countckong(hand.seat); }
};

struct _IsFanTypeMingGang : Tester<Fan::kExposedKong> {
    int count(const SplitView& hand) const override { return hand.countKinds({MeldKind::kExposedKong}); }
};

struct _IsFanTypeGang : Tester<kKongsFan> {
    int count(const SplitView& hand) const override { return hand.data.countkong(hand.owner.getseat()); }
};

// One exposed and two concealed kongs, with the other two counters at 0, give 1 + 2 * 2 = 5.
struct _IsFanTypeGangPai : Tester<kKongWeightFan> {
    int count(const SplitView& hand) const override {
        const Seat seat = hand.owner.getseat();
        return hand.data.countmkong(seat) + 2 * hand.data.countckong(seat) + hand.data.counttkong(seat) +
               hand.data.countlkong(seat);
    }
};

// A tile that was not drawn must have completed the pair.
struct _IsFanTypeSiAnKe : Tester<Fan::kFourConcealedPungs> {
    int count(const SplitView& hand) const override {
        // Empty after a self-draw, which lets any pair through below. Otherwise it holds the tiles
        // the hand was won on.
        const TileList claimed = hand.drew() ? TileList{} : hand.winningTiles(hand.owner.getseat());
        const auto isConcealed = [&](const TCOMB& meld) {
            if (isPair(meld)) {
                // On a discard the pair must hold the winning tiles. If they went into a pung
                // instead, that pung was finished with another player's tile, and the pair fails
                // to account for them.
                return claimed.empty() || is_sub_mahs(meld.held, claimed);
            }
            // Declared pungs and exposed kongs end here as not concealed.
            return meld.kind == MeldKind::kConcealedKong || meld.kind == MeldKind::kSplitPung;
        };
        // Joker sets are converted in a copy before the check, since isConcealed does not know the
        // kind kJokerSet and would reject them.
        const MeldList unfixed = jokerSetsAsPungs(hand.owner.getunfixes());
        // The melds are checked in two lists, the fixed ones as they stand and the unfixed ones
        // after conversion. The size test comes first, so a hand not made of kMeldsInHand melds is
        // refused at once.
        if (hand.melds.size() != kMeldsInHand || !std::ranges::all_of(hand.owner.getfixes(), isConcealed) ||
            !std::ranges::all_of(unfixed, isConcealed)) {
            return 0;
        }
        // The converted melds are stored only on success, and only when hand.full is false. A
        // failed test leaves the owner's melds untouched.
        if (!hand.full) {
            hand.owner.setunfixes(unfixed);
        }
        return 1;
    }
};

// A hand with four concealed sets passes too, as the limit is a minimum.
struct _IsFanTypeSanAnKe : Tester<Fan::kThreeConcealedPungs> {
    int count(const SplitView& hand) const override { return concealedSets(hand) >= 3; }
};

// Counts couples of concealed sets by whole division: two or three sets give 1, four give 2.
struct _IsFanTypeShuangAnKe : Tester<Fan::kTwoConcealedPungs> {
    int count(const SplitView& hand) const override { return concealedSets(hand) / 2; }
};

// The shape is a pair and sets, so once chows are excluded the sets left are pungs or kongs.
struct _IsFanTypePengPengHu : Tester<Fan::kAllPungs> {
    int count(const SplitView& hand) const override {
        if (!hand.isType(SplitType::kSetsAndPair) || hand.anyMeld(isChowLike)) {
            return 0;
        }
        // A positive answer changes the hand: joker sets are stored as split pungs. This must stay
        // below the early return, or a hand with chows would be altered as well.
        hand.owner.setunfixes(jokerSetsAsPungs(hand.owner.getunfixes()));
        return 1;
    }
};

// All melds, the pair included, must be of even rank. Pungs of 2, 4, 6 and 8 with a pair of 4
// pass; a pair of 5 spoils it.
struct _IsFanTypeQuanShuangKe : Tester<69> {
    int count(const SplitView& hand) const override {
        return hand.isType(SplitType::kSetsAndPair) && hand.allMelds([&](const TCOMB& meld) {
            const int rank = numberOf(leadOf(meld));
            // Tiles without a number give rank 0, and 0 % 2 == 0 would let them pass as even,
            // hence the separate test.
            return (isPungLike(meld) || isPair(meld)) && rank != 0 && rank % 2 == 0;
        });
    }
};

// Counts each matching meld, so a hand with pungs of 1, of 9 and of an honour gives 3.
struct _IsFanTypeYaoJiuKe : Tester<Fan::kTerminalPung> {
    int count(const SplitView& hand) const override {
        return hand.countMelds([&](const TCOMB& meld) {
            return isPungLike(meld) && (hand.isHonour(leadOf(meld)) || isTerminal(leadOf(meld)));
        });
    }
};

// Counts tiles of which all four copies are used outside a declared kong. A pung of 3 beside a
// chow 3-4-5 gives 1.
struct _IsFanTypeSiGuiYi : Tester<Fan::kTileHog> {
    int count(const SplitView& hand) const override {
        const TileList pool = hand.tilesOf([&](const TCOMB& meld) { return !isDeclaredKong(meld.kind); });
        TileList distinct;
        // Each tile is tried once. Counting over the pool itself would find the same four alike
        // four times and give 4 instead of 1.
        somes_ones(pool, distinct);
        return static_cast<int>(
            std::ranges::count_if(distinct, [&](Tile tile) { return countmah(pool, tile) == kCopiesPerTile; }));
    }
};

// Three sets in a row and one more at tile + 3, for example 2, 3, 4 and 5.
struct _IsFanTypeYiSeSiJieGao : Tester<Fan::kFourShiftedPungs> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tilesOf(isPungLike),
                       [&](Tile tile) { return beginsThreeSets(hand, tile) && hand.hasSet(tile + 3); });
    }
};

// Counts starting points, not hands: pungs of 3, 4, 5 and 6 begin a run at 3 and another at 4, so
// the result is 2.
struct _IsFanTypeYiSeSanJieGao : Tester<Fan::kThreeShiftedPungs> {
    int count(const SplitView& hand) const override {
        return hand.countMelds(
            [&](const TCOMB& meld) { return isPungLike(meld) && beginsThreeSets(hand, leadOf(meld)); });
    }
};

// Only the rank of the tile is passed on, and suitsWithSet builds the number tiles from it. The
// suit of the tile that leads to the match is therefore irrelevant.
struct _IsFanTypeSanTongKe : Tester<79> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tiles, [&](Tile tile) { return suitsWithSet(hand, rankOf(tile)) == kNumberSuitCount; });
    }
};

// Counts melds whose rank has sets in at least two suits, then halves. Pungs of 5 in two suits
// give 2 / 2 = 1; with pungs of 7 in two suits as well it is 4 / 2 = 2; three suits of one rank
// give 3 / 2 = 1.
struct _IsFanTypeShuangTongKe : Tester<104> {
    int count(const SplitView& hand) const override {
        return hand.countMelds([&](const TCOMB& meld) {
            const Tile lead = leadOf(meld);
            return hand.rule.isxu(lead) && hand.hasSet(lead) && suitsWithSet(hand, rankOf(lead)) >= 2;
        }) / 2;
    }
};

struct _IsFanTypeQingDaDui : Tester<119> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kFullFlush) && hand.countMelds(isPungLike) >= 4;
    }
};

// The number of pungs is itself the result, so a hand without any gives 0.
struct _IsFanTypeLaoZiGe : Tester<121> {
    int count(const SplitView& hand) const override { return hand.countMelds(isPungLike); }
};

// Exactly three: a fourth pung takes the hand out of this fan.
struct _IsFanTypeYingSanKan : Tester<122> {
    int count(const SplitView& hand) const override { return hand.countMelds(isPungLike) == 3; }
};

// All pungs is asked second. Its tester may rewrite joker sets in the owner's melds, and the short
// circuit avoids asking for it when the hand is not concealed or not won on a discard.
struct _IsFanTypeKanKanHu : Tester<123> {
    int count(const SplitView& hand) const override {
        return hand.ask(Fan::kConcealedOnDiscard) && hand.ask(Fan::kAllPungs);
    }
};

}  // namespace

// Makes the testers above available outside this file; a type missing from the list is defined but
// unreachable from elsewhere.
std::span<const TesterRow> pungTesters() {
    return testerRows<_IsFanTypeSiGang, _IsFanTypeSiAnKe, _IsFanTypePengPengHu, _IsFanTypeGang, _IsFanTypeGangPai,
                      _IsFanTypeYiSeSiJieGao, _IsFanTypeSanGang, _IsFanTypeQuanShuangKe, _IsFanTypeYiSeSanJieGao,
                      _IsFanTypeSanTongKe, _IsFanTypeSanAnKe, _IsFanTypeShuangAnGang, _IsFanTypeShuangMingGang,
                      _IsFanTypeSiGuiYi, _IsFanTypeShuangTongKe, _IsFanTypeShuangAnKe, _IsFanTypeAnGang,
                      _IsFanTypeYaoJiuKe, _IsFanTypeMingGang, _IsFanTypeQingDaDui, _IsFanTypeLaoZiGe,
                      _IsFanTypeYingSanKan, _IsFanTypeKanKanHu>();
}
