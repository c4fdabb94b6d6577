/*
 * Adds what this variant stores and shows: marks on claimed discards, a tile held apart after a
 * chow or pung, and lists of waits. The chow, pung and kong overrides run the inherited move first
 * and add their own changes only if it returns kOk. The count methods give a hand to a fresh
 * ShapeSearch, which fills lists in CMahDataEx for the screen to read. The unseen copies of a wait
 * are found by subtracting the copies in view.
 */
#include "client/rules/c_mah_judge_ex.h"

#include "mahjong/judge/shape_search.h"
#include "mahjong/judge/variant_claims.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/mah_rule_ex.h"

CCMahJudge* CCMahJudge::create_mah_judge() {
    // The unique_ptr destroys the judge if oncreate throws; release then passes ownership to the
    // caller.
    auto judge = std::make_unique<CCMahJudgeEx>();
    judge->oncreate();
    return judge.release();
}

void CCMahJudge::release_mah_judge(CCMahJudge* judge) {
    delete judge;
}

CMahDataEx* CCMahJudgeEx::getmdx() const {
    // The cast is not checked at run time, so the store must really be a CMahDataEx. A null
    // pointer stays null.
    return static_cast<CMahDataEx*>(getmd());
}

CMahRuleEx* CCMahJudgeEx::getmrx() const {
    return static_cast<CMahRuleEx*>(getmr());
}

CMahFanEx* CCMahJudgeEx::getmfx() const {
    return static_cast<CMahFanEx*>(getmf());
}

void CCMahJudgeEx::resetpan() {
    CCMahJudge::resetpan();
    if (check()) {
        getmdx()->clearWaitLists();
    }
}

// Moves.

// The client logic puts each discard into its row as it is announced, so a draw has none to record.
int CCMahJudgeEx::take2(Seat seat, Tile tile) {
    return receiveTile(seat, tile);
}

int CCMahJudgeEx::finishSetClaim(Seat seat, int laid) {
    if (laid == JudgeCode::kOk) {
        holdLastTileApart(*getmdx(), seat);
        markLastDiscardClaimed(*getmdx());
    }
    return laid;
}

int CCMahJudgeEx::chow2(Seat seat, const TCOMB& meld) {
    return finishSetClaim(seat, CCMahJudge::chow2(seat, meld));
}

int CCMahJudgeEx::pung2(Seat seat, const TCOMB& meld) {
    return finishSetClaim(seat, CCMahJudge::pung2(seat, meld));
}

int CCMahJudgeEx::mkong2(Seat seat, const TCOMB& meld) {
    // No tile is held apart here, since a kong is followed by a replacement draw before the
    // discard.
    const int laid = CCMahJudge::mkong2(seat, meld);
    if (laid == JudgeCode::kOk) {
        markLastDiscardClaimed(*getmdx());
    }
    return laid;
}

// Waits.

ShapeSearch CCMahJudgeEx::search() const {
    return {objects(), ShapeSearch::Method::kCounting};
}

void CCMahJudgeEx::count_waiting_mah(Seat seat) {
    if (check()) {
        search().listWaits(seat, handOf(seat), getmdx()->wait_mahs, getmdx()->wait_fans);
    }
}

void CCMahJudgeEx::count_sidewaiting_mah(Seat seat) {
    if (check()) {
        search().listWaits(seat, handOf(seat), getmdx()->side_wait_mahs, getmdx()->side_wait_fans);
    }
}

void CCMahJudgeEx::count_wait_mah(Seat seat, Tile discard) {
    if (!check()) {
        return;
    }
    CMahDataEx& store = *getmdx();
    // A copy, so trying a discard leaves the seat's real hand alone.
    TileList hand = standingOf(seat);
    delmah(hand, discard);
    search().listWaits(seat, hand, store.wait_mahs, store.wait_fans);
    store.wait_selfs.clear();
    for (const Tile wait : store.wait_mahs) {
        store.wait_selfs.push_back(count_wait_mah_had_self(seat, wait));
    }
}

// A claimed discard is seen in its meld.
int CCMahJudgeEx::countUnclaimedDiscards(Seat seat, Tile tile) const {
    TileList row;
    data().getouts(seat, row);
    const std::vector<TCPGIDXS>& marks = getmdx()->cpg_idxs[seat];
    int count = 0;
    for (size_t index = 0; index < row.size(); ++index) {
        // Matching by index tells equal tiles apart. With 5, 7, 5 in the row and index 2 claimed,
        // the count for 5 is 1.
        const TCPGIDXS claimed{static_cast<int16_t>(index), DiscardMark::kClaimed};
        if (row[index] == tile && std::find(marks.begin(), marks.end(), claimed) == marks.end()) {
            ++count;
        }
    }
    return count;
}

uint8_t CCMahJudgeEx::count_wait_mah_had_self(Seat seat, Tile tile) const {
    if (!check()) {
        return 0;
    }
    int seen = countmah(standingOf(seat), tile);
    if (data().iswaiting(seat)) {
        seen += countmah(standingOf(nextseat(seat)), tile);
    }
    for (Seat owner = 0; owner < kSeatCount; ++owner) {
        for (const TCOMB& meld : meldsOf(owner)) {
            seen += countmah(meld.held, tile);
        }
        seen += countUnclaimedDiscards(owner, tile);
    }
    // The floor of 0 keeps an excess from wrapping: 4 copies with 5 seen would give -1, which is
    // 255 as a uint8_t.
    return static_cast<uint8_t>(std::max(kCopiesPerTile - seen, 0));
}
