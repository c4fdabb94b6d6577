// The commands that the library's widgets send to their owners. Higher folders add theirs to the same namespace.
#pragma once

#include "base/types.h"

namespace Command {

constexpr UINT kMouseEnter = 33;
constexpr UINT kMouseLeave = 35;
constexpr UINT kMouseLButton = 36;  // wparam: a PressState
constexpr UINT kFocus = 128;        // wparam: 1 gained, 0 lost
constexpr UINT kVisible = 144;      // wparam: the new visibility

constexpr UINT kAniPlayFinish = 224;  // wparam: the widget

// The end of an auto action, with its notify id as wparam. Each id is also the type of that action.
constexpr UINT kMoveFinish = 240;
constexpr UINT kFadeFinish = 241;   // lparam: 1 after a fade in
constexpr UINT kScaleFinish = 242;  // lparam: 1 after a twice scale
constexpr UINT kRotateFinish = 243;
constexpr UINT kTintFinish = 244;
constexpr UINT kSizeFinish = 245;
constexpr UINT kBlinkFinish = 246;

constexpr UINT kInOutFinish = 247;  // wparam: the widget; lparam: the GUIAnimation
constexpr UINT kEditReturn = 528;
constexpr UINT kTVKeyFocus = 1023;  // to the widget's own OnCommand; lparam: 1 the focus leaves, 0 it arrives

}  // namespace Command

namespace PressState {

constexpr UINT kUp = 0;
constexpr UINT kDown = 1;
constexpr UINT kClick = 2;
constexpr UINT kCancelled = 4;

}  // namespace PressState

// What a send answers when there is nobody to receive it.
constexpr LONG kCommandUndelivered = 1;
