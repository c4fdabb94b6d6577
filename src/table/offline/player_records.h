// The statistics of the offline players, which outlast the program in the OfflineStorage.
#pragma once

#include <cstddef>

class CPlayer;

// Index 0 is the local player; the others are the robots.
constexpr size_t kOfflinePlayerCount = 12;

// Gives the player the stored record of that index. Without a sound one he starts afresh, and that is stored.
void loadPlayerRecord(size_t index, CPlayer& player);
void savePlayerRecord(const CPlayer& player);
