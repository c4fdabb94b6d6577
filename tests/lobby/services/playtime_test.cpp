/*
 * Tests how a minor's play time is counted, warned about, reported and stored, and how a real name
 * is verified. The fixture joins a scripted web service, a local lobby server and the module under
 * test: it listens to both lobby and HTTP results and hands them on. A login brings the player
 * data, which makes the module ask the web service for today's time, and that reply sets the day's
 * count. Stored minutes and queued replies therefore have to be in place before the login or the
 * frames that use them.
 */
#include <cstdlib>
#include <ctime>

#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/playtime/defend.h"
#include "module_test.h"
#include "platform/http/http_manager.h"
#include "support/lobby/lobby_server.h"
#include "support/web/scripted_web.h"

namespace {

constexpr const char* kQueryPath = "/velmora.php";
constexpr const char* kRealNamePath = "/velmora.php/truename/mblauth/rk2024/6/1/pt+77/5005/TEST+0001X/王小明";
constexpr const char* kSession = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
// 14 March 2026, 10:20, and 23:58:30 the same day, in the zone of the test.
constexpr int kMorning = 1773454800;
constexpr int kNearMidnight = 1773503910;

class PlayTime : public ModuleTest<CDefend>, public CLobbyListener30, public ISceneListener {
protected:
    PlayTime() {
        // POSIX counts zones westward, so CST-8 is eight hours ahead of UTC. The stored hours and
        // the midnight checked below depend on it, whatever zone the machine has.
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(R"("web.onlineTimeUrl": ")" + web.root() + R"(", "web.realNameUrl": ")" + web.root() +
                                 R"(")");
        data.setOpen(Feature::kDefend, true);
        open(elements("Button", "KW_DEFEND_BOX_OK KW_DEFEND_BOX_OK_ANIM KW_DEFEND_BOX_CANCEL",
                      R"(Res="Test.Frames" Size="40,40" Render="T")") +
             panels("KW_DEFEND_BOX_OK_FAIL KW_DEFEND_BOX_HINT KW_DEFEND_CHECK_NAME_BOX KW_DEFEND_STOPGAME_HINT") +
             elements("EditCtrl", "KW_DEFEND_CHECK_NAME_TEXT KW_DEFEND_CHECK_NUM_TEXT", R"(Size="200,40")") +
             panels("KW_GUI_DIALOG_HINT") + labels("KW_TEXT_DIALOG_HINT"));
        // The HTTP manager is shared by the whole process and keeps this pointer, so the
        // destructor has to clear it before the fixture is gone.
        HttpManager::sharedHttpManager()->SetListener(this);
    }
    // The manager and its lobby are shared objects that outlive the test. The listeners are
    // cleared while the fixture's members still exist, and the reset keeps one test's login from
    // reaching the next.
    ~PlayTime() override {
        HttpManager::sharedHttpManager()->SetListener(nullptr);
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    // A minor whose identity is on file, unless the test says otherwise.
    void logIn(int32_t area, int32_t number) {
        // The world is filled in before Login, because the player data the lobby server sends
        // during the login is taken from it.
        LobbyWorld::Player& player = server.world.player;
        player.areaId = area;
        player.numId = number;
        player.adultMark = 0;
        player.account = "li.ming";
        player.platformId = "pt 77";
        // The length of 16 is given because these are raw bytes, not text. kSession is their
        // printed form: the first three groups have their bytes reversed (3d 2c 1b 0a becomes
        // 0A1B2C3D), the last eight bytes keep their order.
        player.tempSession = std::string("\x3d\x2c\x1b\x0a\x5f\x4e\x71\x60\x82\x93\xa4\xb5\xc6\xd7\xe8\xf9", 16);
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("li.ming", "password", 1, LOGIN_BY_USER_ID, "");
        // A failed ASSERT leaves only this helper, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    }

    // Logs in and has the service answer today's time.
    void logInWith(const std::string& answer, int32_t area = 1, int32_t number = 1000) {
        // Queued before the login, since the module sends its time query once the player data has
        // arrived. Returning only when serverTime() has a value means that the tests start with
        // the day's count already set.
        web.answerOnce(kQueryPath, WebReply{.body = answer, .contentType = "text/plain"});
        ASSERT_NO_FATAL_FAILURE(logIn(area, number));
        ASSERT_TRUE(runUntil([&] { return module->serverTime().has_value(); }));
    }

    std::string lastQuery() {
        const auto requests = web.requestsTo(kQueryPath);
        return requests.empty() ? "" : requests.back().path + "?" + requests.back().query;
    }

    // At 60 frames a second, with the lobby served.
    void play(double seconds) {
        // The product is cut to whole frames: 2.5 seconds are 150. The lobby is served before each
        // frame, so that a session the module asked for can arrive while play goes on.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            server.serve();
            run();
        }
    }

    std::vector<std::string> boxes;
    ScriptedWeb web;
    LobbyServer server;
    // Declared before lobby, whose initializer reads it; members are built in the order of
    // declaration.
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();
    std::vector<int> sessionsAsked;

private:
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
    // The module gets the player data here, after the manager has handled it, and this is what
    // starts the time query that logInWith() waits for.
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        manager.OnRespPlayerData(flag, text, player);
        module->SetDefend(flag, player);
    }
    void OnRespLobbyPlayerLeave() override { manager.OnRespLobbyPlayerLeave(); }
    void OnRespTempSession(bool ok, int kind, const std::string& session) override {
        module->OnRespTempSession(ok, kind, session);
    }
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        module->OnRespHttpResult(kind, status, text);
    }
};

TEST_F(PlayTime, AMinorIsWarnedOnceWhenTwoHoursArePlayed) {
    ASSERT_NO_FATAL_FAILURE(
        logInWith("totalonlinetime=300;continuoustime=120;lastreporttime=0;currentservertime=1773454800"));
    EXPECT_EQ(lastQuery(), "/velmora.php?c=score&m=wzgetime&numid=1000&areaid=1");
    EXPECT_TRUE(shown("KW_DEFEND_BOX_OK_FAIL"));
    EXPECT_FALSE(shown("KW_DEFEND_BOX_OK"));
    // The allowance is worked out from continuoustime in minutes: 18000 - 120 * 60 = 10800
    // seconds. The totalonlinetime of 300 has no part in it.
    EXPECT_EQ(module->remainingAllowance(), 10800);

    // Outside a hand nothing counts.
    play(60);
    EXPECT_EQ(module->unreportedSeconds(), 0);
    EXPECT_EQ(box(), "");

    // Two hours were already reached at login, but the warning waits until the timing runs and a
    // second has been counted.
    module->OnStartTiming();
    play(2);
    EXPECT_EQ(box(), "您累计在线时间已满2小时。");
    EXPECT_EQ(text("KW_TITLE_HINT"), "防沉迷");
    EXPECT_EQ(module->stageIndex(), 5);
    // The stored number holds month, day, hour and two digits of unreported minutes: 3, 14, 10 and
    // 00. The two seconds played do not make a minute yet.
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_1000"), 3141000);
    answerBox();
    play(10);
    EXPECT_EQ(box(), "");
    EXPECT_EQ(module->IsDefendOverTimes(), 0);
}

TEST_F(PlayTime, RefusesNewHandsUntilTheServersMidnight) {
    ASSERT_NO_FATAL_FAILURE(
        logInWith("totalonlinetime=300;continuoustime=181;lastreporttime=0;currentservertime=1773503910"));
    // 181 minutes are one past the three hours at which new hands are refused, although the day's
    // allowance of 300 minutes is not used up.
    EXPECT_EQ(module->IsDefendOverTimes(), 1);
    EXPECT_TRUE(shown("KW_DEFEND_STOPGAME_HINT"));
    click("KW_DEFEND_STOPGAME_OK");
    EXPECT_FALSE(shown("KW_DEFEND_STOPGAME_HINT"));

    // The steps of 118 and 2 bracket the change of day: the refusal must still stand after the
    // first and be gone after the second. Together they make 120, the two whole minutes from 23:58
    // to midnight.
    runAfter(118);
    EXPECT_EQ(module->IsDefendOverTimes(), 1);
    runAfter(2);
    EXPECT_EQ(module->IsDefendOverTimes(), 0);
    EXPECT_EQ(module->remainingAllowance(), CDefend::kDayAllowance);
    EXPECT_EQ(module->unreportedSeconds(), 0);
    EXPECT_EQ(box(), "");
}

TEST_F(PlayTime, RestoresTheMinutesStoredWithinFourHoursOfTheSameDay) {
    struct Case {
        int stored;
        int seconds;
    };
    // The clock stands in hour 23. Hour 19 is four hours back and still counts, so 59 minutes give
    // 3540 seconds; hour 18 is five back and gives nothing. The third entry has a good hour but is
    // from the 13th. The zeros follow a restored value, so they also show that an old count is
    // cleared.
    const Case kCases[] = {{3141959, 3540}, {3141859, 0}, {3131959, 0}, {3142359, 3540}};
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773503910"));
    for (const Case& c : kCases) {
        SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_1000", c.stored);
        module->SaveDefendPlayerInfo(0, 0, 0, kNearMidnight);
        EXPECT_EQ(module->unreportedSeconds(), c.seconds) << c.stored;
    }
}

TEST_F(PlayTime, WarnsAtEachStageOnceAndBeyondTheLimitEveryQuarterHour) {
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800"));
    module->OnStartTiming();
    // Seconds left, as the service and the count see them: (continuous minutes, seconds of play, the box).
    struct Case {
        int minutes;
        double seconds;
        const char* box;
    };
    const Case kCases[] = {
        {60, 2, "您累计在线时间已满1小时。"},
        {180, 2, "您累计在线时间已满3小时，为了您的健康，请您下线休息。"},
        {300 + 15, 2.5, ""},
    };
    for (const Case& c : kCases) {
        // Sets the minutes directly instead of playing for hours: 60 leave 14400 seconds, and the
        // next counted second crosses the stage. The timing started above stays on through all the
        // cases.
        module->SaveDefendPlayerInfo(0, c.minutes, 0, kMorning);
        play(c.seconds);
        EXPECT_EQ(box(), c.box) << c.minutes;
        answerBox();
    }
    EXPECT_EQ(module->stageIndex(), 0);
    EXPECT_EQ(module->IsDefendOverTimes(), 1);
}

TEST_F(PlayTime, ReportsAnHourOfPlayAndCountsItWhenAccepted) {
    // 59 minutes of this hour were not reported yet.
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_5005", 3141059);
    // The minutes have to be stored before this login, because they are read back when the
    // service's time arrives. 3141059 is from the same day and hour, so 59 * 60 = 3540 seconds
    // return.
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800", 30, 5005));
    EXPECT_EQ(module->unreportedSeconds(), 3540);
    data.SetGameChannelType("10023");
    // Replies are used up in the order they are queued. The login took the one for the time query,
    // so the first report is refused by r=1 and the second accepted by r=0.
    web.answerOnce(kQueryPath, WebReply{.body = "r=1", .contentType = "text/plain"});
    web.answerOnce(kQueryPath, WebReply{.body = "r=0", .contentType = "text/plain"});
    module->OnStartTiming();
    // 3540 stored seconds need 60 more to make the hour. The other four leave time for the session
    // to be asked for and the report to be sent.
    play(64);
    // The time query of the login is the first request to this path, so the second is the first
    // report.
    ASSERT_TRUE(server.serveUntil([&] { return web.countTo(kQueryPath) >= 2; }, [&] { run(); }));
    EXPECT_EQ(
        lastQuery(),
        std::string("/velmora.php?c=score&m=xyauth&areaid=30&numid=5005&uid=li.ming&ssid=%7B0A1B2C3D-4E5F-6071-"
                    "8293-A4B5C6D7E8F9%7D&channelid=10023&md5=68abc181f8ab696d6cf9443fbe42949b&ptid=pt+77&times=60&"
                    "adult=0"));
    EXPECT_EQ(box(), "您累计在线时间已满1小时。");
    answerBox();

    // The refused report is made again at a later counted second, and then counts.
    ASSERT_TRUE(
        server.serveUntil([&] { return web.countTo(kQueryPath) >= 3 && !module->reportPending(); }, [&] { run(); }));
    const auto reports = web.requestsTo(kQueryPath);
    // The repeated report still says 60 minutes, even though more seconds were counted in between.
    EXPECT_EQ(reports[1].query, reports[2].query);
    // One session is asked for each report, the refused one included.
    EXPECT_EQ(server.requests(LobbyMsg::kAskTempSession).size(), 2U);
    // Only the accepted hour is taken off, 18000 - 3600 = 14400, and the unreported count keeps
    // just the seconds played since.
    EXPECT_EQ(module->remainingAllowance(), 14400);
    EXPECT_LT(module->unreportedSeconds(), 10);
    EXPECT_EQ(lobby.GetTempSession(), kSession);
}

TEST_F(PlayTime, AnAreaWithoutReportsGivesUpEachAfterThirtySeconds) {
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_5005", 3141059);
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800", 20, 5005));
    module->OnStartTiming();
    play(62);
    ASSERT_TRUE(module->reportPending());
    // The hour is full after 60 of the 62 seconds. These 31 carry the pending report past its
    // thirty seconds, and the next one is pending at once, so the second session request is the
    // sign that the first was given up.
    play(31);
    EXPECT_TRUE(module->reportPending()) << "a new report is asked in the same step";
    EXPECT_GE(server.requests(LobbyMsg::kAskTempSession).size(), 2U);
    // The one request is the time query of the login; no report has gone out for area 20.
    EXPECT_EQ(web.countTo(kQueryPath), 1U);
}

// An area that never reports would let a hundredth unreported minute spill into the stored hour.
TEST_F(PlayTime, StoresAtMostNinetyNineMinutes) {
    SysFunc::SaveIntData("KW_DATA_DEFNED_TIMES_5005", 3141099);
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800", 20, 5005));
    ASSERT_EQ(module->unreportedSeconds(), 5940);
    module->OnStartTiming();
    // 5940 + 65 seconds are 100 whole minutes. Added to 3141000 that would make 3141100, which
    // reads as hour 11 with no minutes, so the stored part stops at 99.
    play(65);
    module->OnStopTiming();
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_DEFNED_TIMES_5005"), 3141099);
}

TEST_F(PlayTime, ATickCountThatWrapsStartsNoDay) {
    // Leaves a 32-bit millisecond count that started at zero 30 seconds short of its wrap, so the
    // 60 seconds below run across it. It is done before the login, so that the server's time is
    // taken on the near side of the wrap.
    stage.clock().advanceMilliseconds(0xFFFFFFFFLL - 30000);
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=100;currentservertime=1773454800"));
    play(60);
    // A wrap mistaken for a new day would have given back the full 18000. The timing was never
    // started, so the 60 seconds take nothing off either.
    EXPECT_EQ(module->remainingAllowance(), 18000 - 6000);
}

TEST_F(PlayTime, VerifiesARealNameAndLogsInAgain) {
    // The request path carries rk2024 only, without the part up to the equals sign. The next test
    // gives the text without a prefix and gets the same path.
    server.world.player.accountText = "qq=rk2024";
    server.world.player.identityMark = 0;
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800", 10, 5005));
    EXPECT_TRUE(shown("KW_DEFEND_BOX_HINT"));
    EXPECT_TRUE(shown("KW_DEFEND_BOX_OK"));
    click("KW_DEFEND_BOX_OK");
    EXPECT_FALSE(shown("KW_DEFEND_BOX_HINT"));
    EXPECT_TRUE(shown("KW_DEFEND_CHECK_NAME_BOX"));

    click("KW_DEFEND_CHECK_NAME_BOX_OK");
    EXPECT_EQ(box(), "请输入姓名和身份证号！");
    answerBox();

    bus.SetText("KW_DEFEND_CHECK_NAME_TEXT", "王小明");
    bus.SetText("KW_DEFEND_CHECK_NUM_TEXT", "TEST 0001X");
    web.answerOnce(kRealNamePath, R"({"result":"0","msg":"%E8%AE%A4%E8%AF%81%E6%88%90%E5%8A%9F"})");
    // Drops the login made above, so that the login request found at the end can only be the one
    // that follows the verification.
    server.forgetRequests();
    click("KW_DEFEND_CHECK_NAME_BOX_OK");
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_LOADING_TIP"), "正在实名认证，请稍候...");
    ASSERT_TRUE(runUntil([&] { return !shown("KW_LOADING_BACK"); }));
    ASSERT_EQ(web.countTo(kRealNamePath), 1U);
    // The reply is registered under the readable name, while the raw target shows what was sent:
    // spaces become plus signs and the name is percent-encoded UTF-8. The msg of the reply is
    // encoded the same way and has to be decoded for the box.
    EXPECT_EQ(web.requestsTo(kRealNamePath).back().target,
              "/velmora.php/truename/mblauth/rk2024/6/1/pt+77/5005/TEST+0001X/%E7%8E%8B%E5%B0%8F%E6%98%8E");
    EXPECT_FALSE(shown("KW_DEFEND_CHECK_NAME_BOX"));
    EXPECT_EQ(box(), "认证成功");
    EXPECT_EQ(text("KW_TITLE_HINT"), "实名认证");
    EXPECT_TRUE(server.serveUntil([&] { return !server.requests(LobbyMsg::kAskLogin).empty(); }));
}

TEST_F(PlayTime, ARealNameAnswerThatIsNoJsonEndsInTheTimeOut) {
    server.world.player.accountText = "rk2024";
    server.world.player.identityMark = 0;
    ASSERT_NO_FATAL_FAILURE(logInWith("continuoustime=0;currentservertime=1773454800", 10, 5005));
    const std::string path = "/velmora.php/truename/mblauth/rk2024/6/1/pt+77/5005/1/王小明";
    web.answerOnce(path, WebReply{.body = "<html>busy</html>", .contentType = "text/html"});
    // Calls the module directly and so skips the form and its check for empty fields.
    EXPECT_TRUE(module->OnRealName("王小明", "1"));
    ASSERT_TRUE(runUntil([&] { return web.countTo(path) == 1; }));
    run(5);
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    // The unreadable reply has already come and the loading cover still stands. Only the clock
    // moving on ends the wait, with the time-out box.
    stage.clock().advanceSeconds(11);
    run();
    EXPECT_EQ(box(), "操作超时啦, 客官请稍等再试~");
}

}  // namespace
