// The commands that the editor's own controls send to their owners.
#pragma once

#include "gui/core/widget/commands.h"

namespace Command {

constexpr UINT kEditorLongPress = 34;  // lparam: 1 the long press began, 0 it was released
constexpr UINT kEditorCheck = 546;     // wparam: the new check
constexpr UINT kEditorClick = 577;     // wparam and lparam: see the control
constexpr UINT kTreeRowChosen = 608;
constexpr UINT kSliderPart = 1025;  // wparam: the part; lparam: the number of parts
constexpr UINT kAlignPicked = 1026;
constexpr UINT kRowCommitted = 1027;
constexpr UINT kLayoutChanged = 1028;
constexpr UINT kChangesCommitted = 1029;

}  // namespace Command
