#include "mahjong/judge/shape_search.h"

#include <utility>

#include "mahjong/rule/mah_rule.h"
#include "mahjong/rule/suit_counts.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/rule_objects.h"

namespace {

// A gathering of jokers wins, but is nothing to wait for.
bool canBeWaitedFor(int16_t type) {
    return type >= SplitType::kSetsAndPair && type <= SplitType::kThirteenTerminals &&
           type != SplitType::kJokerGathering;
}

}  // namespace

ShapeSearch::ShapeSearch(const RuleObjects& objects, Method method) : objects_(objects), method_(method) {
    objects.data().get_joker_data(jokers_);
    objects.rule().distinctTiles(kinds_);
    if (method == Method::kCounting) {
        const TileCounts none{};
        std::array<bool, std::tuple_size_v<TileCounts>> inNumberSuit{};
        for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
            for (const uint8_t& count : suitCounts(objects.rule(), none, suit)) {
                const auto code = static_cast<uint8_t>(&count - none.data());
                inNumberSuit[code] |= isNumberSuit(suit);
                if (!std::exchange(inSets_[code], true)) {
                    codesInSets_.push_back(code);
                }
            }
        }
        for (const uint8_t code : codesInSets_) {
            if (!inNumberSuit[code]) {
                honours_.push_back(code);
                isHonour_[code] = true;
            }
        }
        if (!jokers_.jokers.empty()) {
            countedAt_.fill(kUnasked);
        }
    }
}

int ShapeSearch::countedAt(Tile tile) const {
    if (jokers_.jokers.empty()) {
        // Without jokers every tile of the set counts as itself.
        return tile < std::tuple_size_v<TileCounts> && objects_.rule().ismah(tile) ? tile : kNoCount;
    }
    if (countedAt_[tile] == kUnasked) {
        TileCounts alone{};
        int jokers = 0;
        objects_.rule().format_each_count(TileList{tile}, jokers_, alone, jokers);
        const auto found = std::ranges::find_if(alone, [](uint8_t count) { return count != 0; });
        countedAt_[tile] = static_cast<int16_t>(found == alone.end() ? kNoCount : found - alone.begin());
    }
    return countedAt_[tile];
}

bool ShapeSearch::countsAsWin(TileCounts& counts, size_t size, bool setsPossible, bool pairsPossible) const {
    const CMahRule& rule = objects_.rule();
    return (setsPossible && rule.HuTest_3n2(counts, 0)) ||
           (pairsPossible && size == kFullHandSize && rule.HuTest_2n(counts, 0));
}

size_t ShapeSearch::findCountedWait(TileCounts& counts, size_t size, const TileList& candidates) const {
    constexpr int kReach = 2;
    const auto isNear = [&](int code) {
        for (int other = std::max(code - kReach, 0); other <= code + kReach && other < std::ssize(counts); ++other) {
            if (counts[other] > 0) {
                return true;
            }
        }
        return false;
    };
    // Seven pairs need every code held an even number of times.
    GroupTiles groups{};
    int oddCodes = 0;
    for (const uint8_t code : codesInSets_) {
        groups[code >> 4] += counts[code];
        oddCodes += counts[code] % kPairSize;
    }
    // An honour makes no chow, so sets and a pair hold each 0, 2 or 3 times, and only one of them twice.
    const auto honourState = [](int count) { return std::pair(count == 1 || count == 4 ? 1 : 0, count == 2 ? 1 : 0); };
    int unusableHonours = 0;
    int honourPairs = 0;
    for (const uint8_t code : honours_) {
        const auto [unusable, pair] = honourState(counts[code]);
        unusableHonours += unusable;
        honourPairs += pair;
    }
    const auto honoursAllowSets = [&](int code) {
        int unusable = unusableHonours;
        int pairs = honourPairs;
        if (code >= 0 && isHonour_[code]) {
            const auto [wasUnusable, wasPair] = honourState(counts[code]);
            const auto [isUnusable, isPair] = honourState(counts[code] + 1);
            unusable += isUnusable - wasUnusable;
            pairs += isPair - wasPair;
        }
        return unusable == 0 && pairs <= 1;
    };
    // As groupsAllowSetsAndPair, for one more tile in each group in turn.
    std::array<int, std::tuple_size_v<GroupTiles>> rests{};
    std::array<int, kSetSize> groupsWithRest{};
    for (size_t group = 0; group < groups.size(); ++group) {
        rests[group] = groups[group] % kSetSize;
        ++groupsWithRest[rests[group]];
    }
    std::array<bool, std::tuple_size_v<GroupTiles>> setsWithOneIn{};
    bool anySets = false;
    for (size_t group = 0; group < groups.size(); ++group) {
        std::array<int, kSetSize> after = groupsWithRest;
        --after[rests[group]];
        ++after[(rests[group] + 1) % kSetSize];
        setsWithOneIn[group] = after[1] == 0 && after[kPairSize] == 1;
        anySets |= setsWithOneIn[group];
    }
    const bool setsAsTheyAre = groupsWithRest[1] == 0 && groupsWithRest[kPairSize] == 1 && honoursAllowSets(-1);
    if (!anySets && !setsAsTheyAre && !(size + 1 == kFullHandSize && oddCodes <= 1)) {
        return candidates.size();  // no tile could make either shape
    }
    for (size_t place = 0; place < candidates.size(); ++place) {
        const int code = countedAt(candidates[place]);
        if (code == kNoCount || !inSets_[code]) {
            if (countsAsWin(counts, size + 1, setsAsTheyAre, oddCodes == 0)) {
                return place;
            }
            continue;
        }
        const bool setsPossible = setsWithOneIn[code >> 4] && honoursAllowSets(code);
        const bool pairsPossible = oddCodes + (counts[code] % kPairSize == 0 ? 1 : -1) == 0;
        if ((!setsPossible && !pairsPossible) || !isNear(code)) {
            continue;
        }
        ++counts[code];
        const bool wins = countsAsWin(counts, size + 1, setsPossible, pairsPossible);
        --counts[code];
        if (wins) {
            return place;
        }
    }
    return candidates.size();
}

bool ShapeSearch::splitsAnyWay(TileList tiles) const {
    objects_.rule().ordermahs(tiles, jokers_);
    SplitTypes types;
    objects_.data().get_sep_types(types);
    return std::any_of(types.begin(), types.end(), [&](int16_t type) {
        SplitList splits;
        if (canBeWaitedFor(type)) {
            objects_.rule().sep_hu_stands(type, tiles, jokers_, splits);
        }
        return !splits.empty();
    });
}

ShapeSearch::Shapes ShapeSearch::countedShapes(const TileList& tiles) const {
    const CMahRule& rule = objects_.rule();
    TileCounts counts{};
    int jokers = 0;
    rule.format_each_count(tiles, jokers_, counts, jokers);
    return {.setsAndPair = rule.HuTest_3n2(counts, 0),
            .sevenPairs = tiles.size() == kFullHandSize && rule.HuTest_2n(counts, 0)};
}

bool ShapeSearch::countsAsWin(const TileList& tiles) const {
    const Shapes shapes = countedShapes(tiles);
    return shapes.setsAndPair || shapes.sevenPairs;
}

bool ShapeSearch::completes(TileList hand, Tile tile) const {
    hand.push_back(tile);
    return method_ == Method::kCounting ? countsAsWin(hand) : splitsAnyWay(hand);
}

size_t ShapeSearch::findWait(const TileList& hand, const TileList& candidates) const {
    if (method_ == Method::kCounting) {
        TileCounts counts{};
        int jokers = 0;
        objects_.rule().format_each_count(hand, jokers_, counts, jokers);
        return findCountedWait(counts, hand.size(), candidates);
    }
    return std::find_if(candidates.begin(), candidates.end(), [&](Tile tile) { return completes(hand, tile); }) -
           candidates.begin();
}

TileList ShapeSearch::readyDiscards(const TileList& standing) const {
    TileList distinct;
    CMahBaseFunc::somes_ones(standing, distinct);
    TileList outs;
    if (method_ == Method::kCounting && !standing.empty()) {
        TileCounts counts{};
        int jokers = 0;
        objects_.rule().format_each_count(standing, jokers_, counts, jokers);
        for (const Tile discard : distinct) {
            const int code = countedAt(discard);
            if (code != kNoCount) {
                --counts[code];
            }
            if (findCountedWait(counts, standing.size() - 1, kinds_) < kinds_.size()) {
                outs.push_back(discard);
            }
            if (code != kNoCount) {
                ++counts[code];
            }
        }
        return outs;
    }
    for (const Tile discard : distinct) {
        TileList rest = standing;
        CMahBaseFunc::delmah(rest, discard);
        if (isReady(rest)) {
            outs.push_back(discard);
        }
    }
    return outs;
}

SplitList ShapeSearch::split(TileList tiles) const {
    objects_.rule().ordermahs(tiles, jokers_);
    SplitList splits;
    objects_.rule().sep_hu_stands(SplitType::kSetsAndPair, tiles, jokers_, splits);
    if (tiles.size() == kFullHandSize) {
        SplitList pairs;
        objects_.rule().sep_hu_stands(SplitType::kSevenPairs, tiles, jokers_, pairs);
        std::move(pairs.begin(), pairs.end(), std::back_inserter(splits));
    }
    return splits;
}

int32_t ShapeSearch::bestShapeTotal(Seat seat, const SplitList& splits) const {
    int32_t best = 0;
    FanCounts fans;
    for (const TSEPHAND& reading : splits) {
        best = std::max(best, objects_.fan().countfanex(seat, reading.combs, fans));
    }
    return best;
}

// Each shape is read only where the counts pass its own test.
SplitList ShapeSearch::splitCounted(TileList tiles) const {
    const Shapes shapes = countedShapes(tiles);
    objects_.rule().ordermahs(tiles, jokers_);
    SplitList splits;
    for (const auto& [passes, type] : {std::pair{shapes.setsAndPair, SplitType::kSetsAndPair},
                                       std::pair{shapes.sevenPairs, SplitType::kSevenPairs}}) {
        SplitList readings;
        if (passes) {
            objects_.rule().sep_hu_stands(type, tiles, jokers_, readings);
        }
        std::move(readings.begin(), readings.end(), std::back_inserter(splits));
    }
    return splits;
}

void ShapeSearch::listWaits(Seat seat, const TileList& hand, TileList& waits, std::vector<int32_t>& totals) const {
    waits.clear();
    totals.clear();
    for (const Tile tile : kinds_) {
        TileList whole = hand;
        whole.push_back(tile);
        const SplitList splits = splitCounted(whole);
        if (!splits.empty()) {
            objects_.fan().hu_mah[seat] = tile;
            waits.push_back(tile);
            totals.push_back(bestShapeTotal(seat, splits));
        }
    }
}
