// The regional testers that come in two forms: one tries the tiles of all melds, the other only the standing tiles.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

using Pattern = bool (*)(const SplitView&, Tile);
using SuitTally = std::array<int, kSuitFirstCode.size()>;

// chows(t) counts the chows that begin at t, so a tile lies in one that begins at itself, one
// below or two below. For 5 these are 5-6-7, 4-5-6 and 3-4-5.
bool inChow(const SplitView& hand, Tile tile) {
    return hand.chows(tile) > 0 || hand.chows(tile - 1) > 0 || hand.chows(tile - 2) > 0;
}

// Two chows with the same first tile in the same suit are identical, so one count is enough.
bool doubleChow(const SplitView& hand, Tile tile) {
    return hand.chows(tile) >= 2;
}

// Two chows three ranks apart, such as 2-3-4 and 5-6-7. The start is not tied to 1.
bool halfStraight(const SplitView& hand, Tile tile) {
    return hand.hasChowRun(tile, kSetSize, 2);
}

// Three chows three ranks apart cover nine ranks, so within a suit the run can only begin at 1:
// 1-2-3, 4-5-6, 7-8-9.
bool wholeStraight(const SplitView& hand, Tile tile) {
    return hand.hasChowRun(tile, kSetSize, 3);
}

// Here the step leads from suit to suit at the same rank. The tile that succeeds belongs to the
// first of the three suits, as the run only goes upwards.
bool chowInAllSuits(const SplitView& hand, Tile tile) {
    return hand.hasChowRun(tile, kSuitStep, kNumberSuitCount);
}

// The four copies of a tile are used as three in a pung and one in a chow.
bool pungAndChow(const SplitView& hand, Tile tile) {
    return hand.pungs(tile) > 0 && inChow(hand, tile);
}

// The four copies are two in a pair and one in each of two chows, at least one of which begins at
// the tile. A pair of 5 with 5-6-7 and 4-5-6 passes: chows(5) is 1 and the sum is 1 + 1 = 2.
bool pairAndTwoChows(const SplitView& hand, Tile tile) {
    return hand.pairs(tile) > 0 && hand.chows(tile) > 0 &&
           hand.chows(tile) + hand.chows(tile - 1) + hand.chows(tile - 2) >= 2;
}

// Adds the case of two pairs of the same tile to that of a pung and a chow. The split into a pair
// and two chows has its own pattern above.
bool fourAlike(const SplitView& hand, Tile tile) {
    return pungAndChow(hand, tile) || hand.pairs(tile) >= 2;
}

// Pungs at three neighbouring codes, for example 4, 5 and 6. Kongs have their own counter and are
// not looked at.
bool shiftedPungs(const SplitView& hand, Tile tile) {
    return hand.pungs(tile) > 0 && hand.pungs(tile + 1) > 0 && hand.pungs(tile + 2) > 0;
}

// All pungs or all kongs.
bool likeSets(const SplitView& hand, std::initializer_list<int> tiles) {
    // The two alternatives are tested as wholes, so a pung of one tile with a kong of another
    // fails both.
    return std::ranges::all_of(tiles, [&](int tile) { return hand.pungs(tile) > 0; }) ||
           std::ranges::all_of(tiles, [&](int tile) { return hand.kongs(tile) > 0; });
}

// With nine ranks to a suit, 1 + 9 - 1 leads to the 9 of the same suit. The tile tried is thus the
// low terminal, and the high one is reached from it.
bool bothTerminals(const SplitView& hand, Tile tile) {
    return hand.rule.isyao(tile) && likeSets(hand, {tile, tile + kRanksPerSuit - 1});
}

// As in chowInAllSuits, the match is found from the tile of the first suit.
bool setInAllSuits(const SplitView& hand, Tile tile) {
    return likeSets(hand, {tile, tile + kSuitStep, tile + 2 * kSuitStep});
}

// The pattern is a template argument, so each fan below is one line that joins an id to a
// function. The result is 1 however many tiles match.
template <int32_t Id, Pattern Test>
struct InMelds : Tester<Id> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.tiles, [&](Tile tile) { return Test(hand, tile); });
    }
};

// Differs from InMelds only in the tiles that are tried. The pattern still receives the whole hand
// and counts melds in it as before, so the limit applies to the tile a pattern starts from.
template <int32_t Id, Pattern Test>
struct InStanding : Tester<Id> {
    int count(const SplitView& hand) const override {
        return anyTile(hand.standingTiles(), [&](Tile tile) { return Test(hand, tile); });
    }
};

// Ids come in couples that share a pattern: 124 tries all tiles for doubleChow and 125 only the
// standing ones. A change to a pattern function reaches both.
struct _IsFanTypeZiMeiFu : InMelds<124, doubleChow> {};

struct _IsFanTypeAnZiMeiFu : InStanding<125, doubleChow> {};

struct _IsFanTypeAnSanFuTong : InStanding<130, chowInAllSuits> {};

struct _IsFanTypeBanTiaoLong : InMelds<131, halfStraight> {};

struct _IsFanTypeAnBanTiaoLong : InStanding<132, halfStraight> {};

struct _IsFanTypeYiTiaoLong : InMelds<133, wholeStraight> {};

struct _IsFanTypeAnYiTiaoLong : InStanding<134, wholeStraight> {};

struct _IsFanTypeSiHeYi : InMelds<135, pungAndChow> {};

struct _IsFanTypeAnSiHeYi : InStanding<138, pungAndChow> {};

struct _IsFanTypeSiHeEr : InMelds<136, pairAndTwoChows> {};

struct _IsFanTypeAnSiHeEr : InStanding<139, pairAndTwoChows> {};

struct _IsFanTypeSiHeSi : InMelds<137, fourAlike> {};

struct _IsFanTypeAnSiHeSi : InStanding<140, fourAlike> {};

struct _IsFanTypeAnQingSanLianDui : InStanding<145, shiftedPungs> {};

struct _IsFanTypeTianDiPeng : InMelds<168, bothTerminals> {};

struct _IsFanTypeAnTianDiPeng : InStanding<169, bothTerminals> {};

struct _IsFanTypeAnSanDuiTong : InStanding<172, setInAllSuits> {};

// The count must match exactly, so four chows in a suit do not satisfy a request for three. The
// fans for three and for four chows exclude each other in this way.
bool someNumberSuitHas(const SuitTally& tally, int count) {
    return tally[Suit::kCharacters] == count || tally[Suit::kBamboos] == count || tally[Suit::kDots] == count;
}

// Flowers and unknown tiles belong to no category.
int largestCategory(const SuitTally& tally) {
    // The end of the range is the element for kFlowers, which is itself left out. The other
    // categories must therefore stay numbered from kCharacters up to just before kFlowers.
    return *std::max_element(&tally[Suit::kCharacters], &tally[Suit::kFlowers]);
}

// The suit is looked up for every meld, and a meld that is not a chow adds 0. The suit number is
// used as an index in any case, so it must lie within the tally.
template <int32_t Id, int Count>
struct ChowsOfOneSuit : Tester<Id> {
    int count(const SplitView& hand) const override {
        SuitTally tally{};
        for (const TCOMB& meld : hand.melds) {
            tally[hand.rule.getsuit(leadOf(meld))] += isChowLike(meld);
        }
        return someNumberSuitHas(tally, Count);
    }
};

// Counts chows from the standing tiles alone, without going through the melds.
template <int32_t Id, int Count>
struct StandingChowsOfOneSuit : Tester<Id> {
    int count(const SplitView& hand) const override {
        const TileList standing = hand.standingTiles();
        SuitTally tally{};
        // Only positions 0, 3, 6 and so on are read. This relies on the standing tiles lying in
        // groups of three with the first tile of each chow at such a position.
        for (size_t i = 0; i < standing.size(); i += kSetSize) {
            // A start adds 1 even if several chows begin at that tile; an identical chow is
            // counted when its own group is reached.
            tally[hand.rule.getsuit(standing[i])] += hand.chows(standing[i]) > 0;
        }
        return someNumberSuitHas(tally, Count);
    }
};

struct _IsFanTypeQingSanFu : ChowsOfOneSuit<126, 3> {};

struct _IsFanTypeAnQingSanFu : StandingChowsOfOneSuit<127, 3> {};

struct _IsFanTypeQingSiFu : ChowsOfOneSuit<128, 4> {};

struct _IsFanTypeAnQingSiFu : StandingChowsOfOneSuit<129, 4> {};

// Takes at most one set from each meld. Unlike the chow counts, Least is a minimum, so four sets
// also satisfy a request for three, and categories other than the number suits take part.
template <int32_t Id, int Least>
struct SetsOfOneSuit : Tester<Id> {
    int count(const SplitView& hand) const override {
        SuitTally tally{};
        for (const TCOMB& meld : hand.melds) {
            // The search stops at the first represented tile that has a set; reaching the end
            // means the meld contributes nothing, and the pointer must not be read then.
            const Tile* first = std::ranges::find_if(meld.represented, [&](Tile tile) { return hand.hasSet(tile); });
            if (first != meld.represented.end()) {
                ++tally[hand.rule.getsuit(*first)];
            }
        }
        return largestCategory(tally) >= Least;
    }
};

// Walks the standing tiles and jumps over each set it finds, so the tiles of a set have to lie
// side by side.
template <int32_t Id, int Least>
struct StandingSetsOfOneSuit : Tester<Id> {
    int count(const SplitView& hand) const override {
        const TileList standing = hand.standingTiles();
        SuitTally tally{};
        for (size_t i = 0; i < standing.size();) {
            const Tile tile = standing[i];
            // Limits the tally to number tiles and honours before asking for a set.
            if ((hand.rule.isxu(tile) || hand.isHonour(tile)) && hand.hasSet(tile)) {
                ++tally[hand.rule.getsuit(tile)];
                // Skips three tiles for a pung and four for a kong. Moving on by one would find
                // the same pung three times and count it as three sets.
                i += hand.pungs(tile) > 0 ? kSetSize : kKongSize;
            } else {
                ++i;
            }
        }
        return largestCategory(tally) >= Least;
    }
};

struct _IsFanTypeQingSanDui : SetsOfOneSuit<141, 3> {};

struct _IsFanTypeAnQingSanDui : StandingSetsOfOneSuit<142, 3> {};

struct _IsFanTypeQingSiDui : SetsOfOneSuit<143, 4> {};

struct _IsFanTypeAnQingSiDui : StandingSetsOfOneSuit<144, 4> {};

// The tiles of the chows must contain a 5 of each number suit. Fives in a pung or in the pair are
// left out, since only chow tiles are collected.
struct _IsFanTypeSanFuWu : Tester<158> {
    int count(const SplitView& hand) const override {
        return is_sub_mahs(hand.tilesOf(isChowLike),
                           {character(5), makeTile(Suit::kBamboos, 5), makeTile(Suit::kDots, 5)});
    }
};

// Counts fives across all chows without regard to suit. A chow has at most one 5, so four chows
// that each include it are needed.
struct _IsFanTypeSiFuWu : Tester<160> {
    int count(const SplitView& hand) const override {
        return std::ranges::count_if(hand.tilesOf(isChowLike), isFive) >= 4;
    }
};

// Each standing 5 is counted if some chow contains that tile. Copies count separately and the
// suits are added together, so the threshold is a number of tiles.
template <int32_t Id, int Least>
struct StandingFives : Tester<Id> {
    int count(const SplitView& hand) const override {
        return std::ranges::count_if(hand.standingTiles(),
                                     [&](Tile tile) { return isFive(tile) && inChow(hand, tile); }) >= Least;
    }
};

struct _IsFanTypeAnSanFuWu : StandingFives<159, 3> {};

struct _IsFanTypeAnSiFuWu : StandingFives<161, 4> {};

}  // namespace

// The couples with and without standing tiles are listed as separate types, so adding one form
// here does not bring in the other.
std::span<const TesterRow> regionalTesters() {
    return testerRows<_IsFanTypeZiMeiFu, _IsFanTypeAnZiMeiFu, _IsFanTypeQingSanFu, _IsFanTypeAnQingSanFu,
                      _IsFanTypeQingSiFu, _IsFanTypeAnQingSiFu, _IsFanTypeAnSanFuTong, _IsFanTypeBanTiaoLong,
                      _IsFanTypeAnBanTiaoLong, _IsFanTypeYiTiaoLong, _IsFanTypeAnYiTiaoLong, _IsFanTypeSiHeYi,
                      _IsFanTypeSiHeEr, _IsFanTypeSiHeSi, _IsFanTypeAnSiHeYi, _IsFanTypeAnSiHeEr, _IsFanTypeAnSiHeSi,
                      _IsFanTypeQingSanDui, _IsFanTypeAnQingSanDui, _IsFanTypeQingSiDui, _IsFanTypeAnQingSiDui,
                      _IsFanTypeAnQingSanLianDui, _IsFanTypeSanFuWu, _IsFanTypeAnSanFuWu, _IsFanTypeSiFuWu,
                      _IsFanTypeAnSiFuWu, _IsFanTypeTianDiPeng, _IsFanTypeAnTianDiPeng, _IsFanTypeAnSanDuiTong>();
}
