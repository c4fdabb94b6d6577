/*
 * Plays the app without a server, from launch through the lobby to the offline table and back,
 * along with the ways this can go wrong: no network, a broken layout, a lost graphics context,
 * memory that grows. Each test launches an AppStage, enters by openTable() and mostly leaves by
 * leaveTable(), both of which report whether the expected scene was reached. Time moves only as
 * the stage is stepped, so each wait is a runUntil or stepSeconds call. The table helpers look up
 * the current root on each call and work only while a table is that root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/flow/c_scene_flow.h"
#include "app/lobby/ui_main.h"
#include "app/root/scene_common.h"
#include "app/table/ui_game_ex.h"
#include "client/screen/ui_framework.h"
#include "engine/app/application.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "gui/bindings/widgets/message_box.h"
#include "gui/config/binder/commands.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/gui_atr.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "platform/model/game_data.h"
#include "support/app/app_stage.h"
#include "support/common/heap_use.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace {

using engine::Key::kBack;
using engine::Key::kEnter;

// The score of a player who has not yet won or lost anything; the tests take any other value as
// proof that a hand was counted.
constexpr int64_t kFirstScore = 100000;
// In seconds: the limit for runUntil, and the number of one-second rounds in the remote's test.
constexpr double kLongestHand = 900;

// Fetched anew on each call, because a restart replaces the framework and a kept reference would
// then refer to the old one.
uiFramework& table() {
    return *dynamic_cast<uiGame&>(AppStage::root()).getFramework(0);
}

int64_t ownScore() {
    return table().selfPlayer()->getPlayTypeScore();
}

// The id with which the open message box answers.
UINT boxId() {
    return dynamic_cast<const uiMessageBox&>(AppStage::widget(HintKey::kMessageBox)).GetValue();
}

bool openTable(AppStage& app) {
    app.tapWidget(app.offlineGroupKey());
    return app.runUntilScene(SceneId::kOfflineTable);
}

bool leaveTable(AppStage& app) {
    app.key(kBack);
    return app.runUntilScene(SceneId::kLobby);
}

// The table plays for the player whose time runs out.
bool runToResult(AppStage& app) {
    // Waiting for the start first matters: before it the hand also counts as not started, and the
    // second wait would end at once.
    return app.runUntil([] { return table().isGameStarted(); }) &&
           app.runUntil([] { return !table().isGameStarted(); }, kLongestHand);
}

// Starts a hand, lets ten seconds pass, then hands the seat over to the table so that the hand
// ends without further input.
bool playHand(AppStage& app) {
    app.tapWidget("KW_BTN_START_GAME");
    app.stepSeconds(10);
    app.tapWidget("KW_BTN_TRUST");
    return runToResult(app);
}

// Launching is left to the tests, because some must first switch the network off or swap the
// layout.
class App : public testing::Test, public AppStage {
protected:
    LogCapture log;
};

// Not a stage itself, unlike App: the stage needs the screen size, which the test takes from its
// parameter.
class AppOnScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    LogCapture log;
};

TEST_P(AppOnScreen, LeadsFromTheSplashThroughAHandAndKeepsTheScore) {
    AppStage app(GetParam().first, GetParam().second);
    ASSERT_TRUE(app.launch());
    ASSERT_TRUE(openTable(app));
    EXPECT_EQ(CGameData::shareGameData()->GetCurSceneID(), SceneId::kOfflineTable);
    // A hand can end without moving the score, so up to ten are played until one does.
    for (int hand = 0; hand < 10 && ownScore() == kFirstScore; ++hand) {
        ASSERT_TRUE(playHand(app));
        app.stepSeconds(2);
    }
    const int64_t score = ownScore();
    EXPECT_NE(score, kFirstScore);
    ASSERT_TRUE(leaveTable(app));

    // The second launch on the same stage starts the app again, so the score can match only if it
    // was kept outside the running game.
    ASSERT_TRUE(app.launch());
    ASSERT_TRUE(openTable(app));
    EXPECT_EQ(ownScore(), score);
    EXPECT_FALSE(log.contains("Connect"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppOnScreen,
                         testing::Values(std::pair(960, 640), std::pair(1280, 720), std::pair(1024, 768),
                                         std::pair(800, 480)));

TEST(AppOnTv, IsPlayedByRemoteAlone) {
    const LogCapture log;
    AppStage app(1280, 720, true);
    ASSERT_TRUE(app.launch());
    // No widget is tapped or chosen first, so the focus after launch must already rest on the way
    // to the offline table.
    app.key(kEnter);
    ASSERT_TRUE(app.runUntilScene(SceneId::kOfflineTable));
    app.key(kEnter);
    ASSERT_TRUE(app.runUntil([] { return table().isGameStarted(); }));
    for (int press = 0; press < kLongestHand; ++press) {
        app.stepSeconds(1);
        // The end is looked for before the next press. Otherwise OK would reach the button on the
        // result and start another hand. A drawn hand shows its own animation instead of the
        // panel.
        if (AppStage::isShown("KW_END_PANEL") || AppStage::isShown("KW_DRAWN_ANI")) {
            break;
        }
        app.key(kEnter);
    }
    EXPECT_FALSE(table().isGameStarted());
    // The fans of the result are read, not pressed: the ring and the keys are on the button that starts the next
    // hand, even where the player had the table play for him, and OK starts it.
    app.stepSeconds(1);
    const uiTVTool* remote = AppStage::remote();
    ASSERT_NE(remote, nullptr);
    const GUI* start = &AppStage::widget("KW_BTN_START_GAME");
    EXPECT_EQ(remote->GetCircleFocusGui(), start);
    EXPECT_EQ(remote->GetKeyFocusGui(), start);
    app.key(kEnter);
    EXPECT_TRUE(app.runUntil([] { return table().isGameStarted(); }, 10));
    EXPECT_TRUE(leaveTable(app));
}

TEST_F(App, WithoutANetworkAsksAndStillOffersOfflinePlay) {
    device().setNetwork(false);
    ASSERT_TRUE(launch());
    const std::string question = "与服务器的连接断开，请检查你的网络是否正常！是否重连？";
    // The lost link asks the same under another id, and its answer reconnects.
    EXPECT_EQ(boxText(), question);
    EXPECT_EQ(textOf("KW_TITLE_HINT"), "网络异常");
    EXPECT_EQ(boxId(), 5U);
    answerBox(true);
    // The network is still off, so saying yes brings the question back. The unchanged id shows
    // that it is still the launch's question and not that of a lost link.
    EXPECT_EQ(boxText(), question);
    EXPECT_EQ(boxId(), 5U);
    answerBox(false);
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(openTable(*this));
}

// The game asks on a panel of its own, which the Back key also closes; the system's box never opens.
TEST_F(App, BackInTheLobbyAsksBeforeItEnds) {
    ASSERT_TRUE(launch());
    // The empty entry stands for closing the panel with Back. OK comes last because it ends the
    // app.
    for (const char* answer : {"", "KW_EXIT_CANCEL", "KW_EXIT_OK"}) {
        key(kBack);
        step();
        EXPECT_TRUE(isShown("KW_EXIT")) << answer;
        if (*answer) {
            tapWidget(answer);
        } else {
            key(kBack);
        }
        step();
        if (std::string(answer) == "KW_EXIT_OK") {
            EXPECT_TRUE(hasEnded());
            break;
        }
        EXPECT_FALSE(isShown("KW_EXIT")) << answer;
        EXPECT_EQ(boxText(), "");
        EXPECT_FALSE(hasEnded());
    }
}

// The layout as shipped, without the screen of that node. Each screen is one element at the top level.
std::string layoutWithout(const std::string& node) {
    std::ifstream shipped(assetsFolder() + "FrameworkConfig.xml");
    std::string layout{std::istreambuf_iterator<char>(shipped), {}};
    // The two-space indent finds only elements at the top level; a nested one with the same key is
    // indented further and does not match.
    const size_t start = layout.find("\n  <GUI Key=\"" + node + "\"");
    const std::string close = "\n  </GUI>";
    // The first closing tag at the same indent ends the screen. With start at 100 and end at 400,
    // the nine characters of the tag's line make the erased length 309. If the node is missing,
    // start + 1 wraps to 0, which is a valid place to search from, and the layout is returned
    // whole.
    const size_t end = layout.find(close, start + 1);
    return start == std::string::npos || end == std::string::npos ? layout
                                                                  : layout.erase(start, end + close.size() - start);
}

TEST_F(App, ARefusedOrFailedSwitchLeavesTheLobbyUsable) {
    const TempFolder folder;
    folder.write("FrameworkConfig.xml", layoutWithout("KW_PACKAGE"));
    // Set before launch, so the lobby too is built from the trimmed layout; it can be, since only
    // the package screen is gone.
    engine::files::setSearchPaths({folder.path()});
    ASSERT_TRUE(launch());
    const uiRoot* lobby = &root();
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kPrizes, 0);
    // A refused switch must not leave the touch lock behind.
    EXPECT_TRUE(CSceneFlow::getCurScene()->isTouchEnabled());

    dynamic_cast<uiMain&>(root()).OnCmdButton("KW_BTN_PACKAGE", Command::kButtonClick, TRUE, 0);
    // An accepted switch locks touch while it is under way; the failure must release it again, as
    // checked below.
    EXPECT_FALSE(CSceneFlow::getCurScene()->isTouchEnabled());
    stepSeconds(3);
    engine::files::setSearchPaths({});
    EXPECT_TRUE(log.contains("[CreateCfgGui] Fail! File = FrameworkConfig.xml, Node = KW_PACKAGE"));
    // The same address means that the old lobby was kept, not that a new one was built in its
    // place.
    EXPECT_EQ(&root(), lobby);
    EXPECT_TRUE(CSceneFlow::getCurScene()->isTouchEnabled());
    EXPECT_TRUE(isShown("KW_TITLE"));
    EXPECT_TRUE(openTable(*this));
}

// The game's own table root builds nothing of its own on a table that failed.
TEST_F(App, ATableWithoutALayoutIsReportedAndTheLobbyStays) {
    ASSERT_TRUE(launch());
    // A lone bracket is not well-formed XML, so the whole file fails to parse. It comes into use
    // only after launch, when the lobby has already been built from the shipped layout.
    device().dataFolder().write("broken/FrameworkConfig.xml", "<");
    engine::files::setSearchPaths({device().dataFolder().path() + "broken"});
    tapWidget(offlineGroupKey());
    stepSeconds(3);
    EXPECT_TRUE(log.contains("[CreateCfgGui] Fail! File = FrameworkConfig.xml, Node = KW_FRAMEWORK"));
    EXPECT_EQ(sceneId(), SceneId::kLobby);

    engine::files::setSearchPaths({});
    // The same tap has to work once the shipped layout is found again, so the failed read must not
    // be remembered.
    EXPECT_TRUE(openTable(*this));
    EXPECT_NE(dynamic_cast<uiGameEx*>(&root()), nullptr);
}

TEST_F(App, ARestartedTableCanBePlayed) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTable(*this));
    const uiFramework* first = &table();
    dynamic_cast<uiGame&>(root()).ReqConsoleResetGame();
    step();
    // The old pointer is only compared, never followed, since the restart may have freed what it
    // points to.
    EXPECT_NE(&table(), first);
    stepSeconds(1);
    EXPECT_TRUE(playHand(*this));
}

TEST_F(App, EachSeatGetsAShellOfItsOwnOnRequest) {
    ASSERT_TRUE(launch());
    // Set before the table opens, as the shells are counted right after it has.
    CGameData::shareGameData()->SetIsMutiConsole(true);
    ASSERT_TRUE(openTable(*this));
    std::vector<uiFramework*> shells;
    dynamic_cast<uiGame&>(root()).getFrameworks(shells);
    ASSERT_EQ(shells.size(), 2U);
    EXPECT_NE(shells[0]->selfId(), shells[1]->selfId());
    EXPECT_TRUE(leaveTable(*this));
}

TEST_F(App, SurvivesTheBackgroundAndANewContext) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTable(*this));
    const engine::Color4 felt = pixel(480, 200);
    engine::Application::instance().enterBackground();
    EXPECT_TRUE(CGameData::shareGameData()->GetIsAppEnterBackground());
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    // The context is replaced while the app is in the background, so the pixel can match again
    // only if what the table draws with was restored on return.
    recreateContext();
    engine::Application::instance().enterForeground();
    step();
    EXPECT_EQ(pixel(480, 200), felt);
    EXPECT_TRUE(leaveTable(*this));
}

TEST_F(App, TheOfflineTableIgnoresALostLinkAndOtherPopups) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openTable(*this));
    uiGame& game = dynamic_cast<uiGame&>(root());
    // As many losses as the online client makes connects before it asks the player, so a count
    // that ran on here would end in a question.
    for (int loss = 0; loss < 4; ++loss) {
        game.OnRespLinkStates(CLobbyManager::shareLobbyManager()->GetLobby(), LS_CLOSE);
    }
    game.OnPushPopupMsgBox({.text = "欢迎光临", .Action = 0});
    stepSeconds(1);
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(device().callsOf("Connect").empty());

    // No match is due: the countdown rests at zero.
    game.ShowMatchStartDownTime();
    EXPECT_EQ(textOf("MatchTime"), "00:00:00");
}

// The first trips fill the caches of layouts, textures and sounds; after them a trip leaves nothing behind.
TEST_F(App, MakesFiftyTripsBetweenLobbyAndTable) {
    constexpr int kTrips = 50;
    constexpr int kWarmUpTrips = 10;
    constexpr size_t kLeeway = 256 * 1024;
    // Neither the log nor the device's record of calls may grow with the trips.
    setLogSink({});
    ASSERT_TRUE(launch());
    size_t afterWarmUp = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        ASSERT_TRUE(openTable(*this)) << trip;
        ASSERT_TRUE(leaveTable(*this)) << trip;
        device().forgetCalls();
        // Trips count from 0, so this measures after trip 9, the tenth. It follows forgetCalls()
        // so that both measurements are taken in the same state.
        if (trip + 1 == kWarmUpTrips) {
            afterWarmUp = heapInUse();
        }
    }
    // The 40 trips after the warm-up share 262144 bytes, so a leak of about 6.5 KB per trip is
    // enough to fail.
    EXPECT_LT(heapInUse(), afterWarmUp + kLeeway)
        << "bytes after the first " << kWarmUpTrips << " trips: " << afterWarmUp;
}

}  // namespace
