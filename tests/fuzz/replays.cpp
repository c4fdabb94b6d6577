// Reads a replay file back, walks its steps, and checks that what it saves again reads back the same.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "table/replay/game_save.h"
#include "table/replay/replay_file.h"

namespace {

// Room for the header and every step, even stored without compression.
std::vector<char> saved(CGameSave& save) {
    size_t capacity = 1 << 12;
    for (size_t index = 0; const FP_STEP* step = save.SnapStep(index); ++index) {
        capacity += step->bytes.size() + 64;
    }
    std::vector<char> bytes(capacity * 2);
    auto length = static_cast<uint32_t>(bytes.size());
    if (!save.SaveToStream(bytes.data(), length)) {
        return {};
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of its own, so that reading past its end is caught.
    const std::vector<char> bytes(data, data + size);
    const auto length = static_cast<uint32_t>(bytes.size());
    int64_t id = 0;
    FP_FILEINFO_V1 info;
    GameSave_GetIId(bytes.data(), length, id);
    GameSave_GetInfo(bytes.data(), length, info);

    CGameSave save;
    save.ReLoadFromStream(bytes.data(), length);
    if (!save.LoadFromStream(bytes.data(), length)) {
        return 0;
    }
    std::vector<char> step(1 << 16);
    uint16_t type = 0;
    uint32_t time = 0;
    uint32_t stepLength = 0;
    for (size_t index = 0; save.GetStep(index, type, time, stepLength, step); ++index) {
    }
    const std::vector<char> first = saved(save);
    CGameSave again;
    if (!first.empty() &&
        (!again.LoadFromStream(first.data(), static_cast<uint32_t>(first.size())) || saved(again) != first)) {
        std::fputs("a saved replay did not read back the same\n", stderr);
        std::abort();
    }
    return 0;
}
