// The account panels at each size of screen that the game is made for: every part that is shown lies on the screen.
// With VELMORA_SCREENSHOTS set to a folder, each panel is kept there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/format.h"
#include "gui/core/widget/gui.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"

namespace {

struct Screen {
    int width;
    int height;
};

class AccountsLook : public testing::TestWithParam<Screen>, public LobbyApp {
protected:
    AccountsLook() : LobbyApp(GetParam().width, GetParam().height) { server_wire::useSettings(); }

    void SetUp() override {
        ASSERT_TRUE(launchWith([] {
            CGameData::shareGameData()->SetQuickRegistAccountType(-1);
            CGameData::shareGameData()->SetIsOpenBindMobilePhone(false);
        }));
    }

    // Every shown widget with a picture or a text below the key lies on the screen.
    void expectOnScreen(const std::string& key) {
        int checked = 0;
        walk(widget(key), checked);
        EXPECT_GT(checked, 0) << key;
    }
    void walk(const GUI& parent, int& checked) {
        if (!parent.IsVisible()) {
            return;
        }
        if (const LPCSTR picture = parent.GetResName(); picture && *picture) {
            Rect box;
            parent.GetWorldRectInScale(box);
            ++checked;
            EXPECT_TRUE(box.left >= -0.5 && box.top >= -0.5 && box.right <= GetParam().width + 0.5 &&
                        box.bottom <= GetParam().height + 0.5)
                << picture << formatText(" (%.0f,%.0f)-(%.0f,%.0f)", box.left, box.top, box.right, box.bottom);
        }
        for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
            walk(*child, checked);
        }
    }
    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/%dx%d-%s.png", folder, GetParam().width, GetParam().height, moment.c_str()));
        }
    }

    LogCapture log;
};

INSTANTIATE_TEST_SUITE_P(At, AccountsLook,
                         testing::Values(Screen{1280, 720}, Screen{960, 640}, Screen{1024, 768}, Screen{800, 480}),
                         [](const auto& info) { return formatText("%dx%d", info.param.width, info.param.height); });

TEST_P(AccountsLook, TheLoginKeyboardAndTheRegistrationFitTheScreen) {
    expectOnScreen("KW_GUI_SELF_BAR");
    tapWidget("KW_BTN_CHANGE_USER");
    stepSeconds(1);
    tapWidget("KW_TEXT_USERNAME1");
    stepSeconds(0.5);
    expectOnScreen("KW_GUI_LOGIN_BACK");
    photograph("login-keyboard");
    tapWidget("KW_BTN_LOGIN_CLOSE");
    stepSeconds(1);

    tapWidget("KW_BTN_REGISTER");
    stepSeconds(1);
    expectOnScreen("KW_REGISTER_PANCEL");
    photograph("register");
}

TEST_P(AccountsLook, TheUserCentreFitsTheScreen) {
    TPLAYERGAMEDATA standing;
    standing.areaid = 1;
    standing.numid = 1000;
    standing.wins = 300;
    standing.losses = 200;
    CGameData::shareGameData()->SetSelfGameData(standing);
    // In the game the avatar opens the lobby's player panel: the user centre has no button.
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kUserInfo));
    tapWidget("KW_BTN_TEL_IMPORT");
    expectOnScreen("KW_NUMER_BACK");
    expectOnScreen("KW_BTN_USERINFO_BACK");
    photograph("user-centre");
}

// The longest texts that the top bar shows: a nickname of the most characters, the highest title and level, and
// the largest amount.
TEST_P(AccountsLook, TheTopBarKeepsTheLoggedInPlayersTextsApart) {
    server.world.player.nickname = "梅花鹿的小梅";
    server.world.player.wins = 46341;
    server.world.player.wealth = 1234567890;
    data.SetPlayerType(2);
    data.SetSelfGameData({});
    useServer();
    ASSERT_TRUE(logInAsTester([&] { return data.GetSelfGameData().wins == 46341; }));
    stepSeconds(1);
    EXPECT_EQ(textOf("KW_GUI_SELF_TITLE"), "麻将之王");
    photograph("top-bar");

    std::vector<std::pair<std::string, Rect>> drawn;
    for (const char* key : {"KW_GUI_SELF_NICKNAME", "KW_GUI_SELF_TITLE", "KW_GUI_SELF_SCORE", "KW_GUI_SELF_LEVEL",
                            "KW_BTN_REGISTER", "KW_BTN_CHANGE_USER"}) {
        Rect box;
        widget(key).GetWorldRectInScale(box);
        drawn.emplace_back(key, box);
    }
    for (size_t first = 0; first < drawn.size(); ++first) {
        for (size_t second = first + 1; second < drawn.size(); ++second) {
            const Rect& a = drawn[first].second;
            const Rect& b = drawn[second].second;
            EXPECT_TRUE(a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 ||
                        b.bottom <= a.top + 0.5)
                << drawn[first].first << " and " << drawn[second].first
                << formatText(" (%.1f,%.1f)-(%.1f,%.1f) and (%.1f,%.1f)-(%.1f,%.1f)", a.left, a.top, a.right, a.bottom,
                              b.left, b.top, b.right, b.bottom);
        }
    }
}

}  // namespace
