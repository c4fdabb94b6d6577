// This game's ready hands, doublings and wins, and what they score.
#include <limits>

#include "mahjong/judge/shape_search.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "table/judge/s_mah_judge_ex.h"

using namespace JudgeCode;

namespace {

// Cuts a running total to the int32_t range. The work is done in int64_t so that a product can
// pass the limit before it is cut: 2,000,000,000 doubled arrives as 4,000,000,000 and leaves as
// 2,147,483,647.
int64_t saturated(int64_t points) {
    return std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace

ShapeSearch CSMahJudgeEx::search() const {
    return {objects(), ShapeSearch::Method::kCounting};
}

bool CSMahJudgeEx::fixwait(Seat seat) const {
    return check() && search().hasReadyDiscard(standingOf(seat));
}

// The result is a yes or no, not a number of tiles. A failed check() also empties outs, so nothing
// from an earlier call stays in it.
int CSMahJudgeEx::test_twait_outs(Seat seat, TileList& outs) const {
    outs = check() ? search().readyDiscards(standingOf(seat)) : TileList{};
    return outs.empty() ? 0 : 1;
}

bool CSMahJudgeEx::fixwaitex(Seat seat) const {
    return check() && search().isReady(handOf(seat));
}

// Counts from one: position 0 from findWait becomes 1. A failed check() gives 1 as well.
int CSMahJudgeEx::fixwaitorder(Seat seat) const {
    if (!check()) {
        return 1;
    }
    TileList wall;
    data().getwalls(wall);
    return static_cast<int>(search().findWait(handOf(seat), wall)) + 1;
}

void CSMahJudgeEx::count_waiting_mah(Seat seat) {
    if (check()) {
        search().listWaits(seat, handOf(seat), getmdx()->wait_mahs, getmdx()->wait_fans);
    }
}

// Although const, this records the winning tile in the getmfx() object, and does so before bestWin
// has that object count the readings. Unless exactly one tile won, kNone is recorded.
SplitList CSMahJudgeEx::splitWin(Seat seat) const {
    TileList winning;
    data().get_hu_danfang(seat, winning);
    getmfx()->hu_mah[seat] = winning.size() == 1 ? winning.front() : TileCode::kNone;
    return search().split(winningTilesOf(seat));
}

// Of equal totals the first reading counts.
int32_t CSMahJudgeEx::bestWin(Seat seat, const SplitList& splits, FanCounts& fans) const {
    // With best starting at 0, an empty list or readings worth nothing leave fans as the caller
    // passed it. Totals of 8, 12 and 12 keep the fans of the second reading.
    int32_t best = 0;
    FanCounts found;
    for (const TSEPHAND& reading : splits) {
        if (const int32_t total = getmfx()->countfanhu(seat, reading.combs, found); total > best) {
            best = total;
            fans = found;
        }
    }
    return best;
}

// For 5 points, two doublings and a mission_beishu of 2, the mission seat gets 5, 10, 20 and then
// 20 * 3 = 60; another seat stops at 20.
int32_t CSMahJudgeEx::multipliedPoints(Seat seat, int64_t points) const {
    points = saturated(points);
    if (const CMahDataEx* store = getmdx()) {
        for (int doubling = 0; doubling < store->add_cnt[seat]; ++doubling) {
            points = saturated(points * 2);
        }
        if (seat == store->mission_seat) {
            points = saturated(points * (store->mission_beishu + 1));
        }
    }
    return static_cast<int32_t>(points);
}

int CSMahJudgeEx::judgeadd(Seat seat) {
    if (CSMahJudge::judgehu(seat) != kOk || getmdx()->hu_lock[seat] != 0) {
        return kForbidden;
    }
    CMahDataEx& store = *getmdx();
    FanCounts fans;
    // Both maxima are stored before the draw and the cap are tested, so they are up to date even
    // when the doubling is then refused.
    store.max_fan[seat] = bestWin(seat, splitWin(seat), fans);
    store.max_score[seat] = multipliedPoints(seat, int64_t{store.max_fan[seat]} * store.get_base_score());
    if (isdrawn() || store.add_cnt[seat] >= store.add_cap) {
        return kForbidden;
    }
    store.can_add[seat] = 1;
    return kOk;
}

int32_t CSMahJudgeEx::count_max_fan(Seat seat) {
    return check() ? search().bestShapeTotal(seat, splitWin(seat)) : 0;
}

// Tries each candidate as the winning tile. With 10 tiles in the wall and draws of 3, three are
// tried; with 2 left, every kind is. A draws of zero or less tries none and gives 0.
int32_t CSMahJudgeEx::countmax(Seat seat, int draws) {
    if (!check()) {
        return 0;
    }
    const ShapeSearch shapes = search();
    TileList candidates = shapes.kinds();
    if (data().countwalls() >= draws) {
        data().getwalls(candidates);
        candidates.resize(std::max(draws, 0));
    }
    int32_t best = 0;
    FanCounts fans;
    for (const Tile tile : candidates) {
        TileList whole = handOf(seat);
        whole.push_back(tile);
        // Must be set before bestWin, which counts on this same object.
        getmfx()->hu_mah[seat] = tile;
        best = std::max(best, bestWin(seat, shapes.split(whole), fans));
    }
    getmdx()->max_fan[seat] = best;
    getmdx()->max_score[seat] = multipliedPoints(seat, best);
    return best;
}

// A nonzero result from either of the first two steps is a refusal, and is passed on before points
// or fans are stored.
int CSMahJudgeEx::mahjong(Seat seat) {
    if (const int refusal = vetDeclaredWin(seat)) {
        return refusal;
    }
    if (const int refusal = recordWinType(seat)) {
        return refusal;
    }
    FanCounts fans;
    const int32_t points = bestWin(seat, splitWin(seat), fans);
    data().set_hu_fancnts(seat, fans);
    data().set_hu_ftpoint(seat, points);
    data().set_end_type(data().get_hu_type(seat));
    return kOk;
}
