// Whether a seat may act, and the melds its powers offer. The first check that fails decides the code.
#include "mahjong/judge/mah_judge.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

using namespace JudgeCode;

// What tells the three claims on a discard apart.
struct MahJudge::ClaimRule {
    // The kind also decides which seats may claim: judgeClaim treats a chow differently from the
    // rest.
    uint8_t kind;
    Switch switchedOn;
    // True means that the seat may not claim this tile now.
    bool (CMahData::*limitsTile)(Seat, Tile);
    // Consulted only when the discard is a joker.
    Switch allowsJoker;
    bool (CMahRule::*findsMeld)(const TileList&, Tile) const;
};

namespace {

// The rules must allow that kind of move, and the seat must not have passed.
int vetOffer(CMahData& data, Seat seat, bool (CMahData::*switchedOn)() const) {
    // A move that the table has switched off is reported as such even if the seat has passed as
    // well.
    if (!(data.*switchedOn)()) {
        return kSwitchedOff;
    }
    return data.iscancel(seat) ? kPassed : kOk;
}

bool mayRob(const CMahData& data, uint8_t state) {
    switch (state) {
        case GameState::kExposedKong:
            return data.can_rob_mkong();
        case GameState::kConcealedKong:
            return data.can_rob_ckong();
        case GameState::kAddedKong:
            return data.can_rob_tkong();
        default:
            // The rob settings cover kongs alone, so a replacement, the other state that reaches
            // this, is left open.
            return true;
    }
}

}  // namespace

int MahJudge::judgehu(Seat seat) const {
    // kOk is 0, so a condition like this catches every refusal code and lets success fall through.
    // The order of the checks matters to callers, since they see the first reason only.
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (data().iscancel(seat)) {
        return kPassed;
    }
    if (data().gethulmting(seat)) {
        return kSwitchedOff;
    }
    if (data().is_just_waiting(seat)) {
        return kWrongState;
    }
    if (hasWon(seat)) {
        return kAlreadyWon;
    }
    // The table must offer a tile before the hand is examined, so a seat out of turn gets that
    // reason and not kNoShape.
    if (const int refusal = judgeOfferedWin(seat)) {
        return refusal;
    }
    if (!fixhu(seat)) {
        return kNoShape;
    }
    // With a minimum of 1 or less fix_min_fan is skipped and any winning shape will do.
    return data().get_min_fan() > 1 && !fix_min_fan(seat) ? kBelowMinimumFan : kOk;
}

// Whether the last move offers the seat a tile to win on.
int MahJudge::judgeOfferedWin(Seat seat) const {
    const uint8_t state = data().getstate(0);
    if (state == GameState::kDrew) {
        // A draw returns at once, so the joker pair check at the end applies only to tiles that
        // come from another seat's move.
        return seat == data().get_who_play() ? kOk : kWrongSeat;
    }
    if (state == GameState::kDiscarded) {
        const Tile discard = data().get_just_played();
        if (!data().candiscard()) {
            return kForbidden;
        }
        if (seat == data().get_just_seat()) {
            return kWrongSeat;
        }
        if (data().is_hu_lmt(seat, discard)) {
            return kTileLimited;
        }
        // A joker discard is barred only while the table plays with jokers.
        if (data().get_have_joker() && data().isjoker(discard)) {
            return kJokerBarred;
        }
    } else if (isKongState(state) || state == GameState::kReplaced) {
        if (!mayRob(data(), state)) {
            return kForbidden;
        }
        // On a kong or a replacement the seat whose turn it is made the move, so it cannot win on
        // its own tile here.
        if (seat == data().get_who_play()) {
            return kWrongSeat;
        }
    } else {
        return kWrongState;
    }
    return iscaidiao(seat) ? kJokerPairWait : kOk;
}

bool MahJudge::allowsDiscard(uint8_t state) const {
    return isDrawOrSetClaim(state);
}

int MahJudge::judgeplay(Seat seat) const {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (hasWon(seat)) {
        return kAlreadyWon;
    }
    const uint8_t state = data().getstate(0);
    if (!allowsDiscard(state)) {
        return kWrongState;
    }
    if (seat != data().get_who_play()) {
        return kWrongSeat;
    }
    // After a draw there must be exactly one drawn tile, and none or several give kNoDrawnTile. A
    // discard that follows a claimed set skips this test.
    return state == GameState::kDrew && data().countdanfang(seat) != 1 ? kNoDrawnTile : kOk;
}

int MahJudge::judgereplace(Seat seat) const {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // A table without such tiles has nothing to replace, which counts as switched off.
    if (rule().get_hua_num() == 0) {
        return kSwitchedOff;
    }
    if (data().iscancel(seat)) {
        return kPassed;
    }
    if (seat != data().get_who_play()) {
        return kWrongSeat;
    }
    if (hasWon(seat)) {
        return kAlreadyWon;
    }
    if (data().getstate(0) != GameState::kDrew) {
        return kWrongState;
    }
    return rule().havehua(standingOf(seat)) ? kOk : kTilesMissing;
}

// What every meld asks of the seat, whatever the tiles.
int MahJudge::judgeMelder(Seat seat, uint8_t kind, Switch switchedOn) const {
    // Seat, table setting and pass come first, then the bar on this seat, a finished win and a
    // declared ready hand. The claims and own kongs add their tests of state and tiles after
    // these.
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (const int refusal = vetOffer(data(), seat, switchedOn)) {
        return refusal;
    }
    // A bar on the one seat gives the same code as a table that has the move switched off, so
    // callers cannot tell the two apart.
    if (isBarredFrom(seat, kind)) {
        return kSwitchedOff;
    }
    if (hasWon(seat)) {
        return kAlreadyWon;
    }
    // A seat that has declared a ready hand is refused every kind of meld, kongs included.
    return data().iswaiting(seat) ? kWaiting : kOk;
}

int MahJudge::judgeClaim(Seat seat, const ClaimRule& claim) const {
    if (const int refusal = judgeMelder(seat, claim.kind, claim.switchedOn)) {
        return refusal;
    }
    if (data().getstate(0) != GameState::kDiscarded) {
        return kWrongState;
    }
    const Seat discarder = data().get_just_seat();
    // A chow belongs to the seat that plays next after the discarder, while a pung or kong is open
    // to anyone but the discarder.
    if (claim.kind == MeldKind::kChow ? seat != nextplaying(discarder) : seat == discarder) {
        return kWrongSeat;
    }
    const Tile discard = data().get_just_played();
    if ((data().*claim.limitsTile)(seat, discard)) {
        return kTileLimited;
    }
    if (data().isjoker(discard) && !(data().*claim.allowsJoker)()) {
        return kJokerBarred;
    }
    // This settles only whether some meld exists; listing the melds is the work of testchow,
    // testpung and testmkong.
    return (rule().*claim.findsMeld)(handOf(seat), discard) ? kOk : kNoMeld;
}

int MahJudge::judgechow(Seat seat) const {
    // The three claims differ in nothing but this row, so a new check for all of them belongs in
    // judgeClaim.
    return judgeClaim(seat, {MeldKind::kChow, &CMahData::get_can_chow, &CMahData::is_chow_lmt,
                             &CMahData::can_chow_joker, &CMahRule::canchow});
}

int MahJudge::judgepung(Seat seat) const {
    return judgeClaim(seat, {MeldKind::kPung, &CMahData::get_can_pung, &CMahData::is_pung_lmt,
                             &CMahData::can_joker_pung, &CMahRule::canpung});
}

int MahJudge::judgemkong(Seat seat) const {
    return judgeClaim(seat, {MeldKind::kExposedKong, &CMahData::get_can_mkong, &CMahData::is_kong_lmt,
                             &CMahData::can_joker_mkong, &CMahRule::canmkong});
}

int MahJudge::judgeOwnKong(Seat seat, uint8_t kind, Switch switchedOn) const {
    if (const int refusal = judgeMelder(seat, kind, switchedOn)) {
        return refusal;
    }
    // The concealed kong's setting governs the added kong too.
    const uint8_t state = data().getstate(0);
    // With get_ckong_after set, a kong may follow a claimed set as well as a draw; otherwise it
    // must follow a draw.
    if (data().get_ckong_after() ? !isDrawOrSetClaim(state) : state != GameState::kDrew) {
        return kWrongState;
    }
    return seat == data().get_who_play() ? kOk : kWrongSeat;
}

bool MahJudge::holdsConcealedKong(Seat seat) const {
    TileList drawn;
    data().getdanfang(seat, drawn);
    // The test for a drawn tile guards front(). With none drawn the rules are not asked and
    // judgeckong answers kNoMeld.
    return !drawn.empty() && rule().canckong(handOf(seat), drawn.front());
}

int MahJudge::judgeckong(Seat seat) const {
    if (const int refusal = judgeOwnKong(seat, MeldKind::kConcealedKong, &CMahData::get_can_ckong)) {
        return refusal;
    }
    return holdsConcealedKong(seat) ? kOk : kNoMeld;
}

int MahJudge::judgetkong(Seat seat) const {
    if (const int refusal = judgeOwnKong(seat, MeldKind::kAddedKong, &CMahData::get_can_tkong)) {
        return refusal;
    }
    // An added kong grows from a meld already laid down, so the rules need the seat's melds along
    // with its standing tiles.
    return rule().cantkong(meldsOf(seat), standingOf(seat)) ? kOk : kNoMeld;
}

int MahJudge::judgeDeclaration(Seat seat, Switch switchedOn, uint8_t afterState) const {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (const int refusal = vetOffer(data(), seat, switchedOn)) {
        return refusal;
    }
    if (hasWon(seat)) {
        return kAlreadyWon;
    }
    // This stands before the iswaiting test, so a seat for which both hold gets kWrongState and
    // not kWaiting.
    if (data().is_just_waiting(seat)) {
        return kWrongState;
    }
    if (data().iswaiting(seat)) {
        return kWaiting;
    }
    // The caller names the one state that may precede the declaration; judgetwait passes kDrew.
    if (data().getstate(0) != afterState) {
        return kWrongState;
    }
    return seat == data().get_who_play() ? kOk : kWrongSeat;
}

int MahJudge::judgetwait(Seat seat) const {
    if (const int refusal = judgeDeclaration(seat, &CMahData::get_can_twait, GameState::kDrew)) {
        return refusal;
    }
    return fixtwait(seat) ? kOk : kNoShape;
}

bool MahJudge::can_act_power(Seat seat, int32_t powers) const {
    // The answer rests on the powers the store has for the seat, not on the judge functions above,
    // which are not run again.
    return vetSeat(seat) == kOk && data().is_act_power(seat, powers);
}

bool MahJudge::test_act_power(Seat seat, int32_t power, MeldList& melds) const {
    // The list is emptied first, so a power outside the cases below returns false with no melds
    // left from an earlier call.
    melds.clear();
    switch (power) {
        case Power::kChow:
            return testchow(seat, melds);
        case Power::kPung:
            return testpung(seat, melds);
        case Power::kExposedKong:
            return testmkong(seat, melds);
        case Power::kConcealedKong:
            return testckong(seat, melds);
        case Power::kAddedKong:
            return testtkong(seat, melds);
        case Power::kAnyKong:
            return testkong(seat, melds);
        default:
            return false;
    }
}

// True says that the seat has the power, not that a meld was found, so callers must look at melds
// too.
bool MahJudge::listClaims(Seat seat, int32_t power, ClaimFinder find, MeldList& melds) const {
    melds.clear();
    if (!can_act_power(seat, power)) {
        return false;
    }
    (rule().*find)(handOf(seat), data().get_just_played(), data().get_just_seat(), melds);
    return true;
}

bool MahJudge::testchow(Seat seat, MeldList& melds) const {
    return listClaims(seat, Power::kChow, &CMahRule::testchow, melds);
}

bool MahJudge::testpung(Seat seat, MeldList& melds) const {
    return listClaims(seat, Power::kPung, &CMahRule::testpung, melds);
}

bool MahJudge::testmkong(Seat seat, MeldList& melds) const {
    return listClaims(seat, Power::kExposedKong, &CMahRule::testmkong, melds);
}

bool MahJudge::testckong(Seat seat, MeldList& melds) const {
    melds.clear();
    if (!can_act_power(seat, Power::kConcealedKong)) {
        return false;
    }
    // An own kong involves no discard, so it is sought among the standing tiles and the seat
    // itself is passed along.
    rule().testckong(standingOf(seat), seat, melds);
    return true;
}

bool MahJudge::testtkong(Seat seat, MeldList& melds) const {
    melds.clear();
    if (!can_act_power(seat, Power::kAddedKong)) {
        return false;
    }
    rule().testtkong(meldsOf(seat), standingOf(seat), melds);
    return true;
}

bool MahJudge::testkong(Seat seat, MeldList& melds) const {
    melds.clear();
    for (const auto list : {&MahJudge::testmkong, &MahJudge::testckong, &MahJudge::testtkong}) {
        // Each tester clears the list it is given, so each gets a fresh one; passing melds
        // directly would keep the last tester's kongs alone.
        MeldList kongs;
        (this->*list)(seat, kongs);
        addcombs(melds, kongs);
    }
    // The answer is true even when the seat has none of the three powers, in which case melds is
    // empty.
    return true;
}
