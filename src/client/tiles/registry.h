// What makes the tile widgets known to the layout library and the event bus.
#pragma once

// Call it before the first layout is read; calling it again changes nothing.
void registerTileWidgets();
