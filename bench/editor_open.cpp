// The layout editor opened over the table screen at 960 x 640: a first start, which builds the editor, its menus,
// boards and trees, and a later one, which shows the kept editor with trees built anew. Each start is timed with the
// frame that follows it.
#include <benchmark/benchmark.h>

#include "app/editor/layout_editor.h"
#include "base/log.h"
#include "gui/config/binder/binder.h"
#include "gui/editor/shell/ui_pretty.h"
#include "lobby/services/scene_flow.h"
#include "support/app/app_stage.h"

namespace {

struct Table {
    Table() {
        setLogSink({});
        stage.launch();
        enableLayoutEditor();
        enter();
    }
    ~Table() { CBinder::SetPrettyCanInit(false); }

    // A scene change takes an open editor with it, so the next start is a first one again.
    void enter() {
        stage.tapWidget(stage.offlineGroupKey());
        stage.runUntilScene(SceneId::kOfflineTable);
    }
    void leave() {
        stage.key(engine::Key::kBack);
        stage.runUntilScene(SceneId::kLobby);
    }
    void start() {
        toggleLayoutEditor();
        stage.step();
    }

    AppStage stage;
};

void firstStart(benchmark::State& state) {
    Table table;
    for ([[maybe_unused]] auto _ : state) {
        table.start();
        state.PauseTiming();
        if (!uiPretty::GetRootBinder()) {
            state.SkipWithError("no editor opened");
            break;
        }
        table.leave();
        table.enter();
        state.ResumeTiming();
    }
}

void laterStart(benchmark::State& state) {
    Table table;
    table.start();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        toggleLayoutEditor();
        table.stage.step(20);
        state.ResumeTiming();
        table.start();
    }
}

BENCHMARK(firstStart)->Name("EditorOpen/first")->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterStart)->Name("EditorOpen/later")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
