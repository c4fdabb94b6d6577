// This game's two counters, on whole hands.
#include <gtest/gtest.h>

#include <algorithm>

#include "mahjong/fan/fan_table.h"
#include "support/common/digest.h"
#include "support/common/pinned_signatures.h"
#include "support/mahjong/scoring_walk.h"
#include "support/mahjong/test_rules.h"

namespace {

using namespace Fan;

struct Score {
    int total = 0;
    FanCounts fans;
};

// Seat 0 is the banker, the wall has tiles, and both seats have discarded.
class MidHand : public TestRules {
public:
    MidHand() {
        data().set_quan_feng(TileCode::kEast);
        // -1 leaves tiles in the wall; a count of 0 is what brings the last-tile fans, as in
        // emptyWall below.
        data().set_drawn_cnt(-1);
        // Both seats need a discard on record, in their own list and in the common one. With those
        // lists empty, a win counts as heavenly, earthly or human.
        for (const Seat seat : {0, 1}) {
            data().addplayed(seat, tile('B'));
            data().add_all_played(tile('B'));
        }
    }

    Score best(Seat seat, bool shapeOnly = false) {
        TileList hand;
        data().gethands(seat, hand);
        // The winning tile is kept apart from the hand in hu_mah; without it the hand is one tile
        // short of either shape.
        hand.push_back(fan().hu_mah[seat]);
        Score best;
        for (const int16_t type : {SplitType::kSetsAndPair, SplitType::kSevenPairs}) {
            for (const TSEPHAND& reading : split(type, notation(hand))) {
                FanCounts fans;
                const int total = shapeOnly ? fan().countfanex(seat, reading.combs, fans)
                                            : fan().countfanhu(seat, reading.combs, fans);
                // The first of equal totals is kept, so the order of shapes and readings decides
                // which fans are reported.
                if (total > best.total) {
                    best = {total, fans};
                }
            }
        }
        return best;
    }
};

TEST(Scoring, CountsTheBestSplit) {
    // In the first row the 5 completes 234 456 678 99 beside RRR: chows shifted by two give 16,
    // and 6 + 2 + 1 + 1 bring it to 26. The two rows of shifted pairs hold the same tiles in
    // another order and must score alike.
    const struct {
        Seat seat;
        // A group in parentheses is a concealed kong, as (2222) is beside the exposed SSSS.
        const char* melds;
        const char* hand;
        WinningTile win;
        FanCounts fans;
        int total;
    } kCases[] = {
        {1,
         "RRR",
         "2344667899",
         discard('5'),
         {{kThreeShiftedChows, 16}, {kHalfFlush, 6}, {kDragonPung, 2}, {kClosedWait, 1}, {kTerminalPair, 1}},
         26},
        {0,
         "EEE SSS",
         "5WWWNNN",
         draw('5'),
         {{kBigFourWinds, 88},
          {kHalfFlush, 6},
          {kTwoConcealedPungs, 2},
          {kSingleWait, 1},
          {kTwoFiveEightPair, 1},
          {kSelfDrawn, 1}},
         99},
        {1, "", "11335599EERRG", discard('G'), {{kSevenPairs, 24}, {kHalfFlush, 6}}, 30},
        {1, "", "1122445566773", discard('3'), {{kSevenShiftedPairs, 88}}, 88},
        {1, "", "7766554422113", discard('3'), {{kSevenShiftedPairs, 88}}, 88},
        {1, "", "1112345678999", discard('5'), {{kNineGates, 88}, {kTwoConcealedPungs, 2}, {kTwoFiveEightPair, 1}}, 91},
        {1, "RRR GGG", "BB12345", discard('6'), {{kLittleThreeDragons, 64}, {kHalfFlush, 6}, {kShortStraight, 1}}, 71},
        {1,
         "123 456 789 SSS",
         "W",
         discard('W'),
         {{kPureStraight, 16}, {kHalfFlush, 6}, {kMeldedHand, 6}, {kSeatWind, 2}},
         30},
        {1,
         "SSSS (2222)",
         "12EE678",
         discard('3'),
         {{kHalfFlush, 6}, {kConcealedKong, 2}, {kExposedKong, 1}, {kEdgeWait, 1}},
         10},
        {1,
         "999 888",
         "7776665",
         discard('5'),
         {{kMillionStones, 88},
          {kFourShiftedPungs, 48},
          {kTwoConcealedPungs, 2},
          {kTerminalPung, 1},
          {kTwoFiveEightPair, 1}},
         140},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hand);
        MidHand table;
        table.arrangeWin(c.seat, c.melds, c.hand, c.win);
        const Score score = table.best(c.seat);
        EXPECT_EQ(score.fans, c.fans);
        EXPECT_EQ(score.total, c.total);
    }
}

TEST(Scoring, TheShapeCounterLeavesOutTheMannerOfWinning) {
    MidHand table;
    table.arrangeWin(0, "EEE SSS", "5WWWNNN", draw('5'));
    // One less than the 99 that the full counter gives this hand above: the point for the
    // self-drawn tile is missing.
    EXPECT_EQ(table.best(0, true).total, 98);
}

TEST(Scoring, CountsTheMannerOfWinning) {
    using Change = void (*)(MidHand&);
    // Lambdas without captures convert to the plain function pointer in the table, so a change can
    // work on its argument alone.
    const Change emptyWall = [](MidHand& t) { t.data().set_drawn_cnt(0); };
    const Change firstTurn = [](MidHand& t) {
        t.data().clear_all_playeds();
        t.data().clearplayeds(0);
        t.data().clearplayeds(1);
    };
    const Change ready = [](MidHand& t) { t.data().setwaiting(1, true); };
    const struct {
        Seat seat;
        WinningTile win;
        Change change;
        FanCounts fans;
    } kCases[] = {
        {0, draw('4'), firstTurn, {{kHeavenlyWin, 88}, {kHalfFlush, 6}}},
        {1, draw('4'), firstTurn, {{kEarthlyWin, 88}, {kHalfFlush, 6}}},
        {1, discard('4'), firstTurn, {{kHumanWin, 88}, {kHalfFlush, 6}, {kConcealedHand, 2}}},
        {1, draw('4'), emptyWall, {{kLastTileDraw, 8}, {kHalfFlush, 6}, {kFullyConcealed, 4}}},
        {1, discard('4'), emptyWall, {{kLastTileClaim, 8}, {kHalfFlush, 6}, {kConcealedHand, 2}}},
        {1, discard('4'), ready, {{kHalfFlush, 6}, {kConcealedReady, 4}}},
        {1, draw('4'), ready, {{kHalfFlush, 6}, {kFullyConcealed, 4}, {kDeclaredReady, 1}}},
        {1,
         discard('4'),
         [](MidHand& t) { t.fan().tian_ting[1] = 1; },
         {{kHeavenlyReady, 16}, {kHalfFlush, 6}, {kConcealedHand, 2}}},
        {1,
         discard('4'),
         [](MidHand& t) { t.data().addstate(GameState::kAddedKong); },
         {{kRobbedKong, 8}, {kHalfFlush, 6}, {kConcealedHand, 2}}},
        {1,
         draw('4'),
         [](MidHand& t) {
             // The two states belong together: the kong was made, and then a tile was drawn to
             // replace it.
             t.data().addstate(GameState::kConcealedKong);
             t.data().addstate(GameState::kDrew);
         },
         {{kKongReplacement, 8}, {kHalfFlush, 6}, {kFullyConcealed, 4}}},
    };
    for (const auto& c : kCases) {
        MidHand table;
        // With the 4 the hand reads 123 234 678 WWW NN. The 23 also waits for 1, so no fan for the
        // wait mixes in, and apart from the half flush the fans come from the manner of winning.
        table.arrangeWin(c.seat, "", "12233678WWWNN", c.win);
        c.change(table);
        EXPECT_EQ(table.best(c.seat).fans, c.fans);
    }
}

TEST(Scoring, TheLastCopyCountsAClaimedDiscardOnce) {
    MidHand table;
    table.data().setcombs(0, melds("345", 1));
    table.data().setouts(1, tiles("555"));
    // Says that seat 1's discard at index 0, a 5, is the one in seat 0's 345. Three discards and
    // the meld then show 3 + 1 - 1 = 3 copies, and the drawn 5 is the fourth.
    table.data().cpg_idxs[1].push_back({0, DiscardMark::kClaimed});
    table.arrangeWin(1, "RRR", "46EEWWWNNN", draw('5'));
    const TFANCNT lastCopy{kLastCopy, 4};
    EXPECT_GE(std::ranges::count(table.best(1).fans, lastCopy), 1);
    // Without the mark the same 5 is counted twice, which makes four seen before the draw, and the
    // fan is not given.
    table.data().cpg_idxs[1].clear();
    EXPECT_EQ(std::ranges::count(table.best(1).fans, lastCopy), 0);
}

TEST(Scoring, AConcealedKongThatWasRobbedIsNotCounted) {
    MidHand table;
    table.arrangeWin(1, "SSSS (2222)", "12EE678", discard('3'));
    const TFANCNT concealedKong{kConcealedKong, 2};
    EXPECT_EQ(std::ranges::count(table.best(1).fans, concealedKong), 1);
    // The meld keeps its tiles; the mark alone takes the fan away.
    table.data().set_invld_ckong(1, 1);
    EXPECT_EQ(std::ranges::count(table.best(1).fans, concealedKong), 0);
}

TEST(Scoring, MeldsWithoutTilesMatchNothing) {
    MidHand table;
    table.arrangeWin(1, "", "46EE", discard('5'));
    // Set after arrangeWin, in place of the empty meld list it made. These melds have a kind but
    // no tiles, so a pattern that looks at tiles must pass them by without reading a first one.
    table.data().setcombs(1, {{.kind = MeldKind::kChow}, {.kind = MeldKind::kChow}, {.kind = MeldKind::kPung}});
    EXPECT_EQ(table.best(1).fans, (FanCounts{{kHalfFlush, 6}, {kClosedWait, 1}}));
}

// Every reading of both shapes of the 237,236 winning hands, in order, with its fans and total.
TEST(ScoringSignature, EveryWinningHandScoresAsPinned) {
    // A mismatch shows that some reading, fan or total changed, not which hand; a deliberate
    // change of scoring needs a new pinned value.
    EXPECT_EQ(Digest::hex(scoringSignature()), Digest::hex(pinned::kScoring));
}

}  // namespace
