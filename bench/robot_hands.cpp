// Two robots playing at the offline table. Items are hands.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "support/table/offline_game.h"

namespace {

void RobotHands(benchmark::State& state) {
    OfflineGame game;
    bool settled = false;
    // The flag latches: once a result has arrived, later messages in the same tick cannot clear
    // it.
    game.onMessage = [&](const Inbox::Message& message) { settled |= message.id == TableMsg::kResult; };
    game.open(true);
    const auto playHand = [&] {
        // Cleared at the start of each hand, or the last hand's result would end this one before
        // its first tick.
        for (settled = false; !settled;) {
            game.tick();
        }
    };

    // One untimed hand comes first, so that memory kept from the opening is not counted as growth.
    playHand();
    const size_t heapAtStart = mallinfo2().uordblks;
    for (auto _ : state) {
        playHand();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapAtStart);
}
BENCHMARK(RobotHands)->Iterations(10000)->Unit(benchmark::kMillisecond);

}  // namespace
