/*
 * Answers which tiles complete a hand and which discards leave it one tile short. The counting
 * method turns the hand into a table of counts by code, rules tiles out by cheap sums over it and
 * leaves the verdict to the rule's win tests; the splitting method asks the rule for actual
 * readings of the hand with the tile added. The constructor derives the code tables that the
 * counting path reads, and they hold only while isCurrent answers true. The ready scan takes each
 * distinct tile out of one shared table, looks for a wait and puts the tile back.
 */
#include "mahjong/judge/shape_search.h"

#include <bit>
#include <span>
#include <utility>

#include "mahjong/rule/mah_rule.h"
#include "mahjong/rule/suit_counts.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/rule_objects.h"

namespace {

// A gathering of jokers wins, but is nothing to wait for.
bool canBeWaitedFor(int16_t type) {
    // The range check relies on the order of the SplitType values: a type placed between the two
    // ends can be waited for unless it is excluded by name here.
    return type >= SplitType::kSetsAndPair && type <= SplitType::kThirteenTerminals &&
           type != SplitType::kJokerGathering;
}

// A tile is a byte, so a list holds at most this many distinct tiles.
constexpr size_t kTileValues = 256;

// A bit for each code of a count table.
using CodeBits = std::array<uint64_t, 2>;
constexpr int kWordBits = 64;
// Ties the two words to the size of the table, so that every code from 0 to 127 has a bit.
static_assert(std::tuple_size_v<TileCounts> == std::tuple_size_v<CodeBits> * kWordBits);

// The codes of a group share their high digit.
constexpr int kGroupShift = 4;
constexpr uint64_t kGroupBits = 0xFFFF;

void setBit(CodeBits& bits, int code, bool on) {
    // Code 70 is bit 6 of word 1. The code must not be negative, since the shift would be too, so
    // callers sort out kNoCount first.
    uint64_t& word = bits[code / kWordBits];
    const uint64_t bit = uint64_t{1} << (code % kWordBits);
    word = on ? word | bit : word & ~bit;
}

void addGroup(CodeBits& bits, int group) {
    // A group starts at a multiple of 16, so its 16 bits stay within one word: group 5 starts at
    // code 80, which is word 1, shift 16.
    const int first = group << kGroupShift;
    bits[first / kWordBits] |= kGroupBits << (first % kWordBits);
}

CodeBits operator&(const CodeBits& a, const CodeBits& b) {
    return {a[0] & b[0], a[1] & b[1]};
}

// The codes at most `reach` from one in `bits`.
CodeBits widened(const CodeBits& bits, int reach) {
    CodeBits near = bits;
    for (int step = 1; step <= reach; ++step) {
        // Each step shifts the original bits, not the growing result, or the reach would add up.
        // The last term carries codes across the word border: code 63 with a reach of 2 also gives
        // 64 and 65. Steps start at 1 because a shift by the full 64 bits is undefined.
        near[0] |= bits[0] << step | bits[0] >> step | bits[1] << (kWordBits - step);
        near[1] |= bits[1] << step | bits[1] >> step | bits[0] >> (kWordBits - step);
    }
    return near;
}

// Visits the codes in ascending order until a visit answers true, and says whether one did.
template <typename Visit>
bool anyCode(const CodeBits& bits, Visit visit) {
    for (size_t word = 0; word < bits.size(); ++word) {
        // Clearing the lowest set bit each time makes the loop run once per code present rather
        // than once per bit.
        for (uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
            if (visit(static_cast<int>(word * kWordBits + std::countr_zero(rest)))) {
                return true;
            }
        }
    }
    return false;
}

// An honour makes no chow, so sets and a pair hold each 0, 2 or 3 times, and only one of them twice: whether the
// count rules the sets out, and whether it is a pair.
std::pair<int, int> honourState(int count) {
    return {count == 1 || count == 4 ? 1 : 0, count == 2 ? 1 : 0};
}

}  // namespace

// What the win tests read of a count table, kept as its counts change a tile at a time.
class ShapeSearch::Tallies {
public:
    // The codes are those of the distinct tiles held.
    Tallies(const ShapeSearch& search, TileCounts& counts, std::span<const int> codes)
        : search_(search), counts_(counts) {
        // The sums start from the whole table here; afterwards change must make every lasting
        // alteration to the counts, or the tallies drift from them.
        for (const uint8_t code : search.codesInSets_) {
            groups[code >> kGroupShift] += counts[code];
            oddCodes += counts[code] % kPairSize;
            setBit(odd, code, counts[code] % kPairSize != 0);
        }
        for (const uint8_t code : search.honours_) {
            const auto [unusable, pair] = honourState(counts[code]);
            unusableHonours += unusable;
            honourPairs += pair;
        }
        for (const int code : codes) {
            // The held bits come from this list and not from the counts, so it has to name every
            // code that a tile of the hand counts at.
            if (code != kNoCount) {
                setBit(held, code, true);
            }
        }
    }

    // Changes the count of the code by one.
    void change(int code, int by) {
        // The old count is read before the table is written, because the tallies move by the
        // difference between the two states. Taking a tile out needs a count of at least one, or
        // the byte would wrap.
        const int before = counts_[code];
        const int after = before + by;
        counts_[code] = static_cast<uint8_t>(after);
        setBit(held, code, after > 0);
        if (search_.inSets_[code]) {
            groups[code >> kGroupShift] += by;
            // Going from 3 to 2 adds 0 - 1, one odd code fewer; going from 2 to 3 adds one.
            oddCodes += after % kPairSize - before % kPairSize;
            setBit(odd, code, after % kPairSize != 0);
        }
        if (search_.isHonour_[code]) {
            const auto [wasUnusable, wasPair] = honourState(before);
            const auto [isUnusable, isPair] = honourState(after);
            // An honour going from 2 to 1 adds one unusable honour and removes one pair; from 3 to
            // 2 it only adds a pair.
            unusableHonours += isUnusable - wasUnusable;
            honourPairs += isPair - wasPair;
        }
    }

    // Tiles held in each group of sixteen codes, counting only codes that the sets use.
    GroupTiles groups{};
    int oddCodes = 0;
    int unusableHonours = 0;
    int honourPairs = 0;
    CodeBits held{};  // codes held at all
    CodeBits odd{};   // codes of the sets held an odd number of times

private:
    const ShapeSearch& search_;
    TileCounts& counts_;
};

std::array<std::pair<Tile, Tile>, Suit::kDragons> ShapeSearch::suitBoundsOf(const CMahRule& rule) {
    std::array<std::pair<Tile, Tile>, Suit::kDragons> bounds{};
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        // Suits are numbered from kCharacters, so the index is shifted to start at 0; an array of
        // kDragons entries is enough as long as kCharacters is at least 1.
        bounds[suit - Suit::kCharacters] = rule.suitBounds(suit);
    }
    return bounds;
}

// The order of the steps matters: the codes of the sets must be known before the honours can be
// told apart, and the memo of countedAt must be filled before the kinds are looked up. The
// splitting method skips all this, so countedAt must not be used under it.
ShapeSearch::ShapeSearch(const RuleObjects& objects, Method method)
    : objects_(objects), method_(method), suitBounds_(suitBoundsOf(objects.rule())) {
    objects.data().get_joker_data(jokers_);
    objects.rule().distinctTiles(kinds_);
    kindBits_ = objects.rule().tileCodes();
    if (method == Method::kCounting) {
        const TileCounts none{};
        std::array<bool, std::tuple_size_v<TileCounts>> inNumberSuit{};
        for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
            for (const uint8_t& count : suitCounts(objects.rule(), none, suit)) {
                // The code is the position of the count within the table, found from its address.
                // The loop variable therefore has to be a reference into none; a copy would have
                // an unrelated address.
                const auto code = static_cast<uint8_t>(&count - none.data());
                inNumberSuit[code] |= isNumberSuit(suit);
                // A code that turns up in two suits is listed once, as a second entry would add
                // its tiles to the sums twice.
                if (!std::exchange(inSets_[code], true)) {
                    codesInSets_.push_back(code);
                }
            }
        }
        // Needs a pass of its own: a code seen first in another suit may still be marked by a
        // number suit later in the loop above.
        for (const uint8_t code : codesInSets_) {
            if (!inNumberSuit[code]) {
                honours_.push_back(code);
                isHonour_[code] = true;
            }
        }
        if (!jokers_.jokers.empty()) {
            countedAt_.fill(kUnasked);
        }
        for (const Tile kind : kinds_) {
            // Without jokers each kind of the set counts as itself.
            const int code = jokers_.jokers.empty() && kind < inSets_.size() ? kind : countedAt(kind);
            if (code == kNoCount || !inSets_[code]) {
                // Such a kind adds nothing that the win tests read, so a flag is enough:
                // anyCountedWait tries the unchanged counts once for all of these kinds.
                uncountedKind_ = true;
            } else {
                setBit(kindCodes_, code, true);
            }
        }
    }
}

bool ShapeSearch::isCurrent(const RuleObjects& objects) const {
    // Only the address of the stored objects is compared, and the fresh values are read from the
    // argument. The address alone would not do, since the same objects can take on another tile
    // set or other jokers.
    if (&objects != &objects_ || suitBoundsOf(objects.rule()) != suitBounds_) {
        return false;
    }
    TJOKERDATA jokers;
    objects.data().get_joker_data(jokers);
    return jokers == jokers_ && objects.rule().tileCodes() == kindBits_;
}

int ShapeSearch::countedAt(Tile tile) const {
    if (jokers_.jokers.empty()) {
        // Without jokers every tile of the set counts as itself.
        return tile < std::tuple_size_v<TileCounts> && objects_.rule().ismah(tile) ? tile : kNoCount;
    }
    // With jokers in play the rule decides where a tile counts, so it is asked once with a list of
    // that tile alone and the answer is kept. A table left all zero is remembered as kNoCount,
    // which differs from kUnasked so that the question is not repeated.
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
    // The two flags can only rule a shape out; a true one still needs the rule's test. Callers go
    // on using the same table afterwards, so they depend on these tests leaving the counts as they
    // were.
    return (setsPossible && rule.HuTest_3n2(counts, 0)) ||
           (pairsPossible && size == kFullHandSize && rule.HuTest_2n(counts, 0));
}

// Whether the honours leave the sets possible, with one more tile of the code, or as they are for a code below 0:
// UNUSABLE honours held once or four times, and PAIRS held twice, before it.
bool ShapeSearch::honoursAllowSetsWith(const TileCounts& counts, int unusable, int pairs, int code) const {
    // With two honour pairs, one more tile of either makes it a triplet: pairs drops from 2 to 1
    // and the sets become possible. The sign is checked first because -1 is no index.
    if (code >= 0 && isHonour_[code]) {
        const auto [wasUnusable, wasPair] = honourState(counts[code]);
        const auto [isUnusable, isPair] = honourState(counts[code] + 1);
        unusable += isUnusable - wasUnusable;
        pairs += isPair - wasPair;
    }
    return unusable == 0 && pairs <= 1;
}

size_t ShapeSearch::findCountedWait(TileCounts& counts, size_t size, const TileList& candidates) const {
    constexpr int kReach = 2;
    const auto isNear = [&](int code) {
        // The range is clipped to the table, so code 1 looks at codes 0 to 3.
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
    int unusableHonours = 0;
    int honourPairs = 0;
    for (const uint8_t code : honours_) {
        const auto [unusable, pair] = honourState(counts[code]);
        unusableHonours += unusable;
        honourPairs += pair;
    }
    const auto honoursAllowSets = [&](int code) {
        return honoursAllowSetsWith(counts, unusableHonours, honourPairs, code);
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
    // Moves one group to its next rest and checks the outcome. Groups of 6, 4 and 3 tiles have
    // rests 0, 1 and 0: a tile in the second gives the single rest of two that the pair needs,
    // while one in the first leaves a rest of one.
    for (size_t group = 0; group < groups.size(); ++group) {
        std::array<int, kSetSize> after = groupsWithRest;
        --after[rests[group]];
        ++after[(rests[group] + 1) % kSetSize];
        setsWithOneIn[group] = after[1] == 0 && after[kPairSize] == 1;
        anySets |= setsWithOneIn[group];
    }
    const bool setsAsTheyAre = groupsWithRest[1] == 0 && groupsWithRest[kPairSize] == 1 && honoursAllowSets(-1);
    // No odd code is let through as well as one, because a candidate that counts nowhere leaves
    // the counts even.
    if (!anySets && !setsAsTheyAre && !(size + 1 == kFullHandSize && oddCodes <= 1)) {
        return candidates.size();  // no tile could make either shape
    }
    for (size_t place = 0; place < candidates.size(); ++place) {
        const int code = countedAt(candidates[place]);
        if (code == kNoCount || !inSets_[code]) {
            // The table stays as it is for this candidate, but the size still grows by one, as the
            // tile is part of the hand.
            if (countsAsWin(counts, size + 1, setsAsTheyAre, oddCodes == 0)) {
                return place;
            }
            continue;
        }
        const bool setsPossible = setsWithOneIn[code >> 4] && honoursAllowSets(code);
        // A tile added to an even count makes one more odd code, and one added to an odd count
        // makes one fewer. With one odd code held three times, a fourth gives 1 - 1 = 0 and the
        // pairs are possible.
        const bool pairsPossible = oddCodes + (counts[code] % kPairSize == 0 ? 1 : -1) == 0;
        if ((!setsPossible && !pairsPossible) || !isNear(code)) {
            continue;
        }
        ++counts[code];
        const bool wins = countsAsWin(counts, size + 1, setsPossible, pairsPossible);
        // Taken out again before the result is acted on, since the next candidate and the sums
        // above assume the hand without it.
        --counts[code];
        if (wins) {
            return place;
        }
    }
    return candidates.size();
}

// Takes the hand by value so that ordering it leaves the caller's list alone. The search stops at
// the first type that yields a reading; a type that cannot be waited for is never split and so
// counts as no reading.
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
    // The hand size is checked here on the tiles themselves, because the table does not show tiles
    // that count at no code.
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

// The counting method builds the table once for all candidates, while the splitting method copies
// and splits the hand anew for each. Both give candidates.size() when nothing fits, which isReady
// relies on.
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

// The tests of findCountedWait, on the tallies, and for any of the tile kinds.
bool ShapeSearch::anyCountedWait(TileCounts& counts, size_t size, const Tallies& tallies) const {
    const auto honoursAllowSets = [&](int code) {
        return honoursAllowSetsWith(counts, tallies.unusableHonours, tallies.honourPairs, code);
    };
    std::array<int, std::tuple_size_v<GroupTiles>> rests{};
    std::array<int, kSetSize> groupsWithRest{};
    for (size_t group = 0; group < rests.size(); ++group) {
        rests[group] = tallies.groups[group] % kSetSize;
        ++groupsWithRest[rests[group]];
    }
    // Every group must hold a multiple of three but one, which holds two more. One more tile turns a group's rest of
    // one into two, and one of two into none.
    const int ones = groupsWithRest[1];
    const int twos = groupsWithRest[kPairSize];
    // Only two cases can work: one group with a rest of one and none of two, or two groups with a
    // rest of two. In any other case restTaken is kSetSize, which no rest equals, so no group
    // qualifies.
    const int restTaken = ones == 1 && twos == 0 ? 1 : (ones == 0 && twos == kPairSize ? kPairSize : kSetSize);
    std::array<bool, std::tuple_size_v<GroupTiles>> setsWithOneIn{};
    CodeBits worthASearch{};
    bool anySets = false;
    for (size_t group = 0; group < rests.size(); ++group) {
        setsWithOneIn[group] = rests[group] == restTaken;
        anySets |= setsWithOneIn[group];
        if (setsWithOneIn[group]) {
            addGroup(worthASearch, static_cast<int>(group));
        }
    }
    const bool setsAsTheyAre = groupsWithRest[1] == 0 && groupsWithRest[kPairSize] == 1 && honoursAllowSets(-1);
    if (!anySets && !setsAsTheyAre && !(size + 1 == kFullHandSize && tallies.oddCodes <= 1)) {
        return false;
    }
    if (uncountedKind_ && countsAsWin(counts, size + 1, setsAsTheyAre, tallies.oddCodes == 0)) {
        return true;
    }
    // Only a code held an odd number of times can complete the pairs, and only when it is the one such code.
    if (tallies.oddCodes == 1) {
        worthASearch = {worthASearch[0] | tallies.odd[0], worthASearch[1] | tallies.odd[1]};
    }
    constexpr int kReach = 2;
    // A code must pass three filters: its group or its odd count makes it useful, some tile kind
    // counts there, and a held tile lies near. The group is checked again inside because a code
    // let in for the pairs may lie in a group that the sets cannot use.
    return anyCode(worthASearch & kindCodes_ & widened(tallies.held, kReach), [&](int code) {
        const bool setsPossible = setsWithOneIn[code >> kGroupShift] && honoursAllowSets(code);
        const bool pairsPossible = tallies.oddCodes + (counts[code] % kPairSize == 0 ? 1 : -1) == 0;
        if (!setsPossible && !pairsPossible) {
            return false;
        }
        // The trial tile goes straight into the table behind the tallies, so it has to come out
        // again before anything else reads either.
        ++counts[code];
        const bool wins = countsAsWin(counts, size + 1, setsPossible, pairsPossible);
        --counts[code];
        return wins;
    });
}

template <typename Visit>
void ShapeSearch::visitReadyDiscards(const TileList& standing, Visit visit) const {
    TileList distinct;
    CMahBaseFunc::somes_ones(standing, distinct);
    // An empty hand is kept out of this branch because standing.size() - 1 would wrap around.
    if (method_ == Method::kCounting && !standing.empty()) {
        TileCounts counts{};
        int jokers = 0;
        objects_.rule().format_each_count(standing, jokers_, counts, jokers);
        std::array<int, kTileValues> codes;  // NOLINT(cppcoreguidelines-pro-type-member-init): the first few are set
        const auto held = std::span(codes).first(distinct.size());
        std::ranges::transform(distinct, held.begin(), [this](Tile tile) { return countedAt(tile); });
        Tallies tallies(*this, counts, held);
        for (size_t place = 0; place < distinct.size(); ++place) {
            const Tile discard = distinct[place];
            const int code = held[place];
            // A tile that counts nowhere has nothing to take out of the table; discarding it only
            // makes the hand one smaller.
            if (code != kNoCount) {
                tallies.change(code, -1);
            }
            const bool ready = anyCountedWait(counts, standing.size() - 1, tallies);
            // Put back before the visit, so that neither an early return nor the next discard sees
            // a table with a tile missing.
            if (code != kNoCount) {
                tallies.change(code, 1);
            }
            if (ready && !visit(discard)) {
                return;
            }
        }
        return;
    }
    for (const Tile discard : distinct) {
        TileList rest = standing;
        // One copy of the discard goes from a fresh copy of the hand, and the rest is tried
        // against every tile kind.
        CMahBaseFunc::delmah(rest, discard);
        if (isReady(rest) && !visit(discard)) {
            return;
        }
    }
}

TileList ShapeSearch::readyDiscards(const TileList& standing) const {
    TileList outs;
    visitReadyDiscards(standing, [&](Tile discard) {
        outs.push_back(discard);
        return true;
    });
    return outs;
}

bool ShapeSearch::hasReadyDiscard(const TileList& standing) const {
    bool found = false;
    visitReadyDiscards(standing, [&](Tile) {
        found = true;
        // Answering false ends the scan at the first discard found.
        return false;
    });
    return found;
}

// Reads both shapes whichever method the search was made with, and without a test of the counts
// beforehand, unlike splitCounted.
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
    // Starting from 0 makes 0 the answer for no readings, and the least that can be returned. The
    // fan counts themselves are not kept.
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
    // The order of this list puts the readings as sets before those as pairs, and a shape whose
    // test fails costs no split.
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

// Entries of waits and totals with the same index belong together. The hand must be a different
// list from waits, which is emptied before the hand is read.
void ShapeSearch::listWaits(Seat seat, const TileList& hand, TileList& waits, std::vector<int32_t>& totals) const {
    waits.clear();
    totals.clear();
    for (const Tile tile : kinds_) {
        TileList whole = hand;
        whole.push_back(tile);
        const SplitList splits = splitCounted(whole);
        if (!splits.empty()) {
            // Set before bestShapeTotal runs, so that the fan count takes place with this tile
            // stored as the winning one. With no waits the seat's old value stays.
            objects_.fan().hu_mah[seat] = tile;
            waits.push_back(tile);
            totals.push_back(bestShapeTotal(seat, splits));
        }
    }
}
