// A robot's view of its hand: complete melds are set aside greedily, then two-tile beginnings, and whatever is
// left over may go.
#include <algorithm>
#include <array>
#include <bit>

#include "base/random.h"
#include "mahjong/rule/rule_worker.h"

namespace {

using Lists = CMahBaseFunc;

// Where a reading puts the groups that it takes: into a list, or nowhere when only their number is asked.
class GroupSink {
public:
    explicit GroupSink(TileLists* groups = nullptr) : groups_(groups) {}

    void add(const TileList& group) {
        ++count_;
        if (groups_ != nullptr) {
            groups_->push_back(group);
        }
    }
    size_t count() const { return count_; }

private:
    TileLists* groups_;
    size_t count_ = 0;
};

// A bit for each tile code.
constexpr int kWordBits = 64;
using CodeBits = std::array<uint64_t, kTileCodeCount / kWordBits>;

// The tiles of a list by code, while groups are taken from it. Whether a group can be taken depends only on how
// many copies of each code are left, and taking a tile from a list removes its first copy, so what a list would
// keep is the list less the first copies of each code taken.
class Counts {
public:
    explicit Counts(const TileList& tiles) : source_(tiles) {
        for (const Tile tile : tiles) {
            ++left_[tile];
            held_[tile / kWordBits] |= uint64_t{1} << (tile % kWordBits);
        }
    }

    // All or nothing, as removing the group's tiles from a list one by one.
    bool take(const TileList& group) {
        // The tiles are read apart from the list, whose address a count written could otherwise change.
        const Tile* const tiles = group.data();
        const size_t size = group.size();
        size_t count = 0;
        for (; count < size && left_[tiles[count]] > 0; ++count) {
            --left_[tiles[count]];
        }
        if (count == size) {
            taken_ += count;
            return true;
        }
        while (count > 0) {
            ++left_[tiles[--count]];
        }
        return false;
    }

    // Whether the two could be taken together.
    bool holdsBoth(Tile first, Tile second) const {
        return left_[first] > 0 && left_[second] > (first == second ? 1 : 0);
    }

    // The codes still held.
    CodeBits distinct() const {
        CodeBits codes{};
        for (size_t word = 0; word < codes.size(); ++word) {
            for (uint64_t rest = held_[word]; rest != 0; rest &= rest - 1) {
                const auto bit = std::countr_zero(rest);
                if (left_[word * kWordBits + bit] > 0) {
                    codes[word] |= uint64_t{1} << bit;
                }
            }
        }
        return codes;
    }

    // The tiles of the list that are left, in the list's order: the last copies of each code, as many as are left.
    // Ends the taking.
    TileList rest() {
        TileList kept;
        kept.resize(source_.size() - taken_);
        const Tile* const from = source_.data();
        Tile* const to = kept.data();
        for (size_t index = source_.size(), place = kept.size(); place > 0;) {
            const Tile tile = from[--index];
            if (left_[tile] > 0) {
                --left_[tile];
                to[--place] = tile;
            }
        }
        return kept;
    }

private:
    const TileList& source_;
    std::array<uint8_t, kTileCodeCount> left_{};
    size_t taken_ = 0;
    CodeBits held_{};  // the codes of the list
};

bool takeGroup(const TileList& group, GroupSink& groups, Counts& rest) {
    if (group.empty() || !rest.take(group)) {
        return false;
    }
    groups.add(group);
    return true;
}

void takeRepeatedly(const TileList& group, GroupSink& groups, Counts& rest) {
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
    const CodeBits codes = tiles.distinct();
    for (size_t word = 0; word < codes.size(); ++word) {
        for (uint64_t rest = codes[word]; rest != 0; rest &= rest - 1) {
            const auto tile = static_cast<Tile>(word * kWordBits + std::countr_zero(rest));
            for (const TileList& pattern : table[tile]) {
                if (!visit(tile, pattern)) {
                    break;
                }
            }
        }
    }
}

void takeChows(const MeldTable& chows, GroupSink& groups, Counts& rest) {
    forEachPattern(chows, rest, [&](Tile, const TileList& pattern) {
        takeRepeatedly(pattern, groups, rest);
        return true;
    });
}

void takePungs(const MeldTable& pungs, GroupSink& groups, Counts& rest) {
    forEachPattern(pungs, rest, [&](Tile, const TileList& pattern) { return takeGroup(pattern, groups, rest); });
}

// Two tiles of each chow: the tile and each other tile of the pattern, but the first copy of the tile itself.
void takeChowBeginnings(const MeldTable& chows, GroupSink& groups, Counts& rest) {
    forEachPattern(chows, rest, [&](Tile tile, const TileList& pattern) {
        bool passed = false;
        for (const Tile partner : pattern) {
            if (!passed && partner == tile) {
                passed = true;
            } else if (rest.holdsBoth(tile, partner)) {
                takeRepeatedly({tile, partner}, groups, rest);
            }
        }
        return true;
    });
}

void takePungBeginnings(const MeldTable& pungs, GroupSink& groups, Counts& rest) {
    forEachPattern(pungs, rest,
                   [&](Tile tile, const TileList& pattern) { return takeGroup(without(pattern, tile), groups, rest); });
}

// The ways of reading a hand.
enum class Way { kChowsFirst, kPungsFirst, kChowBeginnings, kPungBeginnings };

struct MeldTables {
    const MeldTable& chows;
    const MeldTable& pungs;
};

// False for no tiles, which leaves the rest alone.
bool readInto(const MeldTables& tables, Way way, const TileList& tiles, GroupSink& groups, TileList& rest) {
    if (tiles.empty()) {
        return false;
    }
    Counts left(tiles);
    switch (way) {
        case Way::kChowsFirst:
            takeChows(tables.chows, groups, left);
            takePungs(tables.pungs, groups, left);
            break;
        case Way::kPungsFirst:
            takePungs(tables.pungs, groups, left);
            takeChows(tables.chows, groups, left);
            break;
        case Way::kChowBeginnings:
            takeChowBeginnings(tables.chows, groups, left);
            break;
        case Way::kPungBeginnings:
            takePungBeginnings(tables.pungs, groups, left);
            break;
    }
    rest = left.rest();
    return true;
}

// A reading that keeps only the number of its groups. The tiles it read must outlive it.
struct Reading {
    const TileList* source;
    size_t groups = 0;
    TileList rest;
};

Reading read(const MeldTables& tables, Way way, const TileList& tiles) {
    Reading reading{.source = &tiles};
    GroupSink groups;
    readInto(tables, way, tiles, groups, reading.rest);
    reading.groups = groups.count();
    return reading;
}

size_t mostBeginnings(const MeldTables& tables, const TileList& tiles) {
    return std::max(read(tables, Way::kChowBeginnings, tiles).groups, read(tables, Way::kPungBeginnings, tiles).groups);
}

// The beginnings among the leftovers of one reading, or of the other where that leaves fewer tiles.
Reading tighterBeginnings(const MeldTables& tables, Way way, const Reading& preferred, const Reading& other) {
    Reading first = read(tables, way, preferred.rest);
    // The same leftovers give the same beginnings, and a tie keeps the first.
    if (&other == &preferred || other.rest == preferred.rest) {
        return first;
    }
    Reading second = read(tables, way, other.rest);
    return second.rest.size() < first.rest.size() ? std::move(second) : std::move(first);
}

TileList leftovers(const MeldTables& tables, const TileList& hand) {
    Reading chowsFirst = read(tables, Way::kChowsFirst, hand);
    Reading pungsFirst = read(tables, Way::kPungsFirst, hand);
    const auto worth = [&](const Reading& reading) {
        return std::pair(reading.groups, mostBeginnings(tables, reading.rest));
    };
    return std::move(worth(pungsFirst) > worth(chowsFirst) ? pungsFirst : chowsFirst).rest;
}

}  // namespace

bool CLMR::sepchow(const TileList& tiles, TileLists& groups, TileList& rest) const {
    GroupSink sink(&groups);
    return readInto({chows_, pungs_}, Way::kChowsFirst, tiles, sink, rest);
}

bool CLMR::seppung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    GroupSink sink(&groups);
    return readInto({chows_, pungs_}, Way::kPungsFirst, tiles, sink, rest);
}

bool CLMR::sepsubchow(const TileList& tiles, TileLists& groups, TileList& rest) const {
    GroupSink sink(&groups);
    return readInto({chows_, pungs_}, Way::kChowBeginnings, tiles, sink, rest);
}

bool CLMR::sepsubpung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    GroupSink sink(&groups);
    return readInto({chows_, pungs_}, Way::kPungBeginnings, tiles, sink, rest);
}

bool CLMR::sepchowpung(const TileList& tiles, TileLists& groups, TileList& rest) const {
    if (tiles.empty()) {
        return false;
    }
    const MeldTables tables{chows_, pungs_};
    struct Listed {
        TileLists groups;
        TileList rest;
    };
    Listed chowsFirst;
    Listed pungsFirst;
    sepchow(tiles, chowsFirst.groups, chowsFirst.rest);
    seppung(tiles, pungsFirst.groups, pungsFirst.rest);
    const auto worth = [&](const Listed& reading) {
        return std::pair(reading.groups.size(), mostBeginnings(tables, reading.rest));
    };
    const Listed& better = worth(pungsFirst) > worth(chowsFirst) ? pungsFirst : chowsFirst;
    groups = better.groups;
    rest = better.rest;
    return true;
}

bool CLMR::get_ai_auto_play(const TileList& hand, Tile& discard, RandomStream& random) const {
    const MeldTables tables{chows_, pungs_};
    const Reading chowsFirst = read(tables, Way::kChowsFirst, hand);
    const Reading pungsFirst = read(tables, Way::kPungsFirst, hand);
    // Both readings stay in the running only when they found equally many melds.
    const Reading& preferred = pungsFirst.groups > chowsFirst.groups ? pungsFirst : chowsFirst;
    const Reading& other = pungsFirst.groups == chowsFirst.groups ? pungsFirst : preferred;
    if (preferred.rest.empty()) {
        return false;
    }
    const Reading runs = tighterBeginnings(tables, Way::kChowBeginnings, preferred, other);
    const Reading pairs = tighterBeginnings(tables, Way::kPungBeginnings, preferred, other);
    const Reading& kept = pairs.groups < runs.groups ? runs : pairs;
    const TileList& spare = kept.rest.empty() ? *kept.source : kept.rest;
    if (spare.empty()) {
        return false;
    }
    discard = spare[random.next() % spare.size()];
    return true;
}

bool CLMR::get_ai_auto_chow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return !hand.empty() && testchow(leftovers({chows_, pungs_}, hand), tile, source, claims);
}

bool CLMR::get_ai_auto_pung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
    return !hand.empty() && testpung(leftovers({chows_, pungs_}, hand), tile, source, claims);
}
