// Whether the game is played with a TV remote. The layout file loaded last decides.
#pragma once

#include "base/types.h"

// A base of the TV focus tool, kept apart so that reading the mode does not need the tool.
struct TVMode {
    static constexpr LONG kOn = 1;

    static inline LONG ms_nTVMode = 0;

    static bool isOn() { return ms_nTVMode == kOn; }
};
