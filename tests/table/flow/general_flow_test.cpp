// The general hand flow, in the shapes that this game switches off: more seats, flowers, jokers and chosen tiles.
#include <gtest/gtest.h>

#include <limits>

#include "mahjong/fan/fan_table.h"
#include "mahjong/rule/mah_rule.h"
#include "support/mahjong/notation.h"
#include "support/table/hosted_table.h"

namespace {

// A logic with characters, winds and dragons only and no base score of its own. It counts the
// hands that were settled, and can hold a sub-step open for `offer`.
class PlainFlow : public CSMahLogic {
public:
    void OnInit() override {
        getmd()->add_sep_type(SplitType::kSetsAndPair);
        getmd()->add_chow_by_suit(Suit::kCharacters);
        for (const uint8_t suit : {Suit::kCharacters, Suit::kWinds, Suit::kDragons}) {
            getmr()->add_by_suit(suit);
            getmd()->add_pung_by_suit(suit);
            getmd()->add_kong_by_suit(suit);
        }
        // Nine characters, four winds and three dragons, four of each, make 64 tiles, which are 32
        // + 32.
        getmd()->set_wall_nums("32,32");
        getmd()->set_first_count(kFullHandSize);
        getmd()->set_drawn_cnt(0);
        getmd()->set_can_specf(false);
        getmd()->set_have_joker(false);
        registerFans(*getmf());
    }
    void OnInitBaseScore() override {}
    void OnWinLostResult() override { ++handsEnded; }

    int32_t OnWillStopSubStep(int32_t /*id*/) override { return holdsSubStep; }

    int handsEnded = 0;
    bool holdsSubStep = false;
};

// Speaks through the table's logic, whose own flow stays idle.
class GeneralFlow : public testing::Test {
protected:
    explicit GeneralFlow(const HostedTable::Setup& setup = {}) : table(setup) {
        flow.OnCreate(&table.game());
        flow.set_max_player(kSeatCount);
        flow.Init();
    }

    // Each tick moves the test clock by one second before the timer runs; 2000 of them bound a
    // flow that gets stuck. The assertion ends this helper only, not the test that called it.
    void tickUntilStep(int32_t step) {
        for (int ticks = 0; ticks < 2000 && data.get_game_step_id() != step; ++ticks) {
            table.clock.advanceSeconds(1);
            flow.OnTimer();
        }
        ASSERT_EQ(data.get_game_step_id(), step);
    }

    template <TableMessage Record>
    void send(Seat seat, const Record& record) {
        const auto body = encodeMessage(record);
        flow.OnMahLogicMsg(table.player(seat), Record::kMessageId, body->data(), body->length);
    }

    // Opens an arbitration that stays open to be looked at.
    void offer(std::vector<int32_t> powers) {
        flow.set_max_player(static_cast<int16_t>(powers.size()));
        for (Seat seat = 0; seat < std::ssize(powers); ++seat) {
            data.set_act_power(seat, powers[seat]);
        }
        data.set_game_step_id(GameStep::kPlayMah);
        data.set_sub_step_id(SubStep::kWait);
        flow.holdsSubStep = true;
        flow.ResetWaitConAction();
        flow.InitConActions();
    }

    // Also sets each seat back to zero, so that the next case in a loop does not add to this one.
    CSMahLogic::Amounts takeWinLost() {
        CSMahLogic::Amounts amounts;
        for (Seat seat = 0; seat < flow.get_max_player(); ++seat) {
            amounts.push_back(data.get_win_lost(seat));
            data.set_win_lost(seat, 0);
        }
        return amounts;
    }

    // The order matters: `flow` is attached to the table's game, and `data` is bound to what
    // `flow` returns.
    HostedTable table;
    PlainFlow flow;
    CMahData& data = *flow.getmd();
};

class GeneralFlowWithRobots : public GeneralFlow {
protected:
    GeneralFlowWithRobots() : GeneralFlow({.robots = {true, true}}) {}
};

TEST_F(GeneralFlowWithRobots, PlaysHandsToTheirEnd) {
    flow.SetMaxTimeRobot(0);
    for (int hand = 1; hand <= 20; ++hand) {
        // Cleared so that the steps compared below are this hand's alone.
        table.inbox(0).clear();
        flow.OnStartGame();
        tickUntilStep(GameStep::kNone);
        EXPECT_EQ(table.inbox(0).steps(),
                  (std::vector<int>{GameStep::kStartGame, GameStep::kThrowChip1, GameStep::kThrowChip2,
                                    GameStep::kTakeFirst, GameStep::kPlayMah, GameStep::kWinLost}));
        EXPECT_EQ(flow.handsEnded, hand);
    }
}

TEST_F(GeneralFlow, SilentHumansEndUpInTrustAndNeverClaim) {
    // Nobody sends anything here, so the flow has only its timer to go on.
    flow.OnStartGame();
    tickUntilStep(GameStep::kNone);
    EXPECT_TRUE(data.istrust(0) && data.istrust(1));
    EXPECT_EQ(table.inbox(0).count<msgAction>(), 0u);
}

TEST_F(GeneralFlow, ChosenTilesJokersAndFlowersEachGetTheirStep) {
    flow.getmr()->add_by_suit(Suit::kFlowers);
    // Eight flowers on top of the 64 tiles make 72, or 36 + 36.
    data.set_wall_nums("36,36");
    data.set_auto_replace(true);
    data.set_have_joker(true);
    data.set_can_specf(true);
    flow.OnStartGame();

    const TileList wanted = tiles("FH1");
    msgSpecfHand request{0};
    request.tiles.assign(wanted);
    send(0, request);
    send(0, msgSpecfEnd{0});
    // Seat 0 asked for three of the 72 tiles, which leaves 69 for seat 1 to choose from.
    EXPECT_EQ(table.inbox(1).last<msgSpecfData>().tiles.size(), 69u);
    request.seat = 1;
    send(1, request);  // the flowers are taken
    // A request that cannot be met in full adds nothing, not even the character tile that is still
    // to be had.
    EXPECT_EQ(data.countspecfs(1), 0);
    send(1, msgSpecfEnd{1});

    tickUntilStep(GameStep::kPlayMah);
    EXPECT_EQ(table.inbox(0).steps(),
              (std::vector<int>{GameStep::kStartGame, GameStep::kSpecfMah, GameStep::kThrowChip1, GameStep::kThrowChip2,
                                GameStep::kTakeFirst, GameStep::kThrowChip3, GameStep::kOpenMah,
                                GameStep::kFirstReplace, GameStep::kPlayMah}));
    EXPECT_EQ(table.inbox(0).count<msgJoker>(), 1u);
    EXPECT_TRUE(data.haveflowers(0, tiles("FH")));
    EXPECT_EQ(data.get_who_play(), data.getbanker());

    table.inbox(0).clear();
    // A player who enters in the middle of a hand is told of the flowers again, and the relink
    // message comes last.
    flow.OnEnterGame(table.player(0), false);
    EXPECT_GE(table.inbox(0).count<msgFlower>(), 1u);
    EXPECT_EQ(table.inbox(0).ids().back(), TableMsg::kRelinkEnter);
}

TEST_F(GeneralFlow, TheHeaviestAnswerWinsOnceNothingAsHeavyIsOpen) {
    using namespace Power;
    using Answer = std::pair<int32_t, Seat>;
    struct Case {
        std::vector<int32_t> offers;
        std::vector<Answer> answers;
        Answer carriedOut;
    };
    // {kNone, 0} means that nothing is carried out yet. A chow waits while a pung is open, yet a
    // pung does not wait for a chow. In the fifth case seat 1 was not offered the pung it names,
    // and seat 2 has already passed, so its later pung changes nothing and seat 1 is still open.
    // Of two equal wins seat 1's counts, though seat 2 answered first.
    const Case cases[] = {
        {{0, kPass | kChow, kPass | kPung}, {{kChow, 1}}, {kNone, 0}},
        {{0, kPass | kChow, kPass | kPung}, {{kChow, 1}, {kPass, 2}}, {kChow, 1}},
        {{0, kPass | kChow, kPass | kPung}, {{kPung, 2}}, {kPung, 2}},
        {{0, kPass | kChow, kPass | kPung}, {{kPass, 2}, {kPass, 1}}, {kPass, 1}},
        {{0, kPass | kChow, kPass | kPung}, {{kPung, 1}, {kPass, 2}, {kPung, 2}}, {kNone, 0}},
        {{0, kWin, kWin}, {{kWin, 2}, {kWin, 1}}, {kWin, 1}},
        {{0, kPung, kExposedKong}, {{kPung, 1}}, {kNone, 0}},
        {{0, kPung, kExposedKong}, {{kPung, 1}, {kExposedKong, 2}}, {kExposedKong, 2}},  // "32'2" < "8'1"
        {{kDouble, 0, 0}, {{kDouble, 0}}, {kNone, 0}},
    };
    for (const Case& each : cases) {
        // The cases share one flow, so seats, powers and step are set anew for each.
        offer(each.offers);
        for (const auto& [power, seat] : each.answers) {
            flow.OnConAction(power, seat, flow.GetConActionWeight(seat, power), 0, nullptr, 0);
        }
        EXPECT_EQ(Answer(flow.GetWaitConActionPowerID(), flow.GetWaitConActionSeat()), each.carriedOut)
            << &each - cases;
    }
}

TEST_F(GeneralFlow, EachWayOfWinningHasItsPayers) {
    struct Case {
        Seat winner;
        uint8_t winType;
        CSMahLogic::Amounts amounts;
    };
    // Seat 0 is the banker and seat 2 the discarder.
    const Case cases[] = {
        {0, WinType::kOwnDraw, {420, -140, -140, -140}}, {1, WinType::kOwnDraw, {-110, 130, -10, -10}},
        {0, WinType::kDiscard, {910, -350, -210, -350}}, {1, WinType::kRobbedKong, {-550, 630, -30, -50}},
        {1, WinType::kByWaiting, {-110, 130, -10, -10}}, {1, WinType::kDrawnHand, {0, 0, 0, 0}},
    };
    flow.set_max_player(4);
    for (const Case& each : cases) {
        // Each seat is set, so that the winner of the case before does not stay one.
        for (Seat seat = 0; seat < 4; ++seat) {
            data.set_hu_type(seat, seat == each.winner ? each.winType : WinType::kDrawnHand);
        }
        data.set_hu_ftpoint(each.winner, 5);
        data.setdiscard(each.winner, 2);
        // With 5 points times 2, a discard makes the discarder pay times 3 and the others times 5;
        // a winning banker brings times 7, a paying one times 11. In the robbed kong the banker
        // pays 10 x 5 x 11 = 550, seat 2 pays 10 x 3 = 30 and seat 3 pays 10 x 5 = 50, together
        // 630. The banker's own draw doubles once more: 10 x 7 x 2 = 140 from each.
        flow.resultfan(2, 3, 5, 7, 11, 2, "");
        EXPECT_EQ(takeWinLost(), each.amounts) << &each - cases;
    }
}

TEST_F(GeneralFlow, ResponsibilityMovesPaymentsWithoutChangingTheirSum) {
    using Amounts = CSMahLogic::Amounts;
    flow.set_max_player(4);
    Amounts amounts = {11, -3, -4, -4};
    data.setcbseats(0, {1, 2});
    // Seats 1 and 2 answer for seat 0's win, so seat 3's payment of 4 is split between them: 3 + 2
    // = 5 and 4 + 2 = 6.
    flow.reschengbao(0, amounts);
    EXPECT_EQ(amounts, (Amounts{11, -5, -6, 0}));

    data.set_fcb_mult(3);
    data.setfcbseats(0, {1});
    // Seat 1's payment of 5 is tripled to 15, and the 10 more go to the winner: 11 + 10 = 21.
    flow.resfchengbao(0, amounts);
    EXPECT_EQ(amounts, (Amounts{21, -15, -6, 0}));
}

TEST_F(GeneralFlow, KongsArePaidByEverybodyAndRecorded) {
    data.setcombs(0, melds("1111 (2222)"));
    data.setcombs(1, melds("+EEEE"));
    flow.resultkong(1, "G");
    flow.resultckong(5, "C");
    // Three amounts do not fit two seats, so this entry is neither paid nor recorded.
    flow.resultex({1, 2, 3}, "too many");
    std::string text;
    data.getresult(text);
    EXPECT_EQ(text, "G,1'-1;C,5'-5");
    // Seat 0 gets 1 + 5 for its two kongs, one from each call, while seat 1's kong earns nothing.
    EXPECT_EQ(takeWinLost(), (CSMahLogic::Amounts{6, -6}));
}

TEST(UnattachedFlow, DoesNothingAndGivesFallbacks) {
    // Neither `OnCreate` nor `Init` is called, so there is no game behind the flow.
    PlainFlow flow;
    flow.OnStartGame();
    flow.OnTimer();
    flow.SendPlayerMah(flow.get_max_player());
    // Has no effect without a game: the value read back below is the fallback of 1, not 9.
    flow.set_time_trust(9);
    EXPECT_EQ(flow.getmd()->get_game_step_id(), GameStep::kNone);
    EXPECT_EQ(flow.get_max_player(), 4);
    EXPECT_EQ(flow.get_time_trust(), 1);
    EXPECT_EQ(flow.GetPlayerAutoOutAutoChowProp(), 1000);
}

TEST(UnattachedFlow, SplitsAMaskIntoItsBitsAscending) {
    const PlainFlow flow;
    // Filled beforehand, to show that the call empties the vector even when the mask has no bits.
    std::vector<int32_t> powers{Power::kWin};
    flow.Power(Power::kNone, powers);
    EXPECT_TRUE(powers.empty());
    // The sign bit has to come last, as the highest bit, though as a number it is the smallest.
    flow.Power(Power::kDiscard | Power::kPass | Power::kReadyP | std::numeric_limits<int32_t>::min(), powers);
    EXPECT_EQ(powers, (std::vector<int32_t>{Power::kPass, Power::kDiscard, Power::kReadyP,
                                            std::numeric_limits<int32_t>::min()}));
}

}  // namespace
