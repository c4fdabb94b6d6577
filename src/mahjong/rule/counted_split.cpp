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
    for (size_t place = 0; place < hand.size(); ++place) {
        if (rule.isjoker(hand[place], jokerData)) {
            return false;
        }
        tiles_[place] = hand[place];
        ++counts_[hand[place]];
    }
    left_ = hand.size();
    unused_ = left_ == kMostTiles ? ~uint32_t{0} : (uint32_t{1} << left_) - 1;
    return true;
}

Tile TilesLeft::front() const {
    return tiles_[std::countr_zero(unused_)];
}

size_t TilesLeft::take(Tile tile) {
    for (uint32_t rest = unused_; rest != 0; rest &= rest - 1) {
        const auto place = static_cast<size_t>(std::countr_zero(rest));
        if (tiles_[place] == tile) {
            unused_ &= ~(uint32_t{1} << place);
            --counts_[tile];
            --left_;
            return place;
        }
    }
    return kMostTiles;
}

void TilesLeft::putBack(size_t place) {
    unused_ |= uint32_t{1} << place;
    ++counts_[tiles_[place]];
    ++left_;
}

// ---- The readings ----

void ReadingSink::add(int16_t type, std::span<const TCOMB> melds) {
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
    reading.combs.assign(melds.begin(), melds.end());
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

CountedSplitter::CountedSplitter(const MeldTable& chows, const MeldTable& pungs, TilesLeft& tiles, int16_t type,
                                 ReadingSink& sink)
    : chows_(chows), pungs_(pungs), tiles_(tiles), type_(type), sink_(sink), path_([]() -> auto& {
          thread_local std::array<TCOMB, kMostMelds> path;
          return path;
      }()) {}

void CountedSplitter::splitBelow(std::span<const TCOMB> roots) {
    for (const TCOMB& root : roots) {
        path_[0] = root;
        tryMeld(0);
    }
}

void CountedSplitter::tryMeld(size_t depth) {
    // A tile of the meld that is not left is passed over, as the trees pass it over.
    std::array<size_t, TilesLeft::kMostTiles> taken{};
    size_t takenCount = 0;
    for (const Tile tile : path_[depth].held) {
        if (tiles_.count(tile) > 0 && takenCount < taken.size()) {
            taken[takenCount++] = tiles_.take(tile);
        }
    }
    if (depth + 1 < kMostMelds) {
        below(depth + 1);
    }
    while (takenCount > 0) {
        tiles_.putBack(taken[--takenCount]);
    }
}

void CountedSplitter::sets(size_t depth) {
    if (tiles_.left() == 0) {
        sink_.add(type_, std::span(path_).first(depth));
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
    TCOMB& meld = path_[depth];
    meld.held = pattern;
    meld.represented = pattern;
    meld.claimed.clear();
    meld.seat = kNoSeat;
    meld.kind = kind;
    tryMeld(depth);
}

void CountedSplitter::pairs(size_t depth) {
    if (tiles_.left() == 0) {
        sink_.add(type_, std::span(path_).first(depth));
        return;
    }
    const Tile first = tiles_.front();
    if (tiles_.left() % kPairSize != 0 || tiles_.count(first) < kPairSize) {
        return;
    }
    TCOMB& pair = path_[depth];
    pair.held = {first, first};
    pair.represented = {first, first};
    pair.claimed.clear();
    pair.seat = kNoSeat;
    pair.kind = MeldKind::kPair;
    tryMeld(depth);
}
