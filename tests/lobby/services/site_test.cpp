/*
 * Exercises the group list, the room list, quick start and match entry of CSite by sending it UI
 * commands and server replies, then reading the controls, message boxes and requests that result.
 * The fixture loads one set of groups and rooms and opens the screen, so a test begins logged out.
 * Tests that need the server call logIn(), which links the shared lobby manager to a local
 * LobbyServer. Match tests go through listMatch(), which places the server time relative to a
 * fixed start and redraws the room list. Time passes only as a test runs the stage on, so
 * countdowns can be checked second by second.
 */
#include "lobby/services/site.h"

#include "lobby/manager/lobby_manager.h"
#include "module_test.h"
#include "support/lobby/lobby_server.h"

namespace {

// These four are group ids. kMatchRoom is a room's app id, and kMatchId must agree with the text
// "40" in that room's "matchid" extension, or the room would not find its match.
constexpr int32_t kOffline = 1;
constexpr int32_t kLow = 2;
constexpr int32_t kHigh = 3;
constexpr int32_t kMatches = 4;
constexpr int32_t kMatchRoom = 9;
constexpr int32_t kMatchId = 40;
constexpr int32_t kStart = 2000000;

// The admission pair and the suitability pair get the same bounds, so a group suits exactly the
// players it admits. "NaN" as the upper bound means no limit: the group with 500 to "NaN" still
// admits 501.
TextMap moneyRules(const char* least, const char* most) {
    return {{"minscore", least}, {"maxscore", most}, {"suitableminscore", least}, {"suitablemaxscore", most}};
}

// Builds the template of one list item. The controls in it are later found below the item's own
// key, as in KW_GROUP_2/KW_GROUP_ONLINE_NAME.
std::string itemTemplate(const std::string& type, const std::string& children) {
    return R"(<DUI Type=")" + type + R"("><GUI Type="Gui" Size="100,40">)" + children + "</GUI></DUI>";
}

class RoomList : public ModuleTest<CSite>, public CLobbyListener30 {
protected:
    RoomList() {
        stage.writeTemplates(itemTemplate("DGroupConsole", "") +
                             itemTemplate("DGroupOnline", labels("KW_GROUP_ONLINE_NAME KW_GROUP_ONLINE_COUNT")) +
                             itemTemplate("DRoomOnline", panels("KW_ROOM_ONLINE_MAX_LOGO")) +
                             itemTemplate("DRoomMatch", labels("KW_MATCH_ONLINE_STATE KW_MATCH_ONLINE_INFO")) +
                             itemTemplate("DMatchPrizePanel", labels("KW_MATCH_PRIZE_INFO")));
        open(elements("Panel", "KW_GROUP_PANEL KW_ROOM_PANEL KW_MATCH_PRIZEINFO_PANCEL", R"(Size="900,200")") +
             elements("MessageBox", "QuickStartMessageBox", R"(Render="0")") + labels("KW_MATCH_TIME") +
             panels("KW_BTN_ENTERING_CANCEL KW_MATCHINFO_PANEL_BACK KW_MATCH_BUTTON_YUYUE KW_MATCH_BUTTON_SIGNUP"));
        // The figures are chosen to separate cases. Room app 7 is full with 30 of 30 players and
        // app 8 has 10 of 30, so only one may carry the full mark. The low group owns both, which
        // makes 40 players online. The money ranges of the low and high groups meet at 500.
        data.SetGameData(
            {.groups = {{.groupId = kOffline, .kind = TGROUPDATA::kOfflineGroup},
                        {.groupId = kMatches,
                         .kind = TGROUPDATA::kMatchGroup,
                         .showSite = 1,
                         .roomAppIds = {kMatchRoom},
                         .rules = moneyRules("0", "NaN")},
                        {.groupId = kLow, .name = "初级场", .roomAppIds = {7, 8}, .rules = moneyRules("100", "500")},
                        {.groupId = kHigh, .roomAppIds = {8}, .rules = moneyRules("500", "NaN")}},
             .rooms = {{.roomId = 70, .roomAppId = 7, .maxPlayers = 30, .onlineCount = 30},
                       {.roomId = 80, .roomAppId = 8, .maxPlayers = 30, .onlineCount = 10},
                       {.roomId = 90,
                        .roomAppId = kMatchRoom,
                        .kind = TROOMDATA::kMatchRoom,
                        .extensions = {{"matchid", "40"}, {"yueyudelay", "400"}, {"matchprize", "gold#silver"}}}}});
    }
    // The manager is shared by the whole process and outlives the test, so the link and the
    // pointer to this fixture are taken off it before the fixture and its server are gone.
    ~RoomList() override {
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    // The settings, the server's address and the listener must be in place before Login(), since
    // link states reach the manager only through this fixture. The server is then served until the
    // lobby reports the login.
    void logIn() {
        server_wire::useSettings();
        server.world.matches[kMatchId] = {};
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    }

    // Serves the server until a request with this id has been recorded. The result tells whether
    // one came.
    bool serverSees(uint16_t id) {
        return server.serveUntil([&] { return !server.requests(id).empty(); });
    }

    // The money that the group rules are checked against is the stored score, kept as decimal
    // text. It is not the wealth that pays a match fee.
    static void setMoney(int money) { stored::save(stored::kCurrentScore, std::to_string(money)); }
    int tapGroup(int32_t id) { return module->OnUICommand(SiteKey::kGroupPanel, Command::kGridItemTap, id, 0); }

    // Signing up opens 600 seconds before the start.
    void listMatch(int secondsToStart) {
        // The base time 5 belongs to the match's identity: reservations are kept under the pair of
        // match id and base time, so tests that ask for one must pass 5 as well.
        data.SetMatchInfo(kMatchId, {.matchid = kMatchId,
                                     .baseTime = 5,
                                     .state = TMATCHINFO::kSignupOpen,
                                     .feeKind = TMATCHINFO::kEntryFeeKind,
                                     .entryFee = 50,
                                     .signupDelay = 1000,
                                     .matchStartTime = kStart,
                                     .matchEndTime = kStart + 100});
        data.SetCurrentGroupID(kMatches);
        // The time is set before the list is drawn, because the item's state depends on it. With
        // 603 the server time is 1999397, three seconds before signing up opens at 1999400.
        module->OnRespSvrTime(kStart - secondsToStart);
        module->ShowRoomPanel(TRUE);
    }

    // Joins state and info so that one comparison covers both. An item with both texts empty reads
    // "|".
    std::string matchItem() {
        return text("KW_ROOM_9/KW_MATCH_ONLINE_STATE") + "|" + text("KW_ROOM_9/KW_MATCH_ONLINE_INFO");
    }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    // Initialised from manager, so it has to stay declared after it.
    CLobby30& lobby = *manager.GetLobby();

private:
    // The fixture has taken the listener's place, so it must pass link states on to the manager
    // itself.
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
};

TEST_F(RoomList, ShowsGroupsAndRoomsWithTheirCounts) {
    module->ShowGroupPanel(TRUE);
    EXPECT_EQ(text("KW_GROUP_2/KW_GROUP_ONLINE_NAME"), "初级场");
    int count = 0;
    ASSERT_EQ(std::sscanf(text("KW_GROUP_2/KW_GROUP_ONLINE_COUNT").c_str(), "同时在线:%d人", &count), 1);
    // The count shown is not the real one. The 40 players are doubled to 80 and 220 is added,
    // giving 300, from which up to 38 may be taken. The check therefore accepts 262 to 300.
    EXPECT_NEAR(count, 2 * 40 + 220 - 19, 19);

    // No group has been chosen yet, so there are no rooms to show and the call reports failure.
    EXPECT_FALSE(module->ShowRoomPanel(TRUE));
    data.SetCurrentGroupID(kLow);
    module->ShowRoomPanel(TRUE);
    EXPECT_TRUE(shown("KW_ROOM_7/KW_ROOM_ONLINE_MAX_LOGO"));
    EXPECT_FALSE(shown("KW_ROOM_8/KW_ROOM_ONLINE_MAX_LOGO"));
}

TEST_F(RoomList, WithoutAGameListTheLocalGroupsAreShown) {
    data.ClearGameData();
    data.SetLocalGroupInfos({{.groupId = 5, .kind = TGROUPDATA::kOfflineGroup}});
    module->ShowGroupPanel(TRUE);
    EXPECT_TRUE(shown("KW_GROUP_5"));
    EXPECT_TRUE(module->CheckGoConsoleScene(SiteKey::kGroupPanel, Command::kGridItemTap, 5, 0));
}

TEST_F(RoomList, MoneyDecidesWhichGroupsAdmitAndSuit) {
    EXPECT_EQ(module->CheckSelfMoney(kLow), CSite::kNoMoneyRules);
    // Both bounds are inclusive. 99 is below every range and leaves no suitable group. 500 is
    // admitted by both groups, and the higher one is then the suitable one. 501 is over the low
    // group's limit.
    const struct {
        int money;
        int low;
        int high;
        int32_t suitable;
    } kCases[] = {
        {99, CSite::kTooLittleMoney, CSite::kTooLittleMoney, CGameData::kNone},
        {100, CSite::kAllowed, CSite::kTooLittleMoney, kLow},
        {500, CSite::kAllowed, CSite::kAllowed, kHigh},
        {501, CSite::kTooMuchMoney, CSite::kAllowed, kHigh},
    };
    for (const auto& test : kCases) {
        setMoney(test.money);
        // The suitable group is worked out here and kept in the shared data, so this has to run
        // again after the money changes.
        module->UpdateGroupPosWithRule();
        EXPECT_EQ(module->CheckSelfMoney(kLow), test.low) << test.money;
        EXPECT_EQ(module->CheckSelfMoney(kHigh), test.high) << test.money;
        EXPECT_EQ(data.GetSuitableGroupID(), test.suitable) << test.money;
    }
}

TEST_F(RoomList, ATapThatStartsNoEntryLeavesNoLoadingPanel) {
    EXPECT_EQ(tapGroup(kOffline), CSite::kGoOffline);
    EXPECT_EQ(tapGroup(kLow), CSite::kNeedsLogin);
    EXPECT_FALSE(shown("LOADING"));

    logIn();
    // 501 is one over the low group's limit, so the tap counts as handled but opens the quick
    // start box in place of an entry.
    setMoney(501);
    EXPECT_EQ(tapGroup(kLow), CSite::kHandled);
    run();
    EXPECT_TRUE(shown(MoneyBox::kQuickStartKey));
    EXPECT_FALSE(shown("LOADING"));

    // Accepting the box moves the player to the group that suits 501, and only then is the server
    // asked for a room.
    module->OnUICommand(MoneyBox::kQuickStartKey, Command::kBoxOk, MoneyBox::kQuickStartId, 0);
    EXPECT_EQ(data.GetSuitableGroupID(), kHigh);
    EXPECT_TRUE(serverSees(LobbyMsg::kAskDispatch));
}

TEST_F(RoomList, ASlowQuickStartCanBeCancelled) {
    logIn();
    // 200 lies within the low group's 100 to 500, so this tap does start an entry.
    setMoney(200);
    tapGroup(kLow);
    // The cancel button and the time-out message come at 15 seconds: nothing at 14, both one
    // second later.
    runAfter(14);
    EXPECT_TRUE(shown("LOADING"));
    EXPECT_FALSE(shown(SiteKey::kCancelEntering));
    runAfter(1);
    EXPECT_TRUE(shown(SiteKey::kCancelEntering));
    EXPECT_EQ(box(), "操作超时啦, 客官请稍等再试~");

    runAfter(61);
    EXPECT_TRUE(serverSees(LobbyMsg::kAskPlayerCounts));
    // Cancelling an entry gives up the login as well, not just the loading panel.
    click(SiteKey::kCancelEntering);
    EXPECT_NE(lobby.GetLoginState(), LoginState::kLoggedIn);
}

TEST_F(RoomList, OnlyRealRefusalsShowTheFailurePanel) {
    // Each of these has a twin below that differs in one value. Code 24 refuses only when it
    // carries a text, code 3 refuses even without one, a dispatch refuses when its room is 0, and
    // a player act when its second value is not 0.
    module->OnRespJoinRoom(0, "welcome", 7);
    module->OnRespJoinRoom(24, "", 7);
    module->OnRespDispatchRoom({0, 7});
    module->OnRespPlayerAct(1, 0, "");
    EXPECT_FALSE(shown("KW_MSG"));

    const std::function<void()> kRefusals[] = {[&] { module->OnRespJoinRoom(24, "full", 7); },
                                               [&] { module->OnRespJoinRoom(3, "", 7); },
                                               [&] {
                                                   module->OnRespDispatchRoom({0, 0});
                                               },
                                               [&] { module->OnRespPlayerAct(1, 1, ""); }};
    for (const auto& refuse : kRefusals) {
        // Hidden by hand before each refusal, so that a panel left up by the one before cannot
        // pass for a new one.
        bus.SetRender("KW_MSG", FALSE);
        refuse();
        EXPECT_TRUE(shown("KW_MSG"));
    }
}

TEST_F(RoomList, AMatchItemFollowsTheMatchFromReservingToItsEnd) {
    listMatch(603);
    EXPECT_EQ(matchItem(), "比赛预约中|预约倒计时 00:00:02");
    data.SetIsYuYueMatch(kMatchId, 5);
    // The countdown started at 2. It reads 1 after a second, now under the reserved state, then
    // the item is blank for one step at zero, and signing up is open on the third.
    for (const char* expected : {"比赛已预约|预约倒计时 00:00:01", "|", "比赛报名中|报名人数 0/400"}) {
        runAfter(1);
        EXPECT_EQ(matchItem(), expected);
    }
    listMatch(1);
    runAfter(1);
    EXPECT_EQ(matchItem(), "| ");

    data.SetMatchInfo(kMatchId, {.baseTime = 5, .state = TMATCHINFO::kRunning, .matchEndTime = kStart + 100});
    // The first pass is still before the end time. Each pass ends by moving the server time to the
    // end, so the second sees the match just ended and the third sees the lasting text.
    for (const char* expected : {"比赛进行中", "比赛已结束", "比赛已经结束"}) {
        runAfter(1);
        EXPECT_EQ(matchItem(), expected + std::string("|参赛人数:0/400"));
        module->OnRespSvrTime(kStart + 100);
    }
    // The reservation made above is dropped once the match has ended.
    EXPECT_FALSE(data.GetIsYuYueMatch(kMatchId, 5));
}

TEST_F(RoomList, AMatchIsReservedAndSignedUpForFromItsPanel) {
    logIn();
    listMatch(600 + 3663);
    module->OnBtnRoom(kMatchRoom);
    // 3663 seconds are 01:01:03, and the countdown stands two seconds lower once the match is
    // listed and its panel is open.
    EXPECT_EQ(text("KW_MATCH_TIME"), "01:01:01");
    // The prize text "gold#silver" is split at "#" and numbered from 0, so item 1 is silver.
    EXPECT_EQ(text("KW_MATCH_PRIZE_1/KW_MATCH_PRIZE_INFO"), "silver");
    EXPECT_TRUE(shown(SiteKey::kReserve) && !shown(SiteKey::kSignup));

    // The fee is 50: a wealth of 49 is refused and exactly 50 is enough.
    for (const auto& [wealth, answer] : {std::pair{49, "报名费不足,您未达到预约条件,请继续努力！"},
                                         std::pair{50, "预约成功，距比赛报名时间还有01:01:01"}}) {
        data.GetSelfGameData().wealth = wealth;
        click(SiteKey::kReserve);
        EXPECT_EQ(box(), answer);
        answerBox();
    }
    EXPECT_TRUE(data.GetIsYuYueMatch(kMatchId, 5));
    EXPECT_FALSE(shown(SiteKey::kMatchInfoPanel));

    // 100 seconds before the start lies inside the 600 seconds in which signing up is open, so the
    // two buttons change places.
    listMatch(100);
    module->OnBtnRoom(kMatchRoom);
    EXPECT_TRUE(!shown(SiteKey::kReserve) && shown(SiteKey::kSignup));
    module->CancleSignupMatch(kMatchId);
    EXPECT_EQ(box(), "您没有报名该场比赛.");
    click(SiteKey::kSignup);
    EXPECT_TRUE(serverSees(LobbyMsg::kAskSignup));
}

TEST_F(RoomList, AMatchSaysWhyItCannotBeJoinedAndAsksNothing) {
    listMatch(100);
    TMATCHINFO match;
    ASSERT_TRUE(data.GetMatchInfo(kMatchId, match));
    // Puts the match into a state, makes the request and returns the answer of the box. The box is
    // answered before returning, so that the next call cannot read an old one. No loading panel
    // may show, as a refused request waits for nothing.
    const auto ask = [&](TMATCHINFO::State state, void (CSite::*request)(int32_t)) {
        match.state = state;
        data.SetMatchInfo(kMatchId, match);
        (module.get()->*request)(kMatchId);
        const std::string answer = box();
        EXPECT_FALSE(shown("KW_LOADING_BACK"));
        answerBox();
        return answer;
    };
    const struct {
        TMATCHINFO::State state;
        const char* signup;
        const char* cancel;
    } kCases[] = {
        {TMATCHINFO::kNotOpened, "比赛已经关闭,请稍后报下一场.", "本场比赛已关闭,无法取消报名."},
        {TMATCHINFO::kClosed, "比赛已经关闭,请稍后报下一场.", "本场比赛已关闭,无法取消报名."},
        {TMATCHINFO::kStarting, "比赛已经开始,请下次提早报名参加", "本场比赛已开始,无法取消报名."},
        {TMATCHINFO::kRunning, "比赛已经开始,请下次提早报名参加", "本场比赛已开始,无法取消报名."},
        {TMATCHINFO::kEnded, "比赛已经结束,请稍后报下一场.", "本场比赛已结束,无法取消报名."},
    };
    for (const auto& test : kCases) {
        EXPECT_EQ(ask(test.state, &CSite::SignupMatch), test.signup) << test.state;
        EXPECT_EQ(ask(test.state, &CSite::CancleSignupMatch), test.cancel) << test.state;
    }

    EXPECT_EQ(ask(TMATCHINFO::kRunning, &CSite::EnterMatch), "比赛已经开始,请下次提早报名参加");
    // The answer changes only for a player who is signed up and has left too often. Until then a
    // running match gives the same answer as for anyone late.
    data.SetSignupMatch(kMatchId, match.baseTime);
    data.SetIsBeyondMatchExitNum(kMatchId, true);
    EXPECT_EQ(ask(TMATCHINFO::kRunning, &CSite::EnterMatch), "您在比赛过程中的离开次数超出了最大限制,已被系统自动退赛");
}

}  // namespace
