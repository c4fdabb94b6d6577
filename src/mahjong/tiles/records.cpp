/*
 * Resets a seat by assigning a default record that has first taken over the old name.
 */
#include "mahjong/tiles/records.h"

void TPLAYERMAHDATA::reset() {
    TPLAYERMAHDATA fresh;
    fresh.name = std::move(name);
    *this = std::move(fresh);
}
