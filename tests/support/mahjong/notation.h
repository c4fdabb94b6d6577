// Hands as text. Digits are characters, a to i the bamboos and r to z the dots, E S W N the winds, R G B the red,
// green and white (blank) dragon, F H I J K L M O the eight flowers and ? a hidden tile. Spaces are ignored.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "mahjong/rule/split.h"

// Throws on a letter that names no tile.
Tile tile(char letter);
TileList tiles(std::string_view letters);
std::string notation(const TileList& list);

// Declared melds, parted by spaces, each claimed from `source`: "123" a chow, "RRR" a pung, "5555" an exposed kong,
// "(5555)" a concealed and "+5555" an added one.
MeldList melds(std::string_view text, Seat source = 0);

// The held tiles of each meld, parted by spaces: "99 123 EEE".
std::string notation(const MeldList& list);
std::vector<std::string> notation(const SplitList& splits);

// How GoogleTest shows them. A fan shows its name and id: "混一色 (31):6".
void PrintTo(const TileList& list, std::ostream* out);
void PrintTo(const TCOMB& meld, std::ostream* out);
void PrintTo(const TFANCNT& fan, std::ostream* out);
