// What the widget library keeps for the life of the process, forgotten, so that a test starts where a new process
// starts: the widget animations' map and the resource manager's lists. Call it while no widget is left.
#pragma once

void forgetWidgetLibraryState();
