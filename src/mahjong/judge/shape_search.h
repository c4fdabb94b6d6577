// Searches for the tiles that make a hand ready or complete. Make one for a question and let it go: it copies the
// table's tile kinds and jokers.
#pragma once

#include "mahjong/rule/mah_rule.h"

class RuleObjects;

class ShapeSearch {
public:
    enum class Method {
        kSplitting,  // any of the store's split types, with jokers
        kCounting,   // sets and a pair or seven pairs, without jokers; much faster
    };

    ShapeSearch(const RuleObjects& objects, Method method);
    // Whether it still answers for these objects: they are those it was made for, with the same tile set and jokers.
    bool isCurrent(const RuleObjects& objects) const;

    // One of each tile in the set.
    const TileList& kinds() const { return kinds_; }
    bool completes(TileList hand, Tile tile) const;
    // The index of the first candidate that completes the hand; their number when none does.
    size_t findWait(const TileList& hand, const TileList& candidates) const;
    bool isReady(const TileList& hand) const { return findWait(hand, kinds_) < kinds_.size(); }
    // The distinct tiles whose discard leaves the rest ready, in hand order.
    TileList readyDiscards(const TileList& standing) const;
    // Whether there is any.
    bool hasReadyDiscard(const TileList& standing) const;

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

    // The counting method on one count table, changed by a tile at a time: what a tile adds is the count table of
    // that tile alone. A code of the sets with no tile held within two of it would be a single that neither shape
    // can take, so it is passed over unsearched; the sets are searched only where each group's tiles allow, and the
    // pairs only where every code is held an even number of times; an honour held once or four times rules the sets
    // out, as two honour pairs do.
    static constexpr int kNoCount = -1;
    static constexpr int16_t kUnasked = -2;
    int countedAt(Tile tile) const;
    bool countsAsWin(TileCounts& counts, size_t size, bool setsPossible, bool pairsPossible) const;
    bool honoursAllowSetsWith(const TileCounts& counts, int unusable, int pairs, int code) const;
    size_t findCountedWait(TileCounts& counts, size_t size, const TileList& candidates) const;

    // The ready scan asks the same of a hand less each of its tiles in turn, so it keeps what those tests read of
    // the count table up to date as a tile is taken out and put back, and finds the codes worth a search by bits.
    class Tallies;
    bool anyCountedWait(TileCounts& counts, size_t size, const Tallies& tallies) const;
    // Visits the discards that leave the rest ready, in hand order, while the visit answers true.
    template <typename Visit>
    void visitReadyDiscards(const TileList& standing, Visit visit) const;

    static std::array<std::pair<Tile, Tile>, Suit::kDragons> suitBoundsOf(const CMahRule& rule);

    const RuleObjects& objects_;
    Method method_;
    TJOKERDATA jokers_;
    TileList kinds_;
    std::bitset<kTileCodeCount> kindBits_;  // the same, to tell cheaply whether the set still holds them
    std::array<std::pair<Tile, Tile>, Suit::kDragons> suitBounds_;  // the number suits', the winds' and the dragons'
    std::array<bool, std::tuple_size_v<TileCounts>> inSets_{};      // codes that the win tests count
    TileList codesInSets_;                                          // the same, as a list
    TileList honours_;                                              // those of them in no number suit
    std::array<bool, std::tuple_size_v<TileCounts>> isHonour_{};
    mutable std::array<int16_t, 256> countedAt_;  // by tile, once asked; kUnasked before
    std::array<uint64_t, 2> kindCodes_{};         // a bit for each code of the sets at which a tile kind counts
    bool uncountedKind_ = false;                  // some kind counts at no code of the sets
};
