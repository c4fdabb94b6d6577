// The cost of a frame in the middle of a hand at 1280 x 720, and whether a long sitting gathers widgets or memory.
//
//     update       the logic, its timers and the actions, with nothing drawn
//     submission   update, then every node's vertices and every GL call; the rasteriser's work is not timed
//     drawn        update, submission, and rasterising to the end, as for a frame on screen
//     frame        the same, and reading the pixels back
//     openOnline   opening an online table, seating both players, and closing it again
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "support/client/table_stage.h"

namespace {

using engine::Renderer;

constexpr size_t kDiscardsAtMidHand = 8;
constexpr int kWarmUpHands = 20;

void playToMidHand(TableStage& stage) {
    setLogSink({});
    stage.openOffline();
    stage.startHand({.hands = {"1479ESWNRGB258", "1479ESWNRGB36"}});
    stage.tapWidget("KW_BTN_TRUST");
    stage.runUntil([&] { return stage.received(TableMsg::kPlay).size() >= kDiscardsAtMidHand; });
    stage.tapWidget("KW_BTN_NOT_TRUST");
}

// The software rasteriser's threads change what the pixels cost, so the figure says how many it had.
std::string threadsOfTheRasteriser() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return std::string("LP_NUM_THREADS=") + (threads ? threads : "unset");
}

void update(benchmark::State& state) {
    TableStage stage(1280, 720);
    playToMidHand(stage);
    for ([[maybe_unused]] auto _ : state) {
        stage.step();
    }
}

// Times ONE_FRAME from the middle of a hand, after one frame drawn beforehand so that every texture is on the GPU.
template <typename OneFrame>
void timeDrawnFrames(benchmark::State& state, OneFrame oneFrame) {
    TableStage stage(1280, 720);
    playToMidHand(stage);
    stage.stepAndDraw();
    for ([[maybe_unused]] auto _ : state) {
        oneFrame(stage, state);
    }
    state.counters["draw_calls"] = Renderer::instance().drawCallCount();
    state.SetLabel(threadsOfTheRasteriser());
}

// The driver is left to finish each frame outside the timing.
void submission(benchmark::State& state) {
    timeDrawnFrames(state, [](TableStage& stage, benchmark::State& timing) {
        stage.stepAndDraw();
        timing.PauseTiming();
        stage.finishDrawing();
        timing.ResumeTiming();
    });
}

void drawn(benchmark::State& state) {
    timeDrawnFrames(state, [](TableStage& stage, benchmark::State&) {
        stage.stepAndDraw();
        stage.finishDrawing();
    });
}

void frame(benchmark::State& state) {
    timeDrawnFrames(state, [](TableStage& stage, benchmark::State&) {
        stage.step();
        benchmark::DoNotOptimize(stage.pixel(0, 0));
    });
}

size_t countNodes(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

void openOnline(benchmark::State& state) {
    setLogSink({});
    TableStage stage(1280, 720);
    stage.openOnline();
    stage.close();
    for ([[maybe_unused]] auto _ : state) {
        stage.openOnline();
        stage.close();
        stage.packets.clear();
        stage.commands.clear();
    }
}

void longSitting(benchmark::State& state) {
    setLogSink({});
    TableStage stage(1280, 720);
    stage.openOffline();
    int hands = 0;
    for ([[maybe_unused]] auto _ : state) {
        stage.startHand();
        if (++hands == kWarmUpHands || hands == state.max_iterations) {
            const std::string when = hands == kWarmUpHands ? "_early" : "_late";
            state.counters["nodes" + when] = static_cast<double>(countNodes(*stage.scene()));
            state.counters["heap_kb" + when] = static_cast<double>(mallinfo2().uordblks) / 1024;
        }
        stage.tapWidget("KW_BTN_TRUST");
        stage.runUntil([&] { return !stage.table().isGameStarted(); }, 900);
        stage.stepSeconds(3);
        stage.packets.clear();
        stage.commands.clear();
        stage.device().forgetCalls();
    }
}

BENCHMARK(update)->Name("TableFrame/update")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(submission)->Name("TableFrame/submission")->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawn)->Name("TableFrame/drawn")->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->Name("TableFrame/frame")->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openOnline)->Name("TableFrame/openOnline")->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(longSitting)->Name("TableFrame/longSitting")->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
