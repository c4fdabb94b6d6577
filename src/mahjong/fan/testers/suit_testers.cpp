// The testers of suits, ranks and terminals.
#include <bitset>

#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

using SuitMarks = std::bitset<kSuitFirstCode.size()>;

// Each meld marks the suit of its first tile that passes.
SuitMarks markSuits(const SplitView& hand, const SplitView::TileTest& test) {
    // Marks are set rather than counted, so three melds in dots leave one mark, and sums over the
    // marks give suits, not melds.
    SuitMarks marks;
    for (const TCOMB& meld : hand.melds) {
        const Tile* first = std::ranges::find_if(meld.represented, test);
        if (first != meld.represented.end()) {
            marks[hand.rule.getsuit(*first)] = true;
        }
    }
    return marks;
}

int numberSuits(const SuitMarks& marks) {
    return marks[Suit::kCharacters] + marks[Suit::kBamboos] + marks[Suit::kDots];
}

bool hasHonours(const SuitMarks& marks) {
    return marks[Suit::kWinds] || marks[Suit::kDragons];
}

bool hasAllNumberSuits(const SplitView& hand) {
    return hand.hasSuit(Suit::kCharacters) && hand.hasSuit(Suit::kBamboos) && hand.hasSuit(Suit::kDots);
}

struct _IsFanTypeHunYiSe : Tester<Fan::kHalfFlush> {
    int count(const SplitView& hand) const override {
        // Three melds in characters, a wind pung and a dragon pair mark one number suit and both
        // honour suits, which counts. Without an honour, or with a second number suit, the answer
        // is 0.
        const SuitMarks marks = markSuits(hand, [&](Tile tile) { return hand.rule.isxu(tile) || hand.isHonour(tile); });
        return hasHonours(marks) && numberSuits(marks) == 1;
    }
};

struct _IsFanTypeQingYiSe : Tester<Fan::kFullFlush> {
    int count(const SplitView& hand) const override {
        TileList jokers;
        hand.data.getjokers(jokers);
        SuitMarks marks;
        for (const TCOMB& meld : hand.melds) {
            // Jokers are passed over, so a meld made up of nothing else leaves no mark and cannot
            // spoil the flush.
            const Tile* first =
                std::ranges::find_if(meld.represented, [&](Tile tile) { return !hand.data.isjoker(tile); });
            if (first != meld.represented.end()) {
                // A tile for which isinstd holds is placed in the suit of the first listed joker
                // instead of its own, provided the list has one.
                marks[hand.rule.getsuit(hand.data.isinstd(*first) && !jokers.empty() ? jokers.front() : *first)] = true;
            }
        }
        // A split held as a single meld is turned away, and so is one where no meld left a mark,
        // since the number suits must come to exactly one.
        return hand.melds.size() != 1 && !hasHonours(marks) && numberSuits(marks) == 1;
    }
};

struct _IsFanTypeQueYiMen : Tester<26> {
    int count(const SplitView& hand) const override {
        // Honour suits are left out of the sum, so characters, dots and a wind pung still make 2,
        // while one or three number suits give 0.
        return numberSuits(markSuits(hand, [&](Tile tile) { return hand.rule.isxu(tile); })) == 2;
    }
};

struct _IsFanTypeWuMenQi : Tester<92> {
    int count(const SplitView& hand) const override {
        // Five suits need several melds, and a split kept as one meld is refused even if its tiles
        // span them all.
        return hand.melds.size() != 1 && hasAllNumberSuits(hand) && hand.hasSuit(Suit::kWinds) &&
               hand.hasSuit(Suit::kDragons);
    }
};

struct _IsFanTypeJiuLianBaoDeng : Tester<Fan::kNineGates> {
    int count(const SplitView& hand) const override {
        const Seat seat = hand.owner.getseat();
        const uint8_t suit = hand.rule.getsuit(tileAt(hand.winningTiles(seat), 0));
        // Any meld the store has for the owner's seat rules the fan out. The number suit has to be
        // established here because it picks the part of the counts that is compared below.
        if (hand.melds.size() != kMeldsInHand || hand.data.countcombs(seat) != 0 || !isNumberSuit(suit)) {
            return 0;
        }
        TileList held;
        TJOKERDATA jokerData;
        TileCounts counts{};
        int jokers = 0;
        hand.data.gethands(hand.seat, held);
        hand.data.get_joker_data(jokerData);
        hand.rule.format_each_count(held, jokerData, counts, jokers);
        constexpr std::array<uint8_t, kRanksPerSuit> kGates = {3, 1, 1, 1, 1, 1, 1, 1, 3};
        // The nine counts must match exactly. They add up to 13 tiles, so a fourth 1 or a second 5
        // among the held tiles already fails; the separate joker count does not fill a gap.
        return std::equal(kGates.begin(), kGates.end(), counts.begin() + makeTile(suit, 1));
    }
};

template <int32_t Id, int Lowest, int Highest>
struct RanksBetween : Tester<Id> {
    int count(const SplitView& hand) const override {
        // Honours have number 0 and fall below either lower bound. With bounds 6 and 9 a 6-7-8
        // passes and a 5-6-7 fails; an empty tile list passes.
        return allTiles(hand.tiles, [&](Tile tile) { return numberOf(tile) >= Lowest && numberOf(tile) <= Highest; });
    }
};

struct _IsFanTypeDaYuWu : RanksBetween<Fan::kUpperFour, 6, 9> {};

struct _IsFanTypeXiaoYuWu : RanksBetween<Fan::kLowerFour, 1, 4> {};

template <int32_t Id, int Lowest>
struct ThreeRanksFrom : Tester<Id> {
    int count(const SplitView& hand) const override {
        // The span is three ranks wide: 7 admits 7 to 9, 4 admits 4 to 6 and 1 admits 1 to 3. The
        // lead tile of each meld must also satisfy isxu.
        return hand.allMelds([&](const TCOMB& meld) { return hand.rule.isxu(leadOf(meld)); }) &&
               allTiles(hand.tiles, [&](Tile tile) { return numberOf(tile) >= Lowest && numberOf(tile) < Lowest + 3; });
    }
};

struct _IsFanTypeQuanDa : ThreeRanksFrom<72, 7> {};

struct _IsFanTypeQuanZhong : ThreeRanksFrom<73, 4> {};

struct _IsFanTypeQuanXiao : ThreeRanksFrom<Fan::kLowerTiles, 1> {};

struct _IsFanTypeLvYiSe : Tester<3> {
    int count(const SplitView& hand) const override {
        // The one run of three codes in this list is 0x22, 0x23, 0x24, so any other chow fails.
        const TileList green = {0x22, 0x23, 0x24, 0x26, 0x28, TileCode::kGreen};
        return hand.isType(SplitType::kSetsAndPair) &&
               allTiles(hand.tiles, [&](Tile tile) { return green.contains(tile); });
    }
};

struct _IsFanTypeTuiBuDao : Tester<86> {
    int count(const SplitView& hand) const override {
        const TileList reversible = {0x22, 0x24, 0x25, 0x26, 0x28, 0x29, 0x31,
                                     0x32, 0x33, 0x34, 0x35, 0x38, 0x39, TileCode::kWhite};
        // No split type is asked for here, so seven pairs can count as well as sets and a pair.
        return allTiles(hand.tiles, [&](Tile tile) { return reversible.contains(tile); });
    }
};

struct _IsFanTypeQingYaoJiu : Tester<8> {
    int count(const SplitView& hand) const override {
        // The check for tiles is needed because allTiles is true for an empty list. Chows fall out
        // by themselves, as none consists of 1s and 9s alone.
        return hand.isType(SplitType::kSetsAndPair) && !hand.tiles.empty() && allTiles(hand.tiles, isTerminal);
    }
};

struct _IsFanTypeHunYaoJiu : Tester<Fan::kTerminalsAndHonours> {
    int count(const SplitView& hand) const override {
        // Having a terminal, but not terminals alone, forces at least one honour once the last
        // test holds. Sets of 1s and 9s with a wind pair count; an all-honour hand fails the first
        // of these tests.
        return hand.isType(SplitType::kSetsAndPair) && anyTile(hand.tiles, isTerminal) &&
               !allTiles(hand.tiles, isTerminal) &&
               allTiles(hand.tiles, [&](Tile tile) { return isTerminal(tile) || hand.isHonour(tile); });
    }
};

struct _IsFanTypeQuanDaiYao : Tester<Fan::kOutsideHand> {
    int count(const SplitView& hand) const override {
        // The pair is held to this as well. A 1-2-3 passes through its 1, while a single 4-5-6
        // fails the whole hand.
        return hand.allMelds([&](const TCOMB& meld) {
            return anyTile(meld.represented, [&](Tile tile) { return isTerminal(tile) || hand.isHonour(tile); });
        });
    }
};

struct _IsFanTypeDuanYao : Tester<Fan::kAllSimples> {
    int count(const SplitView& hand) const override {
        return !anyTile(hand.tiles, [&](Tile tile) { return isTerminal(tile) || hand.isHonour(tile); });
    }
};

struct _IsFanTypeQuanDaiWu : Tester<78> {
    int count(const SplitView& hand) const override {
        // One five is enough for a meld, so 3-4-5, 5-6-7 and a pair of 5s all pass, and a 6-7-8
        // fails the hand.
        return hand.melds.size() != 1 &&
               hand.allMelds([&](const TCOMB& meld) { return anyTile(meld.represented, isFive); });
    }
};

// No pungs or kongs; each pair's tile passes its test, and so does one of the first three tiles of each longer meld.
bool chowsHold(const SplitView& hand, const SplitView::TileTest& pairTest, const SplitView::TileTest& chowTest) {
    return hand.allMelds([&](const TCOMB& meld) {
        const TileList& tiles = meld.represented;
        // The size test comes first so that begin() + kSetSize stays within the meld; a pair is
        // therefore judged by pairTest alone.
        return !isPungLike(meld) && (!isPair(meld) || pairTest(leadOf(meld))) &&
               (tiles.size() < kSetSize || std::any_of(tiles.begin(), tiles.begin() + kSetSize, chowTest));
    });
}

struct _IsFanTypeQingYao : Tester<Fan::kPureOutsideChows> {
    // A 1-2-3, a 7-8-9 and a pair of 9s pass; a 2-3-4 or a pair of 5s fails.
    int count(const SplitView& hand) const override { return chowsHold(hand, isTerminal, isTerminal); }
};

struct _IsFanTypeHunYao : Tester<Fan::kMixedOutsideChows> {
    int count(const SplitView& hand) const override {
        // Here the pair has to be an honour, so a pair of 1s fails although the chows may lean on
        // terminals.
        return chowsHold(
            hand, [&](Tile tile) { return hand.isHonour(tile); }, isTerminal);
    }
};

struct _IsFanTypeFuFuJian : Tester<Fan::kThreesAndSevens> {
    int count(const SplitView& hand) const override {
        const auto isEdge = [&](Tile tile) { return hand.rule.issan(tile) || hand.rule.isqi(tile); };
        return chowsHold(hand, isEdge, isEdge);
    }
};

struct _IsFanTypeFuFuTong : Tester<Fan::kSixOfARank> {
    int count(const SplitView& hand) const override {
        if (hand.anyMeld(isPungLike) || anyTile(hand.tiles, [&](Tile tile) { return hand.isHonour(tile); })) {
            return 0;
        }
        return anyTile(hand.tiles, [&](Tile tile) {
            // Ranks are compared across suits: 3-4-5, 4-5-6, 5-6-7, 5-6-7 and a pair of 5s hold
            // six 5s in any mix of suits. Without the zero test, tiles with no number would be
            // counted together as one rank.
            return numberOf(tile) != 0 && std::ranges::count(hand.tiles, numberOf(tile), numberOf) >= 6;
        });
    }
};

struct _IsFanTypeFuFuQuan : Tester<Fan::kSixOfARankInAllSuits> {
    // The rank condition comes from a fresh tester with its own view, so a change to
    // _IsFanTypeFuFuTong changes this fan too.
    int count(const SplitView& hand) const override { return hand.ask(Fan::kSixOfARank) && hasAllNumberSuits(hand); }
};

}  // namespace

std::span<const TesterRow> suitTesters() {
    // A tester is reachable by its id only when it is listed. Lookup takes the first row with an
    // id, so each id should appear once.
    return testerRows<_IsFanTypeLvYiSe, _IsFanTypeJiuLianBaoDeng, _IsFanTypeQingYaoJiu, _IsFanTypeQueYiMen,
                      _IsFanTypeHunYiSe, _IsFanTypeQingYiSe, _IsFanTypeHunYaoJiu, _IsFanTypeQuanDa, _IsFanTypeQuanZhong,
                      _IsFanTypeQuanXiao, _IsFanTypeQuanDaiWu, _IsFanTypeDaYuWu, _IsFanTypeXiaoYuWu, _IsFanTypeTuiBuDao,
                      _IsFanTypeWuMenQi, _IsFanTypeQuanDaiYao, _IsFanTypeDuanYao, _IsFanTypeQingYao, _IsFanTypeHunYao,
                      _IsFanTypeFuFuJian, _IsFanTypeFuFuTong, _IsFanTypeFuFuQuan>();
}
