// The lobby at 1280 x 720 with a dialog hint running, and the screens of its services as a switch builds them.
//
//     hint/update       one frame of logic while the hint plays, nothing drawn
//     hint/submission   the same, with every node's vertices and GL calls; the rasteriser's work is not timed
//     build/<screen>    the screen's layout and modules, from the cached layout records: what a switch adds to the
//                       fade of the screen it leaves
#include <benchmark/benchmark.h>

#include "app/flow/c_scene_flow.h"
#include "app/root/ui_root.h"
#include "base/log.h"
#include "engine/render/renderer.h"
#include "lobby/services/hint.h"
#include "lobby/services/scene_flow.h"
#include "support/app/app_stage.h"

namespace {

// A new hint each second: while one plays, the next waits for it.
constexpr int kFramesPerHint = 60;

struct HintedLobby {
    explicit HintedLobby(benchmark::State& state) : stage(1280, 720) {
        setLogSink({});
        stage.launch();
        stage.stepAndDraw();
        if (!hintShows()) {
            state.SkipWithError("the dialog hint does not show");
        }
    }
    // Whether a hint, once started, is on screen: without one there would be nothing to time.
    bool hintShows() {
        AppStage::root().GetHint()->ShowDialogHint("连胜三局");
        for (int frame = 0; frame < kFramesPerHint; ++frame) {
            stage.step();
            for (const char* key : {"KW_DIALOG", "KW_GUI_DIALOG_HINT"}) {
                if (AppStage::root().GetCfgGui(key) && AppStage::isShown(key)) {
                    return true;
                }
            }
        }
        return false;
    }
    // Starts a hint every so many frames, outside the timing.
    void keepHinting(benchmark::State& state) {
        if (frames++ % kFramesPerHint == 0) {
            state.PauseTiming();
            AppStage::root().GetHint()->ShowDialogHint("连胜三局");
            state.ResumeTiming();
        }
    }

    AppStage stage;
    int frames = 0;
};

void hintUpdate(benchmark::State& state) {
    HintedLobby lobby(state);
    for ([[maybe_unused]] auto _ : state) {
        lobby.keepHinting(state);
        lobby.stage.step();
    }
}

void hintSubmission(benchmark::State& state) {
    HintedLobby lobby(state);
    for ([[maybe_unused]] auto _ : state) {
        lobby.keepHinting(state);
        lobby.stage.stepAndDraw();
        state.PauseTiming();
        lobby.stage.finishDrawing();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = engine::Renderer::instance().drawCallCount();
}

void build(benchmark::State& state) {
    AppStage stage(1280, 720);
    setLogSink({});
    stage.launch();
    const auto screen = static_cast<int32_t>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(CSceneFlow::getScenePtr(screen));
        state.PauseTiming();
        // The release pool ends the screen that nothing took.
        stage.step();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(hintUpdate)->Name("LobbyScreens/hint/update")->Unit(benchmark::kMicrosecond);
BENCHMARK(hintSubmission)->Name("LobbyScreens/hint/submission")->Unit(benchmark::kMicrosecond);
BENCHMARK(build)
    ->Name("LobbyScreens/build")
    ->ArgName("scene")
    ->Arg(SceneId::kLobby)
    ->Arg(SceneId::kStore)
    ->Arg(SceneId::kPackage)
    ->Arg(SceneId::kBank)
    ->Unit(benchmark::kMillisecond);
