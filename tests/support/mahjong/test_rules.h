// A store, a rule object and a fan counter set up for two seats, with no fans registered.
#pragma once

#include "mahjong/rule/mah_rule.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/rule_objects.h"
#include "support/mahjong/notation.h"

// The tile that completes a hand, and how it came.
struct WinningTile {
    Tile tile = TileCode::kNone;
    bool drawn = false;
};

inline WinningTile discard(char letter) {
    return {tile(letter), false};
}

inline WinningTile draw(char letter) {
    return {tile(letter), true};
}

class TestRules : public RuleObjects {
public:
    enum class Tiles {
        kThisGame,  // characters, winds and dragons
        kFullSet,   // bamboos, dots and flowers too
    };

    // Seats, wall, winning shapes, tile set and meld patterns.
    static void configure(CMahData& data, CMahRule& rule, Tiles set);

    explicit TestRules(Tiles set = Tiles::kThisGame);

    // Gives the seat its declared melds and its hand, and makes the winning tile the last move.
    void arrangeWin(Seat seat, std::string_view declared, std::string_view hand, WinningTile win);

    SplitList split(int16_t type, std::string_view hand, const TJOKERDATA& jokerData = {}) const;
};
