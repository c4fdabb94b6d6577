// The plain records of a hand. They are values: copied freely, owning all they hold.
#pragma once

#include <string>
#include <vector>

#include "mahjong/tiles/codes.h"
#include "mahjong/tiles/tile_list.h"

using SeatList = std::vector<Seat>;
using StateList = std::vector<uint8_t>;

// One meld.
struct TCOMB {
    TileList held{};         // as they lie, jokers included
    TileList represented{};  // what they stand for
    TileList claimed{};      // those that came from outside the concealed hand
    Seat seat = kNoSeat;     // where the claimed tile came from
    uint8_t kind = MeldKind::kNone;

    void reset() { *this = {}; }

    // The represented tiles count by their number only: the text form of a meld does not carry them.
    bool operator==(const TCOMB& other) const {
        return seat == other.seat && kind == other.kind && held == other.held && claimed == other.claimed &&
               represented.size() == other.represented.size();
    }
};

using MeldList = std::vector<TCOMB>;

// One fan of a scoring result.
struct TFANCNT {
    int32_t id = 0;
    int16_t count = 0;  // occurrences from the table-driven engine, but points from this game's own counters

    bool operator==(const TFANCNT&) const = default;
};

using FanCounts = std::vector<TFANCNT>;

struct TJOKERDATA {
    TileList jokers{};  // wild in every copy
    TileList instds{};  // substitutes: each plays the first joker's own face

    bool operator==(const TJOKERDATA&) const = default;
};

// A wall position whose face is known.
struct TWALLMAH {
    int16_t position = 0;
    Tile tile = TileCode::kNone;

    bool operator==(const TWALLMAH&) const = default;
};

using WallSlots = std::vector<TWALLMAH>;

// One dice throw.
struct TCHIPGROUP {
    std::vector<uint8_t> dice{};
    Seat seat = 0;

    bool operator==(const TCHIPGROUP&) const = default;
};

// The turn: what happened last, and who is to move.
struct TACTIONDATA {
    uint32_t max_state = 30;
    StateList states;  // newest first
    Tile just_replaced = TileCode::kNone;
    Tile just_played = TileCode::kNone;
    Tile just_took = TileCode::kNone;
    Tile just_kong = TileCode::kNone;
    int16_t just_index = 0;  // wall position of the last draw
    Seat just_seat = 0;      // who made the last discard
    Seat who_play = 0;
};

// Everything the store keeps for one seat.
struct TPLAYERMAHDATA {
    MeldList combs;
    TileList hands;
    TileList danfang;  // the tile drawn this turn, kept apart from the hand
    TileList flowers;
    TileList playeds;
    TileList tooks;
    TileList outs;  // the discards that nobody claimed

    bool cancel = false;        // passed on the current offer
    bool just_waiting = false;  // declared ready and has not discarded since
    bool waiting = false;
    TileList waits;

    // The win.
    bool just_hu = false;
    uint8_t hu_type = WinType::kNone;
    uint8_t hu_idx = 0;  // 1 for the first winner
    Seat discard = 0;    // the seat that pays
    MeldList hu_combs;
    FanCounts hu_fancnts;
    int32_t hu_ftpoint = 0;
    int32_t win_lost = 0;
    std::string spare;

    // What the seat may not do at all, and the tiles it may not do it with.
    bool hulmting = false;
    bool ckong_lmting = false;
    bool mkong_lmting = false;
    bool tkong_lmting = false;
    bool pung_lmting = false;
    bool chow_lmting = false;
    TileList hu_lmts;
    TileList kong_lmts;
    TileList pung_lmts;
    TileList chow_lmts;
    TileList play_lmts;
    bool update_play_lmt = false;

    TileList played_jokers;  // discarded in a row

    // Kongs that were robbed.
    uint8_t invld_mkong = 0;
    uint8_t invld_ckong = 0;
    uint8_t invld_tkong = 0;
    uint8_t invld_lkong = 0;

    SeatList cbseats;   // seats that fed this one enough melds to be responsible for its win
    SeatList fcbseats;  // seats that this one fed

    bool trust = false;  // in automatic play
    std::string name;
    int16_t ante = 0;

    // Clears everything but the name.
    void reset();
};
