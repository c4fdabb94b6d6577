// The device's key codes, as OnKeyDown receives them.
#pragma once

#include "base/types.h"

namespace KeyCode {

constexpr UINT kBack = 4;
constexpr UINT kUp = 19;
constexpr UINT kDown = 20;
constexpr UINT kLeft = 21;
constexpr UINT kRight = 22;
constexpr UINT kCenter = 23;
constexpr UINT kEnter = 66;
constexpr UINT kMenu = 82;

}  // namespace KeyCode
