/*
 * Runs the daily sign-in from the tap to the stored record, with a fake lobby server for the
 * session and a scripted web server for the reply. A tap asks the lobby for a temporary session;
 * the answer reaches the module through the fixture, which then posts the sign-up and parses what
 * comes back. The result is kept in memory and, when good, under a key for the player, and it
 * decides whether the next tap asks again or just opens the panel. Tests that tap must log in
 * first, while those of parsing, records and guards call the module directly.
 */
#include "lobby/services/web/sign_in.h"

#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "support/lobby/lobby_server.h"
#include "web_module_test.h"

namespace {

constexpr const char* kSignupPath = "/apps/widget/mobile_comm_signup/index.php";
// The key ends in the numid of the player, so the stored day belongs to one account.
constexpr const char* kRecordKey = "KW_DATA_SIGNIN_1000";

// The defaults make a complete, accepted reply; a test spoils one part at a time. The day count
// goes into both the message and "times".
std::string signInReply(int times, const char* awards = R"("1":"100","2":"150","3":"200","4":"250","5":"300")",
                        int rankNum = 250, int rankAward = 0, int code = 0) {
    return formatText(R"({"code":%d,"message":"连续签到%d天","data":{"today_sign":true,"times":%d,"today_send":200,)"
                      R"("all_send":900,"rank_num":%d,"rank_award":%d,"awardcnf":{%s}}})",
                      code, times, times, rankNum, rankAward, awards);
}

// The fixture is itself the lobby's listener, as it has to pass each event on to the manager or
// the module.
class SignIn : public WebModuleTest<CSignIn>, public CLobbyListener30 {
protected:
    SignIn() {
        std::string slots;
        for (int slot = 0; slot < 5; ++slot) {
            slots += panels(formatText("KW_SIGNIN_DAY%d KW_SIGNIN_DAY_PICS%d KW_SIGNIN_DAYS%d KW_SIGNIN_DAY_BORDER%d",
                                       slot, slot, slot, slot)) +
                     elements("BMText", formatText("KW_SIGNIN_DOU%d", slot), R"(Size="60,20")");
        }
        open(slots + panels("KW_SIGNIN_PANEL_BACK KW_SIGNIN_OK KW_ANI_SIGNIN") +
             elements("Button", "KW_BTN_SIGNIN", R"(Res="Test.Frames" Size="40,40")") +
             labels("KW_SIGNIN_KXDTIP KW_SIGNIN_TOTALTIP") +
             elements("TextCtrl", "KW_SIGNIN_RANK", R"(Size="200,20" Text="签到排名")") +
             R"(<GUI Type="Number" Key="KW_SIGNIN_RANK_NUM" Res="Test.Frames" Size="0,0" Render="0"/>)");
        // This type is what the sign-up request later sends as ranktype=2.
        data.SetSigninType(2);
        data.SetIsOpenSignin(true);
        // The animation starts visible, so finding it hidden after a sign-in proves that the
        // module hid it.
        bus.SetRender("KW_ANI_SIGNIN", TRUE);
    }
    // The lobby belongs to a shared manager that outlives the fixture. The link is cut and the
    // listener taken out before this object goes, or a late event would call into a dead one.
    ~SignIn() override {
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    void logIn() {
        server_wire::useSettings(webSettingsEntries(web.root()));
        // Settings, server address and listener must all be in place before Login, which starts
        // the connection.
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
        // The count is dropped; the call serves what the login itself sends, so that
        // forgetRequests leaves a clean start for the counts in the tests.
        sent(LobbyMsg::kAskStanding);
        server.forgetRequests();
    }

    // A tap on the button, served until the panel or a box shows.
    void tapAnswered(const std::string& reply) {
        // The reply is queued before the tap, since the sign-up follows as soon as the session
        // arrives.
        web.answerOnce(kSignupPath, reply);
        click("KW_BTN_SIGNIN");
        ASSERT_TRUE(server.serveUntil([&] { return replies > 0; }, [&] { run(); }));
        // The counter goes back to 0, or the next wait would end at once.
        replies = 0;
    }

    // After the client has had its time to send.
    size_t sent(uint16_t id) {
        // Twenty rounds with a pause of 2 ms give the client at least 40 ms. Without that time, a
        // count of 0 would prove nothing.
        for (int round = 0; round < 20; ++round) {
            server.serve();
            run();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return server.requests(id).size();
    }

    // "g" for a grey part, "c" for one in colour, "B" after a slot with its border shown.
    std::string slots() {
        std::string look;
        for (int slot = 0; slot < 5; ++slot) {
            look += stage.widget(formatText("KW_SIGNIN_DAY%d", slot))->IsGray() ? "g" : "c";
            look += shown(formatText("KW_SIGNIN_DAY_BORDER%d", slot)) ? "B" : "";
        }
        return look;
    }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();

private:
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        manager.OnRespPlayerData(flag, text, player);
    }
    void OnRespTempSession(bool granted, int kind, const std::string& session) override {
        module->OnRespTempSession(granted, kind, session);
    }
};

TEST_F(SignIn, AFirstTapSignsInOnATemporarySessionAndKeepsTheDay) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    web.answerOnce(kSignupPath, WebReply{.body = signInReply(3), .delay = std::chrono::milliseconds(50)});
    click("KW_BTN_SIGNIN");
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_LOADING_TIP"), "正在请求签到...");
    ASSERT_TRUE(server.serveUntil([&] { return replies > 0; }, [&] { run(); }));
    const std::vector<LobbyServer::Request> asked = server.requests(LobbyMsg::kAskTempSession);
    ASSERT_EQ(asked.size(), 1U);
    // The request starts with session kind 1 as a little-endian 32-bit number. The length is given
    // because the text would otherwise end at the first zero byte.
    EXPECT_EQ(asked[0].body.substr(0, 4), std::string("\1\0\0\0", 4));
    const WebRequest signup = takeRequest(kSignupPath);
    EXPECT_EQ(signup.method, "POST");
    EXPECT_EQ(signup.query, "datatype=json&ranktype=2");
    // The session goes out twice, as "session" and as "md5", with its braces percent-encoded; the
    // nickname is encoded from UTF-8.
    EXPECT_EQ(signup.body,
              "session=%7B6F6D2061-656D-746e-2773-20746F6B656E%7D&numid=1000&md5=%7B6F6D2061-656D-746e-2773-"
              "20746F6B656E%7D&userid=tester&nickname=%E5%B0%8F%E6%98%8E&areaid=1&gameid=301");

    EXPECT_TRUE(shown("KW_SIGNIN_PANEL_BACK"));
    EXPECT_FALSE(shown("KW_ANI_SIGNIN"));
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    // Three days colour slots 0 to 2, and the border marks the last of them, slot 2.
    EXPECT_EQ(slots(), "cccBgg");
    EXPECT_TRUE(stage.widget("KW_SIGNIN_DAY_BORDER2")->IsAniPlaying());
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(text(formatText("KW_SIGNIN_DOU%d", slot)), std::to_string(100 + 50 * slot));
        EXPECT_EQ(frame(formatText("KW_SIGNIN_DAYS%d", slot)), slot);
        EXPECT_EQ(stage.widget(formatText("KW_SIGNIN_DOU%d", slot))->IsGray(), slot >= 3);
    }
    EXPECT_EQ(text("KW_SIGNIN_KXDTIP"), "连续签到3天");
    EXPECT_EQ(text("KW_SIGNIN_TOTALTIP"), "900开心豆");
    // The award is 0, so the text says there is none, while the rank of 250 is still shown, padded
    // to five digits.
    EXPECT_EQ(text("KW_SIGNIN_RANK"), "无法得到签到排名奖励");
    EXPECT_TRUE(shown("KW_SIGNIN_RANK_NUM"));
    EXPECT_EQ(digitsOf(stage.widget("KW_SIGNIN_RANK_NUM")), "00250");
    // A finished sign-in asks the lobby for the player's standing once.
    EXPECT_EQ(sent(LobbyMsg::kAskStanding), 1U);
    std::string record;
    SysFunc::LoadStringData(kRecordKey, record);
    // After the leading 1 come numid, day, times, today's and total beans, message, the five
    // rewards joined by apostrophes, rank and rank award.
    EXPECT_EQ(record, "1#1000#20260307#3#200#900#连续签到3天#100'150'200'250'300#250#0");

    click("KW_SIGNIN_OK");
    EXPECT_FALSE(shown("KW_SIGNIN_PANEL_BACK"));
    server.forgetRequests();
    // The day is already on record, so this tap opens the panel without asking for a session.
    click("KW_BTN_SIGNIN");
    EXPECT_TRUE(shown("KW_SIGNIN_PANEL_BACK"));
    EXPECT_EQ(sent(LobbyMsg::kAskTempSession), 0U);

    // A new object has nothing in memory and has to find the day in the stored record, which stops
    // counting once the date moves on.
    CSignIn restarted;
    restarted.SetShellView(&stage.shell(), &stage.view());
    EXPECT_EQ(restarted.IsTodaySigned(), 1);
    nextDay();
    EXPECT_EQ(restarted.IsTodaySigned(), 0);
    click("KW_BTN_SIGNIN");
    EXPECT_EQ(sent(LobbyMsg::kAskTempSession), 1U);
    EXPECT_EQ(module->OnRespTempSession(true, 3, "the store's"), 0);
}

TEST_F(SignIn, AnIncompleteReplyIsAnErrorAndMakesNoRecord) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    // The code is 0 but the fifth award is absent, and that alone makes the reply an error.
    tapAnswered(signInReply(3, R"("1":"100","2":"150","3":"200","4":"250")"));
    EXPECT_EQ(box(), "签到信息异常,请稍后再试");
    EXPECT_EQ(text("KW_TITLE_HINT"), "签到错误");
    answerBox();
    std::string record;
    EXPECT_FALSE(SysFunc::LoadStringData(kRecordKey, record));
    EXPECT_TRUE(module->records().empty());
    server.forgetRequests();
    click("KW_BTN_SIGNIN");
    // With no record kept, the player can try again at once, and the tap asks for a new session.
    EXPECT_EQ(sent(LobbyMsg::kAskTempSession), 1U);
}

TEST_F(SignIn, ARefusalIsKeptAndShownOnTheNextTap) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Code 9 with all five awards: the tap ends in the error box, yet the data is kept, unlike
    // that of an incomplete reply.
    tapAnswered(signInReply(2, R"("1":"1","2":"2","3":"3","4":"4","5":"5")", 0, 0, 9));
    EXPECT_EQ(box(), "签到信息异常,请稍后再试");
    answerBox();
    EXPECT_FALSE(shown("KW_SIGNIN_PANEL_BACK"));
    server.forgetRequests();
    click("KW_BTN_SIGNIN");
    EXPECT_TRUE(shown("KW_SIGNIN_PANEL_BACK"));
    EXPECT_EQ(slots(), "ccBggg");
    // The rank number stays hidden because the rank is 0.
    EXPECT_FALSE(shown("KW_SIGNIN_RANK_NUM"));
    EXPECT_EQ(sent(LobbyMsg::kAskTempSession), 0U);
}

TEST_F(SignIn, TheSlotsFollowTheTimesAndTheRankIsCapped) {
    // Seven days fill all five slots and the border stays on the last; no days leave every slot
    // grey without a border. A rank of 120000 is cut to the five digits 99999.
    struct Case {
        int times;
        int rankNum;
        int rankAward;
        const char* slots;
        const char* rank;
        const char* digits;
    } cases[] = {
        {7, 120000, 0, "cccccB", "无法得到签到排名奖励", "99999"},
        {0, 3, 40, "ggggg", "额外奖励40开心豆", "00003"},
        {5, 0, 0, "cccccB", "额外奖励40开心豆", "00003"},
    };
    // The order of the cases matters: the last has rank 0, which leaves the rank text and digits
    // alone, so it expects those of the case before.
    for (const Case& c : cases) {
        ASSERT_EQ(
            module->ParseSignIn(
                0, signInReply(c.times, R"("1":"1","2":"2","3":"3","4":"4","5":"5")", c.rankNum, c.rankAward).c_str()),
            1);
        module->ShowSignInPanel(TRUE);
        EXPECT_EQ(slots(), c.slots) << c.times;
        EXPECT_EQ(text("KW_SIGNIN_RANK"), c.rank) << c.times;
        EXPECT_EQ(digitsOf(stage.widget("KW_SIGNIN_RANK_NUM")), c.digits) << c.times;
    }
}

TEST_F(SignIn, StoredRecordsCountOnlyWhenWholeAndOfToday) {
    struct Case {
        const char* record;
        int taken;
        const char* firstReward;
    } cases[] = {
        {"1#1000#20260307#3#200#900#好#1'2'3'4'5#250#0", 1, "1"},
        {"1#1000#20260307#3#200#900#好#1'2'3'4#250#0", 1, ""},
        {"1#1000#20260306#3#200#900#好#1'2'3'4'5#250#0", 0, ""},
        {"1#1000#20260307#3#200#900#好#坏#1'2'3'4'5#250#0", 0, ""},
        {"2#1000#20260307#3#200#900#好#1'2'3'4'5#250#0", 0, ""},
    };
    for (const Case& c : cases) {
        CSignIn fresh;
        // The record is saved after the object is built, so it must be read when asked for and not
        // in the constructor.
        SysFunc::SaveStringData(kRecordKey, c.record);
        EXPECT_EQ(fresh.IsTodaySigned(), c.taken) << c.record;
        TSIGNINDATA kept;
        // A refused record may yield no data at all, and then the inner checks do not apply.
        if (fresh.GetSignInInfo(kept)) {
            EXPECT_EQ(kept.dayRewards[0], c.firstReward) << c.record;
            EXPECT_EQ(kept.times, 3);
            EXPECT_EQ(kept.todaySign, 1);
        }
    }
}

TEST_F(SignIn, SessionsOfOtherKindsAndMissingTextsSendNothing) {
    // Kind 3 is dropped silently, a refused session is logged, and an empty session or user name
    // each opens a box.
    EXPECT_EQ(module->OnRespTempSession(true, 3, "{x}"), 0);
    EXPECT_EQ(module->OnRespTempSession(false, 1, "{x}"), 0);
    EXPECT_TRUE(log.contains("CSI:请求签到flag错误"));
    EXPECT_EQ(module->OnRespTempSession(true, 1, ""), 0);
    data.GetSelfData().plus.userName.clear();
    EXPECT_EQ(module->OnRespTempSession(true, 1, "{x}"), 0);
    // The name is still empty here, yet no third box opens, so the switch is checked before the
    // name.
    data.SetIsOpenSignin(false);
    EXPECT_EQ(module->OnRespTempSession(true, 1, "{x}"), 0);
    EXPECT_TRUE(log.contains("CSI:签到功能以关闭"));
    ASSERT_EQ(device.boxes().size(), 2U);
    EXPECT_EQ(device.boxes()[0].text, "游戏正在连接中，请稍候尝试");
    EXPECT_EQ(device.boxes()[1].text, "账户异常，请稍候尝试");
    run(3);
    EXPECT_EQ(web.requests().size(), 0U);
}

TEST_F(SignIn, TheButtonFollowsTheSwitch) {
    data.SetIsOpenSignin(false);
    // InitSignin has to work both ways, as the switch can change while the button exists.
    module->InitSignin();
    EXPECT_FALSE(shown("KW_BTN_SIGNIN"));
    data.SetIsOpenSignin(true);
    module->InitSignin();
    EXPECT_TRUE(shown("KW_BTN_SIGNIN"));
}

}  // namespace
