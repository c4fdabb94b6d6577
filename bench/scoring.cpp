// Splitting and scoring every winning hand of the game. Items are hands; once warm, no hand may allocate.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "support/mahjong/scoring_walk.h"

namespace {

void ScoreWinningHands(benchmark::State& state) {
    WinningHandScorer scorer;
    const auto scoreAll = [&] {
        scorer.scoreAll([](int16_t /*type*/, const TSEPHAND& /*split*/, int16_t total, const FanCounts& /*fans*/) {
            benchmark::DoNotOptimize(total);
        });
    };
    scoreAll();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationsSoFar();
        scoreAll();
        allocations += allocationsSoFar() - before;
    }
    const auto hands = static_cast<double>(state.iterations() * std::ssize(scorer.hands()));
    state.SetItemsProcessed(state.iterations() * std::ssize(scorer.hands()));
    state.counters["allocations_per_hand"] = static_cast<double>(allocations) / hands;
}
BENCHMARK(ScoreWinningHands)->Unit(benchmark::kMillisecond);

}  // namespace
