// The testers of winds and dragons.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Answers for the wind and dragon patterns, from two sources: some testers look at the melds of
// the split, others just at the tiles, so that these need no sets. Most of the meld patterns go
// through setsOfSuit or leadsSet, and the four-winds family shares winsOnFourWinds. The last two
// testers build on others through hand.ask. A true result counts as 1, and the all-honours tester
// is the one that may write melds back to the owner.
int setsOfSuit(const SplitView& hand, uint8_t suit) {
    return hand.countMelds(
        [&](const TCOMB& meld) { return isPungLike(meld) && hand.rule.getsuit(leadOf(meld)) == suit; });
}

bool leadsSet(const SplitView& hand, int wind) {
    return hand.hasSet(wind) && hand.anyMeld([&](const TCOMB& meld) { return leadOf(meld) == wind; });
}

// One honour of the suit is the pair, and the others are sets.
template <int32_t Id, uint8_t HonourSuit>
struct LittleHonours : Tester<Id> {
    int count(const SplitView& hand) const override {
        int pairs = 0;
        int sets = 0;
        for (int tile = kSuitFirstCode[HonourSuit]; tile <= kSuitLastCode[HonourSuit]; ++tile) {
            pairs += hand.pairs(tile);
            // Kongs are looked at only where there is no pung, so a tile that shows up in both
            // counts is not added twice.
            sets += hand.pungs(tile) > 0 ? hand.pungs(tile) : hand.kongs(tile);
        }
        // The last rank is also the number of tiles in the suit. For four winds that asks for 3
        // sets beside the pair, for three dragons 2. The meld count shuts out splits of another
        // shape.
        return hand.melds.size() == kMeldsInHand && pairs == 1 && sets == rankOf(kSuitLastCode[HonourSuit]) - 1;
    }
};

struct _IsFanTypeXiaoSiFengHui : LittleHonours<Fan::kLittleFourWinds, Suit::kWinds> {};

struct _IsFanTypeXiaoSanYuan : LittleHonours<Fan::kLittleThreeDragons, Suit::kDragons> {};

struct _IsFanTypeSiFengHui : Tester<Fan::kBigFourWinds> {
    int count(const SplitView& hand) const override {
        // Sets are counted by suit, not by wind. A pair of winds beside the four sets makes the
        // answer 0.
        return setsOfSuit(hand, Suit::kWinds) == 4 &&
               !hand.anyMeld([&](const TCOMB& meld) { return isPair(meld) && hand.rule.isfeng(leadOf(meld)); });
    }
};

struct _IsFanTypeDaSanYuan : Tester<Fan::kBigThreeDragons> {
    int count(const SplitView& hand) const override { return setsOfSuit(hand, Suit::kDragons) == 3; }
};

struct _IsFanTypeSanFengKe : Tester<Fan::kThreeWindPungs> {
    // Four wind sets pass as well; leaving out this pattern beside a bigger one is not done here.
    int count(const SplitView& hand) const override { return setsOfSuit(hand, Suit::kWinds) >= 3; }
};

struct _IsFanTypeShuangJianKe : Tester<Fan::kTwoDragonPungs> {
    // Three dragon sets also answer 1, so this can hold together with the big three dragons.
    int count(const SplitView& hand) const override { return setsOfSuit(hand, Suit::kDragons) >= 2; }
};

// Melds of jokers alone play East.
struct _IsFanTypeZiYiSe : Tester<Fan::kAllHonours> {
    int count(const SplitView& hand) const override {
        // Works on a copy, so a hand that fails the test keeps its joker melds as they were.
        MeldList unfixed = hand.owner.getunfixes();
        for (TCOMB& meld : unfixed) {
            if (meld.kind == MeldKind::kJokerSet || meld.kind == MeldKind::kJokerPair) {
                // A joker set becomes a pung and a joker pair a pair, and their tiles turn to East
                // below, so they pass the honour test.
                meld.kind = meld.kind == MeldKind::kJokerSet ? MeldKind::kSplitPung : MeldKind::kPair;
                std::ranges::fill(meld.represented, TileCode::kEast);
            }
        }
        const auto isHonours = [&](const TCOMB& meld) {
            return allTiles(meld.represented, [&](Tile tile) { return hand.isHonour(tile); });
        };
        if (!std::ranges::all_of(hand.owner.getfixes(), isHonours) || !std::ranges::all_of(unfixed, isHonours)) {
            return 0;
        }
        // The East melds are written back only when hand.full is not set. Testers asked later then
        // see them as ordinary melds in place of joker melds.
        if (!hand.full) {
            hand.owner.setunfixes(unfixed);
        }
        return 1;
    }
};

struct _IsFanTypeJianKe : Tester<Fan::kDragonPung> {
    int count(const SplitView& hand) const override {
        // Answers 1 however many dragon sets there are, since it stops at the first one found.
        return anyTile(hand.tiles, [&](Tile tile) { return hand.rule.isjian(tile) && hand.hasSet(tile); });
    }
};

struct _IsFanTypeQuanFengKe : Tester<Fan::kPrevailingWind> {
    int count(const SplitView& hand) const override { return leadsSet(hand, hand.data.get_quan_feng()); }
};

// The winds go round four seats, however many play.
struct _IsFanTypeMenFengKe : Tester<Fan::kSeatWind> {
    int count(const SplitView& hand) const override {
        const int offset = hand.seat - hand.data.getbanker();
        // The banker has offset 0 and sits East. With the banker at seat 3, seat 0 has offset -3,
        // and adding 4 makes it 1, the wind after East.
        return leadsSet(hand, TileCode::kEast + (offset < 0 ? offset + kDefaultSeatCount : offset));
    }
};

struct _IsFanTypeWuZi : Tester<114> {
    int count(const SplitView& hand) const override {
        return !anyTile(hand.tiles, [&](Tile tile) { return hand.isHonour(tile); });
    }
};

struct _IsFanTypeFengHu : Tester<Fan::kHonourHand> {
    int count(const SplitView& hand) const override {
        // Looks at the tiles alone, so the honours need not form sets, and no joker is turned into
        // East as in the all-honours tester.
        return allTiles(hand.tiles, [&](Tile tile) { return hand.isHonour(tile); });
    }
};

struct _IsFanTypeSanDaYuan : Tester<Fan::kThreeDragonSets> {
    int count(const SplitView& hand) const override {
        // Counts tiles, not melds: three or more of each dragon are enough, however the hand was
        // split.
        return allTiles({TileCode::kRed, TileCode::kGreen, TileCode::kWhite},
                        [&](Tile tile) { return countmah(hand.tiles, tile) >= kSetSize; });
    }
};

// All four winds are there, and the tile that won, if it was drawn or discarded, is one of them.
bool winsOnFourWinds(const SplitView& hand, const TileList& tiles) {
    if (!CMahBaseFunc::is_sub_mahs(tiles, {TileCode::kEast, TileCode::kSouth, TileCode::kWest, TileCode::kNorth})) {
        return false;
    }
    if (hand.discarded()) {
        return hand.rule.isfeng(hand.data.get_just_played());
    }
    // A win that is neither a draw nor a discard has no winning tile to test, so the four winds
    // alone decide.
    return !hand.drew() || hand.rule.isfeng(hand.data.get_just_took());
}

struct _IsFanTypeRuanSiXi : Tester<Fan::kFourWinds> {
    int count(const SplitView& hand) const override { return winsOnFourWinds(hand, hand.tiles); }
};

struct _IsFanTypeAnRuanSiXi : Tester<Fan::kConcealedFourWinds> {
    int count(const SplitView& hand) const override {
        // Only the standing tiles are searched, so a wind in an exposed meld does not help. A win
        // on a discard is refused outright.
        return !hand.discarded() && winsOnFourWinds(hand, hand.standingTiles());
    }
};

struct _IsFanTypeYingSiXi : Tester<148> {
    // Nonzero counts as yes. On a single wait the answer is 0 and the four winds are not asked
    // for.
    int count(const SplitView& hand) const override { return !hand.ask(Fan::kSingleWait) && hand.ask(Fan::kFourWinds); }
};

struct _IsFanTypeAnYingSiXi : Tester<149> {
    int count(const SplitView& hand) const override {
        return !hand.ask(Fan::kSingleWait) && hand.ask(Fan::kConcealedFourWinds);
    }
};

}  // namespace

std::span<const TesterRow> honourTesters() {
    return testerRows<_IsFanTypeSiFengHui, _IsFanTypeDaSanYuan, _IsFanTypeXiaoSiFengHui, _IsFanTypeXiaoSanYuan,
                      _IsFanTypeZiYiSe, _IsFanTypeSanFengKe, _IsFanTypeShuangJianKe, _IsFanTypeJianKe,
                      _IsFanTypeQuanFengKe, _IsFanTypeMenFengKe, _IsFanTypeWuZi, _IsFanTypeRuanSiXi,
                      _IsFanTypeAnRuanSiXi, _IsFanTypeYingSiXi, _IsFanTypeAnYingSiXi, _IsFanTypeSanDaYuan,
                      _IsFanTypeFengHu>();
}
