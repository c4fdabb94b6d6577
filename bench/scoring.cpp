// Splitting and scoring every winning hand of the game. Items are hands.
#include <benchmark/benchmark.h>

#include "support/mahjong/scoring_walk.h"

namespace {

void ScoreWinningHands(benchmark::State& state) {
    WinningHandScorer scorer;
    for (auto _ : state) {
        scorer.scoreAll([](int16_t /*type*/, const TSEPHAND& /*split*/, int16_t total, const FanCounts& /*fans*/) {
            benchmark::DoNotOptimize(total);
        });
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(scorer.hands()));
}
BENCHMARK(ScoreWinningHands)->Unit(benchmark::kMillisecond);

}  // namespace
