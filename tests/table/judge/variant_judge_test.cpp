/*
 * Tests the variant judge on hands of two seats, from the banker and the deal through claims,
 * readiness and kongs to the win. Tests deal fixed tiles, take melds from the list offered for a
 * power, hand them back to the judge and compare the standing tiles, powers and marks that result.
 * Standing tiles are written with the drawn tile after the plus sign. Clock and random source are
 * under the tests' control, so banker, deal and mission can be expected exactly.
 */
#include <limits>

#include "base/clock.h"
#include "support/mahjong/judge_fixture.h"
#include "table/judge/s_mah_judge_ex.h"
#include "table/table_random.h"

using namespace JudgeCode;

namespace {

// Its only pairs are S and N, and no test discards those against it, so this seat stays out of the
// way.
constexpr std::string_view kScattered = "1479ESSWNNRGB";

class VariantJudge : public JudgeFixture<CSMahJudgeEx> {
protected:
    VariantJudge() {
        // Two doublings are the limit, and a base score of 10 makes each score ten times its
        // points.
        data().add_cap = 2;
        data().set_base_score(10);
    }

    // The tile is also put in the seat's row, where the marks for claimed and ready discards find
    // it by position. A failed ASSERT leaves this helper only, not the test that called it.
    void discardTile(Seat seat, char letter) {
        ASSERT_EQ(judge.play(seat, tile(letter)), kOk);
        data().addout(seat, tile(letter));
    }

    // Each power that the moves' judgements decide is given exactly when its judgement, asked on its own, allows.
    void expectPowersAsJudged(std::string_view moment) {
        // The powers are worked out anew so that they and the judgements below describe the same
        // state.
        judge.make_act_power();
        // Pass, double and replace are not in the table, as no judgement here answers for them.
        const std::pair<int32_t, int (CSMahJudgeEx::*)(Seat) const> kJudgements[] = {
            {Power::kWin, &CSMahJudgeEx::judgehu},
            {Power::kChow, &CSMahJudgeEx::judgechow},
            {Power::kPung, &CSMahJudgeEx::judgepung},
            {Power::kExposedKong, &CSMahJudgeEx::judgemkong},
            {Power::kConcealedKong, &CSMahJudgeEx::judgeckong},
            {Power::kAddedKong, &CSMahJudgeEx::judgetkong},
            {Power::kReadyT, &CSMahJudgeEx::judgetwait},
            {Power::kReadyC, &CSMahJudgeEx::judgecwait},
            {Power::kReadyP, &CSMahJudgeEx::judgepwait},
            {Power::kDiscard, &CSMahJudgeEx::judgeplay},
        };
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            for (const auto& [power, judgement] : kJudgements) {
                EXPECT_EQ((powers(seat) & power) != 0, (judge.*judgement)(seat) == kOk)
                    << moment << ", seat " << seat << ", power " << power;
            }
        }
    }

    ManualClock clock{1000000};
};

TEST_F(VariantJudge, PowersAreWhatTheJudgementsAllowAtEveryMoment) {
    deal("123456789EERR", 'R', kScattered);
    expectPowersAsJudged("a winning draw");

    struct SetClaim {
        std::string_view hand;
        char discard;
        int32_t power;
        int (CSMahJudgeEx::*claim)(Seat, const TCOMB&);
        int (CSMahJudgeEx::*ready)(Seat) const;
    };
    // The first offered chow, 234, leaves 56789 EE WWW R, ready once R goes. The pung of E leaves
    // 2345678 WW RR, ready once 2 goes. Each kind of claim has its own judgement for declaring
    // ready.
    const SetClaim kClaims[] = {
        {"2356789EEWWWR", '4', Power::kChow, &CSMahJudgeEx::chow, &CSMahJudgeEx::judgecwait},
        {"2345678EEWWRR", 'E', Power::kPung, &CSMahJudgeEx::pung, &CSMahJudgeEx::judgepwait},
    };
    for (const auto& [hand, discard, power, claim, ready] : kClaims) {
        judge.resetpan();
        deal(kScattered, discard, hand);
        expectPowersAsJudged("a draw");
        discardTile(0, discard);
        expectPowersAsJudged("a discard to claim");
        ASSERT_EQ((judge.*claim)(1, offers(1, power).at(0)), kOk);
        ASSERT_EQ((judge.*ready)(1), kOk);
        expectPowersAsJudged("a claim that leaves the hand ready");
    }

    judge.resetpan();
    data().setcombs(0, melds("555", 1));
    // The 5 that extends seat 0's pung also completes 123 456 789 RRR EE for seat 1, so this kong
    // can be robbed.
    deal("19ESWNNRGB", '5', "12346789RRREE");
    expectPowersAsJudged("a draw that adds to a pung");
    ASSERT_EQ(judge.tkong(0, offers(0, Power::kAddedKong).at(0)), kOk);
    expectPowersAsJudged("a kong to rob");
}

TEST_F(VariantJudge, TheSeedDecidesBankerDealAndMission) {
    // The seed comes from the manual clock, and each step after it takes random numbers in turn.
    // One more or one fewer draw, or a changed order of calls, would alter the values expected
    // below.
    tableRandom().seed(currentSeconds());
    tableRandom().next();  // the host picks a robot
    judge.startgame();
    judge.chip(DiceThrow::kSecond);
    clock.advanceSeconds(9);
    judge.initfirst();
    judge.takefirst();
    judge.orderhand(0);

    EXPECT_EQ(data().getbanker(), 1);
    EXPECT_EQ(standing(0), "3356999NNRRGB+");
    EXPECT_TRUE(data().havedanfang(1, tile('S')));
    // The 64 tiles less 13 for one seat and 14 for the banker leave 37.
    EXPECT_EQ(data().countwalls(), 37);
    EXPECT_EQ(data().get_first_asc(), 51);
    EXPECT_EQ(data().getasc(), 24);
    EXPECT_EQ(data().mission_type, MissionType::kKong);
    EXPECT_EQ(data().mission_beishu, 3);
    EXPECT_EQ(data().mission_mah, tile('S'));
}

TEST_F(VariantJudge, SpecifiedTilesAreDealtAndAMisfitWallDealsNothing) {
    judge.startgame();
    const Seat banker = data().getbanker();
    // The banker is known only after startgame, and the wishes must be set before takefirst deals.
    // Thirteen tiles go into the hand and the single 1 becomes the drawn tile.
    data().setspecfs(banker, tiles("EEESSSWWWNNN1"));
    data().set_specf_danfang(banker, tiles("1"));
    judge.takefirst();
    EXPECT_EQ(standing(banker), "EEESSSWWWNNN1+1");
    EXPECT_EQ(powers(banker), Power::kWin | Power::kReadyT | Power::kDouble);

    // 32 and 31 make 63, one short of the 64 tiles in play, so both seats stay empty.
    data().set_wall_nums("32,31");
    judge.startgame();
    judge.takefirst();
    EXPECT_EQ(standing(0) + standing(1), "++");
}

TEST_F(VariantJudge, TheWinnerTakesTheBankAndTheWindTurnsWhenItComesBack) {
    // The result is written into the data first because startgame reads it to choose the next
    // banker.
    const auto playHandWonBy = [this](Seat winner) {
        data().set_hu_idx(winner, 1);
        data().set_end_type(WinType::kDiscard);
        judge.startgame();
    };
    judge.startgame();
    const Seat first = data().getbanker();
    judge.drawn();
    judge.startgame();
    // A drawn hand leaves the bank where it was and raises the count to 2. The wind turns only
    // when the bank is back with the first banker, and the count then starts at 1 again.
    EXPECT_EQ(data().get_lao_zhuang(), 2);
    playHandWonBy(judge.nextseat(first));
    EXPECT_NE(data().getbanker(), first);
    EXPECT_EQ(data().get_quan_feng(), TileCode::kEast);
    playHandWonBy(first);
    EXPECT_EQ(data().get_quan_feng(), TileCode::kSouth);
    EXPECT_EQ(data().get_lao_zhuang(), 1);
}

TEST_F(VariantJudge, MissionsFollowTheirRate) {
    constexpr int kRounds = 100;
    std::array<int, 6> drawn{};
    // Out of 90 draws each common type should get 29 and each rare one 1, so 9000 draws give about
    // 2900 and 100, with 50 allowed either way. A rate of zero leaves just the rare types.
    for (int hand = 0; hand < 90 * kRounds; ++hand) {
        clock.advanceSeconds(1);
        ++drawn.at(judge.GetMissionType(kDefaultMissionRate));
    }
    for (size_t type = 0; type < drawn.size(); ++type) {
        EXPECT_NEAR(drawn[type], (type < MissionType::kDeclareReady ? 29 : 1) * kRounds, kRounds / 2) << type;
    }
    EXPECT_GE(judge.GetMissionType(0), MissionType::kDeclareReady);
}

TEST_F(VariantJudge, AChowLeavesATileToDiscardAndMarksTheRow) {
    deal(kScattered, '4', "2356789EEWWRG");
    discardTile(0, '4');
    EXPECT_EQ(data().play_idx[0], PlayIndex::kDrawnTile);
    const MeldList chows = offers(1, Power::kChow);
    ASSERT_EQ(notation(chows), "234 345 456");

    // The chow uses up 2 and 3 from the hand. Nothing was drawn, so the last tile, G, moves to the
    // drawn place and the seat must discard before anyone takes a tile.
    ASSERT_EQ(judge.chow(1, chows[0]), kOk);
    EXPECT_EQ(standing(1), "56789EEWWR+G");
    // The mark is kept with the discarder, seat 0, whose first tile was claimed.
    EXPECT_EQ(data().cpg_idxs[0], (std::vector<TCPGIDXS>{{0, DiscardMark::kClaimed}}));
    EXPECT_EQ(judge.take(1, tile('1')), kWrongState);
    discardTile(1, '7');
    // The 7 is third in 56789EEWWR, so its index, counted from 0, is 2.
    EXPECT_EQ(data().play_idx[1], 2);
}

TEST_F(VariantJudge, ForgedMeldsAreRefused) {
    deal(kScattered, '4', "2356789EEWWRG");
    discardTile(0, '4');
    const auto chow = [](std::string_view held, std::string_view represented, Seat source, uint8_t kind) {
        return TCOMB{tiles(held), tiles(represented), tiles("4"), source, kind};
    };
    // The cases vary what a chow must get right: a real run, matching represented tiles, the
    // discarder as source and the right kind. The last codes concern tiles the hand lacks, such as
    // the 1 in 124. A refusal may not touch the hand, so one deal serves them all.
    const std::pair<TCOMB, int> kCases[] = {
        {chow("4RG", "4RG", 0, MeldKind::kChow), kBadArgument},
        {chow("234", "RRR", 0, MeldKind::kChow), kBadArgument},
        {chow("234", "234", 1, MeldKind::kChow), kBadArgument},
        {chow("234", "234", 0, MeldKind::kPung), kBadArgument},
        {chow("4", "", 0, MeldKind::kPair), kTilesMissing},
        {chow("124", "124", 0, MeldKind::kChow), kTilesMissing},
        {TCOMB{}, kBadArgument},
    };
    for (const auto& [meld, code] : kCases) {
        EXPECT_EQ(judge.chow(1, meld), code) << notation(meld.held);
    }
    EXPECT_EQ(standing(1), "2356789EEWWRG+");
}

TEST_F(VariantJudge, KongsFromTheOwnTiles) {
    data().setcombs(0, melds("555", 1));
    deal("15EEEEWNRG", '9', kScattered);
    const MeldList kongs = offers(0, Power::kAnyKong);
    ASSERT_EQ(notation(kongs), "EEEE 5555");

    TCOMB forged = kongs[1];
    forged.held = forged.represented = tiles("1555");
    EXPECT_EQ(judge.tkong(0, forged), kBadArgument);
    // Starting from the offered kong again leaves the source seat as the only difference. It must
    // stay 1, the seat the pung came from.
    forged = kongs[1];
    forged.seat = 0;
    EXPECT_EQ(judge.tkong(0, forged), kBadArgument);

    ASSERT_EQ(judge.ckong(0, kongs[0]), kOk);
    // The concealed kong is followed by a draw before the next kong can be made.
    drawTile(0, '2');
    ASSERT_EQ(judge.tkong(0, kongs[1]), kOk);
    EXPECT_EQ(standing(0), "1WNRG92+");
    EXPECT_EQ(data().counttkong(0), 1);
    EXPECT_EQ(data().countckong(0), 1);
}

TEST_F(VariantJudge, ARobbedKongIsPaidByItsMakerAndTheMissionGoesToTheDoubler) {
    data().setcombs(0, melds("555", 1));
    deal("19ESWNNRGB", '5', "12346789RRREE");
    ASSERT_EQ(judge.tkong(0, offers(0, Power::kAddedKong).at(0)), kOk);
    ASSERT_EQ(judge.judgehu(1), kOk);

    data().mission_type = MissionType::kDoubleOnce;
    data().mission_mah = MissionTile::kDoubleOnce;
    // The tile fits but the action does not. The double by seat 1 then fulfils the mission, and
    // because it is now taken, a second double gets nothing.
    EXPECT_FALSE(judge.judgemission(Power::kReadyT, MissionTile::kDoubleOnce));
    EXPECT_TRUE(judge.judgemission(Power::kDouble, MissionTile::kDoubleOnce, 1));
    EXPECT_FALSE(judge.judgemission(Power::kDouble, MissionTile::kDoubleOnce));
    EXPECT_EQ(data().mission_seat, 1);

    EXPECT_EQ(judge.mahjong(1), kWinNotDeclared);
    data().set_just_hu(1, true);
    ASSERT_EQ(judge.mahjong(1), kOk);
    EXPECT_EQ(data().get_end_type(), WinType::kRobbedKong);
    // Seat 0 counts as the discarder of the robbed tile and its added kong is taken back.
    EXPECT_EQ(data().getdiscard(1), 0);
    EXPECT_EQ(data().counttkong(0), 0);
    EXPECT_GT(data().get_hu_ftpoint(1), 0);
}

TEST_F(VariantJudge, AWinIsForcedUnlessTheSeatDoubles) {
    deal("123456789EERR", 'R', kScattered);
    // Neither pass nor discard is offered beside a win; doubling is the way to put it off.
    EXPECT_EQ(powers(0), Power::kWin | Power::kReadyT | Power::kDouble);
    const int32_t points = data().max_fan[0];
    EXPECT_EQ(data().max_score[0], points * 10);

    data().add_cnt[0] = 2;
    data().mission_seat = 0;
    data().mission_beishu = 2;
    // judgeadd refuses a third doubling but still refreshes the highest score: two doublings give
    // 4, the mission's 2 gives 2 + 1 = 3, so the points are multiplied by 10 x 4 x 3 = 120.
    EXPECT_EQ(judge.judgeadd(0), kForbidden);
    EXPECT_EQ(data().max_score[0], points * 10 * 4 * 3);
    // A hundred doublings would overflow, so the result stops at the largest 32-bit value.
    data().add_cnt[0] = 100;
    EXPECT_EQ(judge.multipliedPoints(0, points), std::numeric_limits<int32_t>::max());

    // The lock hides the win, which brings pass and discard back. It lasts until the seat's next
    // discard.
    data().hu_lock[0] = 1;
    judge.make_act_power();
    EXPECT_EQ(powers(0), Power::kReadyT | Power::kPass | Power::kDiscard);
    discardTile(0, 'R');
    EXPECT_EQ(data().hu_lock[0], 0);
}

TEST_F(VariantJudge, AReadySeatDiscardsAnOutAndThenWhatItDraws) {
    deal("123456789EERR", 'G', kScattered);
    ASSERT_EQ(judge.twait(0), kOk);
    EXPECT_EQ(judge.getmfx()->tian_ting[0], 1);
    // Without the 1 the hand would no longer wait, so only G may go. What remains waits for E or
    // R, each making a triplet beside the other pair.
    EXPECT_EQ(judge.play(0, tile('1')), kTileLimited);
    discardTile(0, 'G');
    EXPECT_EQ(data().cpg_idxs[0], (std::vector<TCPGIDXS>{{0, DiscardMark::kDeclaredReady}}));

    judge.count_waiting_mah(0);
    EXPECT_EQ(data().wait_mahs, tiles("ER"));
    EXPECT_EQ(judge.fixwaitorder(0), 5);
    EXPECT_EQ(judge.countmax(0, 4), 0);
    EXPECT_GT(judge.countmax(0, 5), 0);

    drawTile(1, '2');
    EXPECT_EQ(judge.twait(1), kNoReadyDiscard);
    discardTile(1, '2');
    EXPECT_EQ(powers(0), Power::kNone);
    // From now on the drawn tile itself must be discarded, so 6 is refused although the hand holds
    // one.
    drawTile(0, '5');
    EXPECT_EQ(judge.play(0, tile('6')), kTileLimited);
    EXPECT_EQ(judge.play(0, tile('5')), kOk);
}

}  // namespace
