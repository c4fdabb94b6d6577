// The meld tables, and the claims that a hand can make from them.
#include <utility>

#include "mahjong/rule/rule_worker.h"

namespace {

using Lists = CMahBaseFunc;

// Gives the position of the first match, or the list's end when there is none. add_one_group and
// del_one_group both test for that end.
auto findSame(const TileLists& patterns, const TileList& pattern) {
    return std::ranges::find_if(patterns, [&](const TileList& stored) { return Lists::mahsequalex(stored, pattern); });
}

TileList distinctTiles(const TileList& hand) {
    TileList distinct;
    Lists::somes_ones(hand, distinct);
    return distinct;
}

// The pattern is taken by value because the claimed tile is struck from it, leaving the table's
// copy whole. For a pattern 3-4-5 and a claimed 4, the hand must hold 3 and 5.
bool completes(const TileList& hand, Tile tile, TileList pattern) {
    Lists::delmah(pattern, tile);
    return Lists::is_sub_mahs(hand, pattern);
}

// One lookup is enough, since file() puts a pattern under each of its tiles.
bool canClaim(const MeldTable& table, const TileList& hand, Tile tile) {
    return std::ranges::any_of(table[tile], [&](const TileList& pattern) { return completes(hand, tile, pattern); });
}

bool listClaims(const MeldTable& table, uint8_t kind, const TileList& hand, Tile tile, Seat source, MeldList& claims) {
    // Earlier claims are dropped first, so the answer depends on this tile alone.
    claims.clear();
    for (const TileList& pattern : table[tile]) {
        if (completes(hand, tile, pattern)) {
            // The meld holds the whole pattern, with the claimed tile among its tiles and also
            // named on its own.
            claims.push_back(
                {.held = pattern, .represented = pattern, .claimed = {tile}, .seat = source, .kind = kind});
        }
    }
    return !claims.empty();
}

// Whether `found` answers true for some code of the hand. Each code is asked once.
template <typename Found>
bool anyCodeOf(const TileList& hand, Found found) {
    // Tile codes index this array, so a hand's codes must be below kTileCodeCount.
    std::array<bool, kTileCodeCount> asked{};
    // The exchange marks the code and yields its old mark, so a repeated tile skips the costlier
    // search.
    return std::ranges::any_of(hand, [&](Tile tile) { return !std::exchange(asked[tile], true) && found(tile); });
}

// Some pattern filed under the hand's tiles lies wholly within `available`.
bool anyPatternWithin(const MeldTable& table, const TileList& hand, const TileList& available) {
    return anyCodeOf(hand, [&](Tile tile) {
        return std::ranges::any_of(table[tile],
                                   [&](const TileList& pattern) { return Lists::is_sub_mahs(available, pattern); });
    });
}

// Some meld, with one of the hand's tiles added, is a pattern filed under that tile.
bool anyExtension(const MeldTable& table, const MeldList& melds, const TileList& hand) {
    // Without melds there is nothing to extend, and the hand is not walked at all.
    return !melds.empty() && anyCodeOf(hand, [&](Tile tile) {
        return std::ranges::any_of(table[tile], [&](const TileList& pattern) {
            return std::ranges::any_of(melds, [&](const TCOMB& meld) {
                TileList extended = meld.held;
                extended.push_back(tile);
                return Lists::mahsequalex(extended, pattern);
            });
        });
    });
}

// The patterns filed under the hand's tiles that lie wholly within `available`.
TileLists patternsWithin(const MeldTable& table, const TileList& hand, const TileList& available) {
    TileLists found;
    // Going by distinct tiles keeps a pattern of four alike from being listed again for each copy
    // in the hand.
    for (const Tile tile : distinctTiles(hand)) {
        std::ranges::copy_if(table[tile], std::back_inserter(found),
                             [&](const TileList& pattern) { return Lists::is_sub_mahs(available, pattern); });
    }
    return found;
}

// Does the same matching as anyExtension, but collects every match. The old meld is left as it is:
// its tiles become the new meld's claimed tiles, and its seat is carried over.
MeldList extensions(const MeldTable& table, const MeldList& melds, const TileList& hand) {
    MeldList kongs;
    for (const Tile tile : distinctTiles(hand)) {
        for (const TileList& pattern : table[tile]) {
            for (const TCOMB& meld : melds) {
                TileList extended = meld.held;
                extended.push_back(tile);
                if (Lists::mahsequalex(extended, pattern)) {
                    kongs.push_back({.held = pattern,
                                     .represented = pattern,
                                     .claimed = meld.held,
                                     .seat = meld.seat,
                                     .kind = MeldKind::kAddedKong});
                }
            }
        }
    }
    return kongs;
}

// Three tiles of one group of codes, whose codes add up to a multiple of three.
bool keepsToGroup(const TileList& pattern) {
    int sum = 0;
    for (const Tile tile : pattern) {
        // An empty pattern does not enter the loop, so front() is not called on it; the size test
        // below then refuses it.
        if (suitOf(tile) != suitOf(pattern.front())) {
            return false;
        }
        sum += tile;
    }
    // Codes n, n+1, n+2 add up to 3n+3 and three alike to 3n, so both pass. The test is looser
    // than isCountedSet: 1, 2 and 6 add up to 9 and pass too.
    return pattern.size() == kSetSize && sum % kSetSize == 0;
}

// Three alike, three ranks in a row of a number suit, three different winds or the three dragons: the sets that the
// count tests take out of a hand.
bool isCountedSet(const TileList& pattern) {
    if (pattern.size() != kSetSize) {
        return false;
    }
    // Sorting a copy makes the order of the pattern's tiles irrelevant to the tests below.
    std::array<Tile, kSetSize> sorted = {pattern[0], pattern[1], pattern[2]};
    std::ranges::sort(sorted);
    const auto [low, middle, high] = sorted;
    const uint8_t suit = suitOf(low);
    // In sorted order, equal ends mean that all three are equal. This is settled before the suit's
    // bounds are looked at, so three alike count in any suit.
    if (low == high) {
        return true;
    }
    if (suitOf(high) != suit || low < kSuitFirstCode[suit] || high > kSuitLastCode[suit]) {
        return false;
    }
    if (isNumberSuit(suit)) {
        return middle == low + 1 && high == middle + 1;
    }
    // Being sorted and within one suit, the three differ if both neighbouring pairs differ.
    return (suit == Suit::kWinds || suit == Suit::kDragons) && low != middle && middle != high;
}

}  // namespace

// Each list keeps its room: every hand files the same patterns again.
bool CLMR::clearTable(MeldTable& table) {
    // The facts kept about chows and pungs are untouched here; forgetSets resets those.
    for (TileLists& filed : table) {
        filed.clear();
    }
    return true;
}

// The answers of addOne are not passed on: the result is true even for an empty list.
bool CLMR::addEach(bool (CLMR::*addOne)(const TileList&), const TileLists& patterns) {
    for (const TileList& pattern : patterns) {
        (this->*addOne)(pattern);
    }
    return true;
}

// A pattern of three alike is still stored once, because add_one_group passes over one that is
// already there.
bool CLMR::file(MeldTable& table, const TileList& pattern) {
    for (const Tile tile : pattern) {
        add_one_group(table, tile, pattern);
    }
    if (&table == &chows_ || &table == &pungs_) {
        SetFacts& facts = &table == &chows_ ? chowFacts_ : pungFacts_;
        // Adding a pattern can turn a fact from true to false but not back, so the new pattern
        // alone needs testing.
        facts.keepToGroups = facts.keepToGroups && keepsToGroup(pattern);
        facts.counted = facts.counted && isCountedSet(pattern);
        joinSetFacts();
    }
    return !pattern.empty();
}

bool CLMR::unfile(MeldTable& table, const TileList& pattern) {
    for (const Tile tile : pattern) {
        del_one_group(table, tile, pattern);
    }
    if (&table == &chows_ || &table == &pungs_) {
        // Taking a pattern out may make a fact true again, which only a pass over the remaining
        // patterns can show.
        refreshSetGroups(table);
    }
    return !pattern.empty();
}

bool CLMR::forgetSets(SetFacts& facts) {
    facts = {};
    return joinSetFacts();
}

// The table must be the chows or the pungs, as anything else would be written to the pungs' facts.
// With no patterns filed, both facts come out true.
bool CLMR::refreshSetGroups(const MeldTable& table) {
    const auto allSets = [&](auto test) {
        return std::ranges::all_of(table, [&](const TileLists& filed) { return std::ranges::all_of(filed, test); });
    };
    SetFacts& facts = &table == &chows_ ? chowFacts_ : pungFacts_;
    facts = {.keepToGroups = allSets(keepsToGroup), .counted = allSets(isCountedSet)};
    return joinSetFacts();
}

// Must follow every change to either table's facts, as the joined flags are stored rather than
// worked out when read. One odd pattern in either table makes its flag false for both.
bool CLMR::joinSetFacts() {
    setsKeepToGroups_ = chowFacts_.keepToGroups && pungFacts_.keepToGroups;
    setsAreCounted_ = chowFacts_.counted && pungFacts_.counted;
    return true;
}

bool CLMR::add_one_group(MeldTable& table, Tile tile, const TileList& pattern) {
    if (findSame(table[tile], pattern) == table[tile].end()) {
        table[tile].push_back(pattern);
    }
    return true;
}

// Answers false when the pattern is not filed under the tile, which unfile meets on the second
// tile of three alike and ignores.
bool CLMR::del_one_group(MeldTable& table, Tile tile, const TileList& pattern) {
    const auto same = findSame(table[tile], pattern);
    if (same == table[tile].end()) {
        return false;
    }
    table[tile].erase(same);
    return true;
}

bool CLMR::canchow(const TileList& hand, Tile tile) const {
    return canClaim(chows_, hand, tile);
}

bool CLMR::canpung(const TileList& hand, Tile tile) const {
    return canClaim(pungs_, hand, tile);
}

bool CLMR::canmkong(const TileList& hand, Tile tile) const {
    return canClaim(exposedKongs_, hand, tile);
}

bool CLMR::canckong(const TileList& hand, Tile tile) const {
    TileList standing = hand;
    standing.push_back(tile);
    // Looking under the hand's own codes suffices: a pattern of several tiles that the added tile
    // completes has its other tiles in the hand, and is filed under those as well.
    return anyPatternWithin(concealedKongs_, hand, standing);
}

bool CLMR::cantkong(const MeldList& melds, const TileList& hand) const {
    return anyExtension(addedKongs_, melds, hand);
}

// The source seat is recorded in the claims but not checked, so whether that seat may be claimed
// from is for the caller to settle.
bool CLMR::testchow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return listClaims(chows_, MeldKind::kChow, hand, tile, source, claims);
}

bool CLMR::testpung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return listClaims(pungs_, MeldKind::kPung, hand, tile, source, claims);
}

bool CLMR::testmkong(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return listClaims(exposedKongs_, MeldKind::kExposedKong, hand, tile, source, claims);
}

bool CLMR::testckong(const TileList& hand, Seat seat, MeldList& claims) const {
    // The hand serves as both arguments, so a drawn tile must already be in it, unlike in
    // canckong, which adds the tile itself.
    for (const TileList& pattern : patternsWithin(concealedKongs_, hand, hand)) {
        claims.push_back({.held = pattern, .represented = pattern, .seat = seat, .kind = MeldKind::kConcealedKong});
    }
    return !claims.empty();
}

bool CLMR::testtkong(const MeldList& melds, const TileList& hand, MeldList& claims) const {
    // Whatever the list held before is replaced.
    claims = extensions(addedKongs_, melds, hand);
    return !claims.empty();
}
