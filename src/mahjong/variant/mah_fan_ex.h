// This game's fan counter.
#pragma once

#include "mahjong/fan/mah_fan.h"
#include "mahjong/variant/per_seat.h"

class CMahDataEx;

class CMahFanEx : public CMahFan {
public:
    // The bound store, which must be this game's.
    virtual CMahDataEx* getmdx() const;

    using CMahFan::countfan;
    // Counts the first of the splits with the table-driven engine. Without one the outputs stay as they were.
    virtual bool countfan(Seat seat, MeldList& melds, FanCounts& fans, const SplitList& splits);

    PerSeat<Tile> hu_mah;        // the tile that completes the hand; the judge sets it before each count
    PerSeat<uint8_t> tian_ting;  // declared ready before any discard or kong of its own
};
