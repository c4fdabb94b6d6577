// Questions about single melds that testers and built-in tests share.
#pragma once

#include "mahjong/tiles/records.h"

// Melds may come from messages, so a tile that is not there reads as none.
inline Tile tileAt(const TileList& tiles, size_t index) {
    return index < tiles.size() ? tiles[index] : TileCode::kNone;
}

inline Tile leadOf(const TCOMB& meld) {
    return tileAt(meld.represented, 0);
}

inline bool isPair(const TCOMB& meld) {
    return meld.kind == MeldKind::kPair;
}

inline bool isChowLike(const TCOMB& meld) {
    return meld.kind == MeldKind::kChow || meld.kind == MeldKind::kSplitChow;
}

inline bool isPungLike(const TCOMB& meld) {
    return meld.kind == MeldKind::kPung || meld.kind == MeldKind::kSplitPung || isDeclaredKong(meld.kind);
}

// Shown to the table.
inline bool isExposed(const TCOMB& meld) {
    return meld.kind >= MeldKind::kChow && meld.kind <= MeldKind::kAddedKong && meld.kind != MeldKind::kConcealedKong;
}

constexpr Tile character(int rank) {
    return makeTile(Suit::kCharacters, rank);
}

inline bool ranksMakeMillionStones(const TileList& tiles) {
    constexpr int kLeastRankSum = 100;
    int sum = 0;
    for (const Tile tile : tiles) {
        sum += rankOf(tile);
    }
    return sum >= kLeastRankSum;
}

// Whether a split chow reads first, first + 1, first + 2 in the given one of its tile lists.
inline bool hasSplitChow(const MeldList& melds, int first, TileList TCOMB::*list = &TCOMB::represented) {
    return std::any_of(melds.begin(), melds.end(), [&](const TCOMB& meld) {
        return meld.kind == MeldKind::kSplitChow && meld.*list == chowFrom(first);
    });
}

// Whether a 3 or a 7 completes the chow at the edge of its suit, and no chow on its other side.
inline bool completesEdge(const MeldList& melds, Tile tile, TileList TCOMB::*list = &TCOMB::represented) {
    const bool ends = hasSplitChow(melds, tile - 2, list);
    const bool begins = hasSplitChow(melds, tile, list);
    return rankOf(tile) == kLastChowRank ? begins && !ends : ends && !begins;
}
