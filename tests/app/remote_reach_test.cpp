#include <gtest/gtest.h>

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
