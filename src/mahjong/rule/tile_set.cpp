// The physical tiles of a game, kept by suit.
#include "mahjong/rule/rule_worker.h"

namespace {

using Finder = bool (CLMR::*)(const TileList&, TileList&) const;

// Each finder fills a fresh list, and `out` is written only after the last one has run, so a
// caller may pass the same list as `tiles` and `out`. The matches stand in the order of the
// finders, not of the tiles.
bool findInTurn(const CLMR& worker, std::initializer_list<Finder> finders, const TileList& tiles, TileList& out) {
    TileList all;
    for (const Finder find : finders) {
        TileList found;
        (worker.*find)(tiles, found);
        all.append(found);
    }
    out = all;
    return !out.empty();
}

}  // namespace

void CLMR::reset() {
    suits_.fill({});
    // This table is derived from the codes of the suits, so the two must be emptied together.
    suitOfCode_.fill(Suit::kNone);
    for (MeldTable* table : {&chows_, &pungs_, &exposedKongs_, &concealedKongs_, &addedKongs_}) {
        clearTable(*table);
    }
    forgetSets(chowFacts_);
    forgetSets(pungFacts_);
}

bool CLMR::add(uint8_t suit, Tile tile, uint8_t copies) {
    if (!isPlayableSuit(suit)) {
        return false;
    }
    SuitSet& set = suits_[suit - 1];
    set.tiles.append(TileList(copies, tile));
    // Read back from the list and not simply set, so that adding zero copies leaves the code
    // unmarked.
    set.codes[tile] = set.tiles.contains(tile);
    refreshSuitOf(tile);
    return true;
}

bool CLMR::add_from_to(uint8_t suit, Tile first, Tile last, uint8_t copies) {
    // The counter is an int so that it can step past the largest tile code and end the loop. An
    // empty range succeeds, whatever the suit.
    for (int code = first; code <= last; ++code) {
        if (!add(suit, code, copies)) {
            return false;
        }
    }
    return true;
}

bool CLMR::add_by_suit(uint8_t suit) {
    if (suit == Suit::kFlowers) {
        return add_from_to(suit, kSuitFirstCode[suit], TileCode::kLastFlower, 1);
    }
    return isPlayableSuit(suit) && add_from_to(suit, kSuitFirstCode[suit], kSuitLastCode[suit], kCopiesPerTile);
}

bool CLMR::del(Tile tile, uint8_t copies) {
    const uint8_t suit = getsuit(tile);
    if (!isPlayableSuit(suit)) {
        return false;
    }
    SuitSet& set = suits_[suit - 1];
    const bool removed = delmahs(set.tiles, TileList(copies, tile));
    // Copies may remain after the removal, so the code stays marked until the last one is gone.
    set.codes[tile] = set.tiles.contains(tile);
    refreshSuitOf(tile);
    return removed;
}

// Must follow each change to a suit's codes. Where two suits hold the same tile, the lower suit
// number wins, and once that suit loses it the other takes over.
void CLMR::refreshSuitOf(Tile tile) {
    suitOfCode_[tile] = Suit::kNone;
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kFlowers; ++suit) {
        if (suitSet(suit).codes[tile]) {
            suitOfCode_[tile] = suit;
            return;
        }
    }
}

// First as the suit's list stands, which need not be its lowest code. Empty suits are passed over,
// since front() needs an element.
bool CLMR::isfirst(Tile tile) const {
    return std::ranges::any_of(suits_,
                               [tile](const SuitSet& set) { return !set.tiles.empty() && set.tiles.front() == tile; });
}

bool CLMR::islast(Tile tile) const {
    return std::ranges::any_of(suits_,
                               [tile](const SuitSet& set) { return !set.tiles.empty() && set.tiles.back() == tile; });
}

bool CLMR::findSuit(uint8_t suit, const TileList& tiles, TileList& out) const {
    return findmahs(tiles, tilesOf(suit), out);
}

bool CLMR::findxus(const TileList& tiles, TileList& out) const {
    return findInTurn(*this, {&CLMR::findwans, &CLMR::findtiaos, &CLMR::findtongs}, tiles, out);
}

bool CLMR::findzis(const TileList& tiles, TileList& out) const {
    return findInTurn(*this, {&CLMR::findfengs, &CLMR::findjians}, tiles, out);
}

bool CLMR::copySuits(uint8_t first, uint8_t last, TileList& out) const {
    out.clear();
    for (uint8_t suit = first; suit <= last; ++suit) {
        out.append(tilesOf(suit));
    }
    return true;
}
