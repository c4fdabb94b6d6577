// What the built-in fan tests ask about a hand, gathered once for all of them. It lives for one count.
#pragma once

#include "mahjong/fan/meld_traits.h"
#include "mahjong/rule/mah_rule.h"

class CMahData;
class CMahFanEx;

struct ScoredHand {
    // Observes the split.
    ScoredHand(const CMahFanEx& counter, Seat scoredSeat, const MeldList& scoredSplit);

    // Whether a declared meld or one of the split passes.
    template <typename Test>
    bool anyMeld(Test test) const {
        return std::any_of(declared.begin(), declared.end(), test) || std::any_of(split.begin(), split.end(), test);
    }

    int declaredOfKind(uint8_t kind) const {
        return static_cast<int>(
            std::count_if(declared.begin(), declared.end(), [kind](const TCOMB& meld) { return meld.kind == kind; }));
    }

    // The counter's rule object and store, asked for once for all the tests.
    const CMahRule& rule;
    const CMahData& data;
    Seat seat;
    const MeldList& split;
    MeldList declared;
    Tile winningTile;
    uint8_t lastState;

    // The count tables are filled whole by the constructor; clearing them first as well would cost as much again.
    TileCounts storedCounts;  // of the concealed hand in the store, which lacks the winning tile
    // The codes that storedCounts holds, as bits.
    std::array<uint64_t, std::tuple_size_v<TileCounts> / 64> storedCodes{};
    TileCounts splitCounts;
    size_t splitTileCount = 0;

    // Of the split and the declared melds together.
    TileList tiles;
    TileCounts counts;
    size_t characters = 0;
    size_t honours = 0;
    size_t terminals = 0;
    int mostCopies = 0;  // of any one code that counts holds
    // Of the split, neither a concealed kong nor a pung that a discard completed.
    int concealedPungs = 0;
    TileList chows;           // the first tile of each
    TileList characterPungs;  // the first tile of each, ascending; no kongs
};

inline Tile firstHeld(const TCOMB& meld) {
    return tileAt(meld.held, 0);
}

TileCounts countsOf(const CMahRule& rule, const TileList& tiles);
