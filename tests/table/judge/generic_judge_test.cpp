/*
 * Checks the generic judge by the codes its judgements and moves return, the powers it offers and
 * the table data it leaves behind. The fixture deals a hand with its drawn tile to seat 0 and a
 * hand to seat 1, and judge and tests then share one data object. Tests set switches and limits
 * directly in that data, so a judgement can be asked about states that would take long to reach by
 * play. Moves must follow the order of a real hand: deal, play, then claim or the next draw.
 */
#include "mahjong/fan/fan_table.h"
#include "support/mahjong/judge_fixture.h"
#include "table/judge/s_mah_judge.h"

using namespace JudgeCode;

namespace {

using GenericJudge = JudgeFixture<CSMahJudge, TestRules::Tiles::kFullSet>;

// Before creation the moves and judgements return kNotCreated, and calls that return nothing must
// pass without harm.
TEST(UncreatedJudge, RefusesEverything) {
    CSMahJudge judge;
    judge.startgame();
    judge.takefirst();
    EXPECT_EQ(judge.get_max_player(), 4);
    EXPECT_EQ(judge.judgehu(0), kNotCreated);
    EXPECT_EQ(judge.play(0, tile('1')), kNotCreated);
    EXPECT_EQ(judge.chow(0, {}), kNotCreated);
    EXPECT_FALSE(judge.isdrawn());
}

TEST_F(GenericJudge, OnlyTheNextSeatStillPlayingMayChow) {
    judge.set_max_player(4);
    deal("1479aeiESWNRG", '5', "46");
    // Seat 2 holds 4, 6 and a pair of 5, so its tiles would do for a chow as well as a pung. Only
    // its place at the table refuses the chow.
    data().sethands(2, tiles("4556"));
    ASSERT_EQ(judge.play(0, tile('5')), kOk);
    EXPECT_EQ(powers(1), Power::kChow | Power::kPass);
    EXPECT_EQ(judge.judgechow(2), kWrongSeat);
    EXPECT_EQ(judge.judgepung(2), kOk);

    // A seat that has won no longer plays, so seat 2 becomes the next one after seat 0. Once 1, 2
    // and 3 have won, the search comes round to seat 0 itself, and with all four out it must still
    // end on a valid seat.
    data().set_hu_type(1, WinType::kOwnDraw);
    EXPECT_EQ(judge.judgechow(2), kOk);
    data().set_hu_type(2, WinType::kOwnDraw);
    data().set_hu_type(3, WinType::kOwnDraw);
    EXPECT_EQ(judge.nextplaying(0), 0);
    data().set_hu_type(0, WinType::kOwnDraw);
    EXPECT_TRUE(judge.checkseat(judge.nextplaying(kNoSeat)));
}

// Each step adds an obstacle and leaves the earlier ones in place. A changed code therefore proves
// that the new check comes before the others, from the joker last to the pass first.
TEST_F(GenericJudge, TheFirstFailingCheckNamesTheRefusal) {
    deal("1479aeiESWNRG", '5', "55123789abcEE");
    ASSERT_EQ(judge.play(0, tile('5')), kOk);
    EXPECT_EQ(powers(1), Power::kWin | Power::kPung | Power::kPass);

    data().addjoker(tile('5'));
    data().set_joker_pung(false);
    EXPECT_EQ(judge.judgepung(1), kJokerBarred);
    data().add_pung_lmt(1, tile('5'));
    EXPECT_EQ(judge.judgepung(1), kTileLimited);
    data().setwaiting(1, true);
    EXPECT_EQ(judge.judgepung(1), kWaiting);
    data().set_hu_idx(1, 1);
    EXPECT_EQ(judge.judgepung(1), kAlreadyWon);
    data().set_pung_lmting(1, true);
    EXPECT_EQ(judge.judgepung(1), kSwitchedOff);
    judge.cancel(1);
    EXPECT_EQ(judge.judgepung(1), kPassed);
    EXPECT_EQ(judge.judgehu(1), kPassed);
    EXPECT_EQ(judge.judgepung(2), kBadArgument);
}

// Replacing the flower leaves the hand a tile short until the next draw. A discard stays out of
// its row while it can be claimed: the count is 0 after play, and the 1 appears once seat 1 draws.
TEST_F(GenericJudge, AFlowerIsReplacedAndAnUnclaimedDiscardJoinsItsRow) {
    deal("1479aeiESWNRG", 'F', "1479aeiESWNRG");
    EXPECT_EQ(powers(0), Power::kReplace | Power::kPass | Power::kDiscard);
    ASSERT_EQ(judge.replace(0, tile('F')), kOk);
    EXPECT_EQ(data().countflowers(0), 1);
    drawTile(0, 'B');
    ASSERT_EQ(judge.play(0, tile('1')), kOk);
    EXPECT_EQ(standing(0), "479aeiESWNRGB+");
    EXPECT_EQ(data().countouts(0), 0);
    drawTile(1, '2');
    EXPECT_TRUE(data().haveout(0, tile('1')));
}

TEST_F(GenericJudge, AReadyHandIsScoredByItsFirstWait) {
    registerFans(*judge.getmf());
    // The hand wins with 1, as 123 456 789 999 EE, and also with 4 or 7. The 1 comes first, so it
    // is put down as the drawn tile and scored.
    deal("23456789999EE", 'R', "");
    ASSERT_EQ(judge.huwait(0), kWrongState);
    ASSERT_EQ(judge.twait(0), kOk);
    ASSERT_EQ(judge.play(0, tile('R')), kOk);
    judge.drawn();
    judge.hu_all_wait();
    EXPECT_EQ(data().countwaits(0), 1);
    EXPECT_EQ(standing(0), "23456789999EE+1");
    EXPECT_EQ(data().get_hu_type(0), WinType::kByWaiting);
    EXPECT_EQ(data().get_hu_type(1), WinType::kDrawnHand);
    EXPECT_GT(data().get_hu_ftpoint(0), 0);
}

TEST_F(GenericJudge, TheMinimumFanCountsOnlyFromTwo) {
    deal("123789abcrstE", 'E', "");
    data().set_min_fan(1);
    EXPECT_EQ(judge.judgehu(0), kOk);
    data().set_min_fan(2);
    EXPECT_EQ(judge.judgehu(0), kBelowMinimumFan);
}

// The judge asks for a split only where the counts allow one; it must answer as the split does. A row's switch stays
// on for the rows after it.
TEST_F(GenericJudge, AWinIsFoundWhereTheSplitFindsOne) {
    // The two E S W rows differ in the chow switch alone, and the two terminal rows in the extra
    // split type. The losing row has to come first, because nothing is switched off again.
    const struct {
        const char* hand;
        char drawn;
        bool wins;
        bool windChows = false;
        int16_t moreType = 0;
    } kCases[] = {
        {"123789abcrstE", 'E', true},  {"1133557799aaE", 'E', true},
        {"1111223344556", '6', true},  {"1234567899abd", 'E', false},
        {"1133557799aaE", 'S', false}, {"123456789abcF", 'F', true},
        {"ESW123456789E", 'E', false}, {"ESW123456789E", 'E', true, true},
        {"19airzESWNRGB", '1', false}, {"19airzESWNRGB", '1', true, false, SplitType::kThirteenTerminals},
    };
    for (const auto& row : kCases) {
        if (row.windChows) {
            data().add_chow_by_suit(Suit::kWinds);
            // The groups are built again after the new chow suit is added, so that E S W counts as
            // one in the rows that follow.
            judge.initgroups();
        }
        if (row.moreType != 0) {
            data().add_sep_type(row.moreType);
        }
        deal(row.hand, row.drawn, "");
        SplitList splits;
        judge.getmf()->sep_hu_stands(0, splits);
        EXPECT_EQ(!splits.empty(), row.wins) << row.hand << "+" << row.drawn;
        EXPECT_EQ(judge.fixhu(0), row.wins) << row.hand << "+" << row.drawn;
    }
}

TEST_F(GenericJudge, ARotatingBankerPlaysFourWindsToAMatch) {
    data().set_banker_type(BankerType::kRotating);
    TileList winds;
    // Each of the two seats holds the bank once per wind, so a match takes 2 x 4 = 8 hands and the
    // ninth starts at east again. Drawn hands move the bank too.
    for (int hand = 0; hand < 9; ++hand) {
        judge.initpan();
        winds.push_back(data().get_quan_feng());
        judge.drawn();
    }
    EXPECT_EQ(notation(winds), "EESSWWNNE");
    EXPECT_EQ(data().getju(), 1);
    EXPECT_EQ(data().getpan(), 1);
}

TEST_F(GenericJudge, TheDicePlaceTheBreakAndOpenTheJoker) {
    // Counting 3 + 4 = 7 places from seat 1, itself included, at a table of two ends on seat 1.
    data().addchips(DiceThrow::kFirst, {.dice = {3, 4}, .seat = 1});
    judge.chip(DiceThrow::kSecond);
    TCHIPGROUP second;
    data().getchips(DiceThrow::kSecond, second);
    EXPECT_EQ(second.seat, 1);

    data().addchips(DiceThrow::kSecond, {.dice = {6, 6}, .seat = 0});
    data().addchips(DiceThrow::kOpenedSlot, {.dice = {2, 2}});
    data().setwalls(tiles("F59"));
    data().set_have_joker(true);
    data().set_have_instd(true);
    data().set_joker_chow(false);
    data().set_chow_joker(false);
    data().set_joker_pung(false);
    judge.initfirst();
    judge.initopens();
    judge.initjokers();
    judge.init_joker_groups();

    EXPECT_EQ(data().getasc(), 57);
    EXPECT_TRUE(data().isopen(1));
    EXPECT_TRUE(data().isjoker(tile('5')));
    const CMahRule& rule = *judge.getmr();
    EXPECT_FALSE(rule.canchow(tiles("34"), tile('5')));
    EXPECT_FALSE(rule.canpung(tiles("55"), tile('5')));
    // The blank stands in for the 5 that became the joker, so it completes 3 and 4 although the 5
    // itself may not.
    EXPECT_TRUE(rule.canchow(tiles("34"), tile('B')));
}

}  // namespace
