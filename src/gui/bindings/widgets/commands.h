// The commands that the generic widgets send to their owners.
#pragma once

#include "gui/config/binder/commands.h"

namespace Command {

constexpr UINT kCheckClick = 545;  // wparam: the check after the tap
constexpr UINT kRadioClick = 546;  // wparam: the check after the tap

// wparam: the position; lparam: a ScrollReason.
constexpr UINT kHorizontalScroll = 560;
constexpr UINT kVerticalScroll = 561;

constexpr UINT kListRowClick = 624;  // from a row to its list box; wparam: the button; lparam: the row's index

// wparam: the row's index.
constexpr UINT kListItemChoose = 1088;
constexpr UINT kListItemDelete = 1090;

constexpr UINT kGridItemTap = 1091;  // wparam: the item's user data; lparam: the key of the tapped button, or 0

constexpr UINT kClockOut = 1106;  // wparam: the clock's id

// wparam: the box's user value.
constexpr UINT kBoxTimeOut = 1107;
constexpr UINT kBoxOk = 1109;
constexpr UINT kBoxCancel = 1110;
constexpr UINT kBoxClose = 1111;

}  // namespace Command

namespace ScrollReason {

constexpr CommandParam kMoved = 0;  // by the thumb or a tap on the track
constexpr CommandParam kLineBack = 1;
constexpr CommandParam kReleased = 2;
constexpr CommandParam kLineOn = 3;

}  // namespace ScrollReason
