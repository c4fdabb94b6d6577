// Rules, scores, escapes and the host's commands.
#include <gtest/gtest.h>

#include "base/charset.h"
#include "support/mahjong/notation.h"
#include "support/table/hosted_table.h"
#include "table/game/module.h"

namespace {

using Pair = std::array<int64_t, 2>;

// Thirteen tiles that leave a hand far from ready. They serve as the hand of a seat that must
// neither win nor wait.
constexpr std::string_view kScattered = "1479ESSWNNRBW";
// Worth far more than anybody owns in these tests.
constexpr Deal kHugeWin = {.hands = {"EEESSSWWWNNNRR", "1122334455667"}};

// Reads one field from the first two tallies, chosen by a member pointer, so one helper serves
// score, charge and points alike. With no tally reported, at() throws and the test fails instead
// of reading past the end.
Pair reported(const HostedTable& table, int64_t TALLY::*field) {
    return {table.tallies.at(0).*field, table.tallies.at(1).*field};
}

// Message texts travel in GB2312, so they are converted before being compared with the UTF-8
// literals of this source.
std::string lastHint(HostedTable& table, Seat seat) {
    return gb2312ToUtf8(table.inbox(seat).last<msgMessageBox>().text);
}

// The first half reads the rule the offline host itself supplies. The second gives values outside
// their ranges: 1000 for the mission rate comes back as 300, 99 for the play time as 15 and a
// negative sub-score as 0, while 9 for the chip time is kept. TimeRobot 300 is read as 44, which
// is 300 - 256, and 300 letters of address are cut to 254.
TEST(GameRules, MissingAndWildValuesTakeTheirDefaults) {
    std::string offlineRule;
    IConsoleServer::GetGameRule(offlineRule);
    {
        HostedTable table({.rule = offlineRule});
        EXPECT_EQ(table.game().rules().baseScore, 1000);
        EXPECT_EQ(table.game().rules().maxDoublings, 5);
        EXPECT_EQ(table.game().rules().serviceCharge, 0);
    }
    HostedTable table({.rule = "MaxScore='100000';MissionRat='1000';EscapeTimes='0';BaseSubScore='-4';TimeRobot='300';"
                               "TimePlayMah='99';TimeTrowChip='9';ShopUrl='" +
                               std::string(300, 's') + "'"});
    EXPECT_EQ(table.game().rules().maxScore, 150000);
    EXPECT_EQ(table.data().mission_rate, 300);
    EXPECT_EQ(table.game().rules().escaperPays, 10);
    EXPECT_EQ(table.game().rules().baseSubScore, 0);
    EXPECT_EQ(table.flow().GetTimeRobot(), 44);
    EXPECT_EQ(table.flow().get_time_play_mah(), 15);
    EXPECT_EQ(table.flow().get_time_throw_chip(), 9);
    EXPECT_EQ(std::string(table.inbox(0).last<msgTypeScore>().shopUrl).size(), 254u);
}

// The timer may fire on a logic that has no table logic yet, where GetLpLogic() is still null, and
// destroying null must do nothing. The cast to a reference throws if the factory makes another
// class.
TEST(GameModule, MakesAndDestroysALogic) {
    EXPECT_EQ(GetInterfaceVersion(), 0x01110505u);
    IGameLogic* logic = CreateGameLogicObject();
    logic->OnTimer();
    EXPECT_EQ(dynamic_cast<CGameLogic&>(*logic).GetLpLogic(), nullptr);
    DestoryGameLogicObject(logic);
    DestoryGameLogicObject(nullptr);
}

TEST(Settlement, ChargesAndWealthLimitAWin) {
    struct Case {
        const char* rule;
        Pair wealth;
        Pair changes;
        Pair charges;
    };
    // The charge comes off first, and what is left bounds both the loss and the win. With 50 owned
    // and a charge of 10, the loser pays 40; a winner owning 40 and charged 10 wins just 30; an
    // owner of 6 is charged 6 and then loses nothing. Two rich seats move 150000. In the second
    // row, 20 and 5 become 200 and 50, equal to those percentages of the base score of 1000.
    // ServicePayChange 2 charges nobody.
    const Case cases[] = {
        {"ServicePay='10';ServicePayVip='8'", {900000, 900000}, {150000, -150000}, {8, 10}},
        {"ServicePayChange='1';ServicePayProp='20';ServicePayVipProp='5'",
         {900000, 900000},
         {150000, -150000},
         {50, 200}},
        {"ServicePayChange='2';ServicePay='10'", {900000, 900000}, {150000, -150000}, {0, 0}},
        {"ServicePay='10'", {900000, 50}, {40, -40}, {0, 10}},
        {"ServicePayVip='10'", {40, 900000}, {30, -30}, {10, 0}},
        {"ServicePay='10'", {900000, 6}, {0, 0}, {0, 6}},
    };
    for (const Case& each : cases) {
        HostedTable table({.rule = std::string("BasePlayTypeScore='1000';") + each.rule,
                           .wealth = {each.wealth[0], each.wealth[1]},
                           .limitsScores = true});
        // Seat 0 becomes a VIP after the table is built, so UpdatePlayer has to run before the
        // hand starts for the VIP charge to apply to it.
        table.player(0)->data.vipLevel = 1;
        table.game().UpdatePlayer();
        table.play(kHugeWin);
        table.move<msgHu>(0);
        EXPECT_EQ(reported(table, &TALLY::scoreChange), each.changes) << each.rule;
        EXPECT_EQ(reported(table, &TALLY::serviceCharge), each.charges) << each.rule;
    }
}

TEST(Settlement, AnExcessGoesBackToTheLosersUntilNoneIsLeft) {
    // The winner got 30 of the 100 lost, so 70 go back. The loss of 10 is wiped out first, and the
    // other 60 reduce 90 to 30, after which wins and losses balance again. An excess of 500 then
    // stops at zero and never turns a loser into a winner.
    std::array<int64_t, 3> changes = {30, -10, -90};
    CGameLogic::DealWealthYiXiaoBoDa(changes, 70);
    EXPECT_EQ(changes, (std::array<int64_t, 3>{30, 0, -30}));
    CGameLogic::DealWealthYiXiaoBoDa(changes, 500);
    EXPECT_EQ(changes, (std::array<int64_t, 3>{30, 0, 0}));
}

TEST(Settlement, TalliesDescribeTheHandAndGodModeForgivesTheLoser) {
    HostedTable table({.rule = "BasePlayTypeScore='10';BaseSubScore='3';IsGod='1'", .roomMode = 300, .playType = 4});
    // Seat 0 waits for the 1 that completes 123 567 888 EEE GG. The banker has fourteen tiles and
    // so discards first.
    table.play({.banker = 1, .hands = {"23567888EEEGG", "1479ESSWNNRBW4"}});
    // Nobody makes the pung of 5, so the mission adds no factor to the score. The 2 given here
    // shows as x3 in the record line.
    rigMission(table.game(), MissionType::kPung, tile('5'), 2);
    table.discard(1, '1');
    table.move<msgHu>(0);

    // The points are taken from the result message, so the expectations hold whatever the fans of
    // this hand are worth.
    const int64_t points = table.inbox(1).last<msgResult>().fanPoints;
    const std::string won = std::to_string(10 * points);
    EXPECT_EQ(reported(table, &TALLY::scoreChange), (Pair{10 * points, 0}));
    // God mode clears the loser's score change and points and reports a draw, yet the sub-score is
    // still lost in full.
    EXPECT_EQ(reported(table, &TALLY::subScore), (Pair{3 * points, -3 * points}));
    EXPECT_EQ(reported(table, &TALLY::winLosePoints), (Pair{points, 0}));
    EXPECT_EQ(table.tallies[0].attributes, "TodayWin=" + won + ";");
    EXPECT_EQ(table.tallies[1].result, TALLY::Result::kDraw);
    EXPECT_EQ(gb2312ToUtf8(table.tallies[0].recordLine),
              "甲|100000|" + won + "|0|番" + std::to_string(points) +
                  "|碰5Wx3no|加倍:0|Outs:|Hands:2w3w5w6w7w8w8w8w东东东发发|Combs:|");
    EXPECT_EQ(gb2312ToUtf8(table.tallies[1].recordLine),
              "乙|100000|0|0|番0|碰5Wx3no|加倍:0|Outs:1w|Hands:|Combs:4w4w7w9w东南南西西北北中白||");
}

TEST(Escape, CostsMoreTheNearerTheOpponentIsToWinning) {
    // Each string ends in the tile that completes seat 1's hand, so its length is the number of
    // draws to the win. One draw gives the opponent nine tenths of what the escaper pays, three
    // draws seven and seven draws five.
    const std::pair<std::string_view, int64_t> tenthsByDraws[] = {{"1", 9}, {"9B4", 7}, {"99BBRR1", 5}};
    for (const auto& [draws, tenths] : tenthsByDraws) {
        HostedTable table({.rule = "BasePlayTypeScore='10'"});
        table.play({.hands = {"1479ESSWNNRBWS", "23567888EEEGG"}, .draws = draws});
        table.DeletePlayer(table.player(0));

        const int64_t paid = -table.tallies.at(0).scoreChange;
        EXPECT_GT(paid, 0);
        EXPECT_EQ(table.tallies.at(1).scoreChange, paid * tenths / 10);
        EXPECT_EQ(table.tallies[0].result, TALLY::Result::kEscape);
        EXPECT_EQ(table.tallies[1].result, TALLY::Result::kUncounted);
        const std::string line = gb2312ToUtf8(table.tallies[0].recordLine);
        EXPECT_TRUE(line.starts_with("逃|甲|")) << line;
        // The record line closes with the number of draws and the code of the winning tile.
        EXPECT_TRUE(line.ends_with(std::to_string(draws.size()) + "手|胡" + std::to_string(tile(draws.back()))))
            << line;
    }
}

TEST(Escape, FromAnOpponentWhoIsNotReadyIsPaidInBaseScoresWithinWealth) {
    // A rich escaper pays 10000, of which the opponent receives 1000. One who owns 700 pays all of
    // it, and the opponent receives the same 700.
    for (const auto& [wealth, changes] : {std::pair{100000, Pair{-10000, 1000}}, {700, Pair{-700, 700}}}) {
        HostedTable table({.wealth = {wealth, 100000}, .limitsScores = true});
        table.play({.hands = {"", kScattered}});
        table.DeletePlayer(table.player(0));
        EXPECT_EQ(reported(table, &TALLY::scoreChange), changes);
        EXPECT_EQ(lastHint(table, 1), "甲逃跑了,本局游戏结束!");
        EXPECT_EQ(table.step(), GameStep::kNone);
    }
}

TEST(ServerCommands, EndingTheGameStopsTheHandBeforeRobotsStartTheNext) {
    {
        HostedTable table;
        table.play({});
        table.game().onReciveServerCommand(table.player(1), ServerCommand::kEndGame, "message='维护'");
        EXPECT_EQ(table.step(), GameStep::kNone);
        EXPECT_EQ(lastHint(table, 1), "维护");
        // An ended hand is not settled, so no tally may be reported.
        EXPECT_TRUE(table.tallies.empty());
    }
    HostedTable table({.robots = {true, true}});
    table.play({});
    // Robots are ready again at once, so the step seen after the command is already the next
    // hand's first and not kNone.
    table.game().onReciveServerCommand({}, ServerCommand::kEndGame, "");
    EXPECT_EQ(table.step(), GameStep::kWallUp);
}

TEST(TableNotices, BreaksAndEmotionsReachTheOthers) {
    HostedTable table;
    const PlayerRef watcher = table.addWatcher(1);
    table.game().onUserWireBreak(table.player(0), 30);
    EXPECT_EQ(lastHint(table, 1), "甲断线.");
    // The seat that lost its line gets no notice, so its last hint is still the welcome.
    EXPECT_EQ(lastHint(table, 0), "欢迎进入云阙雀戏");
    table.send(0, msgEmotion{1, 7});
    // Each of the two values arrives as two bytes, low byte first. The inner braces build the
    // string from single characters, which keeps the zero bytes that a literal would end at.
    EXPECT_EQ(table.inbox(watcher).bodies(TableMsg::kEmotion), (std::vector<std::string>{{1, 0, 7, 0}}));
}

}  // namespace
