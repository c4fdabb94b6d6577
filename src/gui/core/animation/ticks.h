// The unit of animation time: files, keys and callers count whole ticks, the engine counts seconds.
#pragma once

#include "base/types.h"

constexpr BYTE kTicksPerSecond = 60;

// A step that takes any animation to its end, or backwards to its start.
constexpr double kFastForwardSeconds = 86400;

constexpr float ticksToSeconds(int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}
