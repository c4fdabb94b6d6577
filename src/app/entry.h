// Where the game starts. The shared library and the desktop program both take their delegate from here.
#pragma once

#include <memory>

#include "engine/app/application.h"

// Called once, on the GL thread, when the first surface exists.
std::unique_ptr<engine::ApplicationDelegate> createAppDelegate();
