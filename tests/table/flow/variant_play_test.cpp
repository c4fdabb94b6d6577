// Scripted hands: what this game's flow does with each kind of move, and with clients that misbehave.
#include <gtest/gtest.h>

#include "base/charset.h"
#include "support/mahjong/notation.h"
#include "support/table/hosted_table.h"
#include "support/table/invariants.h"

namespace {

// Nothing to claim from each other, and far from ready.
constexpr std::string_view kScattered = "1479ESSWNNRGB";
// Seat 0 is ready on 1 or 4 once he has discarded the white dragon.
constexpr Deal kNearlyReady = {.hands = {"23567888EEEGGB", "1479ESSWNNRGW"}, .draws = "R9"};
// The doubling test adds IsMission='0' to this same rule to play without missions, so with the
// rule alone missions are on, as the two mission tests and the snapshot lists need.
const HostedTable::Setup kWithMissions = {.rule = "BasePlayTypeScore='1'"};

// Box texts travel as GB2312. They are turned back into UTF-8 here so that they compare equal to
// the literals in this source.
std::string lastBox(HostedTable& table, Seat seat) {
    return gb2312ToUtf8(table.inbox(seat).last<msgMessageBox>().text);
}

// The first entry comes from silence: after 15 ticks nothing has been played, and the 16th plays
// the 3, the last tile of the dealt hand. The other entries are asked for by the client, and both
// sorts count toward the same limit of five.
TEST(VariantPlay, ASilentPlayerIsPutInTrustAndAfterFiveTimesStaysThere) {
    HostedTable table;
    table.play({.hands = {"12258ESSWNRGB3", kScattered}});
    table.tick(15);
    EXPECT_EQ(table.inbox(0).count<msgPlay>(), 0u);
    table.tick();
    EXPECT_EQ(table.inbox(0).last<msgPlay>().tile, tile('3'));
    EXPECT_EQ(lastBox(table, 0), "请注意，您已经托管 1 次，超过 5 次系统将禁止解除托管");
    EXPECT_EQ(table.inbox(0).bodies(TableMsg::kTrust), (std::vector<std::string>{{0, 1}}));
    // The counts are added up so that one comparison shows that the opponent got neither message.
    EXPECT_EQ(table.inbox(1).count<msgTrust>() + table.inbox(1).count<msgMessageBox>(), 0u);

    // The timeout was entry 1, so four more make five. Each leave inside the loop comes while the
    // count is between 1 and 4 and is therefore granted; the one after the loop comes at 5 and is
    // refused.
    for (int entry = 2; entry <= 5; ++entry) {
        table.send(0, msgTrust{0, 0});
        EXPECT_FALSE(table.data().istrust(0));
        table.send(0, msgTrust{0, 1});
    }
    table.send(0, msgTrust{0, 0});
    EXPECT_TRUE(table.data().istrust(0));
    EXPECT_EQ(lastBox(table, 0), "您已经托管超过 5 次，禁止解除托管");
}

// Four of the turn's 15 seconds are gone before trust goes on, and no tick passes until it goes
// off again, so the clock sent on leaving must say 15 - 4 = 11 instead of starting the turn
// afresh.
TEST(VariantPlay, LeavingTrustInOnesTurnTellsTheTimeLeft) {
    HostedTable table;
    table.play(kNearlyReady);
    table.tick(4);
    table.send(0, msgTrust{0, 1});
    table.send(0, msgTrust{0, 0});
    EXPECT_EQ(table.inbox(0).last<msgClock>().seconds, 11);
}

TEST(VariantPlay, AReadyPlayerSeesTheOtherHandAndItsDraws) {
    HostedTable table;
    const PlayerRef watcher = table.addWatcher(0);
    table.play(kNearlyReady);
    table.move<msgTWait>(0);
    // Once ready is declared, the discard must leave the hand ready. Without the B it is 23 567
    // 888 EEE GG, waiting for 1 or 4; throwing the 5 would break that, so no msgPlay may follow.
    table.discard(0, '5');
    EXPECT_EQ(table.inbox(0).count<msgPlay>(), 0u);
    EXPECT_EQ(brokenInPlay(table.game()), "");

    // Emptied so that the list of ids below holds just what the discard of the B sets off.
    table.inbox(0).clear();
    table.send(0, msgPlay{0, tile('B')});
    EXPECT_EQ(table.inbox(0).ids(), (std::vector{1033, 539, 534, 551}));
    EXPECT_EQ(table.inbox(0).last<msgPlayerMah>().seat, 1);
    table.awaitChoice();
    EXPECT_EQ(table.inbox(0).last<msgTake>().tile, tile('R'));
    // The R is seat 1's draw. Seat 0 sees it because he has declared ready, but the watcher behind
    // him does not share that view.
    EXPECT_EQ(table.inbox(watcher).last<msgTake>().tile, TileCode::kHidden);

    // He discards what he draws after a second, without being put in trust.
    table.discard(1, 'R');
    EXPECT_EQ(table.inbox(1).last<msgTake>().tile, TileCode::kHidden);
    // The 9 that seat 0 draws does not complete a hand waiting for 1 or 4, so it goes straight out
    // again. Two ticks are far fewer than the 16 after which a silent player is put in trust.
    table.tick(2);
    EXPECT_EQ(table.inbox(1).last<msgPlay>().tile, tile('9'));
    EXPECT_FALSE(table.data().istrust(0));
}

// The dealt hand, 234 567 888 EEE GG, is already won. Missions are switched off so that no other
// factor can enter the score, and the final sum shows the doubling by itself.
TEST(VariantPlay, ADoublingGivesUpTheWinAndDoublesTheNext) {
    HostedTable table({.rule = "BasePlayTypeScore='1';IsMission='0'"});
    table.play({.hands = {"23567888EEEGG4", "1479ESSWNNRBW"}, .draws = "R"});
    table.send(0, msgAddFan{0});
    const msgAddFan announced = table.inbox(1).last<msgAddFan>();
    EXPECT_EQ(+announced.addCount, 1);
    EXPECT_EQ(announced.animate, 1);
    // A second request in the same turn must add nothing: the result below is still exactly twice
    // the points.
    table.send(0, msgAddFan{0});
    table.awaitChoice();
    // Both bits are kept by the mask and the outcome must equal kDiscard alone, so the win is gone
    // while the turn to discard remains.
    EXPECT_EQ(table.powers(0) & (Power::kDiscard | Power::kWin), Power::kDiscard);

    // Giving back the 4 leaves 23 567 888 EEE GG, which waits for 1 or 4. Seat 1 draws the R and
    // discards his 1, and seat 0 wins on it.
    table.discard(0, '4');
    table.discard(1, '1');
    table.move<msgHu>(0);
    const msgResult result = table.inbox(0).last<msgResult>();
    EXPECT_EQ(result.endType, WinType::kDiscard);
    EXPECT_GT(+result.fanPoints, 0);
    EXPECT_EQ(+result.fanScore, 2 * result.fanPoints);
    EXPECT_EQ(+result.changes[1], -result.fanScore);

    // Both hands lie open, as melds.
    EXPECT_EQ(notation(table.inbox(0).last<msgPlayerBack>().melds.toMelds()), "479ESSWWNNRRB");
    // The winning tile stands apart from the thirteen held, as the separate 1 at the end shows.
    EXPECT_EQ(notation(table.inbox(1).all<msgPlayerMah>().at(0).melds.toMelds()), "23567888EEEGG 1");
}

// The dealt hand could win at once or be declared ready. Choosing ready gives up the win, and as
// the doubling hangs on that win, the request that follows must leave the counter at 0.
TEST(VariantPlay, DecliningAWinByDeclaringReadyEndsTheOfferToDouble) {
    HostedTable table;
    table.play({.hands = {"23567888EEEGG4", kScattered}});
    table.move<msgTWait>(0);
    table.send(0, msgAddFan{0});
    EXPECT_EQ(table.data().add_cnt[0], 0);
}

// Seat 0 makes a pung of 1s. Seat 1 draws an 8 and discards the R, which leaves 23 567 888 EEE GG
// waiting for 1 or 4. Seat 0 then draws the last 1 and adds it to his pung, and seat 1 could win
// on that tile but doubles instead. The mission must go to seat 1, who doubled, and not to seat 0,
// whose kong gave the occasion.
TEST(VariantPlay, ADoublingOnARobbedKongCompletesTheDoublersMission) {
    HostedTable table(kWithMissions);
    table.play({.banker = 1, .hands = {"1147SSWWNRGB9", "2356788EEEGGR1"}, .draws = "81"});
    // The mission is replaced after the deal and before the first discard, so that no move can be
    // measured against the one the table drew itself.
    rigMission(table.game(), MissionType::kDoubleOnce, MissionTile::kDoubleOnce, 2);
    table.discard(1, '1');
    table.claim(0, Power::kPung);
    table.discard(0, 'B');
    table.discard(1, 'R');
    table.claim(0, Power::kAddedKong);
    table.move<msgAddFan>(1);
    EXPECT_EQ(+table.inbox(0).last<msgMission>().seat, 1);
}

TEST(VariantPlay, AClaimCompletesTheMissionAndMayDeclareReady) {
    HostedTable table(kWithMissions);
    table.play({.hands = {"1479ESSWNNRBWG", "23567888EEGGB"}, .draws = "R"});
    // The claimed tile is the mission's tile: seat 1 holds GG and takes the third G from seat 0's
    // first discard.
    rigMission(table.game(), MissionType::kPung, tile('G'), 2);
    table.discard(0, 'G');
    table.claim(1, Power::kPung);
    EXPECT_EQ(table.inbox(0).last<msgMission>().done, 1);
    EXPECT_EQ(table.inbox(0).last<msgMissionShow>().show, 1);

    // Surplus bytes are not part of a request.
    table.sendBody(1, TableMsg::kPWait, std::string(3000, '\1'));
    // The first byte of the long body, 1, is the seat that sends it, so the request is good and
    // must be announced exactly once.
    EXPECT_EQ(table.inbox(0).count<msgPWait>(), 1u);
    table.discard(1, 'B');
    // With the pung of G down and the B gone, seat 1 holds 23 567 888 EE, and this 4 completes
    // 234.
    table.discard(0, '4');
    table.awaitResult();  // a seat that can win does so when its time is up
    const msgResult result = table.inbox(0).last<msgResult>();
    // The mission rigged with 2 comes out as a factor of 3, and the winner is paid by it: 10
    // points, say, would bring him 30.
    EXPECT_EQ(+result.missionFactor, 3);
    EXPECT_EQ(+result.changes[1], 3 * result.fanPoints);
}

// Seat 1 can take the 5 as a pung with his 55 or as a chow with 4 and 6. He only marks a choice
// and sends no claim, so what happens after 16 ticks shows whether the mark was kept. With kNone
// no meld may appear.
TEST(VariantPlay, AChosenActionIsTakenWhenTimeRunsOut) {
    for (const int16_t choice : {Power::kNone, Power::kChow, Power::kPung}) {
        HostedTable table;
        table.play({.hands = {"1479ESSWNNRGB5", "4556EEWWRRGB9"}});
        table.discard(0, '5');
        table.send(1, msgActChoose{1, choice});
        table.tick(16);
        const std::vector<msgAction> melds = table.inbox(0).all<msgAction>();
        // A meld's kind is not numbered like a power, so it is translated before the comparison.
        // The test for an empty list must come first, since melds[0] does not exist when nothing
        // was claimed.
        EXPECT_EQ(melds.empty() ? Power::kNone : table.flow().GetPowerIDByCombFlag(melds[0].meld.kind), choice);
    }
}

TEST(VariantPlay, APauseEndsWhenEveryHumanHasAcknowledgedIt) {
    HostedTable table;
    table.pressStart();
    table.send(0, msgEndWait{GameStep::kWallUp, 0});
    // Seat 0 cannot acknowledge on behalf of seat 1, and seat 1's next message names a step that
    // is not running. Neither counts, so the wall is still being built until seat 1 sends the
    // right step for himself.
    table.send(0, msgEndWait{GameStep::kWallUp, 1});
    table.send(1, msgEndWait{GameStep::kTakeFirst, 1});
    EXPECT_EQ(table.step(), GameStep::kWallUp);
    table.send(1, msgEndWait{GameStep::kWallUp, 1});
    EXPECT_EQ(table.step(), GameStep::kThrowChip1);

    table.awaitResult();
    table.send(1, msgEndWait{GameStep::kWinLost, 1});
    EXPECT_EQ(table.step(), GameStep::kNone);
    EXPECT_EQ(table.inbox(0).count<msgEndGame>(), 1u);
    EXPECT_EQ(table.inbox(0).last<msgTrust>().on, 0);
}

TEST(VariantPlay, HostileRequestsLeaveTheHandPlayable) {
    HostedTable table;
    table.play({.hands = {"1479ESSWNNRGB5", "4556EEWWRRGB9"}});
    // Each id is tried with nothing, with bytes that name seat 1 although seat 0 sends them, and
    // with 3000 bytes of 0xff that name no seat at the table.
    for (uint16_t id = TableMsg::kStartGame; id <= TableMsg::kActChoose; ++id) {
        for (const std::string& body : {std::string(), std::string(60, '\1'), std::string(3000, '\xff')}) {
            table.sendBody(0, id, body);
        }
    }
    // This body has a seat but no tile. The two requests after it are well formed but wrong in
    // content: seat 0 holds no 8, and the step being acknowledged is not the current one.
    table.sendBody(0, TableMsg::kPlay, std::string(1, '\0'));
    table.send(0, msgPlay{0, tile('8')});
    table.send(0, msgEndWait{GameStep::kWinLost, 0});
    EXPECT_EQ(table.inbox(0).count<msgPlay>(), 0u);
    EXPECT_NE(table.debugLog.find("出的牌不存在"), std::string::npos);

    // The same player's proper discard still works, so the bad requests have neither spent his
    // turn nor locked him out.
    table.send(0, msgPlay{0, tile('5')});
    table.send(1, msgCancel{1});  // during the pause
    // The cancel came before the choice was open and must not use it up: seat 1 is still offered
    // the pass, the chow and the pung.
    table.awaitChoice();
    EXPECT_EQ(table.powers(1), Power::kPass | Power::kChow | Power::kPung);

    // A meld that is not on offer, and one that trust has since ruled out.
    table.send(1, msgAction{1, toMessageMeld(melds("EEE").at(0))});
    table.send(1, msgTrust{1, 1});
    table.claim(1, Power::kPung);
    EXPECT_EQ(table.inbox(0).count<msgAction>(), 0u);
    EXPECT_EQ(brokenInPlay(table.game()), "");
    table.awaitResult();
}

// Automatic play offers a robot that enters trust the pung it was offered, which the judge refuses in trust: the robot
// passes instead, and the hand goes on to its end rather than to the watchdog, which would count the player as having
// fled.
TEST(VariantPlay, ARobotInTrustPassesTheClaimThatTrustRulesOut) {
    HostedTable table({.robots = {false, true}});
    table.play({.banker = 0, .hands = {"1236789EESSWN5", "5579BSSWWNNRG"}});
    table.discard(0, '5');
    // Without this offer the check for no melds below would pass without having tested anything.
    ASSERT_NE(table.powers(1) & Power::kPung, 0);
    table.send(1, msgTrust{1, 1});
    ASSERT_TRUE(table.data().istrust(1));
    table.awaitResult();
    EXPECT_EQ(table.inbox(0).count<msgAction>(), 0u);
    EXPECT_EQ(table.debugLog.find("play stalled"), std::string::npos);
}

// The clock jumps 30 seconds between two ticks, twice, within one step. The first gap is logged as
// count 1 and the second must not be logged again.
TEST(VariantPlay, AStallIsLoggedOnceInAStep) {
    HostedTable table;
    table.play(kNearlyReady);
    for (int stall = 0; stall < 2; ++stall) {
        table.clock.advanceSeconds(30);
        table.tick();
    }
    EXPECT_NE(table.debugLog.find("play stalled: count 1"), std::string::npos);
    EXPECT_EQ(table.debugLog.find("play stalled: count 2"), std::string::npos);
}

TEST(VariantPlay, TheRobotLevelSetsEveryOdds) {
    HostedTable table;
    // From level 1 up the odds are 100 for each level above the first: 5 gives 400 and 10 gives
    // 900. Level 0 gives 0 as well. 11 is out of range and follows 5 on purpose, so that the
    // unchanged 400 can be seen.
    for (const auto& [level, odds] : {std::pair<uint8_t, int>{5, 400}, {11, 400}, {0, 0}, {10, 900}, {1, 0}}) {
        table.send(0, msgRobotLevel{level});
        EXPECT_EQ(table.flow().GetRobotAutoOutAIPlayProp(), odds);
        EXPECT_EQ(table.flow().GetRobotAutoOutAutoMakeMahjongProp(), odds);
    }
}

// ---- Snapshots ----

// What follows the framework's introductions and the table's settings.
std::vector<int> snapshotIds(const Inbox& inbox) {
    const std::vector<int> ids = inbox.ids();
    // The inbox must contain kTypeScore, because the step past the found position is valid only if
    // there is one. The first occurrence is used, so an inbox that has seen an earlier entry has
    // to be cleared before the relink.
    return {std::find(ids.begin(), ids.end(), TableMsg::kTypeScore) + 1, ids.end()};
}

TEST(Snapshots, AReturningPlayerAndAWatcherGetTheLiveHand) {
    HostedTable table(kWithMissions);
    table.play(kNearlyReady);
    table.move<msgTWait>(0);
    table.discard(0, 'B');

    table.inbox(0).clear();
    table.relink(0);
    EXPECT_EQ(snapshotIds(table.inbox(0)),
              (std::vector{513,  544,  1040, 1040, 519, 534,  534,  529, 547,  1032, 1032,
                           1032, 1032, 520,  545,  552, 1030, 1029, 534, 1034, 518,  515}));
    // The B was discarded along with the declaration, and its mark must survive the return.
    EXPECT_EQ(table.inbox(0).all<msgCpgIdx>().at(0).types[0], DiscardMark::kDeclaredReady);

    // The watcher of a ready seat sees neither hand.
    EXPECT_EQ(snapshotIds(table.inbox(table.addWatcher(0))),
              (std::vector{513, 544, 1040, 1040, 519, 535, 535, 529, 547, 1032, 1032, 1032, 1032, 545, 520, 552, 1030,
                           1029, 516}));
}

TEST(Snapshots, EachStepBeforePlayHasItsOwn) {
    // The steps must stand in the order of play, since the loop below only ticks forward until the
    // wanted step comes and has no limit of its own.
    const std::pair<int32_t, std::vector<int>> cases[] = {
        {GameStep::kWallUp, {515}},
        {GameStep::kThrowChip1, {513, 529, 544, 1040, 1040, 519, 532, 515}},
        {GameStep::kTakeFirst, {513, 544, 1040, 1040, 519, 535, 534, 529, 515}},
        {GameStep::kMissionShow, {513, 544, 1040, 1040, 519, 535, 534, 529, 1030, 1029, 515}},
    };
    HostedTable table(kWithMissions);
    table.pressStart();
    for (const auto& [step, ids] : cases) {
        while (table.step() != step) {
            table.tick();
        }
        table.inbox(1).clear();
        table.relink(1);
        EXPECT_EQ(snapshotIds(table.inbox(1)), ids) << step;
    }
}

// The dealt 5555 is declared as a concealed kong, and the E is the tile drawn to replace it.
// Permission opens the draw to the watcher but not the kong: its owner sees 5555, while the
// permitted watcher gets four hidden tiles.
TEST(Snapshots, APermittedWatcherSeesHisSeatsDrawsButNoConcealedKong) {
    HostedTable table;
    const PlayerRef permitted = table.addWatcher(0);
    const PlayerRef stranger = table.addWatcher(0);
    // Permission is given before the deal, so it is already in force when the replacement tile is
    // drawn.
    table.game().AppendWatchLooker(permitted);
    table.play({.hands = {"5555128SWNRGB3", kScattered}, .draws = "E"});
    table.claim(0, Power::kConcealedKong);

    EXPECT_EQ(table.inbox(permitted).last<msgTake>().tile, tile('E'));
    EXPECT_EQ(table.inbox(stranger).last<msgTake>().tile, TileCode::kHidden);
    EXPECT_EQ(table.inbox(0).last<msgAction>().meld.held.to<TileList>(), tiles("5555"));
    EXPECT_EQ(table.inbox(permitted).last<msgAction>().meld.held.to<TileList>(), tiles("????"));
}

}  // namespace
