#include <gtest/gtest.h>

#include <vector>

#include "lobby/services/scene_flow.h"
#include "support/app/online_app.h"
#include "support/common/log_capture.h"

namespace {

// The buttons that the game's own lobby adds to the shipped one, logged in so that all of them are up.
constexpr const char* kLobbyButtons[] = {
    "KW_BTN_STORE",    "KW_BTN_BANK",     "KW_RECHARGE_BTN", "KW_BTN_ADD_SCORE", "KW_BTN_QUICK_START",
    "KW_BTN_SET_MAIN", "KW_BTN_HELP",     "KW_BTN_ACTIVITY", "KW_BTN_ANNOUNCE",  "KW_BTN_PACKAGE",
    "KW_BTN_SIGNIN",   "KW_BTN_WEB_SIGN", "KW_BTN_RANK",     "KW_BTN_ACHIEVE",
};

class LobbyByRemote : public testing::Test, public OnlineApp {
protected:
    LobbyByRemote() : OnlineApp(1280, 720, true) {}

    LogCapture log;
};

// On a TV every one of them is reached by the arrow keys alone, from wherever the focus was left.
// The game's own panels of the lobby, each with the buttons on it; while one is open the arrows reach each of them.
struct PanelButtons {
    const char* panel;
    std::vector<const char*> buttons;
};

const PanelButtons kPanels[] = {
    {"KW_SET_BACK", {"KW_BTN_SET_CLOSE", "KW_BTN_AUTO_START", "KW_BTN_AUTO_SHARE"}},
    {"KW_GUI_HELP_BACK",
     {"KW_BTN_HELP_CLOSE", "KW_BTN_HELP_RULE", "KW_BTN_HELP_QUESTION", "KW_BTN_HELP_VISION",
      "KW_BTN_HELP_SUGGEST_INCLIENT"}},
    {"KW_GUI_ACTIVITY_BACK", {"KW_BTN_ACTIVITY_CLOSE"}},
    {"KW_RECHARGE_BOX", {"KW_BTN_RECHARGEBOX_CLOSE"}},
    {"KW_GUI_USEINFO_BACK", {"KW_BTN_USEINFO_CLOSE"}},
    {"KW_GOSTORE_MSGBOX", {"KW_NOMONEY"}},
    {"KW_EXIT", {"KW_EXIT_CANCEL", "KW_EXIT_OK"}},
    {"KW_FIRSTAWARD", {"KW_AWARD_OK"}},
    {"KW_MSG", {"KW_MSG_CLOSE"}},
};

TEST_F(LobbyByRemote, TheArrowsReachEveryButtonOfTheGamesPanels) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(logIn());
    for (const PanelButtons& panel : kPanels) {
        root().LCCFunc::SetRender(panel.panel, TRUE);
        stepSeconds(0.5);
        for (const char* button : panel.buttons) {
            EXPECT_TRUE(isShown(button)) << button;
            EXPECT_TRUE(focusOn(button)) << button << " on " << panel.panel;
        }
        root().LCCFunc::SetRender(panel.panel, FALSE);
        stepSeconds(0.5);
    }
}

TEST_F(LobbyByRemote, TheArrowsReachEveryButtonOfTheGamesLobby) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(logIn());
    for (const char* button : kLobbyButtons) {
        EXPECT_TRUE(isShown(button)) << button;
        EXPECT_TRUE(focusOn(button)) << button;
    }
    EXPECT_EQ(sceneId(), SceneId::kLobby);
}

}  // namespace
