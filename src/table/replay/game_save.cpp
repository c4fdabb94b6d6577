/*
 * Collects the messages of one game as timed steps, beside the file information that is saved with
 * them. Each step is dated against the one pushed before it, so steps must be pushed as they
 * happen; Clear starts the dating anew.
 */
#include "table/replay/game_save.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"

namespace {

constexpr size_t kLongFlagDigits = 5;

// 0 for an unknown flag.
size_t digitsOfFlag(int32_t which) {
    return which == CGameSave::kLongFlag ? kLongFlagDigits : which == CGameSave::kShortFlag ? 2 : 0;
}

}  // namespace

void CGameSave::Clear(bool players, bool info) {
    steps_.clear();
    lastStepTime_.reset();
    if (players) {
        info_.players = {};
        info_.playerCount = 0;
    }
    if (info) {
        info_.idHigh = info_.idLow = info_.value = 0;
        // The right side is built before the assignment, so the second text survives; the three
        // not listed become empty.
        info_.texts = {"", info_.texts[1]};
        info_.shortValue = 0;
        info_.longValue = 0;
        info_.flags.clear();
        info_.playerFields = 0;
    }
}

void CGameSave::SetGameStep(uint32_t step) {
    info_.gameStep = step != 0 ? step : static_cast<uint32_t>(steps_.size());
}

bool CGameSave::SetFlag(int32_t which, uint32_t value) {
    const size_t digits = digitsOfFlag(which);
    std::string text = std::to_string(value);
    // An unknown flag has 0 digits, and even the value 0 prints as one, so it is refused here.
    if (text.size() > digits) {
        return false;
    }
    // Pads in front to the flag's own width, then behind to five: a short 7 becomes 07000, a long
    // 123 becomes 00123.
    text.insert(0, digits - text.size(), '0').resize(kLongFlagDigits, '0');
    info_.flags.replace(0, kLongFlagDigits, text);
    return true;
}

uint32_t CGameSave::GetFlag(int32_t which) const {
    return static_cast<uint32_t>(leadingInteger(info_.flags.substr(0, digitsOfFlag(which))));
}

void CGameSave::PushBackStep(uint16_t type, const char* data, uint32_t length, int64_t userId) {
    const int64_t now = currentSeconds();
    // Steps pushed at seconds 100, 107 and 105 get the times 0, 7 and 0; the clamp keeps a clock
    // that was set back from wrapping the unsigned time.
    const auto time = static_cast<uint32_t>(std::max<int64_t>(now - lastStepTime_.value_or(now), 0));
    steps_.push_back({type, userId, time, data ? std::string(data, length) : std::string()});
    lastStepTime_ = now;
}

bool CGameSave::GetStep(size_t index, uint16_t& type, uint32_t& time, uint32_t& length, std::span<char> buffer) const {
    const FP_STEP* step = SnapStep(index);
    if (!step || !buffer.data()) {
        return false;
    }
    type = step->type;
    time = step->time;
    length = static_cast<uint32_t>(step->bytes.copy(buffer.data(), buffer.size()));
    return true;
}
