// Whole hands at the offline table.
#include <gtest/gtest.h>

#include <set>

#include "support/common/hex.h"
#include "support/common/pinned_signatures.h"
#include "support/mahjong/notation.h"
#include "support/table/invariants.h"
#include "support/table/offline_game.h"
#include "support/table/rigging.h"
#include "support/table/robot_run.h"
#include "table/flow/mah_logic.h"

namespace {

constexpr const char* kMyRecord = "RobotsInfo_1000";
constexpr const char* kOpponentsRecord = "RobotsInfo_1010";

// The fields are separated by #: the number comes first and the score second. Both players start
// with 100000.
void storeBothPlayers(OfflineGame& game) {
    game.stored = {{kMyRecord, "1000#100000#0#0#0#0#48#甲"}, {kOpponentsRecord, "1010#100000#0#0#0#0#49#乙"}};
}

// Reads from behind the first # and stops at the next, so 1000#100000#0 gives 100000. A record
// without a # would yield its leading number instead, and an empty one makes stoll throw.
int64_t scoreIn(const std::string& record) {
    return std::stoll(record.substr(record.find('#') + 1));
}

int32_t currentStep() {
    return offlineLogic().GetLpData()->get_game_step_id();
}

// Does not tick at all if the step is already there, and gives up after 30 ticks. The assertion
// ends this helper only; the calling test goes on after a failure.
void tickToStep(OfflineGame& game, int32_t step) {
    for (int ticks = 0; ticks < 30 && currentStep() != step; ++ticks) {
        game.tick();
    }
    ASSERT_EQ(currentStep(), step);
}

TEST(OfflinePlay, TheClockDecidesTheDeal) {
    OfflineGame game;
    storeBothPlayers(game);
    std::vector<std::pair<int, int64_t>> stepStarts;
    // Setting a handler takes over the recording, so it has to put each message into the inbox
    // itself. It is set before the table opens in order to catch the steps that begin in second 0.
    game.onMessage = [&](const Inbox::Message& message) {
        game.inbox.messages.push_back(message);
        if (message.id == TableMsg::kGameStep) {
            stepStarts.emplace_back(message.body[0], currentSeconds() - 1000000);
        }
    };
    game.open(true);
    tickToStep(game, GameStep::kPlayMah);

    // Pairs of a step and the second in which it began. The pairs {4, 1} and {101, 4}, for
    // example, mean that step 4 lasted three seconds.
    EXPECT_EQ(stepStarts,
              (decltype(stepStarts){{1, 0}, {102, 0}, {4, 1}, {101, 4}, {5, 6}, {6, 9}, {103, 17}, {10, 19}}));
    EXPECT_EQ(offlineLogic().GetLogicPlayer(1)->getNumberID(), 1010u);
    EXPECT_EQ(game.inbox.bodies(TableMsg::kThrowChip),
              (std::vector{fromSpacedHex("01 02 02 01"), fromSpacedHex("01 02 04 02")}));
    EXPECT_EQ(game.inbox.last<msgPanData>().banker, 1);
    EXPECT_EQ(game.inbox.bodies(TableMsg::kWallMah).back(), (std::string{37, 24, 52, 51, 52, 1}));
    EXPECT_TRUE(CMahBaseFunc::mahsequalex(game.inbox.last<msgPlayerMah>().hand.to<TileList>(), tiles("3356999NNRRGB")));
    EXPECT_TRUE(offlineLogic().GetLpData()->havedanfang(1, tile('S')));
    EXPECT_EQ(toSpacedHex(game.inbox.bodies(TableMsg::kMission).at(0)), "02 03 42 02 00 00");
}

struct RobotRun {
    Inbox seatZero;  // all that seat 0 was told
    uint64_t signature = 0;
};

// Checks every hand.
RobotRun playRobotHands(int64_t seed, int hands) {
    OfflineGame game(seed);
    TableSignature signature;
    PlayerAudit audit(0);
    int settled = 0;
    int ticksInHand = 0;
    signature.listen(game, [&](const Inbox::Message& message) {
        game.inbox.messages.push_back(message);
        EXPECT_EQ(audit.check(message), "") << "hand " << settled;
        if (message.id == TableMsg::kResult) {
            const CMahData& data = *offlineLogic().GetLpData();
            // A hand may end without a winner only when the wall is used up.
            EXPECT_TRUE(data.get_end_type() != WinType::kDrawnHand || data.countwalls() == 0);
            ++settled;
            ticksInHand = 0;
        }
    });
    game.open(true);
    // The checks in the loop and in the listener do not leave the function, so a failure has to be
    // asked for here; otherwise a hand that no longer ends would keep the loop running.
    while (settled < hands && !testing::Test::HasFailure()) {
        game.tick();
        EXPECT_EQ(brokenInPlay(offlineLogic()), "") << "hand " << settled;
        EXPECT_LT(++ticksInHand, 200);
    }
    // Points only pass from one player to the other, so the two scores still add up to 2 * 100000
    // after any number of hands.
    int64_t total = 0;
    for (const auto& [key, record] : game.stored) {
        total += scoreIn(record);
    }
    EXPECT_EQ(total, 200000);
    return {game.inbox, signature.value()};
}

TEST(OfflinePlay, RobotsPlayHundredsOfSoundAndRepeatableHands) {
    const RobotRun run = playRobotHands(pinned::kRobotSeed, pinned::kShortRunHands);
    const Inbox& first = run.seatZero;
    EXPECT_EQ(Digest::hex(run.signature), Digest::hex(pinned::kShortRobotRun));
    // The same seed must give the same messages one by one, and the next seed must give other
    // results, which shows that the seed really reaches the play.
    EXPECT_TRUE(first.messages == playRobotHands(pinned::kRobotSeed, pinned::kShortRunHands).seatZero.messages);
    EXPECT_NE(first.bodies(TableMsg::kResult),
              playRobotHands(pinned::kRobotSeed + 1, pinned::kShortRunHands).seatZero.bodies(TableMsg::kResult));

    std::set<uint8_t> meldKinds;
    for (const msgAction& action : first.all<msgAction>()) {
        meldKinds.insert(action.meld.kind);
    }
    // Five different kinds of meld must turn up, so that the run is known to have been through the
    // claims and not just through draws and discards.
    EXPECT_EQ(meldKinds.size(), 5u);
}

// Ten thousand hands tell every robot's choice; under the sanitizers they take too long.
TEST(OfflinePlay, TenThousandRobotHandsAreAsPinned) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
    EXPECT_EQ(Digest::hex(robotRunSignature(pinned::kRobotSeed, pinned::kLongRunHands)),
              Digest::hex(pinned::kLongRobotRun));
}

TEST(OfflinePlay, AHugeWinIsCappedAndStored) {
    OfflineGame game;
    game.open(false);
    game.pressStart();
    // The deal is rigged after the start and before the tiles are dealt. EEE SSS WWW NNN RR is a
    // finished hand, so the banker may win before his first discard.
    rigDeal(offlineLogic(), {.banker = 0, .hands = {"EEESSSWWWNNNRR"}});
    tickToStep(game, GameStep::kPlayMah);
    EXPECT_EQ(+game.inbox.all<msgPower>().at(0).power, Power::kWin | Power::kReadyT | Power::kDouble);

    game.send(msgHu{0});
    tickToStep(game, GameStep::kWinLost);
    const msgResult result = game.inbox.last<msgResult>();
    EXPECT_EQ(result.endType, WinType::kOwnDraw);
    // The payment stops at 150000. The loser has only 100000 and still pays in full, which leaves
    // his stored score at -50000.
    EXPECT_EQ(+result.changes[0], 150000);
    EXPECT_EQ(+result.changes[1], -150000);
    EXPECT_EQ(scoreIn(game.stored[kMyRecord]), 250000);
    EXPECT_EQ(scoreIn(game.stored[kOpponentsRecord]), -50000);

    // The next hand starts without the result being acknowledged, and skips the throw for the banker.
    game.inbox.clear();
    game.pressStart();
    tickToStep(game, GameStep::kTakeFirst);
    EXPECT_EQ(game.inbox.steps(),
              (std::vector<int>{GameStep::kStartGame, GameStep::kWallUp, GameStep::kThrowChip2, GameStep::kTakeFirst}));
    EXPECT_EQ(+game.inbox.all<msgPlayerPan>().at(0).bestScore, +result.fanScore);
}

TEST(OfflinePlay, AStuckHandIsChargedToSeatZero) {
    OfflineGame game;
    storeBothPlayers(game);
    game.open(false);
    game.pressStart();
    tickToStep(game, GameStep::kPlayMah);
    // Six minutes pass between two ticks, so the table finds the hand stuck and breaks it off.
    // Seat 0 pays 10000 and the sixth field of his record goes up by one, while seat 1 receives
    // 1000; unlike a played hand, this does not balance.
    game.clock.advanceSeconds(360);
    game.tick();

    EXPECT_EQ(game.stored[kMyRecord], "1000#90000#0#0#0#1#48#甲");
    EXPECT_EQ(game.stored[kOpponentsRecord], "1010#101000#0#0#0#0#49#乙");
    EXPECT_EQ(+game.inbox.last<msgEnding>().kind, msgEnding::kUnstated);
    EXPECT_EQ(game.inbox.count<msgResult>(), 0u);
    EXPECT_EQ(currentStep(), GameStep::kNone);
}

TEST(OfflinePlay, AClientMayAnswerOrLeaveInsideADelivery) {
    OfflineGame game;
    storeBothPlayers(game);
    bool open = true;
    // The requests are made from inside the delivery, while the table is still at work on the step
    // that sent the message. None of them may upset the hand.
    game.onMessage = [&](const Inbox::Message& message) {
        if (message.id == TableMsg::kResult) {
            // The flag is cleared before the table is closed, so that the loop below stops without
            // looking at the logic again.
            open = false;
            game.close();
        } else if (message.id == TableMsg::kPower) {
            game.send(msgCancel{0});  // too early: the arbitration is not open yet
        } else if (message.id == TableMsg::kThrowChip || message.id == TableMsg::kTakeFirst) {
            game.send(msgEndWait{wireByte(currentStep()), 0});
        }
    };
    game.open(false);
    game.pressStart();
    // 360 ticks are the limit; if no result has come by then, the flag is still set and the test
    // fails.
    for (int ticks = 0; ticks < 360 && open; ++ticks) {
        EXPECT_EQ(brokenInPlay(offlineLogic()), "");
        game.tick();
    }
    EXPECT_FALSE(open);
}

}  // namespace
