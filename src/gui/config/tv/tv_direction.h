// Where the TV focus moves on when a widget hands the keys back (CBinder::EnableTVToolKey).
#pragma once

#include "base/types.h"
#include "gui/core/widget/key_codes.h"

namespace TvDirection {

constexpr LONG kNone = 0;
constexpr LONG kLeft = 1;
constexpr LONG kRight = 2;
constexpr LONG kUp = 3;
constexpr LONG kDown = 4;

constexpr LONG ofKey(UINT key) {
    switch (key) {
        case KeyCode::kLeft:
            return kLeft;
        case KeyCode::kRight:
            return kRight;
        case KeyCode::kUp:
            return kUp;
        case KeyCode::kDown:
            return kDown;
        default:
            return kNone;
    }
}

}  // namespace TvDirection

// The lparam of Command::kTVKeyFocus.
namespace TvFocus {

constexpr CommandParam kGained = 0;
constexpr CommandParam kLost = 1;

}  // namespace TvFocus
