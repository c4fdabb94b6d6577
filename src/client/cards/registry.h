// What makes the card widgets known to the layout library and the event bus. This game's own screens use none.
#pragma once

// Call it before the first layout is read; calling it again changes nothing.
void registerCardWidgets();
