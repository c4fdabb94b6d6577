#include "mahjong/judge/shape_search.h"

#include "mahjong/rule/mah_rule.h"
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
    objects.rule().get_all_mahs(kinds_);
    CMahBaseFunc::somes_ones(kinds_, kinds_);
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
    return std::find_if(candidates.begin(), candidates.end(), [&](Tile tile) { return completes(hand, tile); }) -
           candidates.begin();
}

TileList ShapeSearch::readyDiscards(const TileList& standing) const {
    TileList distinct;
    CMahBaseFunc::somes_ones(standing, distinct);
    TileList outs;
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
    for (const auto [passes, type] : {std::pair{shapes.setsAndPair, SplitType::kSetsAndPair},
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
