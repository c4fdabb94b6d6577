#include "client/rules/c_mah_judge_ex.h"
#include "support/mahjong/judge_fixture.h"

using namespace JudgeCode;

namespace {

constexpr std::string_view kHiddenHand = "?????????????";

class ClientJudge : public JudgeFixture<CCMahJudgeEx> {
protected:
    void discardTile(Seat seat, char letter) {
        ASSERT_EQ(judge.play(seat, tile(letter)), kOk);
        data().addout(seat, tile(letter));
    }
};

TEST_F(ClientJudge, AHiddenHandFollowsEveryMoveByCount) {
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.play(0, tile('2')), kTilesMissing);
    discardTile(0, '5');

    ASSERT_EQ(judge.pung(1, melds("555")[0]), kOk);
    EXPECT_EQ(standing(1), "??????????+?");
    EXPECT_EQ(data().cpg_idxs[0], (std::vector<TCPGIDXS>{{0, DiscardMark::kClaimed}}));
    EXPECT_EQ(judge.take1(1, tile('?')), kWrongState);
    discardTile(1, '3');
    drawTile(1, '?');
    ASSERT_EQ(judge.tkong(1, melds("+5555")[0]), kOk);
    EXPECT_EQ(data().counttkong(1), 1);
    drawTile(1, '?');
    ASSERT_EQ(judge.ckong(1, melds("(???\?)")[0]), kOk);
    EXPECT_EQ(standing(1), "???????+");
}

TEST_F(ClientJudge, EmptyMeldsAndStrangeSeatsChangeNothing) {
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.ckong(0, {}), kBadArgument);
    EXPECT_EQ(judge.tkong(0, {}), kBadArgument);
    EXPECT_EQ(judge.mkong1(0, {.kind = MeldKind::kExposedKong}), kBadArgument);
    EXPECT_EQ(judge.pung(7, melds("555")[0]), kBadArgument);
    EXPECT_EQ(judge.take(kNoSeat, tile('1')), kBadArgument);
    EXPECT_EQ(standing(0), "1479ESSWNNRGB+5");
}

TEST_F(ClientJudge, ClaimsAreListedByThePowersThatTheTableSent) {
    deal(kHiddenHand, '?', "2356789EEWWRG");
    discardTile(0, '4');
    EXPECT_EQ(judge.judgechow(1), kOk);
    EXPECT_TRUE(offers(1, Power::kChow).empty());
    data().set_act_power(1, Power::kChow | Power::kPass);
    EXPECT_EQ(notation(offers(1, Power::kChow)), "234 345 456");
}

TEST_F(ClientJudge, WaitsCountEachVisibleCopyOnce) {
    deal("23456789999EE", 'R', "1144SSWWNNGGB");
    data().setouts(1, tiles("147"));
    data().cpg_idxs[1] = {{0, DiscardMark::kDeclaredReady}, {2, DiscardMark::kClaimed}};

    judge.count_wait_mah(0, tile('R'));
    EXPECT_EQ(data().wait_mahs, tiles("147"));
    EXPECT_EQ(data().wait_selfs, (std::vector<uint8_t>{3, 2, 3}));
    EXPECT_GT(data().wait_fans.at(0), data().wait_fans.at(1));  // the 1 makes a straight

    // A ready player sees the other hand.
    data().setwaiting(0, true);
    data().setcombs(1, melds("345"));
    EXPECT_EQ(judge.count_wait_mah_had_self(0, tile('1')), 1);
    EXPECT_EQ(judge.count_wait_mah_had_self(0, tile('4')), 0);

    judge.count_sidewaiting_mah(1);
    EXPECT_EQ(data().side_wait_mahs, tiles("B"));
    judge.count_wait_mah(0, tile('5'));
    EXPECT_TRUE(data().wait_mahs.empty());
    judge.resetpan();
    EXPECT_TRUE(data().side_wait_mahs.empty());
    EXPECT_EQ(data().cpg_idxs[1].size(), 2U);
}

TEST_F(ClientJudge, OnlyTheOwnDeclarationIsWorkedOut) {
    deal("123456789EERR", 'G', kHiddenHand);
    EXPECT_EQ(judge.twait(1, true), kNoReadyDiscard);
    EXPECT_EQ(judge.twait(1, false), kOk);
    EXPECT_EQ(data().count_play_lmts(1), 0);

    ASSERT_EQ(judge.twait(0, true), kOk);
    EXPECT_EQ(judge.play1(0, tile('1')), kTileLimited);
    discardTile(0, 'G');
    TileList waits;
    data().getwaits(0, waits);
    EXPECT_TRUE(data().iswaiting(0));
    EXPECT_EQ(waits, tiles("E"));
}

TEST_F(ClientJudge, AWinOnTheOwnDiscardCountsAsSelfDrawn) {
    deal("123456789EERR", 'R', kHiddenHand);
    discardTile(0, 'R');
    ASSERT_EQ(judge.mahjong(0), kOk);
    EXPECT_EQ(data().get_end_type(), WinType::kOwnDraw);
}

}  // namespace
