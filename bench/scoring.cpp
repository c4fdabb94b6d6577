// Splitting and scoring every winning hand of the game. Items are hands.
#include <benchmark/benchmark.h>

#include "support/mahjong/all_hands.h"
#include "support/mahjong/test_rules.h"

namespace {

void ScoreWinningHands(benchmark::State& state) {
    constexpr Seat kSeat = 1;
    const TileLists hands = winningHands();
    TestRules rules;
    rules.arrangeWin(kSeat, "", "", discard('1'));
    SplitList splits;
    FanCounts fans;
    for (auto _ : state) {
        for (const TileList& hand : hands) {
            rules.data().sethands(kSeat, TileList(hand.begin(), hand.end() - 1));
            rules.data().set_just_played(hand.back());
            rules.fan().hu_mah[kSeat] = hand.back();
            for (const int16_t type : {SplitType::kSetsAndPair, SplitType::kSevenPairs}) {
                rules.rule().sep_hu_stands(type, hand, {}, splits);
                for (const TSEPHAND& split : splits) {
                    benchmark::DoNotOptimize(rules.fan().countfanhu(kSeat, split.combs, fans));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(hands));
}
BENCHMARK(ScoreWinningHands)->Unit(benchmark::kMillisecond);

}  // namespace
