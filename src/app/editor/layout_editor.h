// The way into the layout editor over the screen on stage. Only a host that registered the editor's hooks and set
// the binder's editor switch opens it; the game itself never does.
#pragma once

// Opens the editor over the root binding of the current screen, or closes it while it is open.
void toggleLayoutEditor();
// Registers the editor's hooks with the binder and sets the switch.
void enableLayoutEditor();
