// Sends a client on the shipped assets anything that a table could. An input is the own seat and a run of operations:
// a message with any body, a short wait, or a touch on a widget that leads to a request.
#include <cstdlib>
#include <string_view>

#include "base/log.h"
#include "platform/model/game_data.h"
#include "support/client/table_stage.h"
#include "support/common/fuzz_input.h"

namespace {

// The first byte of an operation. Below kWait it picks a message: a length and the body follow.
constexpr uint8_t kFirstMahjongMessage = 32;
constexpr uint8_t kFirstVariantMessage = 96;
constexpr uint8_t kWait = 128;
constexpr uint8_t kTouch = 192;

constexpr int kLongestWaitFrames = 16;

constexpr const char* kTouched[] = {
    "KW_PLAYER_MAH_1", "KW_ACT_BTN_CHOW",   "KW_ACT_BTN_PUNG",   "KW_ACT_BTN_KONG",
    "KW_ACT_BTN_WAIT", "KW_ACT_BTN_HU",     "KW_ACT_BTN_ADDFAN", "KW_ACT_BTN_REPLACE",
    "KW_COMB_LIST",    "KW_BTN_START_GAME", "KW_BTN_TRUST",      "KW_PLAYER_MAH_0",
    "KW_TO_SPECF_MAH", "KW_SPECF_MAH",      "KW_BTN_SPECF_HAND", "KW_PLAYER_FACE_0",
};

uint16_t messageId(uint8_t operation) {
    if (operation >= kFirstVariantMessage) {
        return static_cast<uint16_t>(TableMsg::kTest + operation - kFirstVariantMessage);
    }
    if (operation >= kFirstMahjongMessage) {
        return static_cast<uint16_t>(TableMsg::kStartGame + operation - kFirstMahjongMessage);
    }
    return operation;
}

// One for all inputs, as loading the assets is slow. Each input has a new table.
TableStage& sharedStage() {
    static auto* const stage = new TableStage();
    return *stage;
}

// Takes back what a table leaves in the process, so that every input starts from the same state and a finding
// replays from its file alone. What the tables store on the device stays, as the first table stores it for all,
// but for the room of a game that the input left running, which the game's end would have removed. Kept, it would
// differ from what the first table left, and the input that stored it would end holding more blocks than it freed,
// which libFuzzer answers with a second run of the input to look for a leak.
void forgetTable(TableStage& stage) {
    stage.close();
    CGameData::shareGameData()->RemoveLastEnterRoomAppID();
    stage.packets = {};
    stage.commands = {};
    stage.unknownKeys = {};
    stage.takeRequests();
    stage.device().forgetCalls();
    *CGameData::shareGameData() = {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setLogSink({});
    // A first table loads what the engine keeps for later ones, and plays a game, so that the device holds the
    // settings' defaults and the report of a first game before any input runs.
    TableStage& stage = sharedStage();
    stage.openOnline();
    stage.feed(msgStarted{});
    stage.feed(msgEnding{});
    forgetTable(stage);
    std::atexit([] { delete &sharedStage(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    TableStage& stage = sharedStage();
    stage.openOnline(input.byte() % kSeatCount);
    while (!input.empty()) {
        const uint8_t operation = input.byte();
        if (operation >= kTouch) {
            stage.tapWidget(kTouched[operation % std::size(kTouched)]);
        } else if (operation >= kWait) {
            stage.step(1 + operation % kLongestWaitFrames);
        } else {
            // A copy of its own, so that reading past the body is noticed.
            const std::string_view body = input.bytes(input.byte());
            const std::vector<char> copy(body.begin(), body.end());
            stage.feed(messageId(operation), {copy.data(), copy.size()});
        }
    }
    stage.step();
    forgetTable(stage);
    return 0;
}
