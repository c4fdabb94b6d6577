/*
 * Tightens the table judge's answers and keeps this game's extra records in step with the moves.
 * Each judgement first asks the inherited one and passes its refusal on, then applies its own
 * bars, many of which depend on judgehu. make_act_power holds the win judgement for one seat while
 * its powers are gathered, so those repeated questions are answered once. The move phases likewise
 * run the inherited step and add marks, locks and indexes to the store around it.
 */
#include "table/judge/s_mah_judge_ex.h"

#include "mahjong/judge/variant_claims.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

using namespace JudgeCode;

namespace {

// Opens a held judgement for one seat, and lets it go however the judgements end.
template <typename Held>
class SeatHold {
public:
    // Naming the seat opens the hold with known still false, so the first judgehu for it does the
    // work and the later ones reuse its answer.
    SeatHold(Held& held, Seat seat) : held_(held) { held_ = {.seat = seat}; }
    // A copy would close the hold when it was destroyed, while the first was still in use.
    SeatHold(const SeatHold&) = delete;
    SeatHold& operator=(const SeatHold&) = delete;
    ~SeatHold() { held_ = {}; }

private:
    Held& held_;
};

}  // namespace

CSMahJudge* CSMahJudge::create_mah_judge() {
    // The unique_ptr frees the judge if oncreate throws; after release the caller owns it.
    auto judge = std::make_unique<CSMahJudgeEx>();
    judge->oncreate();
    return judge.release();
}

void CSMahJudge::release_mah_judge(CSMahJudge* judge) {
    delete judge;
}

CMahDataEx* CSMahJudgeEx::getmdx() const {
    // The cast is unchecked, so the store must have been made as a CMahDataEx. Null stays null,
    // which judgemission tests for.
    return static_cast<CMahDataEx*>(getmd());
}

CMahFanEx* CSMahJudgeEx::getmfx() const {
    return static_cast<CMahFanEx*>(getmf());
}

// ---- Legality and powers ----

int CSMahJudgeEx::judgehu(Seat seat) const {
    if (heldWin_.known && heldWin_.seat == seat) {
        return heldWin_.legality;
    }
    int legality = CSMahJudge::judgehu(seat);
    // The lock only turns a legal win into a forbidden one; any other refusal keeps its own code.
    legality = legality == kOk && getmdx()->hu_lock[seat] != 0 ? kForbidden : legality;
    // The answer is kept only while a hold is open for this very seat. At other times each call
    // judges afresh, because the store may have changed in between.
    if (heldWin_.seat == seat) {
        heldWin_.known = true;
        heldWin_.legality = legality;
    }
    return legality;
}

int CSMahJudgeEx::judgeplay(Seat seat) const {
    const int legality = CSMahJudge::judgeplay(seat);
    return legality == kOk && judgehu(seat) == kOk ? kForbidden : legality;
}

// A meld that is otherwise legal is still refused when the seat can win, when istrust is set for
// it, or when the wall is empty.
int CSMahJudgeEx::restrictMeld(Seat seat, int legality) const {
    if (legality != kOk) {
        return legality;
    }
    return judgehu(seat) == kOk || data().istrust(seat) || data().countwalls() == 0 ? kForbidden : kOk;
}

// After a ready declaration the seat may not kong from its own tiles; otherwise the common meld
// bars apply.
int CSMahJudgeEx::restrictOwnKong(Seat seat, int legality) const {
    return legality == kOk && data().is_just_waiting(seat) ? kForbidden : restrictMeld(seat, legality);
}

int CSMahJudgeEx::judgechow(Seat seat) const {
    return restrictMeld(seat, CSMahJudge::judgechow(seat));
}

int CSMahJudgeEx::judgepung(Seat seat) const {
    return restrictMeld(seat, CSMahJudge::judgepung(seat));
}

int CSMahJudgeEx::judgemkong(Seat seat) const {
    return restrictMeld(seat, CSMahJudge::judgemkong(seat));
}

int CSMahJudgeEx::judgeckong(Seat seat) const {
    return restrictOwnKong(seat, CSMahJudge::judgeckong(seat));
}

int CSMahJudgeEx::judgetkong(Seat seat) const {
    return restrictOwnKong(seat, CSMahJudge::judgetkong(seat));
}

// The rule switch and the moment are judged before the search for a ready discard. An empty wall
// forbids the declaration even when the shape is there.
int CSMahJudgeEx::judgeReady(Seat seat, Switch switchedOn, uint8_t afterState) const {
    if (const int refusal = judgeDeclaration(seat, switchedOn, afterState)) {
        return refusal;
    }
    if (!fixwait(seat)) {
        return kNoShape;
    }
    return data().countwalls() == 0 ? kForbidden : kOk;
}

int CSMahJudgeEx::judgetwait(Seat seat) const {
    return judgeReady(seat, &CMahData::get_can_twait, GameState::kDrew);
}

int CSMahJudgeEx::judgecwait(Seat seat) const {
    return judgeReady(seat, &CMahData::get_can_cwait, GameState::kChow);
}

int CSMahJudgeEx::judgepwait(Seat seat) const {
    return judgeReady(seat, &CMahData::get_can_pwait, GameState::kPung);
}

bool CSMahJudgeEx::make_act_power() {
    if (!check()) {
        return false;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // The hold ends with each turn of the loop, so no seat sees another's answer and none
        // outlives this method.
        const SeatHold hold(heldWin_, seat);
        int32_t powers = optionalPowers(seat);
        if (powers & Power::kWin) {
            // The doubling writes what the win could score; the win is judged afresh after it.
            powers |= judgeadd(seat) == kOk ? Power::kDouble : Power::kNone;
            heldWin_.known = false;
        } else if (powers != Power::kNone) {
            powers |= Power::kPass;
        }
        if (judgeplay(seat) == kOk) {
            powers |= Power::kDiscard;
        }
        data().set_act_power(seat, powers);
        getmdx()->act_choose[seat] = 0;
    }
    return true;
}

// ---- Moves ----

// The hand flow puts each discard into its row at once, so a draw has none to record.
int CSMahJudgeEx::take2(Seat seat, Tile tile) {
    return receiveTile(seat, tile);
}

int CSMahJudgeEx::take3(Seat seat, Tile tile) {
    if (const int refusal = CSMahJudge::take3(seat, tile)) {
        return refusal;
    }
    // A lock on winning lasts until the seat's next draw or discard; play3 lifts it too.
    getmdx()->hu_lock[seat] = 0;
    return kOk;
}

int CSMahJudgeEx::play1(Seat seat, Tile tile) {
    if (const int refusal = CSMahJudge::play1(seat, tile)) {
        return refusal;
    }
    // A tile equal to the drawn one is recorded as the drawn tile, even if the hand has another
    // like it.
    if (tile == drawnTileOf(seat)) {
        getmdx()->play_idx[seat] = PlayIndex::kDrawnTile;
    } else {
        // The hand is sorted first so that the index counts from 0 in its ordered form: tile 0x13
        // in 0x11, 0x13, 0x15 gives 1.
        orderhand(seat);
        const TileList hand = handOf(seat);
        getmdx()->play_idx[seat] = static_cast<uint8_t>(std::find(hand.begin(), hand.end(), tile) - hand.begin());
    }
    return kOk;
}

int CSMahJudgeEx::play3(Seat seat, Tile tile) {
    // The seat is vetted before it is used as an index into the arrays below.
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (data().is_just_waiting(seat)) {
        getmdx()->cpg_idxs[seat].push_back({data().countouts(seat), DiscardMark::kDeclaredReady});
    }
    getmdx()->hu_lock[seat] = 0;
    return CSMahJudge::play3(seat, tile);
}

int CSMahJudgeEx::markClaim(int laid) {
    // The discard is marked only if the meld was laid and the state still shows an open discard.
    if (laid == kOk && data().getstate(0) == GameState::kDiscarded) {
        markLastDiscardClaimed(*getmdx());
    }
    return laid;
}

int CSMahJudgeEx::finishSetClaim(Seat seat, int laid) {
    // The last tile is set apart only after a successful lay. If that fails, the discard is not
    // marked as claimed. An exposed kong skips this step and goes straight to markClaim.
    return laid == kOk && !holdLastTileApart(*getmdx(), seat) ? kTilesMissing : markClaim(laid);
}

int CSMahJudgeEx::chow2(Seat seat, const TCOMB& meld) {
    return finishSetClaim(seat, CSMahJudge::chow2(seat, meld));
}

int CSMahJudgeEx::pung2(Seat seat, const TCOMB& meld) {
    return finishSetClaim(seat, CSMahJudge::pung2(seat, meld));
}

int CSMahJudgeEx::mkong2(Seat seat, const TCOMB& meld) {
    return markClaim(CSMahJudge::mkong2(seat, meld));
}

int CSMahJudgeEx::twait(Seat seat) {
    if (const int refusal = CSMahJudge::twait(seat)) {
        return refusal;
    }
    // Set only when the seat declares before any kong or discard of its own; other seats' moves
    // are not looked at.
    if (data().countkong(seat) == 0 && data().countplayeds(seat) == 0) {
        getmfx()->tian_ting[seat] = 1;
    }
    return kOk;
}
