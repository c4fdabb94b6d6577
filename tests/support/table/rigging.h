// Reaching into a table to decide its tiles. Hands are written as in support/mahjong/notation.h.
#pragma once

#include <string_view>

#include "mahjong/variant/mah_data_ex.h"
#include "table/game/game_logic.h"

struct Deal {
    Seat banker = 0;
    // Thirteen tiles each; the banker's may have a fourteenth, which he draws. Chance fills what is missing.
    std::string_view hands[kSeatCount] = {};
    // The next tiles to be drawn, by whoever draws.
    std::string_view draws = {};
};

// The logic of the offline table that is open. Throws without one.
CGameLogic& offlineLogic();

// Call once the hand has started, and before its deal. The draws need rigDraws.
void rigDeal(CGameLogic& logic, const Deal& deal);
// Call after the deal: brings those of the tiles that are still in the wall to its front.
void rigDraws(CGameLogic& logic, std::string_view draws);
// Call after the deal, which draws the mission.
void rigMission(CGameLogic& logic, uint8_t type, Tile tile, uint8_t multiplier);
