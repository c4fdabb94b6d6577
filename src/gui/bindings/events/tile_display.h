// Tiles and melds as the client logic hands them to the tile widgets.
#pragma once

#include <algorithm>
#include <vector>

#include "base/types.h"

struct TMAH_C {
    // The joker mark that plays its picture in a loop. Marks 1 to 9 show a frame of it.
    static constexpr BYTE kAnimatedJoker = 100;

    BYTE mah = 0;  // 0 is an empty place of a wall
    BYTE choose = 0;
    BYTE disable = 0;
    BYTE joker = 0;
    std::vector<BYTE> extra;  // does not travel on the event bus
};
using ShownTiles = std::vector<TMAH_C>;

struct TCOMB_C {
    ShownTiles mahs;      // as they lie
    ShownTiles realMahs;  // what they stand for
    ShownTiles gotMahs;   // the claimed tile, if any
    int16_t from = 0;     // the local position that it came from
    BYTE kind = 0;
};
using ShownMelds = std::vector<TCOMB_C>;

// Where the fourth visible copy of a tile lies.
struct ALREADY4DATA {
    int16_t local = 0;
    BYTE area = 0;  // 0 the seat's melds, 1 its discards
    int16_t tileIndex = 0;
    int16_t meldIndex = 0;
    BYTE mah = 0;
};

// Removes the first tile with that code; false when there is none.
inline bool _erase(ShownTiles& tiles, BYTE mah) {
    const auto found = std::ranges::find(tiles, mah, &TMAH_C::mah);
    const bool present = found != tiles.end();
    if (present) {
        tiles.erase(found);
    }
    return present;
}
