// The platform's web features through the shipped screens, at each size of screen that the game is made for: a player
// logs in on a loopback lobby, the web features answer from a scripted service, and every panel is opened and closed
// by touch. Each open panel lies on the screen, and its parts apart. With VELMORA_SCREENSHOTS set to a folder, each
// panel is kept there as a picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "app/lobby/ui_main.h"
#include "base/format.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/bindings/widgets/push_button.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/site.h"
#include "lobby/services/web/sign_in.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_baodian.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"
#include "lobby/services/web/velmora_task.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/gui/cover.h"
#include "support/web/feature_replies.h"
#include "support/web/feature_settings.h"
#include "support/web/scripted_web.h"

namespace {

// Seconds since the epoch: 20519 whole days of 86400 seconds plus 43200, which is noon in UTC
// only. The fixture therefore fixes the time zone as well as the clock.
constexpr int64_t kSeventhOfMarchAtNoon = 1772884800;

// Entries with typeid 1 go to the daily page and those with typeid 2 to the achievements. The
// daily entry stands second here but is row 0 of its own list, so a claim there must send its id 8
// and not a position. Its btnIsClick of 1 goes with a button to take the reward.
constexpr const char* kArchiveReply = R"({"status":1,"type":"list","data":[
  {"typeid":2,"id":31,"name":"连胜达人","desc":"连续赢下三局","progress":"3/3","btnIsClick":1,"medal":102},
  {"typeid":1,"id":8,"name":"每日对局","desc":"完成五局对局","progress":"5/5","btnIsClick":1},
  {"typeid":2,"id":32,"name":"大满贯","desc":"和出一次88番","progress":"0/1","btnIsClick":0,"medal":205}]})";

// Holds what the touch, remote, table and medal tests share: the launched app, the loopback lobby
// and the scripted web service. It leaves testing::Test to the derived classes, which pass the
// screen size and call start() from SetUp.
class WebLobby : public LobbyApp {
protected:
    WebLobby(int width, int height, bool tv) : LobbyApp(width, height, tv), width_(width), height_(height) {
        pace.pause = std::chrono::milliseconds(1);
        // The C library takes up a changed TZ with tzset. Both act on the whole process, so the
        // zone stays UTC for tests that run afterwards.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // The order matters: the settings that carry the scripted service's root are given before the
    // launch, and the clock, stored values and flags are set on the running app. A failed ASSERT
    // only leaves this method, which is why each SetUp wraps the call in ASSERT_NO_FATAL_FAILURE.
    void start() {
        server_wire::useSettings(webSettingsEntries(web.root()));
        ASSERT_TRUE(launch());
        // Advancing by the difference lands on the wanted moment wherever the clock stands: from
        // 1000 it moves on by 1772883800 seconds.
        clock().advanceSeconds(kSeventhOfMarchAtNoon - clock().seconds());
        stored::save("KW_DATA_CUR_RENAME", "小明");
        stored::save("KW_DATA_CUR_SCORE", "60000");
        // The login stores the player's money from the lobby's answer again.
        server.world.player.wealth = 60000;
        useServer();
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        data.SetIsOpenSignin(true);
        data.SetSigninType(2);

        // The refresh comes after the sign-in flags, so that the buttons are worked out from the
        // new values. The cast to a reference throws when the root is not a uiMain, which fails
        // the test at once.
        dynamic_cast<uiMain&>(root()).RefreshFunctionBtns();
    }

    // Shown parts lie on the screen and apart from each other.
    void expectApart(const std::vector<std::string>& keys) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const std::string& key : keys) {
            // Keys that are not shown, or whose widget has no cover, are passed over without a
            // failure. A caller that relies on a part being there must check that separately,
            // since a list of hidden parts passes.
            if (const auto cover = isShown(key) ? coverOf(widget(key)) : std::nullopt) {
                shown.emplace_back(key, *cover);
            }
        }
        const int width = width_;
        const int height = height_;
        for (size_t first = 0; first < shown.size(); ++first) {
            const auto& [key, box] = shown[first];
            // The far edges may equal the screen size: on a 1280 wide screen a right edge of 1280
            // is inside and 1281 is not.
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
                << key << " " << describe(box);
            // Starting behind the first box compares each pair once and no box with itself: three
            // boxes give 0-1, 0-2 and 1-2.
            for (size_t second = first + 1; second < shown.size(); ++second) {
                EXPECT_FALSE(IntersectRect(nullptr, &box, &shown[second].second))
                    << key << " " << describe(box) << " and " << shown[second].first << " "
                    << describe(shown[second].second);
            }
        }
    }

    void photograph(const std::string& moment) {
        // Without the variable nothing happens, not even a frame. With it the app steps once more
        // before the picture is saved, for example as "960x640-lobby-medals.png" in the folder.
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/%dx%d-lobby-%s.png", folder, width_, height_, moment.c_str()));
        }
    }

    // Serves the lobby a while, so that what the client has to send has come.
    void settle() {
        // Twenty rounds with a pause of 2 ms take at least 40 ms of real time, which the loopback
        // traffic needs besides the game's own steps. Nothing is checked here, so a request that
        // comes later than this goes unnoticed.
        for (int round = 0; round < 20; ++round) {
            server.serve();
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // How many requests for the player's game data have come after the first `before`: once one has, and a while
    // longer for a second one, which should not come.
    size_t standingAsksSince(size_t before) {
        // The result of the wait is left unused on purpose of the count: with no new request the
        // method returns 0 and the caller's comparison with 1 fails. If 2 had come before, one ask
        // gives 3 - 2 = 1 and a repeated one gives 2. `before` must be read ahead of the action
        // under test.
        serveUntil([&] { return server.requests(LobbyMsg::kAskStanding).size() > before; });
        settle();
        return server.requests(LobbyMsg::kAskStanding).size() - before;
    }
    // Items exist only once their list has come.
    static bool shownItem(const std::string& key) {
        // Looking up an item that does not exist yet throws. Turning that into false lets
        // serveUntil go on polling until the row has been made.
        try {
            return isShown(key);
        } catch (const std::exception&) {
            return false;
        }
    }

    // A touch on the dimmer beside its dialog.
    void tapBeside() {
        // Six pixels from the left edge at half height, for example (6, 320) at 960x640. This only
        // works for dialogs that leave that edge free. The step lets the touch take effect before
        // the caller looks.
        tap(6, static_cast<float>(height_) / 2);
        step();
    }

    const int width_;
    const int height_;
    LogCapture log;
    ScriptedWeb web;
};

// The parameter is the width and then the height of the screen, and each test of this fixture runs
// once for every size in the list below.
class WebFeaturesOnScreen : public WebLobby, public testing::TestWithParam<std::pair<int, int>> {
protected:
    WebFeaturesOnScreen() : WebLobby(GetParam().first, GetParam().second, false) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }
};

// The last argument names each run by its size, such as "1280x720". Test names may hold only
// letters, digits and underscores, so a separator like "*" or "-" would not do.
INSTANTIATE_TEST_SUITE_P(Sizes, WebFeaturesOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(960, 640), std::pair(1024, 768),
                                         std::pair(800, 480)),
                         [](const auto& info) { return formatText("%dx%d", info.param.first, info.param.second); });

// Goes through the panels in one session, closing each before the next button is tapped. The
// lobby's buttons are checked for overlap both after the first notice and at the end.
TEST_P(WebFeaturesOnScreen, EveryPanelOpensAndClosesByTouch) {
    const std::vector<std::string> buttons = {"KW_GUI_SELF_SEX", "KW_BTN_SIGNIN", "KW_BTN_RANK",
                                              "KW_BTN_ACHIEVE",  "KW_TITLE",      "KW_GROUP_CROP"};
    // The answer has to be in place before the login, because the notice appears after it without
    // a tap. The 350 is the whole reward and already contains the 50, as the text checked below
    // says.
    web.answer("/mobile/sign", R"({"status":1,"data":{"all":350,"fulltime":50}})");
    ASSERT_TRUE(logInAsTester());
    ASSERT_TRUE(serveUntil([] { return isShown("KW_SIGIN_INFO"); }));
    EXPECT_EQ(textOf("KW_SIGIN_TEXT"), "今日登录奖励：350银子（包含全勤奖50银子）。连续登录天数越多，奖励越多！");
    photograph("notice");
    expectApart({"KW_SIGIN_TEXT", "KW_SIGIN_TEXT_OK"});
    // The login's own ask for the player's game data has been answered before the count.
    ASSERT_TRUE(settleAfterLogin());
    // The count is read before the tap; read afterwards, it could already include the ask that the
    // tap causes.
    size_t asked = server.requests(LobbyMsg::kAskStanding).size();
    tapWidget("KW_SIGIN_TEXT_OK");
    EXPECT_FALSE(isShown("KW_SIGIN_INFO"));
    EXPECT_EQ(standingAsksSince(asked), 1U) << "the notice's OK asks for the new amount of silver";
    expectApart(buttons);

    web.answer("/apps/widget/mobile_comm_signup/index.php", kSignupReply);
    tapWidget("KW_BTN_SIGNIN");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_SIGNIN_PANEL_BACK"); }));
    EXPECT_EQ(textOf("KW_SIGNIN_TOTALTIP"), "900开心豆");
    EXPECT_EQ(textOf("KW_SIGNIN_RANK"), "无法得到签到排名奖励");
    stepSeconds(0.5);
    photograph("signin");
    std::vector<std::string> parts = {"KW_SIGNIN_KXDTIP", "KW_SIGNIN_TOTALTIP", "KW_SIGNIN_RANK", "KW_SIGNIN_RANK_NUM",
                                      "KW_SIGNIN_OK"};
    // The five day slots are numbered from 0, so the keys run from KW_SIGNIN_DAY0 to
    // KW_SIGNIN_DAY4.
    for (int slot = 0; slot < 5; ++slot) {
        parts.push_back(formatText("KW_SIGNIN_DAY%d", slot));
    }
    expectApart(parts);
    tapWidget("KW_SIGNIN_OK");
    EXPECT_FALSE(isShown("KW_SIGNIN_PANEL_BACK"));
    // The second opening is checked right after the tap, without serving the web again: the panel
    // must not need a new reply. It is then closed the other way, by a touch beside it, after OK
    // closed it the first time.
    tapWidget("KW_BTN_SIGNIN");
    EXPECT_TRUE(isShown("KW_SIGNIN_PANEL_BACK"));
    tapBeside();
    EXPECT_FALSE(isShown("KW_SIGNIN_PANEL_BACK"));

    web.answer("/mobile/rank", kRankReply);
    tapWidget("KW_BTN_RANK");
    // Waiting for the fifth row as well as the panel makes sure that the rows read below exist,
    // since looking up a missing one throws.
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_RANK_BACK") && shownItem("KW_RANK_COMMON4"); }));
    EXPECT_EQ(textOf("KW_RANK_COMMON1/KW_NAME_TEXT"), "**峰");
    photograph("rank-today");
    const std::vector<std::string> rankParts = {"KW_BTN_RANKWIN",    "KW_BTN_RANKSOCRE",   "KW_RANK_PANEL",
                                                "KW_RANK_NAME_TEXT", "KW_RANK_TIMES_TEXT", "KW_BTN_RANK_CLOSE"};
    expectApart(rankParts);
    // The other tab is read directly after the tap, so its rows must come from what has already
    // been loaded. The player's own figure there is the 60000 set up in start().
    tapWidget("KW_BTN_RANKSOCRE");
    EXPECT_EQ(textOf("KW_RANK_COMMON2/KW_NAME_TEXT"), "小明**");
    EXPECT_EQ(textOf("KW_RANK_TIMES_TEXT"), "60000");
    photograph("rank-score");
    expectApart(rankParts);
    tapWidget("KW_BTN_RANK_CLOSE");
    EXPECT_FALSE(isShown("KW_GUI_RANK_BACK"));

    web.answer("/mobile/activity", kArchiveReply);
    web.answer("/mobile/getprize", R"({"status":1})");
    tapWidget("KW_BTN_ACHIEVE");
    // The panel opens on the daily page, and row 0 offers its reward because the entry with id 8
    // stands at 5/5 and can be clicked.
    ASSERT_TRUE(serveUntil([] { return shownItem("KW_DailyTask_COMMON0/KW_DailyTask_TAKE"); }));
    photograph("daily-tasks");
    const std::vector<std::string> archiveParts = {"KW_BTN_ACH", "KW_BTN_DailyTask", "CropArch", "CropDailyTask",
                                                   "KW_BTN_ARCHIVE_CLOSE"};
    expectApart(archiveParts);
    // Requests still on their way from earlier steps are taken in first, so that the baseline read
    // next leaves only the claim's own ask to count.
    settle();
    asked = server.requests(LobbyMsg::kAskStanding).size();
    tapWidget("KW_DailyTask_COMMON0/KW_DailyTask_TAKE");
    // The box opens only some time after the request has gone out, so both are awaited. The exact
    // count of 1 also makes the index 0 below valid.
    ASSERT_TRUE(serveUntil([this] { return web.countTo("/mobile/getprize") == 1 && boxText() != ""; }));
    EXPECT_EQ(web.requestsTo("/mobile/getprize")[0].field("listid"), "8");
    EXPECT_EQ(boxText(), "请查看您的银子变化！");
    EXPECT_EQ(standingAsksSince(asked), 1U) << "a claim asks for the new amount of silver";
    // The box is answered before the test goes on to the tabs of the panel beneath it.
    answerBox(true);
    tapWidget("KW_BTN_ACH");
    EXPECT_TRUE(isShown("CropArch") && !isShown("CropDailyTask"));
    photograph("achievements");
    expectApart(archiveParts);
    tapBeside();
    EXPECT_FALSE(isShown("KW_GUI_ARCHIVE_BACK"));
    expectApart(buttons);
    photograph("buttons");
}

// Needs no login, as the handbook is reached from the offline table. There the task button stays
// hidden, whereas the online table shows it.
TEST_P(WebFeaturesOnScreen, TheHandbookOpensAtTheOfflineTable) {
    tapWidget(offlineGroupKey());
    ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
    stepSeconds(1);
    EXPECT_FALSE(isShown("KW_BTN_TASK"));
    tapWidget("KW_BTN_BaoDian");
    ASSERT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    // The picture's frame is the tab's place in the row 88, 64, 48, 32, 24, 16, 12, other, counted
    // from 0: the first tab gives 0 and "other" gives 7.
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 0);
    tapWidget("KW_BTN_BaoDian_other");
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 7);
    // Saved here and not through photograph(), which would put "lobby" into the name of a picture
    // of the table.
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        stepAndDraw();
        saveScreenshot(formatText("%s/%dx%d-table-handbook.png", folder, GetParam().first, GetParam().second));
    }
    std::vector<std::string> parts = {"KW_BaoDian_PANEL", "KW_BTN_BaoDian_CLOSE"};
    for (const char* tab : {"88", "64", "48", "32", "24", "16", "12", "other"}) {
        parts.push_back(std::string("KW_BTN_BaoDian_") + tab);
    }
    expectApart(parts);
    // Unlike the sign-in and archive panels, the handbook stays open on a touch beside it and
    // closes only by its button here.
    tapBeside();
    EXPECT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    tapWidget("KW_BTN_BaoDian_CLOSE");
    EXPECT_FALSE(isShown("KW_GUI_BaoDian_BACK"));
    // Closing also puts the choice back to the first tab, although "other" was chosen last.
    EXPECT_TRUE(dynamic_cast<uiPushButton&>(widget("KW_BTN_BaoDian_88")).GetCheck());
    EXPECT_FALSE(dynamic_cast<uiPushButton&>(widget("KW_BTN_BaoDian_other")).GetCheck());
}

TEST_P(WebFeaturesOnScreen, LoggedOutThePanelsWaitForALogin) {
    tapWidget("KW_BTN_RANK");
    tapWidget("KW_BTN_ACHIEVE");
    // A second of game time and a round of replies give a wrongly sent request the chance to show
    // itself. The count of 0 then proves more than the hidden panels do: the service was not even
    // asked.
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_FALSE(isShown("KW_GUI_RANK_BACK") || isShown("KW_GUI_ARCHIVE_BACK"));
    EXPECT_EQ(web.requests().size(), 0U);
}

// Runs the app in its TV form at a single size, where widgets are reached by the remote's focus
// instead of a touch.
class WebFeaturesOnTv : public WebLobby, public testing::Test {
protected:
    WebFeaturesOnTv() : WebLobby(1280, 720, true) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }

    void press(const std::string& key) {
        // On failure the message tells where the focus got stuck, or "nothing" if no widget has
        // it. The ASSERT returns from press() alone, so callers need ASSERT_NO_FATAL_FAILURE to
        // stop their own test.
        ASSERT_TRUE(pressByRemote(key)) << key << " from " << (focused() ? focused()->GetCaption() : "nothing");
    }
};

TEST_F(WebFeaturesOnTv, ThePanelsOpenAndCloseByRemote) {
    // All four services are scripted up front, since only the login and the button presses decide
    // when each is asked. The texts are left to the touch test; here each panel only has to open
    // and close by the remote.
    web.answer("/mobile/sign", R"({"status":1,"data":{"all":350,"fulltime":0}})");
    web.answer("/mobile/rank", kRankReply);
    web.answer("/mobile/activity", kArchiveReply);
    web.answer("/apps/widget/mobile_comm_signup/index.php", kSignupReply);
    ASSERT_TRUE(logInAsTester());
    ASSERT_TRUE(serveUntil([] { return isShown("KW_SIGIN_INFO"); }));
    ASSERT_NO_FATAL_FAILURE(press("KW_SIGIN_TEXT_OK"));
    EXPECT_FALSE(isShown("KW_SIGIN_INFO"));

    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_RANK"));
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_RANK_BACK"); }));
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_RANK_CLOSE"));
    EXPECT_FALSE(isShown("KW_GUI_RANK_BACK"));

    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_ACHIEVE"));
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_ARCHIVE_BACK"); }));
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_ARCHIVE_CLOSE"));
    EXPECT_FALSE(isShown("KW_GUI_ARCHIVE_BACK"));

    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SIGNIN"));
    ASSERT_TRUE(serveUntil([] { return isShown("KW_SIGNIN_PANEL_BACK"); }));
    ASSERT_NO_FATAL_FAILURE(press("KW_SIGNIN_OK"));
    EXPECT_FALSE(isShown("KW_SIGNIN_PANEL_BACK"));
}

TEST_F(WebFeaturesOnTv, TheHandbookOpensAndClosesByRemote) {
    // Enter comes with no key before it, so the focus must already rest on the way to the offline
    // table when the lobby starts.
    key(engine::Key::kEnter);
    ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
    stepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_BaoDian"));
    ASSERT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_BaoDian_12"));
    // "12" is the seventh tab, so its page is frame 6 by the same count from 0 as in the touch
    // test.
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 6);
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_BaoDian_CLOSE"));
    EXPECT_FALSE(isShown("KW_GUI_BaoDian_BACK"));
}

// One task for each state: 7 is complete and not yet rewarded, 10 is unfinished, 9 is rewarded.
// The rows do not follow this order: row 0 shows the 0/1 of task 10 and row 1 claims task 7, which
// is how the keys compare as strings ("10" before "7" before "9").
constexpr const char* kTaskList = R"({"code":0,"data":{
  "7":{"desc":"打三局","reward_desc":"100银子","n":3,"num":3,"is_rewarded":0},
  "10":{"desc":"赢一局","reward_desc":"50银子","n":0,"num":1,"is_rewarded":0},
  "9":{"desc":"登录","reward_desc":"10银子","n":1,"num":1,"is_rewarded":1}}})";
// The same tasks once the first one's reward has been taken.
constexpr const char* kTaskListAfterReward = R"({"code":0,"data":{
  "7":{"desc":"打三局","reward_desc":"100银子","n":3,"num":3,"is_rewarded":1},
  "10":{"desc":"赢一局","reward_desc":"50银子","n":0,"num":1,"is_rewarded":0},
  "9":{"desc":"登录","reward_desc":"10银子","n":1,"num":1,"is_rewarded":1}}})";

// Adds an online room to the shared setup, so that a test can log in and sit down at an online
// table. The game id 301 set here returns in the body of the reward request.
class WebFeaturesAtTheTable : public WebLobby, public testing::Test {
protected:
    WebFeaturesAtTheTable() : WebLobby(960, 640, false) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        stored::save("KW_DATA_CUR_SCORE", "50000");
        data.SetGameID(301);
        // One room group online, with one room.
        serveGameList(GameList{});
        server.world.rooms = {{7, {}}};
        server.world.dispatchedRooms = {7};
    }
};

TEST_F(WebFeaturesAtTheTable, TheTasksOfTheGroupAreListedAndTaken) {
    ASSERT_TRUE(logInAsTester());
    // The room's player count arrives from the lobby some time after the login, and the group is
    // tapped only once it is there.
    ASSERT_TRUE(serveUntil([&] { return data.GetRoomOnlineCount(70) > 0; }));
    // This test scripts no reply for the sign-in notice, so the notice is tapped away only if it
    // is up.
    if (isShown("KW_SIGIN_INFO")) {
        tapWidget("KW_SIGIN_TEXT_OK");
    }
    tapWidget(dynamic_cast<uiMain&>(root()).site().GetGroupUIKeyword(1, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable; }));
    stepSeconds(1);
    ASSERT_TRUE(isShown("KW_BTN_TASK"));

    web.answer("/v1/game/tasks", kTaskList);
    tapWidget("KW_BTN_TASK");
    // Row 2 is the last of the three, so the whole list is there before any row is read.
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_WzTask_BACK") && shownItem("KW_WzTask_2"); }));
    const std::vector<WebRequest> lists = web.requestsTo("/v1/game/tasks");
    ASSERT_EQ(lists.size(), 1U);
    EXPECT_EQ(lists[0].field("type"), "2");
    EXPECT_EQ(textOf("KW_WzTask_0/KW_TEXT_WzTask_RETE"), "进度：0/1");
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        stepAndDraw();
        saveScreenshot(formatText("%s/960x640-table-tasks.png", folder));
    }
    expectApart({"KW_WzTask_PANEL", "KW_BTN_WzTask_CLOSE"});

    web.answer("/v1/game/tasks/reward", R"({"code":0})");
    // The new list must replace the old one before the tap, because a successful claim loads the
    // list again. With the old answer still in place the row would go on offering the reward.
    web.answer("/v1/game/tasks", kTaskListAfterReward);
    tapWidget("KW_WzTask_1/KW_BTN_WzTask_GET");
    ASSERT_TRUE(serveUntil([this] { return web.countTo("/v1/game/tasks") == 2 && boxText() != ""; }));
    // The whole body is compared, so a changed order of fields fails as well. The task_id of 7
    // shows that the row sends the task's key from the reply, not its row number 1.
    EXPECT_EQ(web.requestsTo("/v1/game/tasks/reward")[0].body, "area_id=1&game_id=301&type=2&numid=1000&task_id=7");
    EXPECT_EQ(boxText(), "领取成功，请重新登录游戏查看您的银子变化情况！");
    answerBox(true);
    // The reloaded list opens the panel again whenever it comes, so the panel is closed once it has been drawn.
    ASSERT_TRUE(serveUntil([] { return shownItem("KW_WzTask_1/KW_BTN_WzTask_FINI"); }));
    EXPECT_FALSE(isShown("KW_WzTask_1/KW_BTN_WzTask_GET"));
    tapBeside();
    EXPECT_FALSE(isShown("KW_GUI_WzTask_BACK"));
}

// Every key that the hosted web features send to is in the shipped layouts: a key that none has fails silently. The
// weekly sign-in and the web page have no screen yet, and the player panel's medal page is the profile's.
TEST(WebFeatureKeys, AreAllInTheShippedLayouts) {
    // The device is a named local so that it lives until the end of the test, past both reads of
    // the layout files.
    const TestDevice device;
    const std::string screens = engine::files::read("FrameworkConfig.xml").value_or("");
    // Only the screens are checked for being empty. A missing template file still fails, since
    // each search for a row part in an empty text finds nothing.
    const std::string templates = engine::files::read("DUI.xml").value_or("");
    ASSERT_FALSE(screens.empty());
    std::vector<std::string> keys = {VelmoraSigninKey::kNotice,
                                     VelmoraSigninKey::kNoticeText,
                                     VelmoraSigninKey::kNoticeOk,
                                     VelmoraRankKey::kButton,
                                     VelmoraRankKey::kPanel,
                                     VelmoraRankKey::kClose,
                                     VelmoraRankKey::kTodayTab,
                                     VelmoraRankKey::kScoreTab,
                                     VelmoraRankKey::kTodayLabel,
                                     VelmoraRankKey::kScoreLabel,
                                     VelmoraRankKey::kList,
                                     VelmoraRankKey::kOwnName,
                                     VelmoraRankKey::kOwnCount,
                                     VelmoraRankKey::kOwnMedal,
                                     VelmoraArchiveKey::kButton,
                                     VelmoraArchiveKey::kPanel,
                                     VelmoraArchiveKey::kClose,
                                     VelmoraArchiveKey::kAchieveTab,
                                     VelmoraArchiveKey::kDailyTab,
                                     VelmoraArchiveKey::kAchieveLabel,
                                     VelmoraArchiveKey::kDailyLabel,
                                     VelmoraArchiveKey::kAchievePage,
                                     VelmoraArchiveKey::kDailyPage,
                                     VelmoraArchiveKey::kAchieveList,
                                     VelmoraArchiveKey::kDailyList,
                                     SharedKey::kPortrait,
                                     VelmoraArchiveKey::kMedalText,
                                     VelmoraArchiveKey::kMedalStrip,
                                     VelmoraArchiveKey::kMedalList,
                                     VelmoraArchiveKey::kMedalBack,
                                     SignInKey::kButton,
                                     SignInKey::kBlink,
                                     SignInKey::kPanel,
                                     SignInKey::kOk,
                                     SignInKey::kMessage,
                                     SignInKey::kTotal,
                                     SignInKey::kRank,
                                     SignInKey::kRankNumber,
                                     VelmoraTaskKey::kButton,
                                     VelmoraTaskKey::kPanel,
                                     VelmoraTaskKey::kClose,
                                     VelmoraTaskKey::kList,
                                     BaoDianKey::kButton,
                                     BaoDianKey::kPanel,
                                     BaoDianKey::kClose,
                                     BaoDianKey::kHolder,
                                     "KW_GUI_USEINFO_BACK",
                                     "KW_BTN_USEINFO_CLOSE"};
    for (const char* tab : kBaoDianTabs) {
        keys.emplace_back(tab);
    }
    // Each slot has its own copy of five widgets, told apart by the number at the end, which makes
    // 25 keys.
    for (int slot = 0; slot < 5; ++slot) {
        for (const char* part : {SignInKey::kSlot, SignInKey::kSlotPicture, SignInKey::kSlotReward, SignInKey::kSlotDay,
                                 SignInKey::kSlotBorder}) {
            keys.push_back(part + std::to_string(slot));
        }
    }
    for (const std::string& key : keys) {
        // The search includes both quotes, so that a longer key such as KW_BTN_RANK_CLOSE cannot
        // stand in for KW_BTN_RANK. It is a plain text search and expects no spaces around the
        // equals sign.
        EXPECT_NE(screens.find("Key=\"" + key + "\""), std::string::npos) << key;
    }
    // These name parts inside a list row. Rows are made from templates as data comes in, so their
    // keys are looked for in the template file and not among the screens.
    const std::vector<std::string> children = {VelmoraRankKey::kRowName,
                                               VelmoraRankKey::kRowCount,
                                               VelmoraRankKey::kRowMedal,
                                               VelmoraArchiveKey::kAchieveMedal,
                                               VelmoraArchiveKey::kAchieveTitle,
                                               VelmoraArchiveKey::kAchieveDesc,
                                               VelmoraArchiveKey::kAchieveProgress,
                                               VelmoraArchiveKey::kAchieveInProgress,
                                               VelmoraArchiveKey::kAchieveTake,
                                               VelmoraArchiveKey::kAchieveDone,
                                               VelmoraArchiveKey::kDailyTitle,
                                               VelmoraArchiveKey::kDailyDesc,
                                               VelmoraArchiveKey::kDailyProgress,
                                               VelmoraArchiveKey::kDailyInProgress,
                                               VelmoraArchiveKey::kDailyTake,
                                               VelmoraArchiveKey::kDailyDone,
                                               VelmoraArchiveKey::kMedalPicture,
                                               VelmoraTaskKey::kDescription,
                                               VelmoraTaskKey::kReward,
                                               VelmoraTaskKey::kProgress,
                                               VelmoraTaskKey::kInProgress,
                                               VelmoraTaskKey::kTake,
                                               VelmoraTaskKey::kDone,
                                               BaoDianKey::kPages};
    for (const std::string& key : children) {
        EXPECT_NE(templates.find("Key=\"" + key + "\""), std::string::npos) << key;
    }
    for (const char* type :
         {VelmoraRankKey::kRowTemplate, VelmoraArchiveKey::kAchieveTemplate, VelmoraArchiveKey::kDailyTemplate,
          VelmoraArchiveKey::kMedalTemplate, VelmoraTaskKey::kTemplate, BaoDianKey::kTemplate}) {
        // A row template has to be defined by its type in one file and named in the other; with
        // either half absent, the list could not make its rows.
        EXPECT_NE(templates.find(std::string("Type=\"") + type + "\""), std::string::npos) << type;
        EXPECT_NE(screens.find(type), std::string::npos) << type << " among the screens' templates";
    }
}

// The player panel's medals, on the lobby's own layout: a tap on the avatar opens the panel, whose profile asks for
// them.
class Medals : public WebLobby, public testing::Test {
protected:
    Medals() : WebLobby(960, 640, false) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }

    void tapPortrait() { tapWidget("KW_GUI_SELF_SEX"); }
    // Ends on either outcome, the strip of medals or the text for none. It accepts more requests
    // than asked for, so a test that forbids repeats must compare the count itself.
    bool awaitMedals(size_t requests) {
        return serveUntil(
            [&] { return web.countTo("/mobile/medal") >= requests && (isShown("CropGod") || isShown("KW_GOD_TEXT")); });
    }
};

TEST_F(Medals, ThePortraitOpensThePanelWithTheMedalsHeld) {
    // Logged out, the same tap brings up the login dialog instead of the panel and sends no
    // request.
    tapPortrait();
    stepSeconds(0.5);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_FALSE(isShown("KW_GUI_USEINFO_BACK"));
    EXPECT_TRUE(isShown("KW_GUI_LOGIN_BACK"));
    EXPECT_EQ(web.requests().size(), 0U);
    // Hides the dialog by hand so that it does not cover the avatar later. The qualified name
    // calls LCCFunc's own SetRender, past any override.
    root().LCCFunc::SetRender("KW_GUI_LOGIN_BACK", FALSE);

    ASSERT_TRUE(logInAsTester());
    web.answerOnce("/mobile/medal", R"({"data":[{"groupid":301},{"groupid":1104},{"groupid":1205}]})");
    tapPortrait();
    EXPECT_TRUE(isShown("KW_GUI_USEINFO_BACK"));
    EXPECT_FALSE(isShown("CropArch"));
    ASSERT_TRUE(awaitMedals(1));
    ASSERT_EQ(web.countTo("/mobile/medal"), 1U);
    EXPECT_EQ(web.requestsTo("/mobile/medal")[0].field("sign"), kSign);
    // Row 1 shows frame 3 and not 1, so the picture follows the medal's group id and not its place
    // in the list.
    EXPECT_EQ(widget("KW_GOD_COMMON0/KW_God_LOGO").GetAniFrameFocus(), 0);
    EXPECT_EQ(widget("KW_GOD_COMMON1/KW_God_LOGO").GetAniFrameFocus(), 3);
    EXPECT_TRUE(isShown("CropGod") && isShown("KW_God_LOGO_BACK"));
    EXPECT_FALSE(isShown("KW_GOD_TEXT"));
    photograph("medals");
    expectApart({"CropGod", "KW_BTN_USEINFO_CLOSE"});
    tapWidget("KW_BTN_USEINFO_CLOSE");
    EXPECT_FALSE(isShown("KW_GUI_USEINFO_BACK"));

    web.answerOnce("/mobile/medal", R"({"data":[]})");
    tapPortrait();
    // Waits for the text itself, as awaitMedals would also be content with the strip from the
    // first opening. The panel must ask again each time it opens, or the empty reply would never
    // be seen.
    ASSERT_TRUE(serveUntil([this] { return isShown("KW_GOD_TEXT"); }));
    EXPECT_EQ(textOf("KW_GOD_TEXT"), "您没有获得任何勋章，请前往成就奖励中领取勋章！");
    EXPECT_FALSE(isShown("CropGod"));
    photograph("no-medals");
    tapWidget("KW_BTN_USEINFO_CLOSE");
}

}  // namespace
