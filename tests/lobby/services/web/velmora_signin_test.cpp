/*
 * Checks the daily sign-in: a login sends a take request, the reply decides what the player is
 * told, and a stored flag keeps further logins of that day from asking again. A separate info
 * request fills the week panel and stores a record that a new module can read back. The two kinds
 * of stored data differ in their dates, as the flag's key holds only month and day while the
 * record holds the year too. The web page's panel at the end has its own plain fixture and sends
 * nothing.
 */
#include "lobby/services/web/velmora_signin.h"

#include "bridge/sys_func.h"
#include "web_module_test.h"

namespace {

// Ends in month and day without leading zeros, after the player's number 1000. It matches the
// fixture's clock, which starts on 7 March.
constexpr const char* kTodayFlag = "KW_DATA_VELMORA_SIGNIN_FALG_1000_3_7";
// The uid is the nickname as percent-encoded UTF-8, three bytes for each of its two characters.
// Take and info requests share this query.
constexpr const char* kSignQuery =
    "numid=1000&game=VelmoraMahjong&gameid=301&sign=aa9d7f96c5ef2aa914412333b939a38b&uid=%E5%B0%8F%E6%98%8E";

class WebSignin : public WebModuleTest<CVelmoraSignin> {
protected:
    WebSignin() {
        std::string days;
        for (int day = 1; day <= 7; ++day) {
            days += formatText(R"(<GUI Type="Number" Key="KW_GUI_SIGNIN_NUM_%d" Res="Test.Frames" Size="0,0"/>)", day);
            days += panels(formatText("KW_GUI_SIGNIN_%d KW_GUI_SIGNIN_FINISH_%d", day, day));
        }
        open(days +
             panels("KW_SIGIN_INFO KW_SIGIN_TEXT_OK KW_GUI_SIGNIN_BACK KW_GUI_FULL KW_GUI_FULL_SIGNIN "
                    "KW_GUI_FULL_SIGNIN_FINISH KW_BTN_SIGNIN_GET KW_BTN_SIGNIN_GET_FINI") +
             labels("KW_SIGIN_TEXT KW_TEXT_SIGNIN_ALL") +
             R"(<GUI Type="Number" Key="KW_GUI_FULL_SIGNIN_NUM" Res="Test.Frames" Size="0,0"/>)");
    }

    // A login, and the take request that it sends, answered with the reply; false when none was sent.
    bool logInAnswered(const std::string& reply) {
        web.answerOnce("/mobile/sign", reply);
        module->OnRespPlayerDataSuccess();
        return awaitReplies() && takeRequest("/mobile/sign").query == kSignQuery;
    }

    // Counts the take requests that one more login sends. It runs the stage for a while instead of
    // awaiting a reply, since the expected result is mostly that none comes, and clears the
    // requests for the next count.
    int sentTakes() {
        module->OnRespPlayerDataSuccess();
        run(3);
        const size_t count = web.countTo("/mobile/sign");
        web.clearRequests();
        return static_cast<int>(count);
    }

    // The data goes into the reply as raw JSON, so it must be a complete value; a code other than
    // 0 makes the reply an error.
    void answerInfo(const std::string& data, int code = 0) {
        web.answerOnce("/mobile/signui", formatText(R"({"code":%d,"data":%s})", code, data.c_str()));
        module->ObtainSigninInfo();
        ASSERT_TRUE(awaitReplies());
    }

    std::string weekRecord() {
        std::string record;
        SysFunc::LoadStringData("KW_DATA_VELMORA_SIGNIN_1000", record);
        return record;
    }
};

TEST_F(WebSignin, TheFirstLoginOfADayTakesTheRewardOnce) {
    // The 350 already include the bonus of 50, which the text names in brackets; the next day's
    // fulltime of 0 leaves the brackets out.
    ASSERT_TRUE(logInAnswered(R"({"status":1,"data":{"all":350,"fulltime":50}})"));
    EXPECT_TRUE(shown("KW_SIGIN_INFO"));
    EXPECT_EQ(text("KW_SIGIN_TEXT"), "今日登录奖励：350银子（包含全勤奖50银子）。连续登录天数越多，奖励越多！");
    EXPECT_EQ(SysFunc::LoadIntData(kTodayFlag), 1);
    click("KW_SIGIN_TEXT_OK");
    EXPECT_FALSE(shown("KW_SIGIN_INFO"));

    EXPECT_EQ(sentTakes(), 0);
    // Moves the clock on by 24 hours to 8 March, which gives the flag a new key and so opens the
    // day again.
    nextDay();
    ASSERT_TRUE(logInAnswered(R"({"status":1,"data":{"all":200,"fulltime":0}})"));
    EXPECT_EQ(text("KW_SIGIN_TEXT"), "今日登录奖励：200银子。连续登录天数越多，奖励越多！");
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_VELMORA_SIGNIN_FALG_1000_3_8"), 1);
}

TEST_F(WebSignin, EveryAnswerOfTheServiceMarksTheDay) {
    // Code 401 marks the day without a message, while code 500 below marks it and shows the
    // service's info text.
    ASSERT_TRUE(logInAnswered(R"({"status":0,"code":401,"info":"已签到"})"));
    EXPECT_FALSE(shown("KW_SIGIN_INFO"));
    EXPECT_EQ(SysFunc::LoadIntData(kTodayFlag), 1);

    nextDay();
    ASSERT_TRUE(logInAnswered(R"({"status":0,"code":500,"info":"服务器忙"})"));
    EXPECT_TRUE(shown("KW_SIGIN_INFO"));
    EXPECT_EQ(text("KW_SIGIN_TEXT"), "服务器忙");
    EXPECT_EQ(sentTakes(), 0);
}

TEST_F(WebSignin, FailuresAndUnreadableRepliesLeaveTheDayOpen) {
    for (const WebReply& reply :
         {WebReply{.body = "<html>"}, WebReply{.body = "{}", .status = 500}, WebReply{.body = R"([{"status":1}])"}}) {
        web.answerOnce("/mobile/sign", reply);
        module->OnRespPlayerDataSuccess();
        // From the second round on, this also proves that the day stayed open, because a marked
        // day would send no request and bring no reply.
        ASSERT_TRUE(awaitReplies());
        EXPECT_FALSE(shown("KW_SIGIN_INFO"));
        EXPECT_EQ(SysFunc::LoadIntData(kTodayFlag), 0);
    }
}

TEST_F(WebSignin, TheFlagOfThisDayInAnEarlierYearCounts) {
    SysFunc::SaveIntData(kTodayFlag, 1);
    EXPECT_EQ(sentTakes(), 0);
}

TEST_F(WebSignin, WithoutAUserNumberNothingIsRememberedAndTextsAreEncoded) {
    // With an areaid of 0 the flag is not written even after a successful take, so the second
    // login below asks again.
    data.GetSelfData().areaid = 0;
    data.GetSelfData().plus.nickname = "A&B C";
    data.SetGameKeyword("Mah#jong");
    web.answer("/mobile/sign", R"({"status":1,"data":{"all":1}})");
    module->OnRespPlayerDataSuccess();
    ASSERT_TRUE(awaitReplies());
    const WebRequest take = takeRequest("/mobile/sign");
    // The separators # and & have to be escaped or they would split the query; a space becomes a
    // plus sign. The field read at the end decodes back to the nickname.
    EXPECT_NE(take.query.find("game=Mah%23jong&"), std::string::npos) << take.query;
    EXPECT_TRUE(take.query.ends_with("&uid=A%26B+C")) << take.query;
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_VELMORA_SIGNIN_FALG_1000_3_7"), 0);
    module->OnRespPlayerDataSuccess();
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(web.countTo("/mobile/sign"), 1U);
    EXPECT_EQ(take.field("uid"), "A&B C");
}

TEST_F(WebSignin, AMissingSettingSendsNothingAndSaysWhich) {
    useWebSettings(web.root(), {"web.featureSigningKey"});
    module->OnRespPlayerDataSuccess();
    // The failure still reaches the listener and counts as a reply, although no request leaves.
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(web.requests().size(), 0U);
    EXPECT_TRUE(log.contains("web.featureSigningKey"));
    EXPECT_FALSE(shown("KW_SIGIN_INFO"));
}

TEST_F(WebSignin, TheWeekPanelShowsTheDaysDoneAndIsStored) {
    answerInfo(R"({"day":9,"count":1200,"isfull":1,"fullvalue":500,"issign":0,"weeklist":[10,20,30,40,50,60,70]})");
    EXPECT_EQ(takeRequest("/mobile/signui").query, kSignQuery);
    EXPECT_TRUE(shown("KW_GUI_SIGNIN_BACK"));
    for (int day = 1; day <= 7; ++day) {
        // Day 9 is the second day of the second week, 9 - 7 = 2, so days 1 and 2 are done and days
        // 3 to 7 still show their rewards.
        EXPECT_EQ(shown(formatText("KW_GUI_SIGNIN_FINISH_%d", day)), day <= 2) << day;
        EXPECT_EQ(shown(formatText("KW_GUI_SIGNIN_%d", day)), day > 2) << day;
    }
    EXPECT_EQ(digitsOf(stage.widget("KW_GUI_SIGNIN_NUM_3")), "30");
    EXPECT_EQ(digitsOf(stage.widget("KW_GUI_FULL_SIGNIN_NUM")), "500");
    EXPECT_TRUE(shown("KW_GUI_FULL") && shown("KW_GUI_FULL_SIGNIN") && !shown("KW_GUI_FULL_SIGNIN_FINISH"));
    EXPECT_EQ(text("KW_TEXT_SIGNIN_ALL"), "您已累计获得1200开心豆,连续签到奖励越多！");
    EXPECT_TRUE(shown("KW_BTN_SIGNIN_GET") && !shown("KW_BTN_SIGNIN_GET_FINI"));
    // Eight fields parted by #, with the date in the third and the seven rewards in the fourth,
    // parted by apostrophes. Day, count, isfull and fullvalue follow.
    EXPECT_EQ(weekRecord(), "1#1000#20260307#10'20'30'40'50'60'70#9#1200#1#500");

    CVelmoraSignin reread;
    // True although issign was 0: it tells that a record of today could be read, not that the
    // reward was taken. The call also fills the fields compared below.
    EXPECT_TRUE(reread.IsTodaySignin());
    EXPECT_EQ(reread.weekList(), module->weekList());
    EXPECT_EQ(reread.day(), 9);
    EXPECT_EQ(reread.count(), 1200);
    // One field too few, one too many, last year's date and another first field; a record has to
    // pass on each of them to count.
    for (const char* record : {"1#1000#20260307#10#9#1200#1", "1#1000#20260307#10#9#1200#1#500#0",
                               "1#1000#20250307#10#9#1200#1#500", "2#1000#20260307#10#9#1200#1#500"}) {
        SysFunc::SaveStringData("KW_DATA_VELMORA_SIGNIN_1000", record);
        EXPECT_FALSE(reread.IsTodaySignin()) << record;
    }
}

TEST_F(WebSignin, ACompleteWeekShowsEveryDayDoneWithoutNumbers) {
    answerInfo(R"({"day":7,"count":5,"isfull":1,"fullvalue":500,"issign":1,"weeklist":[1,2,3,4,5,6,7]})");
    // Day 7 must give seven days done, although 7 leaves a remainder of 0 when divided by the
    // length of the week.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(shown(formatText("KW_GUI_SIGNIN_FINISH_%d", day))) << day;
        EXPECT_EQ(digitsOf(stage.widget(formatText("KW_GUI_SIGNIN_NUM_%d", day))), "") << day;
    }
    // An issign of 1 sets the same flag as a take, so a later login of the day does not ask.
    EXPECT_EQ(SysFunc::LoadIntData(kTodayFlag), 1);
    EXPECT_TRUE(shown("KW_GUI_FULL_SIGNIN_FINISH") && !shown("KW_GUI_FULL_SIGNIN"));
    EXPECT_TRUE(shown("KW_BTN_SIGNIN_GET_FINI") && !shown("KW_BTN_SIGNIN_GET"));
}

TEST_F(WebSignin, AnInfoErrorIsToldAndChangesNothing) {
    answerInfo(R"({"day":3})", 2);
    EXPECT_EQ(box(), "签到请求错误，请稍后再试！");
    EXPECT_FALSE(shown("KW_GUI_SIGNIN_BACK"));
    EXPECT_EQ(module->day(), 0);
    EXPECT_EQ(weekRecord(), "");
}

class WebPageSign : public ModuleTest<CVelmoraWEBSign> {};

TEST_F(WebPageSign, AnyPressOnTheBackOrTheCloseButtonClosesThePage) {
    open(panels("KW_GUI_WEBSIGN_BACK KW_BTN_WEBSIGN_CLOSE KW_BTN_WEB_SIGN"));
    for (const char* key : {"KW_GUI_WEBSIGN_BACK", "KW_BTN_WEBSIGN_CLOSE"}) {
        // Shown anew in each round, because the press before has hidden it.
        bus.SetRender("KW_GUI_WEBSIGN_BACK", TRUE);
        module->OnUICommand(key, Command::kMouseLButton, PressState::kDown, 0);
        EXPECT_FALSE(shown("KW_GUI_WEBSIGN_BACK")) << key;
    }
    bus.SetRender("KW_GUI_WEBSIGN_BACK", TRUE);
    click("KW_BTN_WEB_SIGN");
    EXPECT_TRUE(shown("KW_GUI_WEBSIGN_BACK"));
}

}  // namespace
