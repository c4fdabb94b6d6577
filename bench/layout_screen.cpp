// A cached layout of 500 widgets: building it, and one frame in which nothing happens.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "steady_time.h"
#include "support/common/log_capture.h"
#include "support/layout/layout_stage.h"

namespace {

constexpr int kRows = 25;
constexpr int kWidgetsPerRow = 20;
constexpr int kCell = 24;

void buildGrid(LayoutStage& stage) {
    stage.definePicture("Bench", "Cell", 4, 4, {255, 0, 0, 255});
    std::string widgets;
    for (int row = 0; row < kRows; ++row) {
        widgets +=
            formatText(R"(<GUI Type="Gui" Key="KW_ROW_%d" Offset="0,%d" Size="960,%d">)", row, row * kCell, kCell);
        for (int column = 1; column < kWidgetsPerRow; ++column) {
            widgets += formatText(R"(<GUI Type="Gui" Key="KW_%d_%d" Res="Bench.Cell" VerAlign="CC" Offset="%d,0" )"
                                  R"(Size="4,4"/>)",
                                  row, column, column * kCell);
        }
        widgets += "</GUI>";
    }
    stage.buildScreen(widgets);
}

// Includes releasing the screen built before.
void build(benchmark::State& state) {
    const LogCapture quiet;
    LayoutStage stage(1280, 720);
    buildGrid(stage);
    for ([[maybe_unused]] auto _ : state) {
        stage.openScreen();
        stage.step();
    }
}

// Update and submission. The window is tiny, so that a software renderer has next to no pixels to fill.
void idleFrame(benchmark::State& state) {
    const LogCapture quiet;
    LayoutStage stage(128, 72);
    buildGrid(stage);
    stage.stepAndDraw();
    for ([[maybe_unused]] auto _ : state) {
        stage.stepAndDraw();
    }
}

BENCHMARK(build)->Name("LayoutScreen/build")->MinTime(kSteadyTime)->Unit(benchmark::kMillisecond);
BENCHMARK(idleFrame)->Name("LayoutScreen/idleFrame")->MinTime(kSteadyTime)->Unit(benchmark::kMillisecond);

}  // namespace
