// A robot's view of its hand: complete melds are set aside greedily, then two-tile beginnings, and whatever is
// left over may go.
#include "base/random.h"
#include "mahjong/rule/rule_worker.h"

namespace {

using Lists = CMahBaseFunc;
using Reader = bool (CLMR::*)(const TileList&, TileLists&, TileList&) const;

struct Reading {
    TileList source;
    TileLists groups;
    TileList rest;
};

// Room for the groups of a whole hand, so that a reading grows its list once.
constexpr size_t kUsualGroups = kFullHandSize / kPairSize;

Reading read(const CLMR& worker, Reader reader, const TileList& tiles) {
    Reading reading{.source = tiles};
    reading.groups.reserve(kUsualGroups);
    (worker.*reader)(tiles, reading.groups, reading.rest);
    return reading;
}

bool takeGroup(const TileList& group, TileLists& groups, TileList& rest) {
    if (group.empty() || !Lists::delmahs(rest, group)) {
        return false;
    }
    groups.push_back(group);
    return true;
}

void takeRepeatedly(const TileList& group, TileLists& groups, TileList& rest) {
    int taken = 0;
    while (taken < kCopiesPerTile && takeGroup(group, groups, rest)) {
        ++taken;
    }
}

TileList without(TileList pattern, Tile tile) {
    Lists::delmah(pattern, tile);
    return pattern;
}

// Visits the patterns filed under each distinct tile, in ascending order. A visit that answers false ends that
// tile's turn. The tiles may change meanwhile.
template <typename Visit>
void forEachPattern(const MeldTable& table, const TileList& tiles, Visit visit) {
    TileList distinct;
    Lists::somes_ones(tiles, distinct);
    for (const Tile tile : distinct) {
        for (const TileList& pattern : table[tile]) {
            if (!visit(tile, pattern)) {
                break;
            }
        }
    }
}

void takeChows(const MeldTable& chows, TileLists& groups, TileList& rest) {
    forEachPattern(chows, rest, [&](Tile, const TileList& pattern) {
        takeRepeatedly(pattern, groups, rest);
        return true;
    });
}

void takePungs(const MeldTable& pungs, TileLists& groups, TileList& rest) {
    forEachPattern(pungs, rest, [&](Tile, const TileList& pattern) { return takeGroup(pattern, groups, rest); });
}

size_t mostBeginnings(const CLMR& worker, const TileList& tiles) {
    return std::max(read(worker, &CLMR::sepsubchow, tiles).groups.size(),
                    read(worker, &CLMR::sepsubpung, tiles).groups.size());
}

// The beginnings among the leftovers of one reading, or of the other where that leaves fewer tiles.
Reading tighterBeginnings(const CLMR& worker, Reader reader, const Reading& preferred, const Reading& other) {
    Reading first = read(worker, reader, preferred.rest);
    Reading second = read(worker, reader, other.rest);
    return second.rest.size() < first.rest.size() ? std::move(second) : std::move(first);
}

TileList leftovers(const CLMR& worker, const TileList& hand) {
    return read(worker, &CLMR::sepchowpung, hand).rest;
}

}  // namespace

bool CLMR::sepchow(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    rest = tiles;
    takeChows(chows_, groups, rest);
    takePungs(pungs_, groups, rest);
    return true;
}

bool CLMR::seppung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    rest = tiles;
    takePungs(pungs_, groups, rest);
    takeChows(chows_, groups, rest);
    return true;
}

bool CLMR::sepsubchow(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    rest = tiles;
    forEachPattern(chows_, rest, [&](Tile tile, const TileList& pattern) {
        for (const Tile partner : without(pattern, tile)) {
            takeRepeatedly({tile, partner}, groups, rest);
        }
        return true;
    });
    return true;
}

bool CLMR::sepsubpung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    rest = tiles;
    forEachPattern(pungs_, rest,
                   [&](Tile tile, const TileList& pattern) { return takeGroup(without(pattern, tile), groups, rest); });
    return true;
}

bool CLMR::sepchowpung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    const Reading chowsFirst = read(*this, &CLMR::sepchow, tiles);
    const Reading pungsFirst = read(*this, &CLMR::seppung, tiles);
    const auto worth = [this](const Reading& reading) {
        return std::pair(reading.groups.size(), mostBeginnings(*this, reading.rest));
    };
    const Reading& better = worth(pungsFirst) > worth(chowsFirst) ? pungsFirst : chowsFirst;
    groups = better.groups;
    rest = better.rest;
    return true;
}

bool CLMR::get_ai_auto_play(const TileList& hand, Tile& discard, RandomStream& random) const {
    const Reading chowsFirst = read(*this, &CLMR::sepchow, hand);
    const Reading pungsFirst = read(*this, &CLMR::seppung, hand);
    // Both readings stay in the running only when they found equally many melds.
    const Reading& preferred = pungsFirst.groups.size() > chowsFirst.groups.size() ? pungsFirst : chowsFirst;
    const Reading& other = pungsFirst.groups.size() == chowsFirst.groups.size() ? pungsFirst : preferred;
    if (preferred.rest.empty()) {
        return false;
    }
    const Reading runs = tighterBeginnings(*this, &CLMR::sepsubchow, preferred, other);
    const Reading pairs = tighterBeginnings(*this, &CLMR::sepsubpung, preferred, other);
    const Reading& kept = pairs.groups.size() < runs.groups.size() ? runs : pairs;
    const TileList& spare = kept.rest.empty() ? kept.source : kept.rest;
    if (spare.empty()) {
        return false;
    }
    discard = spare[random.next() % spare.size()];
    return true;
}

bool CLMR::get_ai_auto_chow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return !hand.empty() && testchow(leftovers(*this, hand), tile, source, claims);
}

bool CLMR::get_ai_auto_pung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return !hand.empty() && testpung(leftovers(*this, hand), tile, source, claims);
}
