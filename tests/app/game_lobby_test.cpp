// The game's own lobby, turned on as the app starts: its root and variants, the buttons that the switches gate, its
// panels by touch, the activities and their page, the Back key, a failed act, and a lobby that cannot be built.
// The player logs in on a loopback lobby; the web services answer from a scripted server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

#include "app/flow/c_scene_flow.h"
#include "app/lobby/scene_main_ex.h"
#include "app/lobby/ui_main_ex.h"
#include "app/variants/activity_ex.h"
#include "app/variants/announce_ex.h"
#include "app/variants/help_ex.h"
#include "app/variants/hint_ex.h"
#include "app/variants/set_ex.h"
#include "app/variants/site_ex.h"
#include "app/variants/store_ex.h"
#include "base/format.h"
#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "gui/config/load/layout_cache.h"
#include "lobby/accounts/login/login.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/info/help.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/web/feature_settings.h"
#include "support/web/scripted_web.h"

namespace {

constexpr int kBack = 4;
constexpr DWORD kChosenTab = 0x09451C;
constexpr DWORD kOtherTab = 0x36694C;

// Group 1 names no range of scores that suits it; the game has one activity, whose page is the web's.
GameList gameList(const std::string& webRoot) {
    GameList list;
    list.groups = {GameList::onlineGroup(1, "Beginners"), GameList::offlineGroup(3, "Alone")};
    list.groups[0].entries = {{"minscore", "1"}, {"maxscore", "NaN"}};
    list.entries = {
        {"acturl_0", webRoot + "/a?u={NUMID}&s={SESSIONID}"}, {"actname_0", "春季赛"}, {"acttime_0", "3月"}};
    return list;
}

class GameLobby : public testing::Test, public LobbyApp {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        server_wire::useSettings(webSettingsEntries(web.root()) + R"(, "web.platformApiUrl": ")" + web.root() + "/\"");
        ASSERT_TRUE(launch());
        useServer();
        data.SetIsOpenBindMobilePhone(false);
        serveGameList(gameList(web.root()));
        server.world.rooms = {{7, {}}};
    }

    void logIn() {
        ASSERT_TRUE(logInAsTester([&] { return data.GetActivitiesSum() == 1 && isShown("KW_ACTIVITY_NUM_BACK"); }));
        stepSeconds(1);
    }
    static uiMainEx& lobby() { return dynamic_cast<uiMainEx&>(root()); }
    // A tap at a point of the screen, and a frame.
    void tapAt(float x, float y) {
        tap(x, y);
        step();
    }
    // The digits that a number widget shows.
    static std::string digitsOf(const std::string& key) {
        GUI& number = widget(key);
        std::string digits;
        for (GUI* digit = number.GetNextChild(nullptr); digit; digit = number.GetNextChild(digit)) {
            if (digit->IsRender()) {
                digits += std::to_string(digit->GetAniFrameFocus());
            }
        }
        return digits;
    }
    DWORD colourOf(const std::string& key) { return dynamic_cast<uiTextCtrl&>(widget(key)).GetTextColor() & 0xFFFFFF; }
    std::vector<TestDevice::Arguments> webCalls(int operation) {
        std::vector<TestDevice::Arguments> calls;
        for (const TestDevice::Arguments& call : device().callsOf(java::kWebInvoke.name)) {
            if (std::get<int32_t>(call[8]) == operation) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    LogCapture log;
    ScriptedWeb web;
};

// The root, the scene and every factory give the game's classes; a factory called twice makes two modules.
TEST_F(GameLobby, IsTheGamesOwnAndItsLightsLoop) {
    EXPECT_NE(dynamic_cast<SceneMainEx*>(CSceneFlow::getCurScene()), nullptr);
    EXPECT_NE(dynamic_cast<uiMainEx*>(&root()), nullptr);
    EXPECT_NE(dynamic_cast<CSiteEx*>(&lobby().site()), nullptr);
    EXPECT_NE(dynamic_cast<CStoreEx*>(CStore::ShareStore()), nullptr);
    EXPECT_NE(dynamic_cast<CActivityEx*>(lobby().activity()), nullptr);
    EXPECT_NE(dynamic_cast<CHintEx*>(root().GetHint()), nullptr);
    const std::unique_ptr<CHelp> first(CHelp::CreateHelp());
    const std::unique_ptr<CHelp> second(CHelp::CreateHelp());
    EXPECT_NE(dynamic_cast<CHelpEx*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<CSetEx*>(std::unique_ptr<CSet>(CSet::CreateSet()).get()), nullptr);
    EXPECT_NE(dynamic_cast<CAnnounceEx*>(std::unique_ptr<CAnnounce>(CAnnounce::CreateAnnounce()).get()), nullptr);

    // Each light runs through its frames, and still does after many rounds.
    for (const char* light : {"KW_GUI_SELF_SCORE_LIGHT", "KW_BTN_QUICK_START_LIGHT", "KW_BTN_ADD_SCORE_LIGHT"}) {
        SCOPED_TRACE(light);
        std::set<LONG> frames;
        stepSeconds(20);
        ASSERT_TRUE(runUntil(
            [&] {
                frames.insert(widget(light).GetAniFrameFocus());
                return frames.size() >= 3;
            },
            3));
        EXPECT_TRUE(isShown(light));
    }
}

// A button written without "Render" reads "T", and is shown while its switch is on; the layout's value is stored
// before the switch is read, whatever the switch says.
TEST_F(GameLobby, SwitchesGateTheLobbysButtons) {
    data.setOpen(Feature::kProp, false);
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kHelp));
    ISceneFlow::goScene(SceneId::kHelp, SceneId::kLobby, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    std::string render;
    EXPECT_TRUE(root().LCCFunc::GetSelfAttribute("KW_BTN_STORE", "Render", render));
    EXPECT_EQ(render, "T");
    EXPECT_TRUE(isShown("KW_BTN_STORE"));
    EXPECT_EQ(stored::load("uiMain_KW_BTN_STORE_1"), "T");
    EXPECT_TRUE(root().LCCFunc::GetSelfAttribute("KW_BTN_PACKAGE", "Render", render));
    EXPECT_EQ(render, "F");
    EXPECT_FALSE(isShown("KW_BTN_PACKAGE"));
    EXPECT_EQ(stored::load("uiMain_KW_BTN_PACKAGE_1"), "T");

    // A layout that hides the activity button keeps it hidden, its switch on or not.
    std::string layout = engine::files::read("FrameworkConfig.xml").value();
    const size_t button = layout.find("Key=\"KW_BTN_ACTIVITY\"");
    const size_t shown = layout.find("Render=\"T\"", button);
    ASSERT_LT(shown, layout.find('>', button));
    layout.replace(shown, std::strlen("Render=\"T\""), "Render=\"0\"");
    device().dataFolder().write("hidden/FrameworkConfig.xml", layout);
    engine::files::setSearchPaths({device().dataFolder().path() + "hidden"});
    // The first value stored for a button stays: a changed layout starts with a clean store.
    stored::remove("uiMain_KW_BTN_ACTIVITY_1");
    ASSERT_TRUE(launch());
    EXPECT_TRUE(data.isOpen(Feature::kActivity));
    EXPECT_FALSE(isShown("KW_BTN_ACTIVITY"));
    engine::files::setSearchPaths({});
}

TEST_F(GameLobby, SettingsAndHelpArePanelsOfTheLobby) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    tapWidget("KW_BTN_SET_MAIN");
    EXPECT_TRUE(isShown("KW_SET_BACK"));
    stepSeconds(1);
    EXPECT_EQ(sceneId(), SceneId::kLobby);
    // Inside the dialog, beside its close button, and outside it.
    tagRect close;
    widget("KW_BTN_SET_CLOSE").GetWorldRectInScale(close);
    tapAt(close.left - 60, close.top + 10);
    EXPECT_TRUE(isShown("KW_SET_BACK"));
    tapAt(8, 320);
    EXPECT_FALSE(isShown("KW_SET_BACK"));

    device().forgetCalls();
    tapWidget("KW_BTN_HELP");
    EXPECT_TRUE(isShown("KW_GUI_HELP_BACK"));
    EXPECT_EQ(colourOf("KW_BTN_HELP_RULE_tips"), kChosenTab);
    for (const char* other :
         {"KW_BTN_HELP_QUESTION_tips", "KW_BTN_HELP_VISION_tips", "KW_BTN_HELP_SUGGEST_INCLIENT_tips"}) {
        EXPECT_EQ(colourOf(other), kOtherTab) << other;
    }
    tapWidget("KW_BTN_HELP_SUGGEST_INCLIENT");
    EXPECT_EQ(colourOf("KW_BTN_HELP_SUGGEST_INCLIENT_tips"), kChosenTab);
    EXPECT_EQ(colourOf("KW_BTN_HELP_RULE_tips"), kOtherTab);
    EXPECT_TRUE(isShown("KW_BTN_HELP_SUGGEST_PANEL"));
    // An empty form asks for a text; the box closes the help and its page first.
    const size_t closed = webCalls(java::kCloseWebPage).size();
    tapWidget("KW_BTN_HELP_SUGGEST_SUBMIT");
    stepSeconds(1);
    EXPECT_EQ(textOf("KW_TITLE_HINT"), "提示");
    EXPECT_EQ(boxText(), "请填写内容后再提交！");
    EXPECT_FALSE(isShown("KW_GUI_HELP_BACK"));
    EXPECT_GT(webCalls(java::kCloseWebPage).size(), closed);
    EXPECT_EQ(web.countTo("/message/feedback"), 0U);
    answerBox(true);

    // Logged out, the rank's button opens the login panel and nothing else.
    manager.CancelLinkSRS();
    ASSERT_TRUE(serveUntil([&] { return manager.GetLobby()->GetLoginState() != LoginState::kLoggedIn; }));
    step();
    tapWidget("KW_BTN_RANK");
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_TRUE(isShown("KW_GUI_LOGIN_BACK"));
    EXPECT_FALSE(isShown("KW_GUI_RANK_BACK"));
    EXPECT_EQ(web.countTo("/mobile/rank"), 0U);
}

// One activity opens as its page at once, with a session of its own; a touch on the backdrop closes page and panel.
TEST_F(GameLobby, AnActivityOpensItsPageOverItsArea) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(digitsOf("KW_ACTIVITY_NUM"), "1");
    device().forgetCalls();
    server.forgetRequests();
    tapWidget("KW_BTN_ACTIVITY");
    EXPECT_TRUE(isShown("KW_GUI_ACTIVITY_BACK"));
    const std::vector<TestDevice::Arguments> events = device().callsOf("onEventMapVQData");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<std::string>(events.front()[0]), "80050");
    EXPECT_EQ(std::get<std::string>(events.front()[1]), "功能按钮点击事件");
    EXPECT_NE(std::get<std::string>(events.front()[2]).find("按钮类型,活动"), std::string::npos);
    ASSERT_TRUE(serveUntil([&] { return !webCalls(java::kShowWebPage).empty(); }));
    EXPECT_EQ(server.requests(LobbyMsg::kAskTempSession).size(), 1U);
    const std::vector<TestDevice::Arguments> pages = webCalls(java::kShowWebPage);
    ASSERT_EQ(pages.size(), 1U);
    // The lobby's session, "{6F6D2061-656D-746e-2773-20746F6B656E}", with its braces encoded.
    EXPECT_EQ(std::get<std::string>(pages[0][0]),
              web.root() + "/a?u=1000&s=%7B6F6D2061-656D-746e-2773-20746F6B656E%7D");
    FLOAT width = 0;
    FLOAT height = 0;
    FLOAT x = 0;
    FLOAT y = 0;
    root().LCCFunc::GetSize("KW_WEB_SIZE_ACT", width, height);
    root().LCCFunc::GetOffSet("KW_WEB_SIZE_ACT", x, y);
    EXPECT_EQ(std::get<int32_t>(pages[0][2]), static_cast<int32_t>(width));
    EXPECT_EQ(std::get<int32_t>(pages[0][3]), static_cast<int32_t>(height));
    EXPECT_EQ(std::get<int32_t>(pages[0][6]), static_cast<int32_t>(x));
    EXPECT_EQ(std::get<int32_t>(pages[0][7]), static_cast<int32_t>(y));
    EXPECT_FALSE(isShown("KW_ACTIVITY_PANEL"));

    tapAt(8, 320);
    EXPECT_FALSE(isShown("KW_GUI_ACTIVITY_BACK"));
    EXPECT_FALSE(webCalls(java::kCloseWebPage).empty());
}

// A refused session for an activity's page is told, in the activities' own box.
TEST_F(GameLobby, ARefusedSessionForAPageIsTold) {
    root().OnRespTempSession(false, CActivity::kPageSession, "");
    stepSeconds(1);
    EXPECT_EQ(boxText(), "获取SessionID错误,请先返回游戏大厅,重新进入!");
}

// The Back key closes the topmost panel, one a press, and then asks on the lobby's own panel.
TEST_F(GameLobby, BackClosesThePanelsOneAPressThenAsks) {
    tapWidget("KW_BTN_ANNOUNCE");
    ASSERT_TRUE(isShown("KW_GUI_ANNOUNCE_BACK"));
    lobby().help()->OnUICommand("KW_BTN_HELP", Command::kButtonClick, 1, 0);
    ASSERT_TRUE(isShown("KW_GUI_HELP_BACK"));
    root().LCCFunc::SetRender("KW_FIRSTAWARD", TRUE);
    device().forgetCalls();
    const struct {
        const char* hidden;
        size_t pagesClosed;
    } kPresses[] = {{"KW_GUI_HELP_BACK", 1}, {"KW_GUI_ANNOUNCE_BACK", 1}, {"KW_FIRSTAWARD", 1}};
    ASSERT_TRUE(isShown("KW_FIRSTAWARD"));
    for (const auto& press : kPresses) {
        key(kBack);
        step();
        EXPECT_FALSE(isShown(press.hidden)) << press.hidden;
        EXPECT_EQ(webCalls(java::kCloseWebPage).size(), press.pagesClosed) << press.hidden;
    }
    key(kBack);
    step();
    EXPECT_TRUE(isShown("KW_EXIT"));
    key(kBack);
    step();
    EXPECT_FALSE(isShown("KW_EXIT"));
    stepSeconds(1);
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(device().boxes().empty());
}

// A failed act shows the lobby's own notice in place of the server's text, and points at the store.
TEST_F(GameLobby, AFailedActShowsTheLobbysNoticeAndTheStore) {
    root().OnRespPlayerAct(3, 1, "HINT|座位已满||TPUP|请充值");
    stepSeconds(1);
    EXPECT_TRUE(isShown("KW_MSG"));
    EXPECT_TRUE(isShown("KW_GOSTORE_MSGBOX"));
    EXPECT_EQ(boxText(), "");
    root().LCCFunc::SetRender("LOADING", TRUE);
    tapWidget("KW_MSG_CLOSE");
    EXPECT_FALSE(isShown("KW_MSG"));
    EXPECT_FALSE(isShown("LOADING"));
    tapWidget("KW_NOMONEY");
    EXPECT_FALSE(isShown("KW_GOSTORE_MSGBOX"));
}

// A lobby without its layout makes none of its own modules, and the screen that is current stays.
TEST_F(GameLobby, ALobbyThatCannotBeBuiltMakesNoModules) {
    device().dataFolder().write("broken/FrameworkConfig.xml", "<");
    engine::files::setSearchPaths({device().dataFolder().path() + "broken"});
    GUIConfigRemoveCache();
    // Its engine node holds it, and lets it go at the end of the frame: it is never attached.
    auto* broken = new uiMainEx();
    ASSERT_TRUE(broken->Create("Root", 960, 640, nullptr, nullptr));
    EXPECT_FALSE(broken->OnCreate(960, 640));
    EXPECT_EQ(broken->activity(), nullptr);
    EXPECT_EQ(broken->help(), nullptr);
    step();
    engine::files::setSearchPaths({});
    EXPECT_TRUE(isShown("KW_TITLE"));
}

// Closing steps back from an activity's page to the list when there is one, and leaves a lone list as it is.
TEST_F(GameLobby, TheActivitiesCloseAStepAtATime) {
    const struct {
        int activities;
        bool listShown;
        bool backStays;
        bool pageClosed;
    } kCases[] = {
        {0, false, false, false}, {1, true, true, false},  {1, false, false, true},
        {2, false, true, true},   {2, true, false, false},
    };
    CActivity& activity = *lobby().activity();
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.activities << (c.listShown ? " with the list" : " on a page"));
        data.SetActivityInfo(std::vector<TACTIVITYDATA>(c.activities));
        root().LCCFunc::SetRender("KW_GUI_ACTIVITY_BACK", TRUE);
        root().LCCFunc::SetRender("KW_ACTIVITY_PANEL", c.listShown);
        device().forgetCalls();
        activity.OnUICommand("KW_BTN_ACTIVITY_CLOSE", Command::kButtonClick, 1, 0);
        EXPECT_EQ(isShown("KW_GUI_ACTIVITY_BACK"), c.backStays);
        EXPECT_EQ(webCalls(java::kCloseWebPage).size(), c.pageClosed ? 1U : 0U);
        if (c.activities > 1 && !c.listShown) {
            EXPECT_TRUE(isShown("KW_ACTIVITY_PANEL"));
        }
    }
}

// A box closes the web pages that would cover it: the help's, and an activity's page, not its list.
TEST_F(GameLobby, ABoxClosesTheWebPagesUnderIt) {
    CHint& hint = *root().GetHint();
    for (const bool listShown : {false, true}) {
        root().LCCFunc::SetRender("KW_GUI_HELP_BACK", TRUE);
        root().LCCFunc::SetRender("KW_GUI_ACTIVITY_BACK", TRUE);
        root().LCCFunc::SetRender("KW_ACTIVITY_PANEL", listShown);
        device().forgetCalls();
        hint.ShowMessageBoxValue("提示", "一个盒子", TRUE, 0, HintKey::kMessageBox, "KW_TITLE_HINT", "KW_TEXT_HINT");
        EXPECT_FALSE(isShown("KW_GUI_HELP_BACK"));
        EXPECT_EQ(isShown("KW_GUI_ACTIVITY_BACK"), listShown);
        EXPECT_EQ(webCalls(java::kCloseWebPage).size(), listShown ? 1U : 2U);
        EXPECT_EQ(boxText(), "一个盒子");
        answerBox(true);
    }
}

// The busy hint turns its animation only while it shows a text; the box's backdrop and close button hide the list.
TEST_F(GameLobby, TheStoresHintAndBoxShowAndHide) {
    CStore& store = *CStore::ShareStore();
    store.ShowBackHint(TRUE, "");
    EXPECT_FALSE(isShown("KW_GUI_STORE_HINT_BACK"));
    store.ShowBackHint(TRUE, "正在加载中，请稍候...");
    EXPECT_TRUE(isShown("KW_GUI_STORE_HINT_BACK"));
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "正在加载中，请稍候...");
    std::set<LONG> frames;
    ASSERT_TRUE(runUntil(
        [&] {
            frames.insert(widget("KW_LOADING_ANI_STORE").GetAniFrameFocus());
            return frames.size() >= 3;
        },
        5));
    store.ShowBackHint(FALSE, "");
    EXPECT_FALSE(isShown("KW_GUI_STORE_HINT_BACK"));

    for (const bool byButton : {false, true}) {
        root().LCCFunc::SetRender("KW_RECHARGE_BOX", TRUE);
        store.ShowProductsPanel(TRUE);
        EXPECT_TRUE(isShown("KW_STORE_PANEL"));
        if (byButton) {
            tapWidget("KW_BTN_RECHARGEBOX_CLOSE");
        } else {
            tapAt(8, 320);
        }
        EXPECT_FALSE(isShown("KW_RECHARGE_BOX"));
        EXPECT_FALSE(isShown("KW_STORE_PANEL"));
    }
}

// A widget scaled to nothing is neither measured nor stretched; once it has a scale, it is.
TEST_F(GameLobby, NothingIsScaledByAScaleOfNothing) {
    auto& activity = dynamic_cast<CActivityEx&>(*lobby().activity());
    root().LCCFunc::SetScale("KW_WEB_SIZE_ACT", 0, 1);
    EXPECT_FALSE(activity.InitWebSize());
    FLOAT x = 0;
    FLOAT y = 0;
    root().LCCFunc::GetScale("KW_WEB_SIZE_ACT", x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    root().LCCFunc::SetScale("KW_WEB_SIZE_ACT", 1, 1);
    EXPECT_TRUE(activity.InitWebSize());

    for (const auto& [width, scale] : {std::pair{0.0f, 1.0f}, std::pair{960.0f, 0.0f}}) {
        root().LCCFunc::SetSize("KW_MAIN_MENU_UP", width, 108);
        root().LCCFunc::SetScaleX("KW_MAIN_MENU_UP", scale);
        lobby().ShiPeiScreen("KW_MAIN_MENU_UP");
        root().LCCFunc::GetScale("KW_MAIN_MENU_UP", x, y);
        EXPECT_EQ(x, scale) << width;
    }
    lobby().ShiPeiScreen("KW_NO_SUCH_BAR");
}

// Too few coins for a group point at the store; a group's base is a number.
TEST_F(GameLobby, TheRoomListPointsAtTheStoreAndCountsTheBase) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(digitsOf(lobby().site().GetGroupUIKeyword(1, "KW_GROUP_ONLINE_BASE")), "10");
    stored::save("KW_DATA_CUR_SCORE", "0");
    TGROUPDATA group;
    ASSERT_TRUE(data.GetGroupData(1, group));
    lobby().site().OnBtnGroupNoShowOldPlayer(group);
    stepSeconds(1);
    EXPECT_TRUE(isShown("KW_GOSTORE_MSGBOX"));
    EXPECT_EQ(boxText(), "");
}

// In a room that seats its players, the player sits down once the entry has finished, unless seated already.
TEST_F(GameLobby, ThePlayerSitsDownInARoomThatSeats) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    const struct {
        int32_t mode;
        int16_t state;
        size_t sitDowns;
    } kCases[] = {{200, 4, 0}, {0, 0, 0}, {200, 0, 1}};  // the last leads to the table
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", state " << c.state);
        for (TROOMDATA& room : data.GetAllRoomDatas()) {
            room.roomMode = c.mode;
        }
        TROOMINFO entered;
        entered.roomAppId = 7;
        data.SetRoomInfo(entered);
        TPLAYERINFO self;
        self.state = c.state;
        data.SetPlayerInfo(1, 1000, self);
        server.forgetRequests();
        dynamic_cast<CSiteEx&>(lobby().site()).OnRespEnterRoomFinish(70);
        int frames = 0;
        serveUntil([&] { return !server.requests(LobbyMsg::kAskSeatAction).empty() || ++frames > 200; });
        EXPECT_EQ(server.requests(LobbyMsg::kAskSeatAction).size(), c.sitDowns);
    }
}

// The avatar shows the saved account on the player panel: the password masked, on a widget that takes no touch, and
// never in the log.
TEST_F(GameLobby, TheSavedPasswordIsMaskedAndNeverLogged) {
    lobby().login().SaveUserAccountToLocalAccounts("tester", "s3cr3t-word", 1, TRUE);
    lobby().login().ClearAllAccounts();
    lobby().login().AddAllLocalAccounts();
    stored::save("KW_DATA_CUR_TYPE", "1");
    stored::save("KW_DATA_CUR_NAME", "tester");
    tapWidget("KW_GUI_SELF_SEX");
    EXPECT_EQ(textOf("KW_ID"), "tester");
    auto& password = dynamic_cast<uiEditCtrl&>(widget("KW_PASSWORD"));
    EXPECT_STREQ(password.GetText(), "s3cr3t-word");
    EXPECT_TRUE(password.HasEncryption());
    EXPECT_FALSE(password.IsCapture());
    EXPECT_FALSE(log.contains("s3cr3t-word"));
}

// A sub-screen whose node the layout lacks is reported; the lobby stays, takes touches and still opens the table.
TEST_F(GameLobby, APackageWithoutItsScreenLeavesTheLobbyUsable) {
    std::string layout = engine::files::read("FrameworkConfig.xml").value();
    const std::string node = "<GUI Key=\"KW_PACKAGE\"";
    layout.replace(layout.find(node), node.size(), "<GUI Key=\"KW_PACKAGE_GONE\"");
    device().dataFolder().write("lacking/FrameworkConfig.xml", layout);
    engine::files::setSearchPaths({device().dataFolder().path() + "lacking"});
    ASSERT_TRUE(launch());
    data.setOpen(Feature::kProp, true);
    lobby().RefreshFunctionBtns();
    tapWidget("KW_BTN_PACKAGE");
    stepSeconds(3);
    EXPECT_TRUE(log.contains("[CreateCfgGui] Fail! File = FrameworkConfig.xml, Node = KW_PACKAGE"));
    EXPECT_EQ(sceneId(), SceneId::kLobby);
    EXPECT_TRUE(isShown("KW_TITLE"));
    EXPECT_TRUE(CSceneFlow::getCurScene()->isTouchEnabled());
    tapWidget(offlineGroupKey());
    EXPECT_TRUE(runUntilScene(SceneId::kOfflineTable));
    engine::files::setSearchPaths({});
}

// The items of the activities' list cycle through three logos, on the activities' own screen too.
TEST_F(GameLobby, TheActivitiesLogosCycle) {
    data.SetActivityInfo(std::vector<TACTIVITYDATA>(4));
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kActivity, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kActivity));
    for (const auto& [item, frame] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
        EXPECT_EQ(widget(formatText("KW_ACTIVITY_%d/KW_ACT_LOGO", item)).GetAniFrameFocus(), frame) << item;
    }
}

// The registration guide plays once on the device as the game list arrives, the activities' guide after it; a later
// game list plays neither.
TEST_F(GameLobby, TheGuidesPlayOnceOnTheDevice) {
    ASSERT_TRUE(logInAsTester([] { return isShown("KW_GUIDE_CHECK_REG"); }));
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_CHECK_REG"), 1);
    EXPECT_FALSE(widget("KW_GUIDE_CHECK_REG").IsCapture());
    ASSERT_TRUE(runUntil([] { return isShown("KW_GUIDE_ACT"); }, 5));
    EXPECT_FALSE(isShown("KW_GUIDE_CHECK_REG"));
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_GUIDE_ACT"), 1);
    ASSERT_TRUE(runUntil([] { return !isShown("KW_GUIDE_ACT"); }, 5));

    // As at a later login, which finds the list on the device already.
    root().OnRespFile(FileOutcome::kCurrent, kGameListFile, nullptr, 0);
    stepSeconds(1);
    EXPECT_FALSE(isShown("KW_GUIDE_CHECK_REG"));
    EXPECT_FALSE(isShown("KW_GUIDE_ACT"));
}

}  // namespace
