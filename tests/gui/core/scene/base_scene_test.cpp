/*
 * Steps a stage frame by frame and checks what texture preloads, scene entry, scene animations,
 * key focus and tick timers have done by then. Asynchronous work shows no result until the stage
 * steps, so several expectations depend on an exact number of steps. Load progress and animation
 * ends collect in one listener, while key presses come back as commands that the stage has
 * recorded.
 */
#include "gui/core/scene/base_scene.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/render/texture_cache.h"
#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/key_codes.h"
#include "support/gui/gui_stage.h"

namespace {

struct Listener : ILoadedTextureAsync, ISceneAnimation {
    void textureLoadedCallback(float value) override {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        progress.push_back(value);
        // The callable is moved out before it runs, so a preload it starts can itself reach 1
        // without starting yet another.
        if (value == 1 && whenLoaded) {
            std::exchange(whenLoaded, nullptr)();
        }
    }
    void animationFinishCallback(BOOL in) override { ends += in ? "in" : "out"; }

    std::thread::id thread = std::this_thread::get_id();
    std::vector<float> progress;
    std::function<void()> whenLoaded;
    std::string ends;
};

struct KeyTaker : GUI {
    void OnKeyDown(UINT key, UINT) override { SendChildCommand(key, 0, 0); }
};

struct BaseScene : testing::Test {
    BaseScene() {
        for (LPCSTR name : {"A", "B", "C"}) {
            stage.definePicture("Scene", name, 4, 4, {0, 0, 255, 255});
        }
    }

    // Declared before the stage and so destroyed after it, which keeps the listener's address
    // valid for as long as the stage lives.
    Listener listener;
    GuiStage stage;
};

using BaseSceneLoaderThread = BaseScene;

}  // namespace

TEST_F(BaseSceneLoaderThread, APreloadCountsAMissingTextureToo) {
    std::remove((stage.writableFolder() + "Resources/B.png").c_str());
    CBaseScene::PreloadResAsync({"Scene.A", "Scene.B", "Scene.C"}, &listener);
    // Nothing is reported inside the call. B's file is gone, yet it still counts as one of three,
    // so the progress reaches 1.
    EXPECT_TRUE(listener.progress.empty());
    stage.step(2);
    EXPECT_EQ(listener.progress, (std::vector{1.0F / 3, 2.0F / 3, 1.0F}));
}

TEST_F(BaseSceneLoaderThread, TheLastReportOfAPreloadMayStartTheNext) {
    listener.whenLoaded = [&] { CBaseScene::PreloadResAsync({"Scene.B", "Scene.C"}, &listener); };
    CBaseScene::PreloadResAsync({"Scene.A"}, &listener);
    stage.step(3);
    EXPECT_EQ(listener.progress, (std::vector{1.0F, 0.5F, 1.0F}));
}

TEST_F(BaseScene, APreloadOfNothingNewReportsAtTheNextUpdate) {
    CBaseScene::PreloadRes({"Scene.A"}, &listener);
    listener.whenLoaded = [&] { CBaseScene::PreloadResAsync({}, &listener); };
    CBaseScene::PreloadResAsync({"Scene.A"}, &listener);
    // Sizes are read before each step: 1 from the synchronous load, 2 once the repeated request
    // for A reports, 3 after the empty request made during that report, then 3 again as nothing is
    // left.
    for (size_t reports : {1, 2, 3, 3}) {
        EXPECT_EQ(listener.progress.size(), reports);
        stage.step();
    }
}

TEST_F(BaseScene, EnteringDropsTheUnusedTexturesOnce) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    CBaseScene::PreloadRes({"Scene.A"}, nullptr);
    stage.step();
    EXPECT_NE(cache.find("A.png"), nullptr);
    stage.show(CBaseScene::create());
    EXPECT_EQ(cache.find("A.png"), nullptr);
}

TEST_F(BaseScene, ASceneAnimationIsReportedTenFramesAfterItsEnd) {
    stage.layer().SceneAniTiming(FALSE, 500, &listener);
    // At 60 frames a second 500 ms is 30 frames, and ten more make 40: 39 steps fall just short,
    // 41 are past it.
    stage.step(39);
    EXPECT_EQ(listener.ends, "");
    stage.step(2);
    EXPECT_EQ(listener.ends, "out");
}

TEST_F(BaseScene, KeysGoToTheKeyFocusWhileItLives) {
    const HGUI taker = stage.addWidget<KeyTaker>("taker", {0, 0, 1, 1});
    stage.key(KeyCode::kUp);
    GUI::SetKeyFocus(taker);
    // Passing null leaves the focus where it is, so Down still reaches the taker. Up came before
    // it had the focus, Left after its removal.
    GUI::SetKeyFocus(nullptr);
    stage.key(KeyCode::kDown);
    taker->RemoveSelf(TRUE);
    stage.step();
    stage.key(KeyCode::kLeft);
    EXPECT_EQ(stage.takeCommands(), "taker:20");
    EXPECT_EQ(stage.layer().GetKeyFocus(), nullptr);
}

TEST_F(BaseScene, ATimerCountsFromItsLastStartAndStaysUp) {
    CTickTimer timer;
    CTickTimer().StartTickCount(10);
    timer.StartTickCount(90);
    stage.step(3);
    // Counted from the first start, 3 + 5 frames would be about 133 ms and past the 90; counted
    // from this one, 5 frames are only about 83 ms.
    timer.StartTickCount(90);
    stage.step(5);
    EXPECT_FALSE(timer.IsTimeUp());
    stage.step(3);
    EXPECT_TRUE(timer.IsTimeUp());

    timer.StopTickCount();
    stage.step();
    EXPECT_FALSE(timer.IsTimeUp());
    timer.StartTickCount(0);
    EXPECT_FALSE(timer.IsTimeUp());
    stage.step();
    EXPECT_TRUE(timer.IsTimeUp());
}

TEST_F(BaseScene, ALayerWhoseRootCannotBeCreatedFails) {
    struct Unborn : GUI {
        BOOL Create(LPCSTR, LONG, LONG, HGUI, void*) override { return FALSE; }
    };
    struct Screen : CBaseScene {
        GUI* CreateRootGui() override { return new Unborn(); }
    };
    EXPECT_EQ(engine::makeInitialised<Screen>([](Screen& screen) { return screen.init(); }), nullptr);
}
