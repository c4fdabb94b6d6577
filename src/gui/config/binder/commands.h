// The one command of a higher folder's widgets that the binder itself looks at.
#pragma once

#include "gui/core/widget/commands.h"

namespace Command {

constexpr UINT kButtonClick = 544;  // wparam: whether the button is enabled

}  // namespace Command
