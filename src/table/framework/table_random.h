// The table side's own chance: host, judge, hand flow and discard adviser share it, and nothing else disturbs it.
// It is reseeded from the clock as tables, robots and deals are made, so the clock's start value repeats a run.
#pragma once

#include "base/random.h"

inline RandomStream& tableRandom() {
    static RandomStream stream;
    return stream;
}
