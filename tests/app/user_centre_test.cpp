// The player's own page, scene 15: the profile with its level, a phone number typed on the keypad, and back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/userinfo/scene_user_info.h"
#include "app/variants/user_info_ex.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"
#include "support/lobby/lobby_server.h"
#include "support/web/scripted_web.h"

namespace {

class AppUserCentre : public testing::Test, public AppStage {
protected:
    AppUserCentre() {
        server_wire::useSettings(formatText(R"("web.activityServiceUrl": "%s")", web.root().c_str()));
        server.world.player.wins = 300;
        server.world.player.losses = 200;
        server.world.player.draws = 50;
        server.world.player.escapes = 3;
        server.world.player.sex = '1';
    }
    void TearDown() override { CLobbyManager::shareLobbyManager()->CancelLinkSRS(); }

    void logIn() {
        ASSERT_TRUE(launchWith([] { CGameData::shareGameData()->SetQuickRegistAccountType(-1); }));
        CGameData::shareGameData()->SetPlayerType(2);
        CGameData::shareGameData()->SetSelfGameData({});
        CGameData::shareGameData()->SetIsOpenBindMobilePhone(false);
        CGameData::shareGameData()->SetSRSDatas({{LobbyServer::kHost, server.port()}});
        CLobbyManager::shareLobbyManager()->Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([] { return CGameData::shareGameData()->GetSelfGameData().numid == 1000; },
                                      [this] { step(); }));
        stepSeconds(1);
    }
    void openCentre() {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kUserInfo));
    }
    void keys(const std::string& digits) {
        if (!isShown("KW_NUMER_BACK")) {
            tapWidget("KW_BTN_TEL_IMPORT");
        }
        for (const char digit : digits) {
            tapWidget(std::string("KW_BTN_NUM_") + digit);
        }
        tapWidget("KW_BTN_SUBMIT");
    }
    bool awaitWeb(size_t count) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (web.requests().size() < count && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        for (int frame = 0; frame < 200; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        return web.requests().size() >= count;
    }
    std::string lastBox() {
        return device().boxes().empty() ? "" : device().boxes().back().title + "/" + device().boxes().back().text;
    }
    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/centre-%s.png", folder, moment.c_str()));
        }
    }

    LogCapture log;
    ScriptedWeb web;
    LobbyServer server;
};

TEST_F(AppUserCentre, ShowsTheLevelTakesAPhoneNumberAndLeadsBack) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(textOf("KW_GUI_SELF_SCORE"), "50000");
    EXPECT_EQ(stored::load("KW_DATA_CUR_SCORE"), "50000");
    ASSERT_NO_FATAL_FAILURE(openCentre());
    photograph("profile");
    for (const auto& [key, text] : {std::pair{"KW_GUI_SELF_TITLE", "苦逼吊丝"},
                                    {"KW_GUI_SELF_LEVEL", "LV. 3"},
                                    {"KW_GUI_SELF_EXP", "549/700"},
                                    {"KW_GUI_SELF_WIN", "54.25%"},
                                    {"KW_GUI_SELF_GAME_COUNT", "胜:300 负:200 逃:3"},
                                    {"KW_GUI_SELF_ID", "1.1000"},
                                    {"KW_GUI_SELF_NICKNAME", "小明"}}) {
        EXPECT_EQ(textOf(key), text) << key;
    }
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_STORE_LIMT_LEVEL"), 549);
    EXPECT_EQ(widget("KW_GUI_SELF_SEX").GetAniFrameFocus(), 1);
    EXPECT_TRUE(isShown("KW_TEXT_SELF_SEX_M"));
    EXPECT_FALSE(isShown("KW_TEXT_SELF_SEX_W"));
    EXPECT_TRUE(isShown("KW_GUI_LEVEL_LOADING"));
    tagSize crop;
    tagSize bar;
    static_cast<LCCFunc&>(root()).GetSize("KW_CROP_LEVEL", crop);
    static_cast<LCCFunc&>(root()).GetSize("KW_GUI_LEVEL_LOADING", bar);
    EXPECT_NEAR(crop.width, bar.width * 549 / 700, 0.5);

    keys("1391234567");
    EXPECT_EQ(lastBox(), "提示/电话号码是11位");
    EXPECT_EQ(web.requests().size(), 0u);
    tapWidget("KW_BTN_TEL_IMPORT");
    tapWidget("KW_BTN_DELETE");
    keys("78");
    photograph("keypad");
    EXPECT_EQ(textOf("KW_EDIT_TEL_NUMBER"), "13912345678");
    ASSERT_TRUE(awaitWeb(1));
    EXPECT_EQ(lastBox(), "异常/无法向服务器请求,请重试。");
    EXPECT_EQ(stored::load("KW_DATA_PHONE"), "");

    web.answer("/template_store/api/ds/add", "ok");
    keys("");
    ASSERT_TRUE(awaitWeb(2));
    EXPECT_EQ(web.requestsTo("/template_store/api/ds/add").back().query, "mobile=13912345678&numid=1000");
    EXPECT_EQ(lastBox(), "成功/提交电话号码成功！");
    EXPECT_EQ(stored::load("KW_DATA_PHONE"), "13912345678");

    tapWidget("KW_BTN_USERINFO_BACK");
    ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    ASSERT_NO_FATAL_FAILURE(openCentre());
    EXPECT_EQ(textOf("KW_EDIT_TEL_NUMBER"), "13912345678");
}

struct LevelCase {
    int32_t wins;
    int32_t losses;
    int32_t experience;
    const char* level;
};

TEST(UserCentreLevel, ExperienceGrowsWithTheGamesAndMoreWithTheWins) {
    CUserInfoEx profile;
    for (const LevelCase& row : {LevelCase{10, 0, 17, "1 职业乞丐 100"},
                                 {3, 4, 5, "1 职业乞丐 100"},
                                 {0, 0, 0, "1 职业乞丐 100"},
                                 {46341, 0, 78779, "15 麻将之王 100000"},
                                 {2000000000, 0, 2147483647, "20 麻将神 1000000"},
                                 {-5, 0, 0, "1 职业乞丐 100"}}) {
        TPLAYERGAMEDATA standing;
        standing.wins = row.wins;
        standing.losses = row.losses;
        CGameData::shareGameData()->SetSelfGameData(standing);
        int32_t experience = -1;
        profile.GetPlayerExp(experience);
        EXPECT_EQ(experience, row.experience) << row.wins;
        int32_t level = 0;
        int32_t next = 0;
        std::string title;
        profile.GetLevelTitleByExp(experience, level, title, next);
        EXPECT_EQ(formatText("%d %s %d", level, title.c_str(), next), row.level) << row.wins;
    }
    int32_t level = 0;
    int32_t next = 0;
    std::string title;
    profile.GetLevelTitleByExp(349999, level, title, next);
    EXPECT_EQ(level, 19);
    profile.GetLevelTitleByExp(350000, level, title, next);
    EXPECT_EQ(level * 10000000 + next, 201000000);
}

}  // namespace
