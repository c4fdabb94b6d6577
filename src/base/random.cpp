/*
 * Hands each caller the same stream, so a draw anywhere advances it for all.
 */
#include "base/random.h"

#include "base/clock.h"

RandomStream& clientRandom() {
    static RandomStream stream(currentSeconds());
    return stream;
}
