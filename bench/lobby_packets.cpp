// Framing, decrypting and dispatching relayed table messages of 64 bytes. The argument is how many arrive at once.

#include <benchmark/benchmark.h>

#include "lobby/net/logic/lobby_logic.h"
#include "support/link/server_wire.h"

namespace {

struct Counter : CLobbyListener30 {
    int64_t packets = 0;
    void OnPushServerToClientMessage(int /*id*/, const char* /*body*/, int /*length*/) override { ++packets; }
};

void LobbyPackets(benchmark::State& state) {
    using namespace server_wire;
    constexpr uint32_t kRoom = 7;
    useSettings();
    Counter counter;
    CLobbyLogic lobby;
    lobby.SetLobbyListener30(&counter);
    lobby.SetRoomAppID(kRoom);
    const std::string connected = packet(11103, Body().u8(0));
    lobby.onDataArrived(connected.data(), static_cast<int>(connected.size()), 0);

    const std::string one = packet(11200, Body().u16(539).u16(60).zeros(60), kDefaultKey, kRoom);
    std::string backlog;
    for (int64_t count = 0; count < state.range(0); ++count) {
        backlog += one;
    }
    for (auto _ : state) {
        lobby.onDataArrived(backlog.data(), static_cast<int>(backlog.size()), 0);
    }
    state.SetItemsProcessed(counter.packets);
}
BENCHMARK(LobbyPackets)->Arg(28)->Arg(28000);

}  // namespace
