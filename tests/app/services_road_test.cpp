#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string_view>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "base/clock.h"
#include "base/format.h"
#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "client/screen/ui_framework.h"
#include "gui/bindings/events/receiver.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/gui_atr.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/site.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/platform/packing.h"
#include "support/web/scripted_web.h"

namespace {

constexpr int32_t kStakeGroup = 1;
constexpr int32_t kRoom = 7;
constexpr const char* kServicePath = "/velmora.php";
constexpr const char* kDayCheckPath = "/account/npc/get";
constexpr const char* kGiftPath = "/account/npc/gift";
constexpr const char* kPropListPath = "/v1/asset/prop/list";
constexpr const char* kPropUsePath = "/v1/asset/prop/consume";
constexpr const char* kNpcKey1 = "00112233445566778899aabbccddeeff";
// The table's ready request.
constexpr uint16_t kReadyMessage = 8;
constexpr const char* kNotices =
    R"({"msg":"","content":[{"tip":"v1:维护通知#今晚十点;停服一小时&运营团队|,,|周末双倍积分"}]})";

// The group of rooms and the offline group, and the guests and the gift bags of the day.
GameList gameList() {
    GameList list;
    list.groups.push_back(GameList::offlineGroup(3, "Alone"));
    list.entries = {{"daynpctype", "3"},
                    {"npcupdatatime", "5"},
                    {"randnpctypelist", "1#2#4"},
                    {"randgiftbagprobability", "20"},
                    {"dropgiftbagshortesttime", "10"},
                    {"maxnpccountonsametime", "2"}};
    return list;
}

// The keys of the services on the road. The screens' other modules ask for keys of their own, which their own roads
// check.
constexpr std::string_view kServicePrefixes[] = {
    "KW_DEFEND_",
    "KW_NPC_",
    "KW_GIFT_BAG_",
    "KW_ANNOUNCE",
    "KW_BTN_ANNOUNCE",
    "KW_GUI_ANNOUNCE",
    "KW_TEXT_ANNOUNCE",
    "KW_HELP",
    "KW_BTN_HELP",
    "KW_WEB_SIZE",
    "KW_ID_GAMETYPE_CHANNEL",
    "KW_ACTIVITY",
    "KW_ACT_",
    "KW_BTN_ACTIVITY",
    "KW_PROP_",
    "KW_BTN_PACKAGE",
    "KW_FACE_",
    "KW_BTN_CHANGE_HEADPORTRAIT",
    "KW_GUI_CHANGE_HEAD_PORTRAIT",
};

// Keys that the services ask for although the screen in front has none, each for a reason of its own.
const std::set<std::string, std::less<>> kAbsentOnPurpose = {
    // The play-time limit sets its verification button and the button's pointer on every screen it is bound to, and
    // at every login; only the lobby has them.
    "KW_DEFEND_BOX_OK",
    "KW_DEFEND_BOX_OK_ANIM",
    "KW_DEFEND_BOX_OK_FAIL",
    "KW_DEFEND_BOX_HINT",
};

bool isServiceKey(std::string_view key) {
    return key == "KW_GUI_SELF_SEX" ||
           std::ranges::any_of(kServicePrefixes, [key](std::string_view prefix) { return key.starts_with(prefix); });
}

// The props panel is bound to every screen and fills its list where it is, when a download ends or a list arrives;
// only the package's screen has the list.
bool isExcused(std::string_view key) {
    return kAbsentOnPurpose.contains(key) || (key.starts_with("KW_PROP_") && AppStage::sceneId() != SceneId::kPackage);
}

// How many game messages of that id the table was sent.
size_t tableMessages(const LobbyServer& server, uint16_t id) {
    size_t count = 0;
    for (const LobbyServer::Request& request : server.requests(LobbyMsg::kToTable)) {
        count += server_wire::numberAt(request.body, 0, 2) == id ? 1 : 0;
    }
    return count;
}

// The keys of a list's items, in order.
std::vector<std::string> itemsOf(const GUI& list) {
    std::vector<std::string> keys;
    list.GetAtr()->forEachChild([&](GUI& item) { keys.emplace_back(item.GetCaption()); });
    return keys;
}

// A minor, whose identity is on file, uses the lobby's services on the shipped screens.
class AppServices : public testing::Test, public LobbyApp {
protected:
    explicit AppServices(bool tv = false) : LobbyApp(960, 640, tv) {}

    void SetUp() override {
        setenv("TZ", "CST-8", 1);
        tzset();
        CCfgUIEvent::observeUnknownKeys([this](const std::string& key) {
            if (!lookingAround_ && isServiceKey(key) && !isExcused(key)) {
                unknownKeys_.insert(formatText("%s on screen %d", key.c_str(), sceneId()));
            }
        });
        server_wire::useSettings(R"("web.onlineTimeUrl": ")" + web.root() + R"(", "web.platformApiUrl": ")" +
                                 web.root() + R"(/", "web.statisticsUrl": ")" + web.root() +
                                 R"(/stats", "web.statisticsSigningText": )"
                                 R"("twenty-seven signing letter", "web.accountApiUrl": ")" +
                                 web.root() + R"(", "web.npcKey1": ")" + kNpcKey1 +
                                 R"(", "web.tokenMask": "8", "web.tokenAlphabet": )"
                                 R"("0123456789abcdefghijklmnopqrstuvwxyz", "web.tokenFixedText": "fourteen-chars")");
        web.answer("/stats", kNotices);
        ASSERT_TRUE(launch());
        data.setOpen(Feature::kDefend, true);
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        stored::save("KW_DATA_CUR_SCORE", "50000");
        useServer();
        serveGameList(gameList());
        server.world.rooms = {{kRoom, {}}};
        server.world.dispatchedRooms = {kRoom};
        server.world.player.adultMark = 0;
    }
    void TearDown() override {
        // The limit is the process's: a hand left unfinished would go on counting in the next test.
        defend().OnStopTiming();
        CCfgUIEvent::observeUnknownKeys({});
        EXPECT_EQ(unknownKeys_, std::set<std::string>{}) << "asked for by the services, and in no shipped layout";
    }

    // Whether the screen has the widget now, which the test may look for before it is there.
    bool has(const std::string& key) {
        lookingAround_ = true;
        const bool found = root().GetCfgGui(key) != nullptr;
        lookingAround_ = false;
        return found;
    }

    void logInWith(const std::string& answer) {
        web.answer(kServicePath, WebReply{.body = answer, .contentType = "text/plain"});
        ASSERT_TRUE(logInAsTester([&] { return data.GetRoomOnlineCount(70) > 0 && defend().serverTime(); }));
        serveSeconds(2);
    }

    // The package shows prop 12, and has had the reply to the list that it asks for on opening. The list that the
    // lobby fetched may show the prop first; the reply lays the panel out again, which would move the remote's ring
    // onto its first item, or reach the lobby's screen once the package is left.
    bool awaitPackage() {
        return serveUntil([&] { return has("KW_PROP_12/KW_PROP_BTN") && isShown("KW_PROP_12/KW_PROP_BTN"); }) &&
               takeWebReplies();
    }

    static CDefend& defend() { return *CDefend::sharedCDefend(); }
    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }
    // The limit draws on the screen that is current.
    static bool boundToCurrentScreen() { return defend().GetGameView() == root().GetGameView(); }

    LogCapture log;
    ScriptedWeb web;

private:
    std::set<std::string> unknownKeys_;
    bool lookingAround_ = false;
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
    ASSERT_TRUE(serveUntil([] { return hasComeIn() && isShown("KW_BTN_START_GAME"); }));
    tapWidget("KW_BTN_START_GAME");
    ASSERT_TRUE(serveUntil([] { return table().isGameStarted(); }));
    EXPECT_TRUE(defend().isTiming());
    serveSeconds(2.2);
    EXPECT_EQ(boxText(), "您累计在线时间已满2小时。");
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_1000"), 3141000);
    answerBox(true);
    serveSeconds(5);
    EXPECT_EQ(boxText(), "");
    // The warning refuses nothing: the next ready still goes to the table.
    const size_t readies = tableMessages(server, kReadyMessage);
    EXPECT_TRUE(table().SetReadyStart());
    EXPECT_TRUE(serveUntil([&] { return tableMessages(server, kReadyMessage) > readies; }));
}

// The report of an hour's play is asked for at the table, whose screen hands the session on to the limit.
TEST_F(AppServices, AnHourAtTheTableIsReportedFromTheTable) {
    // 59 minutes of this hour of the server's day were played and not reported.
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_1000", 3141059);
    web.answerWith(kServicePath, [](const WebRequest& request) {
        return WebReply{
            .body = request.field("m") == "wzauth"
                        ? "r=0"
                        : "totalonlinetime=0;continuoustime=0;lastreporttime=0;currentservertime=1773454800",
            .contentType = "text/plain"};
    });
    ASSERT_TRUE(logInAsTester([&] { return data.GetRoomOnlineCount(70) > 0 && web.countTo(kServicePath) == 1; }));
    serveSeconds(2);
    EXPECT_EQ(defend().unreportedSeconds(), 3540);

    tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && table().selfPlayer(); }));
    serveSeconds(1);
    const auto reports = [&] {
        std::vector<WebRequest> sent;
        for (const WebRequest& request : web.requestsTo(kServicePath)) {
            if (request.field("m") == "wzauth") {
                sent.push_back(request);
            }
        }
        return sent;
    };
    // Hand after hand, until a minute of play is over.
    const int64_t end = clock().milliseconds() + 120000;
    ASSERT_TRUE(serveUntil([&] {
        if (!table().isGameStarted() && sceneId() == SceneId::kOnlineTable) {
            table().SetReadyStart();
        }
        return !reports().empty() || clock().milliseconds() >= end;
    }));
    ASSERT_EQ(reports().size(), 1U);
    EXPECT_EQ(reports().front().field("times"), "60");
    EXPECT_EQ(reports().front().field("numid"), "1000");
    EXPECT_TRUE(serveUntil([] { return !defend().reportPending(); }));
    EXPECT_EQ(defend().remainingAllowance(), 14400);
    EXPECT_LT(defend().unreportedSeconds(), 60);
    // The end of the hand ends the count.
    ASSERT_TRUE(serveUntil([] { return !table().isGameStarted(); }));
    EXPECT_FALSE(defend().isTiming());
}

// A player who leaves in the middle of a hand takes no count of play along into the lobby.
TEST_F(AppServices, LeavingInTheMiddleOfAHandEndsTheCount) {
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));
    tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] {
        return sceneId() == SceneId::kOnlineTable && table().selfPlayer() && hasComeIn() &&
               isShown("KW_BTN_START_GAME");
    }));
    tapWidget("KW_BTN_START_GAME");
    ASSERT_TRUE(serveUntil([] { return table().isGameStarted(); }));
    serveSeconds(3);
    key(engine::Key::kBack);
    step();
    if (isShown("MessageClose")) {
        tapWidget("MessageClose_OK");
    }
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    EXPECT_FALSE(defend().isTiming());
    const float played = defend().unreportedSeconds();
    EXPECT_GE(played, 3);
    serveSeconds(10);
    EXPECT_EQ(defend().unreportedSeconds(), played);
    // The minutes are kept with the server's hour.
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_1000"), 3141000);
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
        // A bug, typed and ticked.
        typeInto("KW_HELP_SUGGEST_CONTENT", "牌面=好看&快");
        tapWidget("KW_BTN_HELP_SUGGEST_BUG");
        tapWidget("KW_BTN_HELP_SUGGEST_SUBMIT");
        ASSERT_TRUE(serveUntil([&] { return web.countTo("/v1/message/feedback") == static_cast<size_t>(round + 1); }));
        const WebRequest feedback = web.requestsTo("/v1/message/feedback").back();
        EXPECT_EQ(feedback.field("content"), "牌面=好看&快");
        EXPECT_EQ(feedback.field("type"), "0");
        EXPECT_EQ(boxText(), "感谢您对我们游戏提出的宝贵意见，有您的支持，我们将做的更好！");
        answerBox(true);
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
        ASSERT_TRUE(awaitPackage());
        EXPECT_EQ(textOf("KW_PROP_12/KW_PROP_NUM_TEXT"), "3");
        EXPECT_EQ(textOf("KW_PROP_40/KW_PROP_BTN_TEXT"), "合成");
        const size_t uses = web.countTo("/v1/asset/prop/consume");
        tapWidget("KW_PROP_12/KW_PROP_BTN");
        ASSERT_TRUE(serveUntil([&] { return web.countTo("/v1/asset/prop/consume") > uses; }));
        // And its reply, which would otherwise come while the screen is left.
        ASSERT_TRUE(takeWebReplies());
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    }
    EXPECT_EQ(web.countTo("/pkg/v3.zip"), 1U);
}

// The day NPC walks in at a new NPC day, turns into a gift bag by touch, and the bag gives its prize.
TEST_F(AppServices, TheDayNpcBecomesAGiftBagByTouch) {
    data.SetIsOpenNPCFunction(true);
    // 13 March, 04:50: the last day check was on the day before.
    stored::save("SAVE_CUR_SVR_TIME_1_1000", "1773348600");
    web.answerOnce(kDayCheckPath, R"({"code":0,"data":{"time":1773436200}})");
    web.answer(kGiftPath, R"({"code":0,"data":{"giftbagtype":"3","prize":75,"leftprize":0}})");
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));
    ASSERT_TRUE(serveUntil([] { return isShown("KW_NPC_ANI_3"); }));
    EXPECT_EQ(web.countTo(kDayCheckPath), 1U);
    EXPECT_TRUE(isShown("KW_NPC_FINGER_ANI_3"));
    EXPECT_EQ(stored::load("SAVE_CUR_SVR_TIME_1_1000"), "1773436200");

    // The day's first bag always drops.
    serveSeconds(0.5);
    tapWidget("KW_NPC_ANI_3");
    step();
    EXPECT_FALSE(isShown("KW_NPC_ANI_3"));
    EXPECT_TRUE(isShown("KW_NPC_GIFT_BAG_3"));
    EXPECT_EQ(stored::load("SHOWED_GIFT_BAG_LIST"), "3#");
    EXPECT_EQ(stored::load("KW_TADAY_IS_FIRST_OPEN_APP"), "FALSE");

    server.forgetRequests();
    tapWidget("KW_NPC_GIFT_BAG_3");
    ASSERT_TRUE(serveUntil([&] { return web.countTo(kGiftPath) == 1 && !isShown("KW_NPC_GIFT_BAG_3"); }));
    EXPECT_TRUE(web.requestsTo(kGiftPath).front().hasField("signature"));
    EXPECT_EQ(server.requests(LobbyMsg::kAskTempSession).size(), 1U);
    EXPECT_TRUE(isShown("KW_GIFT_BAG_VALUE_ANI_3"));
    EXPECT_EQ(stored::load("SHOWED_GIFT_BAG_LIST"), "");
    // The prize's animation ends by asking for the player's game data, which now holds it.
    EXPECT_TRUE(serveUntil([&] { return !server.requests(LobbyMsg::kAskStanding).empty(); }));

    // Back in the lobby, no bag comes back.
    for (int round = 0; round < 2; ++round) {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kHelp));
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
        EXPECT_FALSE(isShown("KW_NPC_GIFT_BAG_3"));
    }
}

// A package that holds the player's head portraits: one for him, one for her and one for either.
std::string portraitPackage() {
    return zipped({{"props.xml", R"(<prop id="90101" propstype="90001" name="书生" script="sex=1"/>)"
                                 R"(<prop id="90102" propstype="90001" name="仕女" script="sex=0"/>)"
                                 R"(<prop id="90103" propstype="90001" name="面具"/>)"}});
}

TEST_F(AppServices, APortraitIsChosenInTheUserCentre) {
    data.SetIsOpenChangeHeadPortrait(true);
    const auto soon = static_cast<uint32_t>(currentSeconds() + 3 * 86400 + 1200);
    server.world.player.sex = '1';
    server.world.props = {{.id = 90101, .count = 1}, {.id = 90102, .count = 1}, {.id = 90103, .count = 1}};
    server.world.timedProps = {{90101, soon}, {90102, soon}, {90103, soon}};
    web.answer("/pkg/faces.zip", WebReply{.body = portraitPackage(), .contentType = "application/zip"});
    web.answer(kPropListPath,
               R"({"code":0,"data":{"filename":"props.xml","url":")" + web.root() + R"(/pkg/faces.zip"}})");
    web.answerOnce(kPropUsePath, R"({"code":4121,"message":"no"})");
    web.answer(kPropUsePath, R"({"code":0,"data":{"propid":"90101","etime":"0"}})");
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));

    for (int round = 0; round < 2; ++round) {
        // In the game the avatar opens the lobby's player panel: the user centre has no button.
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kUserInfo));
        tapWidget("KW_BTN_CHANGE_HEADPORTRAIT");
        ASSERT_TRUE(serveUntil([&] { return has("KW_FACE_PANEL_BTN_90101/KW_HEADPORTRAIT"); }));
        EXPECT_EQ(itemsOf(widget("KW_FACE_MANAGER_PANEL")), std::vector<std::string>{"KW_FACE_PANEL_BTN_90101"});
        EXPECT_EQ(textOf("KW_FACE_PANEL_BTN_90101/KW_HP_TEXT"), "2天后过期");
        EXPECT_TRUE(isShown("KW_FACE_PANEL_BTN_90101/KW_HP_BACK"));
        // Nothing chosen, nothing to confirm.
        const size_t uses = web.countTo(kPropUsePath);
        tapWidget("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE");
        serveSeconds(0.5);
        EXPECT_EQ(web.countTo(kPropUsePath), uses);

        tapWidget("KW_FACE_PANEL_BTN_90101");
        EXPECT_FLOAT_EQ(widget("KW_GUI_SELF_SEX").GetScaleX(), 0.8F);
        tapWidget("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE");
        ASSERT_TRUE(serveUntil([&] { return web.countTo(kPropUsePath) > uses; }));
        const WebRequest use = web.requestsTo(kPropUsePath).back();
        EXPECT_EQ(use.field("propid"), "90101");
        EXPECT_EQ(use.field("other"), "0");
        if (round == 0) {
            ASSERT_TRUE(serveUntil([] { return boxText() == "请选择要更换的头像"; }));
            EXPECT_FALSE(isShown("KW_LOADING_BACK"));
            answerBox(true);
            tapWidget("KW_BTN_CHANGE_HEADPORTRAIT_CANCEL");
        } else {
            const size_t logins = server.logins().size();
            ASSERT_TRUE(serveUntil([&] { return !isShown("KW_GUI_CHANGE_HEAD_PORTRAIT"); }));
            EXPECT_TRUE(serveUntil([&] { return server.logins().size() > logins; }));
        }
        EXPECT_FALSE(isShown("KW_GUI_CHANGE_HEAD_PORTRAIT"));
        tapWidget("KW_BTN_USERINFO_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
        EXPECT_TRUE(boundToCurrentScreen());
        EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), root().GetGameView());
    }
}

// On a TV the help's tabs and the props' buttons answer the remote.
class AppServicesByRemote : public AppServices {
protected:
    AppServicesByRemote() : AppServices(true) {}
};

TEST_F(AppServicesByRemote, HelpTabsAndPropButtonsAnswerTheRemote) {
    server.world.props = {{.id = 12, .count = 3}};
    web.answer("/pkg/v3.zip",
               WebReply{.body = zipped({{"props.xml", R"(<prop id="12" propstype="30001" name="记牌器"/>)"}}),
                        .contentType = "application/zip"});
    web.answer(kPropListPath, R"({"code":0,"data":{"filename":"props.xml","url":")" + web.root() + R"(/pkg/v3.zip"}})");
    web.answer(kPropUsePath, R"({"code":0,"data":{"propid":"12"}})");
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));

    device().forgetCalls();
    // The game's help is a panel of the lobby, whose tabs open their pages.
    ASSERT_TRUE(pressByRemote("KW_BTN_HELP"));
    ASSERT_TRUE(isShown("KW_GUI_HELP_BACK"));
    ASSERT_TRUE(pressByRemote("KW_BTN_HELP_QUESTION"));
    ASSERT_TRUE(pressByRemote("KW_BTN_HELP_VISION"));
    EXPECT_EQ(openedPages(device()), (std::vector<std::string>{"Help/Help2.html", "Help/Help4.html"}));
    ASSERT_TRUE(pressByRemote("KW_BTN_HELP_CLOSE"));
    ASSERT_FALSE(isShown("KW_GUI_HELP_BACK"));

    ASSERT_TRUE(pressByRemote("KW_BTN_PACKAGE"));
    ASSERT_TRUE(runUntilScene(SceneId::kPackage));
    ASSERT_TRUE(awaitPackage());
    // The list holds a focus of its own, on its first item at first; across it goes to the item's button.
    ASSERT_TRUE(focusOn("KW_PROP_PANEL"));
    key(engine::Key::kRight);
    step();
    key(engine::Key::kEnter);
    ASSERT_TRUE(serveUntil([&] { return web.countTo(kPropUsePath) == 1; }));
    // And its reply, which would otherwise come while the screen is left.
    ASSERT_TRUE(takeWebReplies());
    ASSERT_TRUE(pressByRemote("KW_BTN_BACK"));
    EXPECT_TRUE(runUntilScene(SceneId::kLobby));
}

// The settings' screen is left by its back button, which the arrows reach from the dialog that fills it.
TEST_F(AppServicesByRemote, TheArrowsReachTheSettingsScreensBackButton) {
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kSettings, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kSettings));
    ASSERT_TRUE(isShown("KW_SET_BACK"));
    ASSERT_TRUE(pressByRemote("KW_BTN_BACK"));
    EXPECT_TRUE(runUntilScene(SceneId::kLobby));
}

}  // namespace
