// Feeds the lobby link. An input is a run of records: a message id, a length and a plain body, which is encrypted and
// framed so that the readers behind the cipher are reached. Id 0 feeds its bytes to the framing as they are.

#include "base/log.h"
#include "lobby/net/logic/lobby_logic.h"
#include "support/link/server_wire.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The lines are still formatted, since that reads the decoded texts.
    setLogSink([](std::string_view) {});
    server_wire::useSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t kRoom = 7;
    CLobbyLogic lobby;
    bistream input(reinterpret_cast<const char*>(data), size);
    while (input.avail() >= 4) {
        const auto id = input.get<uint16_t>();
        const int32_t wanted = input.get<uint16_t>();
        std::string bytes(input.readView(static_cast<uint32_t>(std::min(wanted, input.avail()))));
        if (id != 0) {
            lobby.OnPacketEncrypt(bytes.data(), bytes.data(), static_cast<int>(bytes.size()));
            bytes = server_wire::Body().u16(0).u16(bytes.size()).u16(id).u32(kRoom).raw(bytes);
        }
        lobby.SetRoomAppID(kRoom);
        lobby.onDataArrived(bytes.data(), static_cast<int>(bytes.size()), 0);
    }
    return 0;
}
