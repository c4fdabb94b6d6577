/*
 * Feeds key presses and swipes to the shared control manager and checks which direction sequences
 * it reports to the scene set on it. A second test creates a framework window and checks where its
 * layer is placed and which root its init hook receives.
 */
#include "gui/core/scene/control_manager.h"

#include <gtest/gtest.h>

#include "gui/core/scene/base_wnd.h"
#include "gui/core/widget/key_codes.h"
#include "support/engine/stage.h"

namespace {

using enum CBaseScene::CONTROL_TYPE;

struct ListeningScene : CBaseScene {
    void controlSuccessCallback(UINT id) override {
        completed.push_back(id);
        if (removesSequence) {
            // Removes the sequence while the manager is still reporting it, so the manager has to
            // cope with its list changing during the callback.
            CControlManager::sharedControlManager()->RemoveControlList(id);
        }
    }

    std::vector<UINT> completed;
    bool removesSequence = false;
};

TEST(DirectionSequences, KeysAndSwipesCompleteASequence) {
    const Stage stage;
    auto* scene = engine::make<ListeningScene>();
    CControlManager& matcher = *CControlManager::sharedControlManager();
    matcher.SetBaseScene(scene);
    const UINT id = matcher.AddControlList({kUp, kDown, kLeft, kRight});
    const auto press = [&](std::initializer_list<int> keys) {
        for (const int key : keys) {
            matcher.onKeyDown(key, 0);
        }
        // Hands over the completed ids and empties the list, so each call shows only its own
        // completions.
        return std::exchange(scene->completed, {});
    };
    // A wrong direction breaks the sequence, while Enter in the next line is no direction and is
    // passed over. After a completion, a lone Right completes it again.
    EXPECT_TRUE(press({KeyCode::kUp, KeyCode::kDown, KeyCode::kRight, KeyCode::kLeft, KeyCode::kRight}).empty());
    EXPECT_EQ(press({KeyCode::kUp, KeyCode::kDown, KeyCode::kEnter, KeyCode::kLeft, KeyCode::kRight}), std::vector{id});
    EXPECT_EQ(press({KeyCode::kRight}), std::vector{id});

    scene->removesSequence = true;
    // The last swipe repeats the one before, but the callback has removed the sequence by then, so
    // the id is reported once.
    for (const tagPoint move : {tagPoint(10, -10), tagPoint(0, 0), tagPoint(-30, 10), tagPoint(5, 0), tagPoint(5, 0)}) {
        matcher.TouchesBegan({50, 50});
        matcher.TouchesEnded(tagPoint(50, 50) + move);
    }
    EXPECT_EQ(scene->completed, std::vector{id});
    // The id of the removed sequence is not handed out again, and an empty list takes an id too.
    EXPECT_EQ(matcher.AddControlList({}), id + 1);
}

TEST(FrameworkWindow, PutsASceneLayerUnderItsParent) {
    struct Window : BaseWnd {
        BOOL OnFrameworkInit(GUI* root) override { return (initialised = root) != nullptr; }
        GUI* initialised = nullptr;
    } window;
    const Stage stage;
    EXPECT_EQ(window.Create(nullptr), nullptr);
    const CBaseScene* layer = window.Create(stage.scene());
    EXPECT_EQ(layer->parent(), stage.scene());
    EXPECT_EQ(window.initialised, layer->GetRootGui());
}

}  // namespace
