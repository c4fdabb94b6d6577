/*
 * Plays short hands through the client's rules judge and pins the code it returns for each move or
 * question, along with the tiles, offers and waits it leaves in the table data. Each test deals
 * two hands, the second argument being the tile seat 0 has just drawn, then makes moves or sets
 * flags directly in the data. The judge and its data are shared by all steps of a test, so nothing
 * is undone between two expectations and their order matters. Questions (the judge... calls) are
 * checked apart from the moves that change a hand.
 */
#include "client/rules/c_mah_judge_ex.h"
#include "support/mahjong/judge_fixture.h"

using namespace JudgeCode;

namespace {

// Thirteen tiles of unknown face, as a client holds for an opponent: the judge can only keep their
// number right.
constexpr std::string_view kHiddenHand = "?????????????";

class ClientJudge : public JudgeFixture<CCMahJudgeEx> {
protected:
    // Plays the tile and then enters it among the seat's discards, which is a separate step here.
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    void discardTile(Seat seat, char letter) {
        ASSERT_EQ(judge.play(seat, tile(letter)), kOk);
        data().addout(seat, tile(letter));
    }
};

TEST_F(ClientJudge, AHiddenHandFollowsEveryMoveByCount) {
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    // A refused play takes nothing from the hand, so the real discard after it still finds its
    // tile.
    EXPECT_EQ(judge.play(0, tile('2')), kTilesMissing);
    discardTile(0, '5');

    // The pung takes two unknown tiles, 13 - 2 = 11, and one of those is held apart as if drawn,
    // because the claimer now has to discard. That is also why a draw is refused below.
    ASSERT_EQ(judge.pung(1, melds("555")[0]), kOk);
    EXPECT_EQ(standing(1), "??????????+?");
    EXPECT_EQ(data().cpg_idxs[0], (std::vector<TCPGIDXS>{{0, DiscardMark::kClaimed}}));
    EXPECT_EQ(judge.take1(1, tile('?')), kWrongState);
    // A named tile leaves the hidden hand as one unknown tile, 11 - 1 = 10, and the draw brings it
    // back to 11.
    discardTile(1, '3');
    drawTile(1, '?');
    // The fourth 5 joins the pung made above and costs one tile. After the next draw there are 11
    // again, and the concealed kong takes four, which leaves the seven checked at the end.
    ASSERT_EQ(judge.tkong(1, melds("+5555")[0]), kOk);
    EXPECT_EQ(data().counttkong(1), 1);
    drawTile(1, '?');
    // The backslash keeps the last question marks and the bracket from forming a trigraph, which
    // older C++ standards would replace by a single character.
    ASSERT_EQ(judge.ckong(1, melds("(???\?)")[0]), kOk);
    EXPECT_EQ(standing(1), "???????+");
}

TEST_F(ClientJudge, EmptyMeldsAndStrangeSeatsChangeNothing) {
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.ckong(0, {}), kBadArgument);
    EXPECT_EQ(judge.tkong(0, {}), kBadArgument);
    // A kind alone does not make a meld: without tiles it is refused like a wholly empty one.
    EXPECT_EQ(judge.mkong1(0, {.kind = MeldKind::kExposedKong}), kBadArgument);
    EXPECT_EQ(judge.pung(7, melds("555")[0]), kBadArgument);
    EXPECT_EQ(judge.take(kNoSeat, tile('1')), kBadArgument);
    EXPECT_EQ(standing(0), "1479ESSWNNRGB+5");
}

TEST_F(ClientJudge, ClaimsAreListedByThePowersThatTheTableSent) {
    deal(kHiddenHand, '?', "2356789EEWWRG");
    discardTile(0, '4');
    EXPECT_EQ(judge.judgechow(1), kOk);
    // The judge allows the chow, but the choices are listed only once the seat holds the power for
    // it.
    EXPECT_TRUE(offers(1, Power::kChow).empty());
    data().set_act_power(1, Power::kChow | Power::kPass);
    // The discarded 4 fits 2356 in three ways: with 2 and 3, with 3 and 5, and with 5 and 6.
    EXPECT_EQ(notation(offers(1, Power::kChow)), "234 345 456");

    // The claimer's last tile is held apart, as a drawn one, to be discarded.
    const TCOMB chow{
        .held = tiles("345"), .represented = tiles("345"), .claimed = tiles("4"), .seat = 0, .kind = MeldKind::kChow};
    ASSERT_EQ(judge.chow(1, chow), kOk);
    EXPECT_EQ(standing(1), "26789EEWWR+G");
    EXPECT_EQ(judge.judgeplay(1), kOk);
    EXPECT_EQ(judge.take1(1, tile('1')), kWrongState);
}

TEST_F(ClientJudge, WaitsCountEachVisibleCopyOnce) {
    deal("23456789999EE", 'R', "1144SSWWNNGGB");
    data().setouts(1, tiles("147"));
    // The marks refer to discards by index: the 1 was thrown with a ready declaration, the 7 has
    // been claimed into a meld.
    data().cpg_idxs[1] = {{0, DiscardMark::kDeclaredReady}, {2, DiscardMark::kClaimed}};

    judge.count_wait_mah(0, tile('R'));
    EXPECT_EQ(data().wait_mahs, tiles("147"));
    // Each count is four less the copies in sight. For the 1, one discard leaves 3. For the 4, one
    // in hand and one discarded leave 2. For the 7, only the one in hand counts, since the claimed
    // discard is skipped, which leaves 3. The two 1s and two 4s of the other hand are not visible
    // yet.
    EXPECT_EQ(data().wait_selfs, (std::vector<uint8_t>{3, 2, 3}));
    EXPECT_GT(data().wait_fans.at(0), data().wait_fans.at(1));  // the 1 makes a straight

    // A ready player sees the other hand.
    data().setwaiting(0, true);
    data().setcombs(1, melds("345"));
    // One discarded 1 and two in the other hand leave a single copy.
    EXPECT_EQ(judge.count_wait_mah_had_self(0, tile('1')), 1);
    // One 4 in hand, one discarded and two in the other hand already use up all four; the meld
    // shows another, yet the answer stays at 0.
    EXPECT_EQ(judge.count_wait_mah_had_self(0, tile('4')), 0);

    judge.count_sidewaiting_mah(1);
    EXPECT_EQ(data().side_wait_mahs, tiles("B"));
    // Throwing the 5 leaves no wait, and the list of the earlier count must not survive that.
    judge.count_wait_mah(0, tile('5'));
    EXPECT_TRUE(data().wait_mahs.empty());
    data().side_wait_selfs = {4};  // as the screen counts them
    judge.resetpan();
    EXPECT_TRUE(data().side_wait_mahs.empty());
    EXPECT_TRUE(data().side_wait_selfs.empty());
    // The reset drops the side waits but keeps the marks on the discards.
    EXPECT_EQ(data().cpg_idxs[1].size(), 2U);
}

TEST_F(ClientJudge, OnlyTheOwnDeclarationIsWorkedOut) {
    deal("123456789EERR", 'G', kHiddenHand);
    // With true the judge looks for a discard that leaves the hand ready and finds none among
    // unknown tiles; with false it accepts the declaration and sets no limits on what may be
    // played.
    EXPECT_EQ(judge.twait(1, true), kNoReadyDiscard);
    EXPECT_EQ(judge.twait(1, false), kOk);
    EXPECT_EQ(data().count_play_lmts(1), 0);

    ASSERT_EQ(judge.twait(0, true), kOk);
    // Only throwing the G keeps this hand ready, so the declaration bars the 1.
    EXPECT_EQ(judge.play1(0, tile('1')), kTileLimited);
    discardTile(0, 'G');
    TileList waits;
    data().getwaits(0, waits);
    EXPECT_TRUE(data().iswaiting(0));
    EXPECT_EQ(waits, tiles("E"));
}

// Each step puts a check in the way that comes before the one that refused last.
TEST_F(ClientJudge, AWinOnADiscardIsRefusedByTheFirstCheckThatFails) {
    deal("1479ESSWNNRGB", '5', "123456789EERR");
    discardTile(0, 'R');
    EXPECT_EQ(judge.judgehu(1), kOk);
    EXPECT_EQ(judge.judgehu(0), kWrongSeat);

    data().set_have_joker(true);
    data().addjoker(tile('R'));
    EXPECT_EQ(judge.judgehu(1), kJokerBarred);
    data().add_hu_lmt(1, tile('R'));
    EXPECT_EQ(judge.judgehu(1), kTileLimited);
    data().set_can_discard(false);
    EXPECT_EQ(judge.judgehu(1), kForbidden);
    // Seat 0 was refused as the wrong seat before; now the ban on discard wins answers first, so
    // it is checked ahead of the seat.
    EXPECT_EQ(judge.judgehu(0), kForbidden);
    data().set_just_waiting(1, true);
    EXPECT_EQ(judge.judgehu(1), kWrongState);
    data().sethulmting(1, true);
    EXPECT_EQ(judge.judgehu(1), kSwitchedOff);
    judge.cancel(1);
    EXPECT_EQ(judge.judgehu(1), kPassed);
    EXPECT_EQ(judge.judgehu(2), kBadArgument);
}

TEST_F(ClientJudge, AWinIsJudgedByTheMoveThatOffersTheTile) {
    deal("123456789EERR", 'R', kHiddenHand);
    data().set_min_fan(5);  // the table's business
    EXPECT_EQ(judge.judgehu(0), kOk);
    EXPECT_EQ(judge.judgehu(1), kWrongSeat);

    const struct {
        uint8_t state;
        Seat seat;
        int code;
    } kCases[] = {
        {GameState::kExposedKong, 1, kForbidden},  // robbing switched off
        {GameState::kConcealedKong, 1, kForbidden},
        {GameState::kAddedKong, 0, kWrongSeat},  // the seat that made the kong
        {GameState::kReplaced, 0, kWrongSeat},
        {GameState::kChow, 1, kWrongState},
    };
    // The states pile up, and each answer follows the one added last.
    for (const auto& move : kCases) {
        data().addstate(move.state);
        EXPECT_EQ(judge.judgehu(move.seat), move.code) << int{move.state};
    }

    // A hand that lacks only a partner for its joker wins on its own draw alone.
    deal("1479ESSWNNRGB", '5', "123456789EEEB");
    // With B as the joker, 123 456 789 EEE are complete and any tile would pair with it.
    data().set_have_joker(true);
    data().addjoker(tile('B'));
    discardTile(0, 'G');
    EXPECT_EQ(judge.judgehu(1), kJokerPairWait);

    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.judgehu(0), kNoShape);
}

TEST_F(ClientJudge, ADiscardFollowsTheHandState) {
    constexpr uint8_t kServerState = 11;  // known only from the table's list of states
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.judgeplay(0), kOk);
    EXPECT_EQ(judge.judgeplay(1), kWrongSeat);
    EXPECT_EQ(judge.judgereplace(0), kSwitchedOff);  // this game has no flowers
    data().cleardanfang(0);
    EXPECT_EQ(judge.judgeplay(0), kNoDrawnTile);

    data().addstate(kServerState);
    // The question lets an unknown state pass even without a drawn tile, while the move itself is
    // still refused in it.
    EXPECT_EQ(judge.judgeplay(0), kOk);
    EXPECT_EQ(judge.play1(0, tile('1')), kWrongState);
    data().addstate(GameState::kDiscarded);
    EXPECT_EQ(judge.judgeplay(0), kWrongState);
}

TEST_F(ClientJudge, AKongFromTheOwnHandIsRefusedByTheFirstCheckThatFails) {
    deal("1114SSWWNNRGB", '1', kHiddenHand);
    EXPECT_EQ(judge.judgeckong(0), kOk);
    EXPECT_EQ(judge.judgeckong(1), kWrongSeat);
    EXPECT_EQ(judge.judgetkong(0), kNoMeld);
    // The kong is looked for with a drawn tile only.
    data().cleardanfang(0);
    // Four 1s are now in the standing hand, but none of them counts as drawn.
    data().addhand(0, tile('1'));
    EXPECT_EQ(judge.judgeckong(0), kNoMeld);
    data().set_ckong_after(false);
    data().addstate(GameState::kPung);
    EXPECT_EQ(judge.judgeckong(0), kWrongState);
    data().setwaiting(0, true);
    EXPECT_EQ(judge.judgeckong(0), kWaiting);
    judge.cancel(0);
    EXPECT_EQ(judge.judgeckong(0), kPassed);
    data().set_can_ckong(false);
    EXPECT_EQ(judge.judgeckong(0), kSwitchedOff);
}

TEST_F(ClientJudge, AReadyDeclarationIsRefusedByTheFirstCheckThatFails) {
    deal("1479ESSWNNRGB", '5', kHiddenHand);
    EXPECT_EQ(judge.judgetwait(0), kNoShape);

    deal("123456789EERR", 'G', kHiddenHand);
    EXPECT_EQ(judge.judgetwait(0), kOk);
    EXPECT_EQ(judge.judgetwait(1), kWrongSeat);
    data().setwaiting(0, true);
    EXPECT_EQ(judge.judgetwait(0), kWaiting);
    // Seat 0 is already ready, yet the answer changes, so this state is checked before readiness.
    data().set_just_waiting(0, true);
    EXPECT_EQ(judge.judgetwait(0), kWrongState);
    data().set_can_twait(false);
    EXPECT_EQ(judge.judgetwait(0), kSwitchedOff);
}

TEST_F(ClientJudge, WhatTheTableDecidesHasFixedAnswers) {
    deal("111456789EERR", '1', kHiddenHand);
    data().set_act_power(0, Power::kWin | Power::kConcealedKong);
    // Seat 5 does not exist, but gets the same answer as seat 0 and not kBadArgument: the seat is
    // never looked at.
    for (const Seat seat : {Seat{0}, Seat{5}}) {
        EXPECT_EQ(judge.judgekong(seat), kSwitchedOff);
        EXPECT_EQ(judge.judgewait(seat), kSwitchedOff);
        EXPECT_EQ(judge.judgecwait(seat), kSwitchedOff);
        EXPECT_EQ(judge.judgepwait(seat), kSwitchedOff);
    }
    // Filled beforehand to show that the call empties the list, even though the seat holds the
    // power asked for.
    MeldList list = melds("123");
    EXPECT_FALSE(judge.test_act_power(0, Power::kWin, list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(notation(offers(0, Power::kAnyKong)), "1111");

    // E is followed by S, and N wraps round to E; tiles that are no winds, such as R and 1, also
    // give E.
    EXPECT_EQ(notation({judge.next_quan_feng(tile('E')), judge.next_quan_feng(tile('N')),
                        judge.next_quan_feng(tile('R')), judge.next_quan_feng(tile('1'))}),
              "SEEE");
    EXPECT_EQ(judge.nextseat(1), 0);
}

TEST_F(ClientJudge, AWinOnTheOwnDiscardCountsAsSelfDrawn) {
    deal("123456789EERR", 'R', kHiddenHand);
    discardTile(0, 'R');
    // The move does not repeat the seat check of judgehu, which answers kWrongSeat to the seat
    // that discarded.
    ASSERT_EQ(judge.mahjong(0), kOk);
    EXPECT_EQ(data().get_end_type(), WinType::kOwnDraw);
}

}  // namespace
