// The cost of a frame in the middle of a hand, and whether a long sitting gathers widgets or memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "support/client/table_stage.h"

namespace {

using engine::Director;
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

// Update, and the vertices of every batch. Without a GL context, as the driver's share here is software rasterising.
void submission(benchmark::State& state) {
    TableStage stage(1280, 720);
    playToMidHand(stage);
    Renderer& renderer = Renderer::instance();
    for ([[maybe_unused]] auto _ : state) {
        stage.step();
        renderer.beginFrame(Director::instance().windowSize());
        stage.scene()->visit();
        renderer.endFrame();
    }
}

// Reading the pixels back makes sure that the rasteriser has finished.
void pixels(benchmark::State& state) {
    TableStage stage(1280, 720);
    playToMidHand(stage);
    stage.stepAndDraw();
    for ([[maybe_unused]] auto _ : state) {
        stage.step();
        benchmark::DoNotOptimize(stage.pixel(0, 0));
    }
    state.counters["draw_calls"] = Renderer::instance().drawCallCount();
}

size_t countNodes(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.children()) {
        count += countNodes(*child);
    }
    return count;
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

BENCHMARK(submission)->Name("TableFrame/submission")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(pixels)->Name("TableFrame/pixels")->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(longSitting)->Name("TableFrame/longSitting")->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
