// Searches for the tiles that make a hand ready or complete. Make one for a question and let it go: it copies the
// table's tile kinds and jokers.
#pragma once

#include "mahjong/rule/split.h"

class RuleObjects;

class ShapeSearch {
public:
    enum class Method {
        kSplitting,  // any of the store's split types, with jokers
        kCounting,   // sets and a pair or seven pairs, without jokers; much faster
    };

    ShapeSearch(const RuleObjects& objects, Method method);

    // One of each tile in the set.
    const TileList& kinds() const { return kinds_; }
    bool completes(TileList hand, Tile tile) const;
    // The index of the first candidate that completes the hand; their number when none does.
    size_t findWait(const TileList& hand, const TileList& candidates) const;
    bool isReady(const TileList& hand) const { return findWait(hand, kinds_) < kinds_.size(); }
    // The distinct tiles whose discard leaves the rest ready.
    TileList readyDiscards(const TileList& standing) const;

    // The readings as sets and a pair, then as seven pairs.
    SplitList split(TileList tiles) const;
    // Every tile that completes the hand, each with its best total by shape. Leaves the last in the seat's hu_mah.
    void listWaits(Seat seat, const TileList& hand, TileList& waits, std::vector<int32_t>& totals) const;
    int32_t bestShapeTotal(Seat seat, const SplitList& splits) const;

private:
    // Which shapes the counts of the tiles pass, jokers aside.
    struct Shapes {
        bool setsAndPair = false;
        bool sevenPairs = false;
    };

    bool splitsAnyWay(TileList tiles) const;
    Shapes countedShapes(const TileList& tiles) const;
    bool countsAsWin(const TileList& tiles) const;
    SplitList splitCounted(TileList tiles) const;

    const RuleObjects& objects_;
    Method method_;
    TJOKERDATA jokers_;
    TileList kinds_;
};
