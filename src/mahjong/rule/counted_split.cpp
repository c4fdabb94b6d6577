#include "mahjong/rule/counted_split.h"

#include <bit>

#include "mahjong/rule/mah_rule.h"

namespace {

// Meld lists given up by shortened reading lists, for the next reading list that grows.
constexpr size_t kMostSpareLists = 64;
thread_local std::vector<MeldList> spareMeldLists;

}  // namespace

// ---- The tiles left ----

bool TilesLeft::fill(const CMahRule& rule, const TileList& hand, const TJOKERDATA& jokerData) {
    if (hand.size() > kMostTiles) {
        return false;
    }
    // The hand is read through a pointer of its own: the counts are bytes, which the compiler would otherwise take
    // for the list's own fields and read those again after every count.
    const Tile* const tiles = hand.data();
    const size_t size = hand.size();
    // A joker is one of the joker list, so without one no tile is asked about.
    if (!jokerData.jokers.empty()) {
        for (size_t place = 0; place < size; ++place) {
            if (rule.isjoker(tiles[place], jokerData)) {
                return false;
            }
        }
    }
    counts_.fill(0);
    groupTiles_.fill(0);
    groupSums_.fill(0);
    uint32_t groups = 0;  // those held, as bits
    for (size_t place = 0; place < size; ++place) {
        // Read once: the tables are bytes, which the compiler would otherwise take for the hand's and read it again.
        const Tile tile = tiles[place];
        tiles_[place] = tile;
        const uint32_t bit = uint32_t{1} << place;
        places_[tile] = counts_[tile]++ == 0 ? bit : places_[tile] | bit;
        ++groupTiles_[suitOf(tile)];
        groupSums_[suitOf(tile)] += tile;
        groups |= uint32_t{1} << suitOf(tile);
    }
    unevenGroups_ = 0;
    for (; groups != 0; groups &= groups - 1) {
        const auto group = static_cast<size_t>(std::countr_zero(groups));
        const bool whole = groupTiles_[group] % kSetSize == 0 && groupSums_[group] % kSetSize == 0;
        unevenGroups_ |= whole ? 0 : uint32_t{1} << group;
    }
    left_ = size;
    unused_ = left_ == kMostTiles ? ~uint32_t{0} : (uint32_t{1} << left_) - 1;
    return true;
}

Tile TilesLeft::front() const {
    return tiles_[std::countr_zero(unused_)];
}

size_t TilesLeft::take(Tile tile) {
    const uint32_t copiesLeft = places_[tile] & unused_;
    const auto place = static_cast<size_t>(std::countr_zero(copiesLeft));
    unused_ &= ~(uint32_t{1} << place);
    --counts_[tile];
    --left_;
    return place;
}

void TilesLeft::putBack(size_t place) {
    unused_ |= uint32_t{1} << place;
    ++counts_[tiles_[place]];
    ++left_;
}

bool TilesLeft::groupsWholeWithout(const TileList& meld) const {
    if (meld.size() == kPairSize && meld[0] == meld[1] && counts_[meld[0]] >= kPairSize) {
        // The first pairs of a hand without jokers: both copies are taken.
        const Tile tile = meld[0];
        const auto group = static_cast<size_t>(suitOf(tile));
        return (unevenGroups_ & ~(uint32_t{1} << group)) == 0 && (groupTiles_[group] - kPairSize) % kSetSize == 0 &&
               (groupSums_[group] - kPairSize * tile) % kSetSize == 0;
    }
    std::array<uint8_t, kGroups> tiles = groupTiles_;
    std::array<uint16_t, kGroups> sums = groupSums_;
    uint32_t asked = unevenGroups_;
    size_t taken = 0;
    for (size_t i = 0; i < meld.size() && taken < kMostTiles; ++i) {
        // A copy is left while fewer copies come before it in the meld than the hand holds.
        const Tile tile = meld[i];
        if (std::count(meld.begin(), meld.begin() + i, tile) >= counts_[tile]) {
            continue;
        }
        ++taken;
        const auto group = static_cast<size_t>(suitOf(tile));
        --tiles[group];
        sums[group] -= tile;
        asked |= uint32_t{1} << group;
    }
    for (; asked != 0; asked &= asked - 1) {
        const auto group = static_cast<size_t>(std::countr_zero(asked));
        if (tiles[group] % kSetSize != 0 || sums[group] % kSetSize != 0) {
            return false;
        }
    }
    return true;
}

// ---- The readings ----

MeldList& ReadingSink::add(int16_t type, size_t melds) {
    if (written_ == readings_.size()) {
        MeldList combs;
        if (!spareMeldLists.empty()) {
            combs = std::move(spareMeldLists.back());
            spareMeldLists.pop_back();
        }
        readings_.push_back({.type = type, .combs = std::move(combs)});
    }
    TSEPHAND& reading = readings_[written_++];
    reading.type = type;
    reading.combs.resize(melds);
    return reading.combs;
}

bool ReadingSink::finish() {
    for (size_t unused = written_; unused < readings_.size(); ++unused) {
        if (spareMeldLists.size() < kMostSpareLists && readings_[unused].combs.capacity() != 0) {
            spareMeldLists.push_back(std::move(readings_[unused].combs));
        }
    }
    readings_.resize(written_);
    return written_ != 0;
}

// ---- The search ----

void CountedSplitter::splitBelow(std::span<const TCOMB> roots) {
    for (const TCOMB& root : roots) {
        if (checkRoots_ && !tiles_.groupsWholeWithout(root.held)) {
            continue;
        }
        root_ = &root;
        tryMeld(root.held, 0);
    }
}

void CountedSplitter::tryMeld(const TileList& held, size_t depth) {
    // A tile of the meld that is not left is passed over, as the trees pass it over.
    std::array<uint8_t, TilesLeft::kMostTiles> taken;  // places, as many as takenCount
    size_t takenCount = 0;
    for (const Tile *tile = held.begin(), *const end = held.end(); tile != end; ++tile) {
        if (tiles_.count(*tile) > 0 && takenCount < taken.size()) {
            taken[takenCount++] = static_cast<uint8_t>(tiles_.take(*tile));
        }
    }
    if (depth + 1 < kMostMelds) {
        below(depth + 1);
    }
    while (takenCount > 0) {
        tiles_.putBack(taken[--takenCount]);
    }
}

void CountedSplitter::addReading(size_t depth) {
    // The melds are written over in place, field by field: a meld built aside and moved in costs more than the search.
    MeldList& melds = sink_.add(type_, depth);
    melds[0] = *root_;
    for (size_t at = 1; at < depth; ++at) {
        const Step& step = steps_[at];
        TCOMB& meld = melds[at];
        if (step.pattern != nullptr) {
            meld.held = *step.pattern;
            meld.represented = *step.pattern;
        } else {
            meld.held.assignPair(step.pair, step.pair);
            meld.represented.assignPair(step.pair, step.pair);
        }
        meld.claimed.clear();
        meld.seat = kNoSeat;
        meld.kind = step.kind;
    }
}

void CountedSplitter::sets(size_t depth) {
    if (tiles_.left() == 0) {
        addReading(depth);
        return;
    }
    if (tiles_.left() % kSetSize != 0) {
        return;
    }
    const Tile first = tiles_.front();
    for (const TileList& pattern : chows_[first]) {
        tryPattern(pattern, MeldKind::kSplitChow, depth);
    }
    for (const TileList& pattern : pungs_[first]) {
        tryPattern(pattern, MeldKind::kSplitPung, depth);
    }
}

void CountedSplitter::tryPattern(const TileList& pattern, uint8_t kind, size_t depth) {
    // Each tile must be left once more than the pattern has used it before.
    if (pattern.size() == kSetSize) {
        const Tile a = pattern[0];
        const Tile b = pattern[1];
        const Tile c = pattern[2];
        if (tiles_.count(a) == 0 || tiles_.count(b) <= (a == b) || tiles_.count(c) <= (a == c) + (b == c)) {
            return;
        }
    } else {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const auto copiesUsed = std::count(pattern.begin(), pattern.begin() + i, pattern[i]);
            if (tiles_.count(pattern[i]) <= copiesUsed) {
                return;
            }
        }
    }
    steps_[depth] = {.pattern = &pattern, .kind = kind, .pair = TileCode::kNone};
    tryMeld(pattern, depth);
}

void CountedSplitter::pairs(size_t depth) {
    // Each step has one way on at most, so the pairs are taken in a loop rather than a step below each.
    std::array<uint8_t, TilesLeft::kMostTiles> taken;  // places, as many as takenCount
    size_t takenCount = 0;
    size_t at = depth;
    while (tiles_.left() != 0) {
        const Tile first = tiles_.front();
        if (tiles_.left() % kPairSize != 0 || tiles_.count(first) < kPairSize || at + 1 >= kMostMelds) {
            break;
        }
        steps_[at++] = {.pattern = nullptr, .kind = MeldKind::kPair, .pair = first};
        taken[takenCount++] = static_cast<uint8_t>(tiles_.take(first));
        taken[takenCount++] = static_cast<uint8_t>(tiles_.take(first));
    }
    if (tiles_.left() == 0) {
        addReading(at);
    }
    while (takenCount > 0) {
        tiles_.putBack(taken[--takenCount]);
    }
}
