// Winning and ready shapes, and putting a win on record.
#include "mahjong/fan/mah_fan.h"
#include "mahjong/judge/mah_judge.h"
#include "mahjong/judge/shape_search.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

using namespace JudgeCode;

namespace {

struct CountedTiles {
    CountedTiles(const CMahRule& rule, const TileList& tiles, const TJOKERDATA& jokerData) {
        // The member initialisers run before this body, so the rule object is handed zeroed counts
        // to fill.
        rule.format_each_count(tiles, jokerData, counts, jokers);
    }

    TileCounts counts{};
    int jokers = 0;
};

// The last branch takes any state that is not one of the other two kongs, so the caller must
// already know that the state is a kong.
void invalidateKong(CMahData& data, Seat robbed, uint8_t state) {
    if (state == GameState::kExposedKong) {
        data.add_invld_mkong(robbed, 1);
    } else if (state == GameState::kConcealedKong) {
        data.add_invld_ckong(robbed, 1);
    } else {
        data.add_invld_tkong(robbed, 1);
    }
}

// Without jokers or substitutes, and with sets that the count tests know, a hand of suit tiles read as sets and a
// pair passes the count test of that shape (with the chows of the honours that a suit's chows may hold), and one read
// as seven pairs holds fourteen tiles, each code an even number of times. Most hands asked about are neither, and
// need no split. Sets of a house rule that the count tests do not know are left to the split.
bool cannotSplit(const CMahData& data, CMahRule& rule, const TJOKERDATA& jokerData, Seat seat) {
    SplitTypes types;
    data.get_sep_types(types);
    const auto isCounted = [](int16_t type) {
        return type == SplitType::kSetsAndPair || type == SplitType::kSevenPairs;
    };
    // Jokers, substitutes, other split types or uncounted house sets each make the count tests
    // unfit to rule a hand out.
    if (!jokerData.jokers.empty() || data.get_have_instd() || !std::ranges::all_of(types, isCounted) ||
        !rule.getgrd()->setsAreCounted()) {
        return false;
    }
    TileList tiles;
    data.get_hu_stands(seat, tiles);
    CountedTiles hand(rule, tiles, jokerData);
    const auto size = std::ssize(tiles);
    // If the counts do not add up to the number of tiles, some tile was not counted, and the split
    // decides.
    if (rule.GetCardCount(hand.counts) != size) {
        return false;
    }
    // As HuTest_3n2Ex without jokers, whose count of the tiles is the size just checked.
    const auto passes = [&](int16_t type) {
        // Fourteen tiles leave two over after sets of three and go on to the count test; thirteen
        // leave one and fail at once. A seat with melds on the table has fewer tiles, for instance
        // eleven, which still fits sets and a pair but not seven pairs.
        return type == SplitType::kSetsAndPair
                   ? size % kSetSize == kPairSize && rule.HuTest_3n2_NoCaiShenEx(hand.counts, false)
                   : size == kFullHandSize && rule.HuTest_2n(hand.counts, 0);
    };
    return std::ranges::none_of(types, passes);
}

}  // namespace

bool MahJudge::fixhu(Seat seat) const {
    SplitList splits;
    // The count test comes first because it is far less work than a split. When the split is
    // skipped the list stays empty, so every refusal falls through to the same answer.
    if (check() && !cannotSplit(data(), rule(), jokerData(), seat)) {
        fan().sep_hu_stands(seat, splits);
    }
    return !splits.empty();
}

bool MahJudge::is_fix_3n2(Seat seat) const {
    if (!check()) {
        return false;
    }
    const CountedTiles hand(rule(), winningTilesOf(seat), jokerData());
    // The switch picks the test that lets honours form chows. Either way this is a count test
    // alone, without listing the splits as fixhu does.
    return data().get_zi_chow() ? rule().HuTest_3n2Ex(hand.counts, hand.jokers)
                                : rule().HuTest_3n2(hand.counts, hand.jokers);
}

bool MahJudge::is_fix_2n(Seat seat) const {
    // Seven pairs take the whole hand, so a single meld on the table rules them out.
    if (!check() || data().countcombs(seat) != 0) {
        return false;
    }
    const CountedTiles hand(rule(), winningTilesOf(seat), jokerData());
    return rule().HuTest_2n(hand.counts, hand.jokers);
}

bool MahJudge::iscaidiao(Seat seat) const {
    // Before oncreate there is no store to ask, so an empty joker list stands in and leads to the
    // return below.
    const TJOKERDATA jokers = check() ? jokerData() : TJOKERDATA{};
    // Without jokers no tile counts as one.
    if (jokers.jokers.empty()) {
        return false;
    }
    const CountedTiles hand(rule(), handOf(seat), jokers);
    if (hand.jokers == 0) {
        return false;
    }
    // One joker is set aside to wait for its partner, and the rest must complete the hand. With
    // thirteen tiles of which two are jokers, eleven plain tiles and one joker have to make four
    // sets, or six pairs if no meld lies on the table.
    const int spare = hand.jokers - 1;
    const bool allSets =
        data().get_zi_chow() ? rule().HuTest_3nEx(hand.counts, spare) : rule().HuTest_3n(hand.counts, spare);
    return allSets || (data().countcombs(seat) == 0 && rule().HuTest_2n(hand.counts, spare));
}

bool MahJudge::fixtwait(Seat seat) const {
    TileList outs;
    // Calls this class's search by its qualified name, so an override with another reading of the
    // result does not change the answer.
    MahJudge::test_twait_outs(seat, outs);
    return !outs.empty();
}

int MahJudge::test_twait_outs(Seat seat, TileList& outs) const {
    // Cleared before the seat is vetted, so a refused call does not hand back an old list.
    outs.clear();
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // Works on the standing tiles, the drawn one included, since the question is which of them to
    // give up.
    outs = ShapeSearch(objects(), ShapeSearch::Method::kSplitting).readyDiscards(standingOf(seat));
    return kOk;
}

int MahJudge::testtwait(Seat seat, TileList& waits) const {
    waits.clear();
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    const ShapeSearch search(objects(), ShapeSearch::Method::kSplitting);
    // Here the hand without the drawn tile is used, as the question is which one more tile
    // completes it. An index equal to the number of kinds means that none does.
    if (const size_t index = search.findWait(handOf(seat), search.kinds()); index < search.kinds().size()) {
        waits.push_back(search.kinds()[index]);
    }
    return kOk;
}

bool MahJudge::countfan(Seat seat, MeldList& melds, FanCounts& fans) const {
    return check() && fan().countfan(seat, melds, fans);
}

int32_t MahJudge::count_fan_point(Seat seat) const {
    MeldList split;
    FanCounts fans;
    countfan(seat, split, fans);
    // countfan has already answered false if there are no objects, but the counter itself may not
    // be touched then, hence the second check.
    return check() ? fan().count_fan_point(fans) : 0;
}

int MahJudge::recordWinType(Seat seat) {
    const uint8_t state = data().getstate(0);
    uint8_t type = WinType::kOwnDraw;
    // After a draw, flower or kong the turn still lies with the seat that moved, so it is the one
    // robbed or paying. After a discard the turn has already passed on, and the payer is the seat
    // that discarded.
    Seat payer = data().get_who_play();
    if (state == GameState::kDiscarded) {
        type = winTypeOnDiscard(seat);
        payer = data().get_just_seat();
    } else if (state == GameState::kReplaced) {
        type = WinType::kRobbedFlower;
    } else if (isKongState(state)) {
        type = WinType::kRobbedKong;
        // The robbed kong is counted as invalid against the seat that declared it.
        invalidateKong(data(), payer, state);
    } else if (state != GameState::kDrew) {
        return kWrongState;
    }
    data().set_hu_type(seat, type);
    // A win by own draw has no single payer, so none is stored.
    if (type != WinType::kOwnDraw) {
        data().setdiscard(seat, payer);
    }
    return kOk;
}

void MahJudge::storeWin(Seat seat, const MeldList& split, const FanCounts& fans, int32_t points) {
    // The melds on the table and those found in the hand are joined in a copy, and the result is
    // stored apart from the seat's own melds.
    MeldList melds = meldsOf(seat);
    addcombs(melds, split);
    data().set_hu_combs(seat, melds);
    data().set_hu_fancnts(seat, fans);
    data().set_hu_ftpoint(seat, points);
}

int MahJudge::mahjong(Seat seat) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The win type goes into the store before the fans are counted, and a state that offers no win
    // ends the move with nothing stored.
    if (const int refusal = recordWinType(seat)) {
        return refusal;
    }
    MeldList split;
    FanCounts fans;
    fan().countfan(seat, split, fans);
    storeWin(seat, split, fans, fan().count_fan_point(fans));
    data().set_end_type(data().get_hu_type(seat));
    return kOk;
}

int MahJudge::huwait(Seat seat) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (!data().iswaiting(seat)) {
        return kWrongState;
    }
    TileList waits;
    data().getwaits(seat, waits);
    MeldList bestSplit;
    FanCounts bestFans;
    int32_t bestPoints = 0;
    for (const Tile wait : waits) {
        // Each wait in turn is placed as the drawn tile, so that the counter sees a finished hand.
        data().setdanfang(seat, wait);
        MeldList split;
        FanCounts fans;
        fan().countfan(seat, split, fans);
        // Strictly greater, so of two waits with equal points the earlier one stands. If none
        // scores above zero, an empty split without fans is stored.
        if (const int32_t points = fan().count_fan_point(fans); points > bestPoints) {
            bestSplit = std::move(split);
            bestFans = std::move(fans);
            bestPoints = points;
        }
    }
    data().set_hu_type(seat, WinType::kByWaiting);
    storeWin(seat, bestSplit, bestFans, bestPoints);
    return kOk;
}

int MahJudge::hu_all_wait() {
    if (!check()) {
        return kNotCreated;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (data().iswaiting(seat)) {
            huwait(seat);
        }
    }
    return kOk;
}
