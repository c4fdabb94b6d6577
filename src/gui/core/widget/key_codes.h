// The device's key codes, as OnKeyDown receives them.
#pragma once

#include "engine/scene/input.h"

namespace KeyCode = engine::Key;
