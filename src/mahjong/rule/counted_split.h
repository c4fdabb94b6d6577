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

    // Takes the hand's tiles; false when one is a joker, or there are more than it holds.
    bool fill(const CMahRule& rule, const TileList& hand, const TJOKERDATA& jokerData);
    size_t left() const { return left_; }
    int count(Tile tile) const { return counts_[tile]; }
    // The first tile left, in hand order.
    Tile front() const;
    // Uses up the first copy left, of a tile that is left; gives its place, for putBack.
    size_t take(Tile tile);
    void putBack(size_t place);
    // Whether, once the meld's tiles were taken where they are left (as CountedSplitter takes them), each group of
    // codes (their high digit) would hold a multiple of three tiles whose codes add up to a multiple of three. Asked
    // while no tile is taken.
    bool groupsWholeWithout(const TileList& meld) const;

private:
    // Filled by fill; places are read only for codes that it counted.
    std::array<Tile, kMostTiles> tiles_;
    std::array<uint32_t, 256> places_;  // of each code, as bits
    uint32_t unused_ = 0;
    std::array<uint8_t, 256> counts_;
    size_t left_ = 0;
    // Of the hand as filled, by group of codes.
    static constexpr size_t kGroups = 16;
    std::array<uint8_t, kGroups> groupTiles_;
    std::array<uint16_t, kGroups> groupSums_;
    uint32_t unevenGroups_ = 0;  // as bits: those that are not whole
};

// Writes readings into a list, reusing the meld lists that it held before.
class ReadingSink {
public:
    explicit ReadingSink(SplitList& readings) : readings_(readings) {}
    // The melds of a new reading of the type, as many as asked for, each to be written over whole: they may hold
    // those of an earlier reading.
    MeldList& add(int16_t type, size_t melds);
    // Drops the readings of before that were not written over; true when any was written.
    bool finish();

private:
    SplitList& readings_;
    size_t written_ = 0;
};

// Sets and a pair (with every first pair that the rule object offers), or seven pairs.
class CountedSplitter {
public:
    // With setsKeepToGroups, every set lies within a group of codes and its codes add up to a multiple of three: a
    // root after which the tiles left do not so is passed over without a search, as the search would find nothing.
    CountedSplitter(const MeldTable& chows, const MeldTable& pungs, TilesLeft& tiles, int16_t type, ReadingSink& sink,
                    bool setsKeepToGroups)
        : chows_(chows),
          pungs_(pungs),
          tiles_(tiles),
          type_(type),
          sink_(sink),
          checkRoots_(setsKeepToGroups && type == SplitType::kSetsAndPair) {}

    // Each root meld is taken out, and the rest split below it.
    void splitBelow(std::span<const TCOMB> roots);

private:
    static constexpr size_t kMostMelds = TilesLeft::kMostTiles + 2;  // a root, and a meld for each tile

    // A meld below the root, as light as the search can keep it: a pattern of the meld tables, or a pair's tile.
    struct Step {
        const TileList* pattern;
        uint8_t kind;
        Tile pair;
    };

    void sets(size_t depth);
    void pairs(size_t depth);
    void below(size_t depth) { type_ == SplitType::kSevenPairs ? pairs(depth) : sets(depth); }
    // Takes these tiles where they are left, splits below the meld, and puts them back.
    void tryMeld(const TileList& held, size_t depth);
    void tryPattern(const TileList& pattern, uint8_t kind, size_t depth);
    // The root and the steps, as melds.
    void addReading(size_t depth);

    const MeldTable& chows_;
    const MeldTable& pungs_;
    TilesLeft& tiles_;
    int16_t type_;
    ReadingSink& sink_;
    bool checkRoots_;
    const TCOMB* root_ = nullptr;
    std::array<Step, kMostMelds> steps_;  // from depth 1
};
