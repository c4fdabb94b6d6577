// The chance of the table side, shared by its host, judge and flow. The screens and the lobby have a stream of their
// own, so a hand depends on nothing but the clock, from which this one is seeded again and again.
#pragma once

#include "base/random.h"

inline RandomStream& tableRandom() {
    static RandomStream stream;
    return stream;
}
