// The rank panel of the shipped lobby at 1280 x 720 with 50 rows a list: a reply parsed and its today tab drawn, then
// the switch to the score tab, each with its frame; and whether many openings gather widgets or memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "app/root/ui_root.h"
#include "base/format.h"
#include "base/log.h"
#include "lobby/services/web/velmora_rank.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"

namespace {

constexpr int kRows = 50;
constexpr int kWarmUpOpenings = 10;

std::string rankReply() {
    std::string lists[2];
    for (int row = 0; row < kRows; ++row) {
        const char* comma = row == 0 ? "" : ",";
        lists[0] += formatText(R"(%s{"uid":"玩家%d号","count":"%d"})", comma, row, 100 - row);
        lists[1] += formatText(R"(%s{"uid":"Player%d","count":"%d"})", comma, row, 900000 - 1000 * row);
    }
    return formatText(R"({"code":0,"data":[[%s],[%s]],"myrank":[{"rank":60,"count":3},{"rank":0,"count":0}]})",
                      lists[0].c_str(), lists[1].c_str());
}

size_t countNodes(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

struct Lobby {
    explicit Lobby(bool drawn = true) : drawn(drawn), stage(1280, 720) {
        setLogSink({});
        stage.launch();
        stored::save("KW_DATA_CUR_SCORE", "450000");
        stage.stepAndDraw();
    }

    void showToday() {
        AppStage::root().OnRespHttpResult(EREQ_RANK, kHttpSucceeded, reply.c_str());
        frame();
    }
    void chooseScores() {
        stage.tapWidget("KW_BTN_RANKSOCRE");
        frame();
    }
    void frame() { drawn ? stage.stepAndDraw() : stage.step(); }
    void close() {
        stage.tapWidget("KW_BTN_RANK_CLOSE");
        stage.step();
    }

    const bool drawn;
    AppStage stage;
    const std::string reply = rankReply();
};

void today(benchmark::State& state) {
    Lobby lobby;
    for ([[maybe_unused]] auto _ : state) {
        lobby.showToday();
        state.PauseTiming();
        lobby.close();
        state.ResumeTiming();
    }
}

void scores(benchmark::State& state) {
    Lobby lobby;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        lobby.showToday();
        state.ResumeTiming();
        lobby.chooseScores();
        state.PauseTiming();
        lobby.close();
        state.ResumeTiming();
    }
}

// Drawn, and not: the software rasteriser keeps memory of its own.
void manyOpenings(benchmark::State& state) {
    Lobby lobby(state.range(0) != 0);
    int openings = 0;
    for ([[maybe_unused]] auto _ : state) {
        lobby.showToday();
        lobby.chooseScores();
        lobby.close();
        if (++openings == kWarmUpOpenings || openings == state.max_iterations) {
            const std::string when = openings == kWarmUpOpenings ? "_early" : "_late";
            state.counters["nodes" + when] = static_cast<double>(countNodes(*lobby.stage.scene()));
            state.counters["heap_kb" + when] = static_cast<double>(mallinfo2().uordblks) / 1024;
        }
    }
}

BENCHMARK(today)->Name("WebPanels/today")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scores)->Name("WebPanels/scores")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(manyOpenings)
    ->Name("WebPanels/manyOpenings")
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
