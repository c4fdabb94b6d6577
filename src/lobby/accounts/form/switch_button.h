// A button that a feature switch of the data files shows or hides.
#pragma once

#include "gui/bindings/events/lcc_func.h"

// Hiding changes the button's cached record, so the layout's own "Render" is kept, under the owner's name, the first
// time it is seen; a switched-on button gets that value back, a switched-off one "F".
void gateSwitchedButton(LCCFunc& bus, const char* owner, LCCFunc::Key key, bool switchedOn);
