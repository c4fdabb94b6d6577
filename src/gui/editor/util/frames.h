// Editor time: 60 frames to the second, and frame n drawn 60·n pixels from the left end of a time line.
#pragma once

#include <cmath>

#include "base/types.h"

inline constexpr int kEditorFramesPerSecond = 60;

// The nearest frame: a keyframe stored at k/60 s comes back as frame k, though k/60·60 in floating point can fall
// just short of it.
inline UINT FrameOfSeconds(float seconds) {
    const double frames = std::round(static_cast<double>(seconds) * kEditorFramesPerSecond);
    return frames > 0 ? static_cast<UINT>(frames) : 0;
}
