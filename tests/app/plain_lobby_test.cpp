// The lobby of the plain classes, without the game's variants: its Back key asks in the system's box, its buttons
// lead to the sub-screens, and its dialog hints wait their turn. The app turns the game on as it starts, so each test
// turns it off again and enters the lobby anew.
#include <gtest/gtest.h>

#include "app/flow/c_scene_flow.h"
#include "app/lobby/scene_main.h"
#include "app/lobby/scene_main_ex.h"
#include "engine/app/application.h"
#include "gui/bindings/widgets/message_box.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/info/help.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/set.h"
#include "lobby/services/site.h"
#include "support/app/app_stage.h"

namespace {

using engine::Key::kBack;

class PlainLobby : public testing::Test, public AppStage {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        ModuleFactory<CActivity>::use<CActivity>();
        ModuleFactory<CHelp>::use<CHelp>();
        ModuleFactory<CSet>::use<CSet>();
        ModuleFactory<CHint>::use<CHint>();
        ModuleFactory<CAnnounce>::use<CAnnounce>();
        ModuleFactory<CSite>::use<CSite>();
        CSceneFlow::useScreen({SceneId::kLobby}, SceneMain::scene);
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kHelp));
        ISceneFlow::goScene(SceneId::kHelp, SceneId::kLobby, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
        ASSERT_EQ(dynamic_cast<SceneMainEx*>(CSceneFlow::getCurScene()), nullptr);
    }

    // The texts that the dialog hint showed within that time.
    std::vector<std::string> dialogTexts(double seconds) {
        std::vector<std::string> seen;
        runUntil(
            [&] {
                if (isShown(HintKey::kDialog)) {
                    const std::string text = textOf(HintKey::kDialogText);
                    if (!text.empty() && (seen.empty() || seen.back() != text)) {
                        seen.push_back(text);
                    }
                }
                return false;
            },
            seconds);
        return seen;
    }
};

TEST_F(PlainLobby, BackAsksInTheSystemsBox) {
    for (const bool accept : {false, true}) {
        key(kBack);
        stepSeconds(1);
        EXPECT_EQ(boxText(), "确定退出游戏?");
        EXPECT_EQ(dynamic_cast<const uiMessageBox&>(widget(HintKey::kMessageBox)).GetValue(), 2U);
        answerBox(accept);
        EXPECT_EQ(hasEnded(), accept);
    }
}

// Every command reaches the hint module once, so the end of the first hint starts only the second.
TEST_F(PlainLobby, ShowsEveryDialogHintInTurn) {
    root().GetHint()->ShowDialogHint("one");
    root().GetHint()->ShowDialogHint("two");
    stepSeconds(7);
    root().GetHint()->ShowDialogHint("three");
    EXPECT_EQ(dialogTexts(20), (std::vector<std::string>{"two", "three"}));
}

TEST_F(PlainLobby, ItsButtonsLeadToTheSubScreens) {
    for (const auto& [button, scene] :
         {std::pair{"KW_BTN_HELP", SceneId::kHelp}, {"KW_BTN_ACTIVITY", SceneId::kActivity}}) {
        tapWidget(button);
        ASSERT_TRUE(runUntilScene(scene)) << button;
        tapWidget("KW_BTN_BACK");
        ASSERT_TRUE(runUntilScene(SceneId::kLobby)) << button;
    }
}

}  // namespace
