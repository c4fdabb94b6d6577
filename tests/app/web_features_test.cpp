// The platform's web features through the shipped screens, at each size of screen that the game is made for: a player
// logs in on a loopback lobby, the web features answer from a scripted service, and every panel is opened and closed
// by touch. Each open panel lies on the screen, and its parts apart. With VELMORA_SCREENSHOTS set to a folder, each
// panel is kept there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/lobby/ui_main.h"
#include "base/format.h"
#include "gui/bindings/widgets/push_button.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"
#include "support/gui/cover.h"
#include "support/lobby/lobby_server.h"
#include "support/web/feature_replies.h"
#include "support/web/feature_settings.h"
#include "support/web/scripted_web.h"

namespace {

constexpr int64_t kSeventhOfMarchAtNoon = 1772884800;

constexpr const char* kArchiveReply = R"({"status":1,"type":"list","data":[
  {"typeid":2,"id":31,"name":"连胜达人","desc":"连续赢下三局","progress":"3/3","btnIsClick":1,"medal":102},
  {"typeid":1,"id":8,"name":"每日对局","desc":"完成五局对局","progress":"5/5","btnIsClick":1},
  {"typeid":2,"id":32,"name":"大满贯","desc":"和出一次88番","progress":"0/1","btnIsClick":0,"medal":205}]})";
constexpr const char* kSignupReply = R"({"code":0,"message":"连续签到3天","data":{"today_sign":true,"times":3,
  "today_send":200,"all_send":900,"rank_num":250,"rank_award":0,
  "awardcnf":{"1":"100","2":"150","3":"200","4":"250","5":"300"}}})";

class WebFeaturesOnScreen : public testing::TestWithParam<std::pair<int, int>>, public AppStage {
protected:
    WebFeaturesOnScreen() : AppStage(GetParam().first, GetParam().second) {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void SetUp() override {
        server_wire::useSettings(webSettingsEntries(web.root()));
        ASSERT_TRUE(launch());
        clock().advanceSeconds(kSeventhOfMarchAtNoon - clock().seconds());
        stored::save("KW_DATA_CUR_RENAME", "小明");
        stored::save("KW_DATA_CUR_SCORE", "60000");
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        data.SetIsOpenSignin(true);
        data.SetSigninType(2);
        dynamic_cast<uiMain&>(root()).RefreshFunctionBtns();
    }
    void TearDown() override { manager.CancelLinkSRS(); }

    bool serveUntil(const std::function<bool()>& condition) {
        return server.serveUntil(condition, [this] {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }

    void logIn() {
        manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(serveUntil([&] { return manager.GetLobby()->GetLoginState() == LoginState::kLoggedIn; }));
    }

    // Shown parts lie on the screen and apart from each other.
    void expectApart(const std::vector<std::string>& keys) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const std::string& key : keys) {
            if (const auto cover = isShown(key) ? coverOf(widget(key)) : std::nullopt) {
                shown.emplace_back(key, *cover);
            }
        }
        const auto [width, height] = GetParam();
        for (size_t first = 0; first < shown.size(); ++first) {
            const auto& [key, box] = shown[first];
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
                << key << " " << describe(box);
            for (size_t second = first + 1; second < shown.size(); ++second) {
                EXPECT_FALSE(IntersectRect(nullptr, &box, &shown[second].second))
                    << key << " " << describe(box) << " and " << shown[second].first << " "
                    << describe(shown[second].second);
            }
        }
    }

    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(
                formatText("%s/%dx%d-lobby-%s.png", folder, GetParam().first, GetParam().second, moment.c_str()));
        }
    }

    // Items exist only once their list has come.
    static bool shownItem(const std::string& key) {
        try {
            return isShown(key);
        } catch (const std::exception&) {
            return false;
        }
    }

    // A touch on the dimmer beside its dialog.
    void tapBeside() {
        tap(6, static_cast<float>(GetParam().second) / 2);
        step();
    }

    LogCapture log;
    ScriptedWeb web;
    LobbyServer server;
    CGameData& data = *CGameData::shareGameData();
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
};

INSTANTIATE_TEST_SUITE_P(Sizes, WebFeaturesOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(960, 640), std::pair(1024, 768),
                                         std::pair(800, 480)),
                         [](const auto& info) { return formatText("%dx%d", info.param.first, info.param.second); });

TEST_P(WebFeaturesOnScreen, EveryPanelOpensAndClosesByTouch) {
    const std::vector<std::string> buttons = {"KW_GUI_SELF_SEX", "KW_BTN_SIGNIN", "KW_BTN_RANK",
                                              "KW_BTN_ACHIEVE",  "KW_TITLE",      "KW_GROUP_CROP"};
    web.answer("/mobile/sign", R"({"status":1,"data":{"all":350,"fulltime":50}})");
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(serveUntil([] { return isShown("KW_SIGIN_INFO"); }));
    EXPECT_EQ(textOf("KW_SIGIN_TEXT"), "今日登录奖励：350银子（包含全勤奖50银子）。连续登录天数越多，奖励越多！");
    photograph("notice");
    expectApart({"KW_SIGIN_TEXT", "KW_SIGIN_TEXT_OK"});
    tapWidget("KW_SIGIN_TEXT_OK");
    EXPECT_FALSE(isShown("KW_SIGIN_INFO"));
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
    for (int slot = 0; slot < 5; ++slot) {
        parts.push_back(formatText("KW_SIGNIN_DAY%d", slot));
    }
    expectApart(parts);
    tapWidget("KW_SIGNIN_OK");
    EXPECT_FALSE(isShown("KW_SIGNIN_PANEL_BACK"));
    tapWidget("KW_BTN_SIGNIN");
    EXPECT_TRUE(isShown("KW_SIGNIN_PANEL_BACK"));
    tapBeside();
    EXPECT_FALSE(isShown("KW_SIGNIN_PANEL_BACK"));

    web.answer("/mobile/rank", kRankReply);
    tapWidget("KW_BTN_RANK");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_RANK_BACK") && shownItem("KW_RANK_COMMON4"); }));
    EXPECT_EQ(textOf("KW_RANK_COMMON1/KW_NAME_TEXT"), "**峰");
    photograph("rank-today");
    const std::vector<std::string> rankParts = {"KW_BTN_RANKWIN",    "KW_BTN_RANKSOCRE",   "KW_RANK_PANEL",
                                                "KW_RANK_NAME_TEXT", "KW_RANK_TIMES_TEXT", "KW_BTN_RANK_CLOSE"};
    expectApart(rankParts);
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
    ASSERT_TRUE(serveUntil([] { return shownItem("KW_DailyTask_COMMON0/KW_DailyTask_TAKE"); }));
    photograph("daily-tasks");
    const std::vector<std::string> archiveParts = {"KW_BTN_ACH", "KW_BTN_DailyTask", "CropArch", "CropDailyTask",
                                                   "KW_BTN_ARCHIVE_CLOSE"};
    expectApart(archiveParts);
    tapWidget("KW_DailyTask_COMMON0/KW_DailyTask_TAKE");
    ASSERT_TRUE(serveUntil([this] { return web.countTo("/mobile/getprize") == 1 && boxText() != ""; }));
    EXPECT_EQ(web.requestsTo("/mobile/getprize")[0].field("listid"), "8");
    EXPECT_EQ(boxText(), "请查看您的银子变化！");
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

TEST_P(WebFeaturesOnScreen, TheHandbookOpensAtTheOfflineTable) {
    tapWidget(offlineGroupKey());
    ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
    stepSeconds(1);
    EXPECT_FALSE(isShown("KW_BTN_TASK"));
    tapWidget("KW_BTN_BaoDian");
    ASSERT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 0);
    tapWidget("KW_BTN_BaoDian_other");
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 7);
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        stepAndDraw();
        saveScreenshot(formatText("%s/%dx%d-table-handbook.png", folder, GetParam().first, GetParam().second));
    }
    std::vector<std::string> parts = {"KW_BaoDian_PANEL", "KW_BTN_BaoDian_CLOSE"};
    for (const char* tab : {"88", "64", "48", "32", "24", "16", "12", "other"}) {
        parts.push_back(std::string("KW_BTN_BaoDian_") + tab);
    }
    expectApart(parts);
    tapBeside();
    EXPECT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    tapWidget("KW_BTN_BaoDian_CLOSE");
    EXPECT_FALSE(isShown("KW_GUI_BaoDian_BACK"));
    EXPECT_TRUE(dynamic_cast<uiPushButton&>(widget("KW_BTN_BaoDian_88")).GetCheck());
    EXPECT_FALSE(dynamic_cast<uiPushButton&>(widget("KW_BTN_BaoDian_other")).GetCheck());
}

TEST_P(WebFeaturesOnScreen, LoggedOutThePanelsWaitForALogin) {
    tapWidget("KW_BTN_RANK");
    tapWidget("KW_BTN_ACHIEVE");
    stepSeconds(1);
    EXPECT_FALSE(isShown("KW_GUI_RANK_BACK") || isShown("KW_GUI_ARCHIVE_BACK"));
    EXPECT_EQ(web.requests().size(), 0U);
}

}  // namespace
