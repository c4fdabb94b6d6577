// Where a tile's face lies in the strip of small faces that the waits and mission panels show.
#pragma once

#include "base/types.h"

// Characters are frames 0 to 8, winds 9 to 12 and dragons 13 to 15. Any other code gives 0.
LONG GoAniFrameMah(BYTE tile);
