// A robot's view of its hand: complete melds are set aside greedily, then two-tile beginnings, and whatever is
// left over may go.
#include <algorithm>
#include <array>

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

// The tiles of a list by code, while groups are taken from it. Whether a group can be taken depends only on how
// many copies of each code are left, and taking a tile from a list removes its first copy, so what a list would
// keep is the list less the first copies of each code taken.
class Counts {
public:
    explicit Counts(const TileList& tiles) : source_(tiles) {
        for (const Tile tile : tiles) {
            ++left_[tile];
        }
    }

    // All or nothing, as removing the group's tiles from a list one by one.
    bool take(const TileList& group) {
        size_t count = 0;
        for (; count < group.size() && left_[group[count]] > 0; ++count) {
            --left_[group[count]];
        }
        if (count == group.size()) {
            for (const Tile tile : group) {
                ++taken_[tile];
            }
            return true;
        }
        while (count > 0) {
            ++left_[group[--count]];
        }
        return false;
    }

    // The codes still held, in ascending order.
    TileList distinct() const {
        TileList codes;
        Lists::sortmahs(source_, codes);
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        codes.erase(std::remove_if(codes.begin(), codes.end(), [this](Tile tile) { return left_[tile] == 0; }),
                    codes.end());
        return codes;
    }

    // The tiles of the list that are left, in the list's order.
    TileList rest() const {
        std::array<uint8_t, kTileCodeCount> dropped = taken_;
        TileList kept;
        for (const Tile tile : source_) {
            if (dropped[tile] > 0) {
                --dropped[tile];
            } else {
                kept.push_back(tile);
            }
        }
        return kept;
    }

private:
    TileList source_;
    std::array<uint8_t, kTileCodeCount> left_{};
    std::array<uint8_t, kTileCodeCount> taken_{};
};

bool takeGroup(const TileList& group, TileLists& groups, Counts& rest) {
    if (group.empty() || !rest.take(group)) {
        return false;
    }
    groups.push_back(group);
    return true;
}

void takeRepeatedly(const TileList& group, TileLists& groups, Counts& rest) {
    int taken = 0;
    while (taken < kCopiesPerTile && takeGroup(group, groups, rest)) {
        ++taken;
    }
}

TileList without(TileList pattern, Tile tile) {
    Lists::delmah(pattern, tile);
    return pattern;
}

// Visits the patterns filed under each distinct tile held when it starts, in ascending order. A visit that answers
// false ends that tile's turn. The tiles may change meanwhile.
template <typename Visit>
void forEachPattern(const MeldTable& table, const Counts& tiles, Visit visit) {
    for (const Tile tile : tiles.distinct()) {
        for (const TileList& pattern : table[tile]) {
            if (!visit(tile, pattern)) {
                break;
            }
        }
    }
}

void takeChows(const MeldTable& chows, TileLists& groups, Counts& rest) {
    forEachPattern(chows, rest, [&](Tile, const TileList& pattern) {
        takeRepeatedly(pattern, groups, rest);
        return true;
    });
}

void takePungs(const MeldTable& pungs, TileLists& groups, Counts& rest) {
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
    Counts left(tiles);
    takeChows(chows_, groups, left);
    takePungs(pungs_, groups, left);
    rest = left.rest();
    return true;
}

bool CLMR::seppung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    Counts left(tiles);
    takePungs(pungs_, groups, left);
    takeChows(chows_, groups, left);
    rest = left.rest();
    return true;
}

bool CLMR::sepsubchow(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    Counts left(tiles);
    forEachPattern(chows_, left, [&](Tile tile, const TileList& pattern) {
        for (const Tile partner : without(pattern, tile)) {
            takeRepeatedly({tile, partner}, groups, left);
        }
        return true;
    });
    rest = left.rest();
    return true;
}

bool CLMR::sepsubpung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    Counts left(tiles);
    forEachPattern(pungs_, left,
                   [&](Tile tile, const TileList& pattern) { return takeGroup(without(pattern, tile), groups, left); });
    rest = left.rest();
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
