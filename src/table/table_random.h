// The table side's chance: one stream for the host, the judge, the hand flow and the robots, which nothing in the
// client disturbs. It is reseeded from the clock as play goes on, so the clock decides a whole session.
#pragma once

#include "base/random.h"

inline RandomStream& tableRandom() {
    static RandomStream stream;
    return stream;
}
