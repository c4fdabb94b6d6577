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
    counts_.fill(0);
    // A joker is one of the joker list, so without one no tile is asked about.
    const bool askJokers = !jokerData.jokers.empty();
    for (size_t place = 0; place < hand.size(); ++place) {
        if (askJokers && rule.isjoker(hand[place], jokerData)) {
            return false;
        }
        tiles_[place] = hand[place];
        places_[hand[place]] = 0;
    }
    for (size_t place = 0; place < hand.size(); ++place) {
        ++counts_[hand[place]];
        places_[hand[place]] |= uint32_t{1} << place;
    }
    left_ = hand.size();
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

// ---- The readings ----

MeldList& ReadingSink::add(int16_t type) {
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
    reading.combs.clear();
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
        root_ = &root;
        tryMeld(root.held, 0);
    }
}

void CountedSplitter::tryMeld(const TileList& held, size_t depth) {
    // A tile of the meld that is not left is passed over, as the trees pass it over.
    std::array<uint8_t, TilesLeft::kMostTiles> taken;  // places, as many as takenCount
    size_t takenCount = 0;
    for (const Tile tile : held) {
        if (tiles_.count(tile) > 0 && takenCount < taken.size()) {
            taken[takenCount++] = static_cast<uint8_t>(tiles_.take(tile));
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
    MeldList& melds = sink_.add(type_);
    melds.push_back(*root_);
    for (size_t at = 1; at < depth; ++at) {
        const Step& step = steps_[at];
        const TileList held = step.pattern ? *step.pattern : TileList{step.pair, step.pair};
        melds.push_back({.held = held, .represented = held, .kind = step.kind});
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
    for (size_t i = 0; i < pattern.size(); ++i) {
        const auto copiesUsed = std::count(pattern.begin(), pattern.begin() + i, pattern[i]);
        if (tiles_.count(pattern[i]) <= copiesUsed) {
            return;
        }
    }
    steps_[depth] = {.pattern = &pattern, .kind = kind, .pair = TileCode::kNone};
    tryMeld(pattern, depth);
}

void CountedSplitter::pairs(size_t depth) {
    if (tiles_.left() == 0) {
        addReading(depth);
        return;
    }
    const Tile first = tiles_.front();
    if (tiles_.left() % kPairSize != 0 || tiles_.count(first) < kPairSize) {
        return;
    }
    steps_[depth] = {.pattern = nullptr, .kind = MeldKind::kPair, .pair = first};
    tryMeld({first, first}, depth);
}
