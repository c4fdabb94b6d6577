// Simple events to a screen of 500 widgets, each to another widget than the one before.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "steady_time.h"
#include "support/bindings/bus_stage.h"
#include "support/common/log_capture.h"

namespace {

constexpr size_t kWidgets = 500;

void sendEvents(benchmark::State& state) {
    // Constructed before the stage, so it is destroyed after it and outlives the whole run.
    const LogCapture quiet;
    BusStage stage;
    std::vector<std::string> keys;
    std::string layout;
    for (size_t index = 0; index < kWidgets; ++index) {
        keys.push_back(formatText("KW_PLAYER_WIDGET_%zu", index));
        layout += formatText(R"(<GUI Type="Gui" Key="%s" Size="4,4"/>)", keys.back().c_str());
    }
    stage.buildScreen(layout);

    size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(stage.bus.SetCapture(keys[next % kWidgets], next % 3 == 0));
        // Seven shares no factor with 500, so every widget gets an event before one repeats: 0, 7
        // and so on to 497, then 504 % 500 = 4. As 7 % 3 is 1, the flag is true for every third
        // event.
        next += 7;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(sendEvents)->Name("EventBus")->MinTime(kSteadyTime);

}  // namespace
