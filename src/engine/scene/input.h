// What the player's fingers, keys and device report.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// Locations in view are window pixels from the top left, y growing downwards. They may lie outside the window.
struct Touch {
    int id = 0;
    Point locationInView;
    Point previousLocationInView;
};

// The touches of one event; never empty.
using Touches = std::vector<Touch>;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// In multiples of the earth's gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The device's key codes.
namespace Key {
constexpr int kBack = 4;
constexpr int kUp = 19;
constexpr int kDown = 20;
constexpr int kLeft = 21;
constexpr int kRight = 22;
constexpr int kCenter = 23;
constexpr int kEnter = 66;
constexpr int kMenu = 82;
}  // namespace Key

}  // namespace engine
