// What a claim does beyond the generic rules in this game, on the table and in the client alike.
#pragma once

#include "mahjong/tiles/codes.h"

class CMahDataEx;

// Moves the last tile of the hand to where a drawn tile lies. False for an empty hand.
bool holdLastTileApart(CMahDataEx& data, Seat seat);
// A claimed discard stays in its row.
void markLastDiscardClaimed(CMahDataEx& data);
