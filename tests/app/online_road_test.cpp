/*
 * Plays the app against a simulated server: login, a hand, a cut link, a match from reservation to
 * cancellation, and the server's replies that need care. SetUp launches the app and fills
 * server.world, and gameList() gives the client the matching list. The helpers build on each
 * other: sitDown() logs in first, startHand() needs a seat, finishHand() a running hand. Waiting
 * is done with serveUntil() where the server has to answer and with stepSeconds() where the client
 * acts alone. Tests check both sides, the widgets and data of the client and the requests or state
 * of the server.
 */
#include <gtest/gtest.h>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game_ex.h"
#include "client/screen/ui_framework.h"
#include "engine/app/application.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/site.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/lobby/message_ids.h"

namespace {

// The client's list and the server's world are both built from these numbers, so the room and
// match the player picks are ones the server knows.
constexpr int32_t kStakeGroup = 1;
constexpr int32_t kMatchGroup = 2;
constexpr int32_t kRoom = 7;
constexpr int32_t kMatchRoom = 9;
constexpr int32_t kMatch = 5;
constexpr const char* kReconnectQuestion = "与服务器的连接断开，请检查你的网络是否正常！是否重连？";

// Group 2 lists the weekly match, in room 9.
GameList gameList() {
    GameList list;
    list.groups.push_back({.id = kMatchGroup, .name = "Matches", .kind = 2, .attributes = R"(showsite="1")"});
    // The entry matchid ties the room to the match: the player taps room 9, and the server is
    // asked about match 5.
    list.rooms.push_back({.id = kMatchRoom,
                          .roomId = 90,
                          .group = kMatchGroup,
                          .name = "Weekly",
                          .attributes = R"(kind="1")",
                          .entries = {{"matchid", std::to_string(kMatch)},
                                      {"matchappid", "55"},
                                      {"roomshowtype", "1"},
                                      {"yueyudelay", "100"},
                                      {"tishitime", "480"},
                                      {"pushtime", "60#900"}}});
    return list;
}

// Holds the stage, the server and the client's data in one object, so a test can change the
// server's world while the app runs.
class AppOnline : public testing::Test, public LobbyApp {
protected:
    void SetUp() override {
        server_wire::useSettings();
        ASSERT_TRUE(launch());
        stored::save("KW_DATA_CUR_SCORE", "50000");
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        useServer();
        serveGameList(gameList());
        server.world.rooms = {{kRoom, {}}, {kMatchRoom, {.type = LobbyWorld::Room::kPeriodicMatch}}};
        server.world.dispatchedRooms = {kRoom};
        // The round is the time of setup. It serves as the match's second key beside its id, and
        // logIn() uses it as the least server time to wait for.
        server.world.matches[kMatch] = {.round = static_cast<int32_t>(clock().seconds()),
                                        .extension = "signupdelay=600;matchdelay=600;"};
    }
    void logIn() {
        TMATCHINFO match;
        // The room counts and the match arrive separately, so the login counts as done only when
        // both are there.
        ASSERT_TRUE(logInAsTester([&] { return data.GetRoomOnlineCount(70) > 0 && data.GetMatchInfo(kMatch, match); }));
        // The server's time, which the login asks for after the matches, reaches the data model at the next second.
        ASSERT_TRUE(settleAfterLogin([this] { return data.GetMatchSvrTime() >= server.world.matches[kMatch].round; }));
    }
    void sitDown() {
        logIn();
        tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
        // The scene is checked first because table() throws while the lobby is still the root. The
        // start button comes last, as the next helper taps it.
        ASSERT_TRUE(serveUntil([] {
            return sceneId() == SceneId::kOnlineTable && table().selfPlayer() && hasComeIn() &&
                   isShown("KW_BTN_START_GAME");
        }));
    }
    // Until the tiles are dealt and the player may hand his seat to the table.
    void startHand() {
        tapWidget("KW_BTN_START_GAME");
        ASSERT_TRUE(
            serveUntil([] { return table().isGameStarted() && isShown("KW_BTN_TRUST") && isEnabled("KW_BTN_TRUST"); }));
    }
    void finishHand() {
        // The hand is played out by the table, so the wait needs no further taps.
        tapWidget("KW_BTN_TRUST");
        ASSERT_TRUE(serveUntil([] { return !table().isGameStarted(); }));
    }
    // Until the match's panel shows that button.
    void openMatch(const char* button) {
        // The group is opened by a direct call, the room by a tap. The room's widget may not exist
        // until the list has been served, hence the wait in between.
        site().OnBtnGroup(kMatchGroup);
        const std::string room = site().GetRoomUIKeyword(kMatchRoom, "KW_ROOM_ITEM");
        ASSERT_TRUE(serveUntil([&] { return shows(room); }));
        tapWidget(room);
        ASSERT_TRUE(serveUntil([button] { return shows(button); })) << button;
    }
    // The screen may not have the widget yet.
    static bool shows(const std::string& key) { return root().GetCfgGui(key) != nullptr && isShown(key); }

    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }
    // The box that is open, as title / text; empty while none is.
    static std::string box() { return boxText().empty() ? "" : textOf("KW_TITLE_HINT") + " / " + boxText(); }

    LogCapture log;
};

TEST_F(AppOnline, AQuickStartLeadsThroughAHandAndBack) {
    // A failed ASSERT in a helper returns only from that helper; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ASSERT_NO_FATAL_FAILURE(startHand());
    ASSERT_NO_FATAL_FAILURE(finishHand());
    // The result offers the next hand.
    ASSERT_TRUE(serveUntil([] { return isShown("KW_BTN_START_GAME"); }));
    key(engine::Key::kBack);
    // Leaving may or may not ask for confirmation first, and both ways must lead to the lobby.
    if (isShown("MessageClose")) {
        tapWidget("MessageClose_OK");
    }
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    EXPECT_EQ(textOf(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ONLINE_NAME")), "Beginners");
    EXPECT_NE(textOf(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ONLINE_COUNT")), "");
}

TEST_F(AppOnline, ALinkCutInMidHandEntersTheRoomAgain) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    ASSERT_NO_FATAL_FAILURE(startHand());
    // Sitting down has already asked for a table, so only a count above this one proves that the
    // new link asked again.
    const size_t tables = server.requests(LobbyMsg::kAskTable).size();
    server.cutLink();
    // The first link is that of the login, the second the reconnect.
    ASSERT_TRUE(serveUntil([this] { return server.linkCount() == 2; }));
    // Logged in again, the game asks the room for its table; then a moment of play.
    ASSERT_TRUE(serveUntil([&] { return server.requests(LobbyMsg::kAskTable).size() > tables; }));
    serveSeconds(1);
    EXPECT_EQ(sceneId(), SceneId::kOnlineTable);
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(table().isGameStarted());
    // The hand must still be playable to its end, not just look as if it were running.
    finishHand();
}

TEST_F(AppOnline, ARefusingServerGetsFourConnectsAndThePlayerOneQuestion) {
    // Must come before the login, so that its first connect is already refused.
    server.refuseLinks();
    manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
    stepSeconds(1);
    EXPECT_EQ(device().callsOf("Connect").size(), 4U);
    EXPECT_EQ(boxText(), kReconnectQuestion);
    answerBox(false);
    EXPECT_EQ(boxText(), "");
}

TEST_F(AppOnline, ALoginElsewhereIsToldAndNotRetried) {
    logIn();
    root().OnRespSrsError(kSrsErrorLoggedInElsewhere, 0);
    stepSeconds(1);
    EXPECT_EQ(boxText(), "你的账号在别的游戏登入,你已掉线!");
    // The one connect is that of the login itself; a retry would make it two.
    EXPECT_EQ(device().callsOf("Connect").size(), 1U);
}

TEST_F(AppOnline, AMatchIsReservedRemindedOfSignedUpForAndCancelled) {
    logIn();
    ASSERT_NO_FATAL_FAILURE(openMatch(SiteKey::kReserve));
    ASSERT_TRUE(isShown(SiteKey::kReserve));
    tapWidget(SiteKey::kReserve);
    // A reservation is looked up by match and round together, so one round's does not count for
    // another.
    EXPECT_TRUE(data.GetIsYuYueMatch(kMatch, server.world.matches[kMatch].round));

    // Of the two offsets only one lies ahead.
    engine::Application::instance().enterBackground();
    engine::Application::instance().enterForeground();
    EXPECT_EQ(device().callsOf("CreateLocalNotification").size(), 1U);

    // Other boxes may open during the wait. They are hidden so that they cannot keep the reminder
    // from showing; boxes about the match are left alone.
    ASSERT_TRUE(serveUntil([&] {
        if (const std::string text = boxText(); !text.empty() && !text.starts_with("Weekly")) {
            root().GetHint()->HideMessageBox();
        }
        return boxText() == "Weekly比赛已经开始报名，是否前往报名？";
    }));
    // Declining keeps the player in the lobby, so that the sign-up can be made by hand from the
    // match's panel.
    answerBox(false);
    ASSERT_NO_FATAL_FAILURE(openMatch(SiteKey::kSignup));
    ASSERT_TRUE(isShown(SiteKey::kSignup));
    tapWidget(SiteKey::kSignup);
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && isShown("KW_MATCH_WAIT_START"); }));
    EXPECT_EQ(textOf("MatchName"), "Weekly");

    // Returning to the lobby does not cancel the sign-up, which is withdrawn there by a call of
    // its own.
    ISceneFlow::goScene(SceneId::kVarious, SceneId::kLobby, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    site().CancleSignupMatch(kMatch);
    // Both sides must have dropped it: the server its sign-up, the client its record of it.
    EXPECT_TRUE(
        serveUntil([this] { return !server.world.matches[kMatch].signedUp && !data.GetIsSignupMatch(kMatch); }));
}

TEST_F(AppOnline, OnlyARemindersBoxSignsUp) {
    logIn();
    // The id is the one a reminder of match 5 would carry, but the box is opened directly.
    // Agreeing must not sign up on the strength of the id alone.
    root().ask("", "?", RootBox::kFirstReminder + kMatch);
    answerBox(true);
    // A sign-up does not come: nothing to wait for.
    serveSeconds(2);
    EXPECT_FALSE(server.world.matches[kMatch].signedUp);

    // Now the reminder comes from the match's own state, and the same answer signs up.
    root().BroadMatchStateInfo({.matchid = kMatch});
    answerBox(true);
    EXPECT_TRUE(serveUntil([this] { return server.world.matches[kMatch].signedUp; }));
}

TEST_F(AppOnline, NewGameInfoLinksOnlyWhenSomethingHasChanged) {
    const auto hear = [](const char* reply) { root().OnRespHttpResult(EREQ_NEW_GAME_INFO, kHttpSucceeded, reply); };
    // In turn: broken JSON, a nonzero code, an array where an object belongs, and an area given as
    // a string. None may open a link.
    for (const char* ignored : {"[", R"({"code":1,"data":{"area_id":9}})", R"({"code":0,"data":[]})",
                                R"({"code":0,"data":{"area_id":"9"}})"}) {
        hear(ignored);
    }
    EXPECT_TRUE(device().callsOf("Connect").empty());
    hear(R"({"code":0,"data":{"area_id":9}})");
    // The repeated area changes nothing, so the count below stays at one connect.
    hear(R"({"code":0,"data":{"area_id":9}})");
    EXPECT_EQ(data.GetDefAreaID(), 9);
    EXPECT_EQ(device().callsOf("Connect").size(), 1U);
}

TEST_F(AppOnline, TheTableReadsTheKindsInAFailedActsText) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    auto& game = dynamic_cast<uiGameEx&>(root());
    const std::string unbarred(4096, 'x');
    const struct {
        std::string text;
        // Records are split by a double bar, kind and text by a single one. Known kinds give one
        // box each, in order, and unknown kinds none. A text without a kind is shown whole, and so
        // is a bare double bar.
        std::vector<std::string> boxes;
    } kCases[] = {
        {"FULL|房间已满||ABCD|x", {"系统提示 / 房间已满"}},
        {"人数已满", {"系统提示 / 人数已满"}},
        {"WXYZ|人数已满", {}},
        {"|", {}},
        {"||", {"系统提示 / ||"}},
        {"HINT|一||SYST|二", {"系统提示 / 一", "系统提示 / 二"}},
        {unbarred, {"系统提示 / " + unbarred}},
    };
    // The box cuts a long text.
    const auto head = [](const std::string& text) { return text.substr(0, 80); };
    constexpr int kActSit = 1;
    for (const auto& each : kCases) {
        game.OnRespPlayerAct(kActSit, 1, each.text);
        stepSeconds(0.5);
        std::vector<std::string> boxes;
        // No case expects more than two boxes. The limit of three makes a box that keeps coming
        // back fail the comparison instead of looping forever.
        while (!box().empty() && boxes.size() < 3) {
            boxes.push_back(head(box()));
            answerBox(true);
        }
        std::vector<std::string> expected;
        std::ranges::transform(each.boxes, std::back_inserter(expected), head);
        EXPECT_EQ(boxes, expected) << head(each.text);
        EXPECT_EQ(sceneId(), SceneId::kOnlineTable);
    }
}

TEST_F(AppOnline, StandingUpAtTheTableLeavesTheRoomOnce) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    // Drops what login and sitting down have sent, so the count at the end holds only what
    // standing up causes.
    server.forgetRequests();
    constexpr int kActStandUp = 2;
    root().OnRespPlayerAct(kActStandUp, 0, "");
    // The lobby's reply to the leave takes the player back to the lobby.
    ASSERT_TRUE(serveUntilScene(SceneId::kLobby));
    // The scene change on the way back must not send a second leave of its own.
    EXPECT_EQ(server.requests(LobbyMsg::kAskLeaveRoom).size(), 1U);
}

}  // namespace
