#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "base/format.h"
#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "client/screen/ui_framework.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/site.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"
#include "support/lobby/lobby_server.h"
#include "support/platform/packing.h"
#include "support/web/scripted_web.h"

namespace {

constexpr int32_t kStakeGroup = 1;
constexpr int32_t kOfflineGroup = 3;
constexpr int32_t kRoom = 7;
constexpr int kPatienceRounds = 3;
constexpr const char* kServicePath = "/velmora.php";
constexpr const char* kNotices =
    R"({"msg":"","content":[{"tip":"v1:维护通知#今晚十点;停服一小时&运营团队|,,|周末双倍积分"}]})";

constexpr const char* kGameList = R"(<list>
  <srs version="0.0.0"><server ip="127.0.0.1" port="%s"/></srs>
  <site version="0.0.0">
    <group groupid="1" groupname="Beginners" kind="1" base="10">
      <ext key="minscore" value="1"/><ext key="maxscore" value="NaN"/>
      <ext key="suitableminscore" value="1"/><ext key="suitablemaxscore" value="NaN"/></group>
    <group groupid="3" groupname="Alone" kind="0"/>
  </site>
  <game version="0.0.0" gameid="30114"><room id="7" roomid="70" group="1" roomname="First"/></game></list>)";

// A minor, whose identity is on file, uses the lobby's services on the shipped screens.
class AppServices : public testing::Test, public AppStage {
protected:
    void SetUp() override {
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(R"("web.onlineTimeUrl": ")" + web.root() + R"(", "web.platformApiUrl": ")" +
                                 web.root() + R"(/", "web.statisticsUrl": ")" + web.root() +
                                 R"(/stats", "web.statisticsSigningText": )"
                                 R"("twenty-seven signing letter")");
        web.answer("/stats", kNotices);
        ASSERT_TRUE(launch());
        data.setOpen(Feature::kDefend, true);
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        stored::save("KW_DATA_CUR_SCORE", "50000");
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        server.world.files[kGameListFile] = deflated(formatText(kGameList, server.port().c_str()));
        server.world.rooms = {{kRoom, {}}};
        server.world.dispatchedRooms = {kRoom};
        server.world.player.adultMark = 0;
    }
    void TearDown() override { manager.CancelLinkSRS(); }

    bool serveUntil(const std::function<bool()>& condition) {
        for (int round = 0; round < kPatienceRounds; ++round) {
            if (server.serveUntil(condition, [this] { step(); })) {
                return true;
            }
        }
        return false;
    }
    void serveSeconds(double seconds) {
        const int64_t end = clock().milliseconds() + static_cast<int64_t>(seconds * 1000);
        serveUntil([&] { return clock().milliseconds() >= end; });
    }
    void logInWith(const std::string& answer) {
        web.answer(kServicePath, WebReply{.body = answer, .contentType = "text/plain"});
        manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(serveUntil([&] { return data.GetRoomOnlineCount(70) > 0 && defend().serverTime(); }));
        serveSeconds(2);
    }

    static CDefend& defend() { return *CDefend::sharedCDefend(); }
    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }
    // The limit draws on the screen that is current.
    static bool boundToCurrentScreen() { return defend().GetGameView() == root().GetGameView(); }

    LogCapture log;
    ScriptedWeb web;
    LobbyServer server;
    CGameData& data = *CGameData::shareGameData();
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
};

TEST_F(AppServices, AMinorAtTheTableIsWarnedOnceAndMayStillPlay) {
    ASSERT_NO_FATAL_FAILURE(
        logInWith("totalonlinetime=300;continuoustime=120;lastreporttime=0;currentservertime=1773454800"));
    EXPECT_EQ(web.requestsTo(kServicePath).front().query, "c=score&m=wzgetime&numid=1000&areaid=1");
    EXPECT_TRUE(isShown("KW_DEFEND_BOX_OK_FAIL"));
    EXPECT_FALSE(isShown("KW_DEFEND_BOX_OK"));
    EXPECT_TRUE(boundToCurrentScreen());

    // A minute in the lobby counts nothing.
    serveSeconds(60);
    EXPECT_EQ(defend().unreportedSeconds(), 0);

    tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && table().selfPlayer(); }));
    EXPECT_TRUE(boundToCurrentScreen());
    serveSeconds(1);
    tapWidget("KW_BTN_START_GAME");
    ASSERT_TRUE(serveUntil([] { return table().isGameStarted(); }));
    EXPECT_TRUE(defend().isTiming());
    serveSeconds(2.2);
    EXPECT_EQ(boxText(), "您累计在线时间已满2小时。");
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_1000"), 3141000);
    answerBox(true);
    serveSeconds(5);
    EXPECT_EQ(boxText(), "");
}

TEST_F(AppServices, ThreeHoursUsedRefuseTheOnlineGroupButNotTheOfflineOne) {
    ASSERT_NO_FATAL_FAILURE(
        logInWith("totalonlinetime=300;continuoustime=181;lastreporttime=0;currentservertime=1773503910"));
    server.forgetRequests();
    tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
    serveSeconds(2);
    EXPECT_TRUE(isShown("KW_DEFEND_STOPGAME_HINT"));
    EXPECT_FALSE(isShown("LOADING"));
    EXPECT_TRUE(server.requests(LobbyMsg::kAskDispatch).empty());
    EXPECT_TRUE(server.requests(LobbyMsg::kAskRoomInfo).empty());
    stepAndDraw();
    saveScreenshot(testing::TempDir() + "playtime_refusal.png");
    tapWidget("KW_DEFEND_STOPGAME_OK");
    EXPECT_FALSE(isShown("KW_DEFEND_STOPGAME_HINT"));

    tapWidget(site().GetGroupUIKeyword(kOfflineGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
    EXPECT_TRUE(boundToCurrentScreen());
    ISceneFlow::goScene(SceneId::kVarious, SceneId::kLobby, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    EXPECT_TRUE(boundToCurrentScreen());
    EXPECT_EQ(defend().IsDefendOverTimes(), 1);
}

// The pages that the web view was asked to open, by name or address.
std::vector<std::string> openedPages(const TestDevice& device) {
    std::vector<std::string> pages;
    for (const TestDevice::Arguments& call : device.callsOf(java::kWebInvoke.name)) {
        if (std::get<int32_t>(call[8]) != java::kCloseWebPage) {
            pages.push_back(std::get<std::string>(call[0]));
        }
    }
    return pages;
}

// The lobby's own buttons open its panels, so the two screens are reached by the scene flow alone.
TEST_F(AppServices, HelpAndActivitiesLeadBack) {
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));
    TACTIVITYDATA first{};
    TACTIVITYDATA second{};
    std::strcpy(first.link, "http://act.example/a");
    std::strcpy(first.name, "春节活动");
    std::strcpy(second.link, "http://act.example/e?s={SESSIONID}&n={NUMID}");
    std::strcpy(second.name, "周末赛");
    data.SetActivityInfo({first, second});

    for (int round = 0; round < 2; ++round) {
        device().forgetCalls();
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kHelp));
        EXPECT_TRUE(boundToCurrentScreen());
        tapWidget("KW_BTN_HELP_QUESTION");
        tapWidget("KW_BTN_HELP_SUGGEST_INCLIENT");
        EXPECT_TRUE(isShown("KW_BTN_HELP_SUGGEST_PANEL"));
        // The game's help opens no page of its own; its tabs do.
        EXPECT_EQ(openedPages(device()), (std::vector<std::string>{"Help/Help2.html"}));
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));

        device().forgetCalls();
        server.forgetRequests();
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kActivity, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kActivity));
        EXPECT_EQ(textOf("KW_ACTIVITY_1/KW_ACT_NAME_TEXT"), "周末赛");
        tapWidget("KW_ACTIVITY_1");
        ASSERT_TRUE(serveUntil([&] { return !openedPages(device()).empty(); }));
        EXPECT_EQ(server.requests(LobbyMsg::kAskTempSession).size(), 1U);
        EXPECT_EQ(openedPages(device()).front().rfind("http://act.example/e?s=%7B", 0), 0U);
        EXPECT_TRUE(openedPages(device()).front().ends_with("&n=1000"));
        EXPECT_FALSE(isShown("KW_ACTIVITY_PANEL"));
        // Back from the page leads to the list, and from the list out.
        tapWidget("KW_BTN_BACK");
        EXPECT_TRUE(isShown("KW_ACTIVITY_PANEL"));
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
        EXPECT_TRUE(boundToCurrentScreen());
    }
}

TEST_F(AppServices, AnnouncementsAndThePackageOpenByTouch) {
    ASSERT_TRUE(serveUntil([] { return textOf("KW_ANNOUNCE_COUNT") == "2"; }));
    tapWidget("KW_BTN_ANNOUNCE");
    EXPECT_TRUE(isShown("KW_GUI_ANNOUNCE_BACK"));
    EXPECT_EQ(textOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_HEAD"), "维护通知");
    tap(4, 4);
    step();
    EXPECT_FALSE(isShown("KW_GUI_ANNOUNCE_BACK"));

    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));
    server.world.props = {{.id = 12, .count = 3}, {.id = 40}};
    web.answer("/pkg/v3.zip",
               WebReply{.body = zipped({{"props.xml", R"(<prop id="12" propstype="30001" name="记牌器"/>)"
                                                      R"(<prop id="40" propstype="60001" name="碎片"/>)"}}),
                        .contentType = "application/zip"});
    web.answer("/v1/asset/prop/list",
               R"({"code":0,"data":{"filename":"props.xml","url":")" + web.root() + R"(/pkg/v3.zip"}})");
    web.answer("/v1/asset/prop/consume", R"({"code":0,"data":{"propid":"12"}})");
    for (int round = 0; round < 2; ++round) {
        tapWidget("KW_BTN_PACKAGE");
        ASSERT_TRUE(runUntilScene(SceneId::kPackage));
        EXPECT_TRUE(boundToCurrentScreen());
        EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), root().GetGameView());
        ASSERT_TRUE(
            serveUntil([] { return root().GetCfgGui("KW_PROP_12/KW_PROP_BTN") && isShown("KW_PROP_12/KW_PROP_BTN"); }));
        EXPECT_EQ(textOf("KW_PROP_12/KW_PROP_NUM_TEXT"), "3");
        EXPECT_EQ(textOf("KW_PROP_40/KW_PROP_BTN_TEXT"), "合成");
        const size_t uses = web.countTo("/v1/asset/prop/consume");
        tapWidget("KW_PROP_12/KW_PROP_BTN");
        ASSERT_TRUE(serveUntil([&] { return web.countTo("/v1/asset/prop/consume") > uses; }));
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    }
    EXPECT_EQ(web.countTo("/pkg/v3.zip"), 1U);
}

}  // namespace
