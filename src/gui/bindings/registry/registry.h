// What makes the generic widgets and the event bus known to the layout library.
#pragma once

// Registers this folder's widget types and event handlers, and gives every later window a CCfgUIEx. Call it before
// the first layout is read; calling it again changes nothing.
void registerGenericWidgets();
