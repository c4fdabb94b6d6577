/*
 * Plays the two-player table through its real widgets, both offline against a robot and online
 * with fed messages. TableStage opens and closes the table, taps, advances time and records what
 * is received and requested; the tests compare that with what the widgets show. Several tests
 * depend on state that outlives a table, such as stored values and the shared store and props
 * panel. Checks on time step the clock themselves, so the number of seconds before a check is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "client/shell/round_loading.h"
#include "client/tiles/mah_ui.h"
#include "engine/nodes/radial_progress.h"
#include "gui/config/load/layout_xml.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/store/store.h"
#include "platform/stored_values.h"
#include "support/client/table_stage.h"
#include "support/engine/sound_capture.h"
#include "support/mahjong/notation.h"
#include "table/protocol/steps.h"

namespace {

class TableScreen : public testing::Test, public TableStage {
protected:
    void TearDown() override { EXPECT_EQ(unknownKeys, std::set<std::string>{}); }

    // The table plays for the own player.
    void playHand() {
        // Messages of earlier hands stay in the record, so the wait is for one ending more than
        // before, not for the first one found.
        const size_t ended = received(TableMsg::kEnding).size();
        startHand();
        tapWidget("KW_BTN_TRUST");
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(runUntil([&] { return received(TableMsg::kEnding).size() > ended; }, 600));
    }
};

TEST_F(TableScreen, OpensOfflineOppositeARobotThatIsReady) {
    // The counter runs on across tests, so only the difference belongs to this opening. It is 0
    // when an earlier test has already had the templates read, and at most 1 otherwise.
    const size_t templateParses = templateDocumentParses();
    openOffline();
    // Its many template instances share one reading of the templates.
    EXPECT_LE(templateDocumentParses() - templateParses, 1u);
    EXPECT_GE(templateDocumentParses(), 1u);
    EXPECT_EQ(table().selfId(), makeUserId(1, 1000));
    EXPECT_EQ(table().GetMySeatNo(), 0);
    EXPECT_EQ(numberOf("KW_PLAYER_SCORE_1"), "100000");
    const IPLAYER* robot = table().GetPlayerByLocal(kOpponentLocal);
    ASSERT_NE(robot, nullptr);
    // The own player is number 1000, and the robot takes one of the numbers from 1001 to 1011.
    EXPECT_GE(robot->getNumberID(), 1001U);
    EXPECT_LE(robot->getNumberID(), 1011U);
    EXPECT_EQ(textOf("KW_PLAYER_FACE_0/KW_PF_TEXT_NAME"), robot->getNickName());
    EXPECT_TRUE(isShown("KW_BTN_START_GAME"));
    EXPECT_TRUE(isShown("KW_PLAYER_READY_0"));
    EXPECT_FALSE(isShown("KW_BTN_CHANGE_SEAT"));
    EXPECT_FALSE(isShown("KW_BTN_TASK"));
}

TEST_F(TableScreen, BackLeavesOfflinePlayAndTheScoreIsThereNextTime) {
    openOffline();
    playHand();
    const int64_t score = table().selfPlayer()->getPlayTypeScore();
    // The score has to differ from the starting 100000, or the comparison after the restart would
    // pass even if nothing had been saved.
    ASSERT_NE(score, 100000);
    tapWidget("KW_BACKLOGIN");
    EXPECT_EQ(takeRequests(), "goScene(12,1,0)");

    close();
    device().restart();
    openOffline();
    EXPECT_EQ(numberOf("KW_PLAYER_SCORE_1"), std::to_string(score));

    close();
    // The second field of the record is the score, and a negative one must come back unchanged.
    // The 1000 in the key is the own player's number.
    stored::save("RobotsInfo_1000", "1000#-28000#0#9#0#0#49#小雀");
    openOffline();
    EXPECT_EQ(numberOf("KW_PLAYER_SCORE_1"), "-28000");
}

TEST_F(TableScreen, TheWaitsPanelListsEachWaitWithTheCopiesLeft) {
    openOffline();
    // Without the G, the hand 23444456EEERR waits for 1, 4, 7 and R. For example, 1 gives 123 444
    // 456 EEE RR, and R gives 234 456 EEE RRR with 44 as the pair.
    startHand({.hands = {"23444456EEERRG"}});
    stepSeconds(1);
    tapWidget("KW_ACT_BTN_WAIT");
    stepSeconds(1.5);
    tapWidget(*ownTile(tile('G')));
    stepSeconds(0.5);

    ASSERT_TRUE(isShown("KW_WAIT_PANEL"));
    std::string waits;
    int place = 0;
    // Places are filled without gaps, so the first hidden back ends the list and leaves their
    // number in place. The copies picture starts at frame 0 for one copy, hence the + 1; with no
    // copy left it is hidden and counts as 0. So "3:0" is the 4, all four of which are in the
    // hand, and "13:2" is the R, of which two are.
    for (; isShown(formatText("KW_WAIT_MAH_BACK_%d", place)); ++place) {
        const std::string copies = formatText("KW_WAIT_MAH_NUM_%d", place);
        waits += formatText("%d:%d ", widget(formatText("KW_WAIT_MAH_%d", place))->GetAniFrameFocus(),
                            isShown(copies) ? widget(copies)->GetAniFrameFocus() + 1 : 0);
    }
    EXPECT_EQ(waits, "0:4 3:0 6:4 13:2 ");
    // The panel widens by 46 for each wait: four waits give 46 * 4 + 162 = 346.
    EXPECT_EQ(widget("KW_WAIT_PANEL")->GetGuiW(), 46 * place + 162);
    EXPECT_TRUE(runUntil([&] { return !isShown("KW_WAIT_PANEL"); }, 10));
}

// The shared store and props panel draw on the newest table, and let go of a table that goes.
TEST_F(TableScreen, ARestartedTableOutlivesTheOldScreen) {
    openOffline();
    // Opens again without close(), so a live table is replaced. The end of the old one must not
    // clear the pointers that now belong to the new one.
    openOffline();
    tapWidget("KW_BTN_START_GAME");
    EXPECT_TRUE(table().isGameStarted());
    EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), table().GetGameView());
    EXPECT_EQ(CStore::ShareStore()->GetGameView(), table().GetGameView());
    close();
    EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), nullptr);
    EXPECT_EQ(CStore::ShareStore()->GetGameView(), nullptr);
}

TEST_F(TableScreen, TheCreatorsWireEachKindOfTable) {
    // The lambda captures nothing, so since C++20 its type can be default-constructed and a Screen
    // can be made from a bare pointer. The screens have to go through ReleaseFramework, not
    // delete.
    const auto release = [](uiFramework* screen) { uiFramework::ReleaseFramework(screen); };
    using Screen = std::unique_ptr<uiFramework, decltype(release)>;
    const Screen online(uiFramework::createOnLine(960, 640));
    const Screen first(uiFramework::createConsole(960, 640));
    const Screen second(uiFramework::createMutiConsole(960, 640, 1));

    EXPECT_TRUE(online->IsOnlineGame());
    EXPECT_FALSE(second->IsOnlineGame());
    EXPECT_NE(first->GetConsole(), nullptr);
    // Both consoles are alive at the same time, so their own players need different ids.
    EXPECT_NE(first->selfId(), second->selfId());
}

TEST_F(TableScreen, TheAutomaticStartWaitsForTheEndOfTheSettlement) {
    openOffline();
    tapWidget("KW_BTN_SET");
    stepSeconds(0.5);
    tapWidget("KW_BTN_AUTO_START");
    // The dialog's close button repeats the key of the bar's button, which lies under the backdrop now.
    GUI* dialog = widget("KW_SET_BACK")->GetNextChild(nullptr);
    GUI* close = nullptr;
    // GetNextChild(nullptr) gives the first child, and the loop keeps the last one it meets. This
    // relies on the close button being the dialog's last child.
    for (GUI* child = dialog->GetNextChild(nullptr); child; child = dialog->GetNextChild(child)) {
        close = child;
    }
    tapWidget(*close);
    stepSeconds(0.5);
    EXPECT_FALSE(isShown("KW_SET_BACK"));
    EXPECT_EQ(stored::load("KW_DATA_AUTO_START"), "1");

    playHand();
    // playHand returns as soon as the ending has arrived, so only the first start is on record.
    // The next hand begins one step later, without a tap.
    EXPECT_EQ(received(TableMsg::kStarted).size(), 1U);
    step();
    EXPECT_EQ(received(TableMsg::kStarted).size(), 2U);
    EXPECT_TRUE(table().isGameStarted());
}

// The box is asked until the player has seen the result, so its text holds while the result is shown too.
TEST_F(TableScreen, OnlineBackAsksFirstDuringAHand) {
    openOnline();
    // Before a hand there is nothing to run away from: Back leaves at once, with 0 instead of the
    // -1 sent after the box is confirmed.
    table().OnKeyBackClickedInGame();
    EXPECT_EQ(takeRequests(), "ExitRoom(0)");

    for (const uint8_t step : {GameStep::kPlayMah, GameStep::kWinLost}) {
        SCOPED_TRACE(step);
        // The body of this message is a single byte, the step itself.
        feed(TableMsg::kGameStep, std::string(1, static_cast<char>(step)));
        tapWidget("KW_BACKLOGIN");
        ASSERT_TRUE(isShown("MessageClose"));
        EXPECT_EQ(textOf("MessageClose_TEXT"), "牌局进行中离开牌桌，将按逃跑处理。确定要离开吗？");
        tapWidget("MessageClose_CANCEL");
        EXPECT_FALSE(isShown("MessageClose"));
        EXPECT_EQ(takeRequests(), "");
    }
    // The step is still kWinLost from the last pass, so the box comes up once more, this time to
    // be confirmed.
    tapWidget("KW_BACKLOGIN");
    tapWidget("MessageClose_OK");
    EXPECT_EQ(takeRequests(), "ExitRoom(-1)");
}

TEST_F(TableScreen, APressOnAFaceShowsThatPlayersCardForAMoment) {
    openOnline(1);
    msgPlayerData opponent = userData(kOpponent, 0, "对手");
    opponent.playTypeScore = -250;
    opponent.wins = 3;
    opponent.losses = 4;
    opponent.escapes = 1;
    seat(opponent);
    msgPlayerData watcher = userData(makeUserId(7, 600), 0, "看客");
    // The watcher has the opponent's seat number and arrives later, yet must not take over the
    // face or the score at that place.
    watcher.state = UserState::kWatching;
    seat(watcher);
    EXPECT_EQ(numberOf("KW_PLAYER_SCORE_0"), "-250");

    tapWidget("KW_PLAYER_FACE_0");
    stepSeconds(1.3);
    EXPECT_TRUE(isShown("KW_PLAYER_INFO_0"));
    std::string card;
    for (const char* field : {"NAME", "SCORE", "WINLOST", "ESCAPE", "ALLROUNG", "ID"}) {
        card += textOf(formatText("KW_PLAYER_INFO_0/KW_PF_TEXT_%s", field)) + "|";
    }
    // The shares fit a total of 8, the sum of 3, 4 and 1, and are cut, not rounded: 37.5 becomes
    // 37 and 12.5 becomes 12.
    EXPECT_EQ(card, "对手|-250|37％|12％|胜3 负4|7.502|");
    // The card is still up 1.3 seconds after the tap and gone at 1.6, so it closes by itself
    // between the two.
    stepSeconds(0.3);
    EXPECT_FALSE(isShown("KW_PLAYER_INFO_0"));
}

TEST_F(TableScreen, WhoeverLeavesItIsTheOpponentWhoDisappears) {
    openOnline();
    // The opponent is seated again in each pass, since the pass before removed them. Even a leave
    // message with the own id clears the opponent and keeps the own face.
    for (const UserId leaver : {kOpponent, kSelf}) {
        seat(userData(kOpponent, 1, "对手"));
        EXPECT_TRUE(isShown("KW_PLAYER_FACE_0"));
        feed(msgPlayerLeave{.brandId = brandIdOf(leaver), .numberId = numberIdOf(leaver)});
        EXPECT_FALSE(isShown("KW_PLAYER_FACE_0"));
        EXPECT_EQ(table().findPlayer(kOpponent), nullptr);
        EXPECT_TRUE(isShown("KW_PLAYER_FACE_1"));
    }
}

TEST_F(TableScreen, TheIndicatorsFollowTheDevice) {
    // Each digit has its own widget, whose frame number equals the digit shown.
    const auto shownTime = [&] {
        std::string digits;
        for (int place = 0; place < 4; ++place) {
            digits += std::to_string(widget(formatText("KW_TIME_%d", place))->GetAniFrameFocus());
        }
        return digits;
    };
    openOnline();
    // Taken before the battery changes, as the measure for a full picture; 33 percent must then be
    // a third of it, give or take 1.
    const FLOAT full = widget("KW_CROP_BATTERY")->GetGuiW();
    EXPECT_TRUE(isShown("KW_WIFI_NET_PANEL"));

    device().setNetwork(false);
    device().setBattery({.percent = 33});
    // Three minutes change the minute, so digits left from the opening would not match.
    clock().advanceSeconds(3 * 60);
    step();
    EXPECT_FALSE(isShown("KW_WIFI_NET_PANEL"));
    EXPECT_NEAR(widget("KW_CROP_BATTERY")->GetGuiW(), full / 3, 1);
    EXPECT_EQ(shownTime(), formatText("%02d%02d", currentCalendar().hour, currentCalendar().minute));
}

TEST_F(TableScreen, TwoSeatsTurnAroundTheOwnOne) {
    openOnline(1);
    // The own seat 1 is also place 1, so seats and places have the same numbers here and one list
    // serves both directions. -1 stays -1, and 5 is cut down to 2.
    const std::pair<int, int> kPlaces[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& [place, seat] : kPlaces) {
        EXPECT_EQ(table().GetSeatByLocal(place), seat) << place;
        EXPECT_EQ(table().GetLocalBySeat(place), seat) << place;
    }
    EXPECT_EQ(table().GetPlayerByLocal(kOpponentLocal)->userId(), kOpponent);
}

TEST_F(TableScreen, TheResultPanelWithstandsAnyNumbers) {
    openOnline();
    feed(msgResult{.endType = WinType::kDrawnHand});
    EXPECT_TRUE(isShown("KW_DRAWN_ANI"));
    EXPECT_FALSE(isShown("KW_END_PANEL"));

    // No seat 9 exists, so the winner's name stays empty. 2^70 does not fit in 64 bits, and the
    // text gives it as a power instead of a product.
    feed(msgResult{.endType = WinType::kOwnDraw, .winner = 9, .missionFactor = 2, .addCount = 70, .changes = {-5, 5}});
    EXPECT_TRUE(isShown("KW_END_PANEL"));
    EXPECT_EQ(textOf("KW_END_EXP_FAN"), "* 任务2倍 * 加倍70次(2^70倍)");
    EXPECT_EQ(textOf("KW_SELF_WINLOST"), "输  -5");
    EXPECT_EQ(textOf("KW_WIN_NAME"), "");

    // A win that earns nothing sounds like a loss.
    const SoundCapture sounds;
    // The capture starts after the lost hand above, so the one "EndLost" counted comes from this
    // result. No changes are given, hence a win of 0.
    feed(msgResult{.endType = WinType::kOwnDraw, .winner = 0});
    EXPECT_EQ(textOf("KW_SELF_WINLOST"), "赢  0");
    EXPECT_EQ(sounds.count("EndLost"), 1);
}

TEST_F(TableScreen, TheTurnClockSweepsItsPictureAndEndsEmpty) {
    GUI* holder = addWidget("holder", {100, 100, 188, 188});
    auto* turnClock = new uiRoundLoading();
    ASSERT_TRUE(turnClock->FromAnimate("clock", "Game.Time", 0, 0, nullptr, nullptr));
    holder->AppendChild(turnClock, 0, 0);
    ASSERT_NE(turnClock->face(), nullptr);
    EXPECT_EQ(turnClock->GetChildTotal(), 0);

    // Runs from 100 to 50 percent in 2 seconds, so it stands at 75 after one. When the time is up
    // it drops to 0 and does not stay at 50.
    turnClock->DoLoading(2, 100, 50, TRUE);
    stepSeconds(1);
    EXPECT_NEAR(turnClock->face()->percentage(), 75, 1);
    stepSeconds(1.1);
    EXPECT_EQ(turnClock->face()->percentage(), 0);
    EXPECT_FALSE(turnClock->isRunning());
}

}  // namespace
