// Readings of a hand without jokers, searched on a count table and written straight into the readings: no trees, and
// in steady use no allocation. The search goes as the trees grow (the first tile left, the patterns filed under it),
// so the readings come in the order in which flattening the trees gives them.
#pragma once

#include <span>

#include "mahjong/rule/rule_worker.h"

class CMahRule;

// The tiles of a hand still to be used: their codes in hand order, and a count for each code.
class TilesLeft {
public:
    static constexpr size_t kMostTiles = 32;

    // The tiles that are no jokers. False for a joker, or more tiles than it holds.
    bool fill(const CMahRule& rule, const TileList& hand, const TJOKERDATA& jokerData);
    size_t left() const { return left_; }
    int count(Tile tile) const { return counts_[tile]; }
    // The first tile left, in hand order.
    Tile front() const;
    // Uses up the first copy left; gives its place, for putBack.
    size_t take(Tile tile);
    void putBack(size_t place);

private:
    std::array<Tile, kMostTiles> tiles_{};
    uint32_t unused_ = 0;
    std::array<uint8_t, 256> counts_{};
    size_t left_ = 0;
};

// Writes readings into a list, reusing the meld lists that it held before.
class ReadingSink {
public:
    explicit ReadingSink(SplitList& readings) : readings_(readings) {}
    void add(int16_t type, std::span<const TCOMB> melds);
    // Drops the readings of before that were not written over; true when any was written.
    bool finish();

private:
    SplitList& readings_;
    size_t written_ = 0;
};

// Sets and a pair (with every first pair that the rule object offers), or seven pairs.
class CountedSplitter {
public:
    CountedSplitter(const MeldTable& chows, const MeldTable& pungs, TilesLeft& tiles, int16_t type, ReadingSink& sink);

    // Each root meld is taken out, and the rest split below it.
    void splitBelow(std::span<const TCOMB> roots);

private:
    static constexpr size_t kMostMelds = TilesLeft::kMostTiles + 2;  // a root that takes nothing, and singles

    void sets(size_t depth);
    void pairs(size_t depth);
    void below(size_t depth) { type_ == SplitType::kSevenPairs ? pairs(depth) : sets(depth); }
    // Takes the meld's tiles that are left, splits below it, and puts them back.
    void tryMeld(size_t depth);
    void tryPattern(const TileList& pattern, uint8_t kind, size_t depth);

    const MeldTable& chows_;
    const MeldTable& pungs_;
    TilesLeft& tiles_;
    int16_t type_;
    ReadingSink& sink_;
    // The melds from the root to where the search stands; one for the thread, since it is large.
    std::array<TCOMB, kMostMelds>& path_;
};
