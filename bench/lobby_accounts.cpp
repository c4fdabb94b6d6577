// The cost of the lobby with the account panels at 1280 x 720: building the screen, a frame with the login's keyboard
// open, and reading the saved accounts.
//
//     build       the lobby's layout and modules, from the cached layout records
//     update      one frame of logic with the keyboard open, nothing drawn
//     submission  the same, with every node's vertices and GL calls; the rasteriser's work is not timed
//     accounts    nine saved accounts read from the store and deciphered
#include <benchmark/benchmark.h>

#include <string>

#include "app/lobby/scene_main.h"
#include "app/lobby/ui_main.h"
#include "base/log.h"
#include "engine/render/renderer.h"
#include "lobby/accounts/login/login.h"
#include "support/app/app_stage.h"

namespace {

void openKeyboard(AppStage& app) {
    setLogSink({});
    app.launch();
    app.tapWidget("KW_BTN_CHANGE_USER");
    app.stepSeconds(1);
    app.tapWidget("KW_TEXT_USERNAME1");
    app.stepSeconds(0.5);
}

void build(benchmark::State& state) {
    AppStage app(1280, 720);
    setLogSink({});
    app.launch();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SceneMain::scene());
        state.PauseTiming();
        // The release pool ends the screen that nothing took.
        app.step();
        state.ResumeTiming();
    }
}

void update(benchmark::State& state) {
    AppStage app(1280, 720);
    openKeyboard(app);
    for ([[maybe_unused]] auto _ : state) {
        app.step();
    }
}

void submission(benchmark::State& state) {
    AppStage app(1280, 720);
    openKeyboard(app);
    app.stepAndDraw();
    for ([[maybe_unused]] auto _ : state) {
        app.stepAndDraw();
        state.PauseTiming();
        app.finishDrawing();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = engine::Renderer::instance().drawCallCount();
}

void accounts(benchmark::State& state) {
    AppStage app(1280, 720);
    setLogSink({});
    app.launch();
    CLogin& login = dynamic_cast<uiMain&>(AppStage::root()).login();
    for (int account = 0; account < 9; ++account) {
        login.SaveUserAccount("player" + std::to_string(account), "secret" + std::to_string(account), TRUE, FALSE, 0);
    }
    for ([[maybe_unused]] auto _ : state) {
        login.InitDataUser();
    }
}

}  // namespace

BENCHMARK(build)->Name("LobbyScreen/accounts/build")->Unit(benchmark::kMillisecond);
BENCHMARK(update)->Name("LobbyScreen/accounts/update")->Unit(benchmark::kMicrosecond);
BENCHMARK(submission)->Name("LobbyScreen/accounts/submission")->Unit(benchmark::kMicrosecond);
BENCHMARK(accounts)->Name("LobbyScreen/accounts/accounts")->Unit(benchmark::kMicrosecond);
