// The whole space of this game's hands, built without the rule object so that it can be checked against them.
#pragma once

#include <functional>

#include "mahjong/rule/mah_rule.h"

// Each different hand of 14 tiles, once.
void forEachHand(const std::function<void(const TileCounts&)>& visit);

// In ascending order of their tiles.
TileList handOf(const TileCounts& counts);

// The different hands of each winning shape, and those of either; each hand and each list is sorted.
TileLists setsAndPairHands();
TileLists sevenPairsHands();
TileLists winningHands();

bool handLess(const TileList& a, const TileList& b);
