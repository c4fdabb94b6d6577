// Framing, decrypting and dispatching relayed table messages of 64 bytes. The argument is how many arrive at once.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "lobby/net/logic/lobby_logic.h"
#include "steady_time.h"
#include "support/link/server_wire.h"

namespace {

// Counts the messages that the lobby logic hands on, so the item rate rests on deliveries, not on
// what was fed in.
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

    // Two 16-bit fields and 60 zero bytes make the 64-byte body; the second field holds the number
    // of those zeros.
    const std::string one = packet(11200, Body().u16(539).u16(60).zeros(60), kDefaultKey, kRoom);
    std::string backlog;
    for (int64_t count = 0; count < state.range(0); ++count) {
        // Whole packets lie back to back, so a single call to onDataArrived brings 28 or 28000 of
        // them.
        backlog += one;
    }
    for (auto _ : state) {
        lobby.onDataArrived(backlog.data(), static_cast<int>(backlog.size()), 0);
    }
    state.SetItemsProcessed(counter.packets);
}
BENCHMARK(LobbyPackets)->Arg(28)->Arg(28000)->MinTime(kSteadyTime);

// The cipher alone, as the link runs it: the same key, set once, the IV restarted for each body of the same size.
void bareCipher(benchmark::State& state) {
    using namespace server_wire;
    const auto bytesOf = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::string key(kDefaultKey);
    // AES-256 reads 32 key bytes whatever the string's length, so the key is padded with zero
    // bytes or cut to fit.
    key.resize(32);
    std::string body = Body().u16(539).u16(60).zeros(60);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_256_cfb128(), nullptr, bytesOf(key), bytesOf(kIv), 0);
    for (auto _ : state) {
        for (int64_t count = 0; count < state.range(0); ++count) {
            int written = 0;
            // A null cipher and key keep those already in the context. Only the IV starts again;
            // without this the CFB state would run on from the previous body.
            EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, bytesOf(kIv), 0);
            // Deciphers in place, as CFB writes exactly as many bytes as it reads. The body's
            // content changes with each pass, but its size, and so the work, does not.
            EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(body.data()), &written, bytesOf(body),
                             static_cast<int>(body.size()));
        }
        benchmark::DoNotOptimize(body.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(bareCipher)->Name("LobbyPackets/bareCipher")->Arg(28)->Arg(28000)->MinTime(kSteadyTime);

}  // namespace
