// The state of a checked field of the account panels: a mark, valid or wrong, a busy animation while a service checks
// it, and a line that gives the reason.
#pragma once

#include <string>

#include "gui/bindings/events/lcc_func.h"

struct FieldKeys {
    std::string mark;
    std::string busy;
    std::string errorBack;
    std::string error;
    // Left untouchable while the field is valid, for a field that locks; empty for one that does not.
    std::string lockedEdit;
};

// Hides the state (show false), or shows it valid (error 0) or wrong. A text shows the reason line.
void showFieldState(LCCFunc& bus, const FieldKeys& keys, BOOL show, int error, const std::string& text);
// Hides the state and plays the busy animation, while a service checks the field.
void showFieldChecking(LCCFunc& bus, const FieldKeys& keys);
