// The phases of the moves.
#include "mahjong/judge/mah_judge.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

using namespace JudgeCode;

// The pass holds until the next recorded move, because recordMove wipes the cancel flags of all
// seats.
int MahJudge::cancel(Seat seat) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    data().setcancel(seat, true);
    data().set_act_power(seat, Power::kNone);
    return kOk;
}

// The common end of the third phases. The state added here is what later checks read back through
// getstate(0), and passes given on the previous move lapse.
void MahJudge::recordMove(uint8_t state, Seat turn) {
    data().addstate(state);
    data().set_who_play(turn);
    data().clear_all_cancel();
}

// Both giveUpTiles and layClaim take tiles out through this virtual step and read false as missing
// tiles, so an override changes discards, kongs and claims alike.
bool MahJudge::removeFromHand(Seat seat, const TileList& tiles) {
    return data().delhands(seat, tiles);
}

// Takes tiles out of the standing ones. The drawn tile is the first of them if it can be, and else joins the hand.
int MahJudge::giveUpTiles(Seat seat, TileList tiles) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The comparison with the drawn tile reads the front of the list, so there has to be one.
    if (tiles.empty()) {
        return kBadArgument;
    }
    const bool holdsDrawn = data().countdanfang(seat) == 1;
    const Tile drawnTile = drawnTileOf(seat);
    // Just the first tile is compared. If a five was drawn and a five is given up, the drawn one
    // goes, even when the hand holds another.
    const bool spendsDrawn = holdsDrawn && drawnTile == tiles.front();
    if (spendsDrawn) {
        tiles.erase(tiles.begin());
    }
    // Runs before the drawn tile is touched, so a refusal leaves that tile apart as it was. When
    // the drawn tile was the whole request, the list is empty by now.
    if (!removeFromHand(seat, tiles)) {
        return kTilesMissing;
    }
    if (holdsDrawn) {
        // With thirteen tiles in hand and a five drawn apart, giving up a nine takes the hand to
        // twelve, and the five brings it back to thirteen.
        if (!spendsDrawn) {
            data().addhand(seat, drawnTile);
        }
        data().cleardanfang(seat);
    }
    return kOk;
}

// ---- Drawing ----

int MahJudge::take1(Seat seat, Tile /*tile*/) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    const uint8_t state = data().getstate(0);
    // After a chow or pung the seat already has a tile to discard and may not draw. Kong states
    // pass, since a kong uses up one tile more than a set and the seat needs a replacement.
    return state == GameState::kChow || state == GameState::kPung ? kWrongState : kOk;
}

int MahJudge::receiveTile(Seat seat, Tile tile) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // A tile still apart joins the hand first, which changes the count tested below: thirteen
    // becomes fourteen, so the new tile goes into the hand as well.
    if (data().countdanfang(seat) == 1) {
        data().addhand(seat, drawnTileOf(seat));
        data().cleardanfang(seat);
    }
    // A hand of 13, 10, 7, 4 or 1 tiles is one short of complete sets and a pair, so the next tile
    // is kept apart as the drawn one. At any other size the tile simply joins the hand.
    if (data().counthands(seat) % kSetSize == 1) {
        data().setdanfang(seat, tile);
    } else {
        data().addhand(seat, tile);
    }
    return kOk;
}

int MahJudge::take2(Seat seat, Tile tile) {
    if (const int refusal = receiveTile(seat, tile)) {
        return refusal;
    }
    // A draw shows that nobody claimed the last discard.
    if (data().getstate(0) == GameState::kDiscarded) {
        // The discard is entered as out for the seat that made it. This relies on the discard
        // still being the latest state, so it has to happen before take3 records the draw.
        data().addout(data().get_just_seat(), data().get_just_played());
        data().add_all_played(data().get_just_played());
    }
    return kOk;
}

int MahJudge::take3(Seat seat, Tile tile) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    data().addtook(seat, tile);
    recordMove(GameState::kDrew, seat);
    return kOk;
}

// ---- Discarding ----

int MahJudge::play1(Seat seat, Tile tile) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The qualified name calls this class's allowsDiscard even when a derived judge overrides it.
    if (!MahJudge::allowsDiscard(data().getstate(0))) {
        return kWrongState;
    }
    if (seat != data().get_who_play()) {
        return kWrongSeat;
    }
    // A seat with no limits on record may discard any tile; otherwise a listed tile is refused.
    // lockReadyHand is what fills the list for a ready hand.
    return data().count_play_lmts(seat) > 0 && data().is_play_lmt(seat, tile) ? kTileLimited : kOk;
}

int MahJudge::play2(Seat seat, Tile tile) {
    return giveUpTiles(seat, {tile});
}

int MahJudge::play3(Seat seat, Tile tile) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    data().set_just_played(tile);
    data().set_just_seat(seat);
    data().addplayed(seat, tile);
    // The next seat is worked out from the old turn before recordMove overwrites it, and seats
    // that have won are passed over.
    recordMove(GameState::kDiscarded, nextplaying(data().get_who_play()));
    // Jokers discarded in a row add up; the first other discard by the seat ends the run.
    if (data().isjoker(tile)) {
        data().add_played_joker(seat, tile);
    } else {
        data().clear_played_jokers(seat);
    }
    // A declared wait takes effect with the discard that goes with it. By now play2 should have
    // taken that tile out, so the tiles locked are those the seat keeps.
    if (data().is_just_waiting(seat)) {
        data().set_just_waiting(seat, false);
        data().setwaiting(seat, true);
        lockReadyHand(seat);
    }
    return kOk;
}

// From now on the seat discards what it draws.
void MahJudge::lockReadyHand(Seat seat) {
    data().set_play_lmts(seat, standingOf(seat));
    TileList waits;
    // A virtual call: the version in this class stores at most one wait, while an override may
    // store more. huwait later scores the hand from this stored list.
    testtwait(seat, waits);
    data().setwaits(seat, waits);
}

// ---- Flowers ----

int MahJudge::replace1(Seat seat, Tile /*tile*/) {
    return judgereplace(seat);
}

int MahJudge::replace2(Seat seat, Tile tile) {
    return giveUpTiles(seat, {tile});
}

int MahJudge::replace3(Seat seat, Tile tile) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    data().set_just_replaced(tile);
    data().addflower(seat, tile);
    // The turn stays with the seat, which is now a tile short.
    recordMove(GameState::kReplaced, seat);
    return kOk;
}

// ---- Claims on a discard ----

int MahJudge::layClaim(Seat seat, const TCOMB& meld) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The meld lists all its tiles in held, the claimed one among them. A pung of fives with one
    // five claimed leaves two fives to come out of the hand, and a claimed tile that is not in
    // held makes the meld a bad argument.
    TileList own = meld.held;
    if (!delmahs(own, meld.claimed)) {
        return kBadArgument;
    }
    if (!removeFromHand(seat, own)) {
        return kTilesMissing;
    }
    data().addcomb(seat, meld);
    return kOk;
}

int MahJudge::recordClaim(Seat seat, const TCOMB& meld, uint8_t state) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // Chows and pungs leave the last kong tile as it was.
    if (state == GameState::kExposedKong && !meld.claimed.empty()) {
        data().set_just_kong(meld.claimed.front());
    }
    recordMove(state, seat);
    // Both counts read the seat's stored melds and expect this one among them, so phase 2 must
    // have run. Note that the second call names the source first.
    countchengbao(seat, meld.seat);
    countfchengbao(meld.seat, seat);
    return kOk;
}

int MahJudge::chow2(Seat seat, const TCOMB& meld) {
    return layClaim(seat, meld);
}

int MahJudge::chow3(Seat seat, const TCOMB& meld) {
    return recordClaim(seat, meld, GameState::kChow);
}

int MahJudge::pung2(Seat seat, const TCOMB& meld) {
    return layClaim(seat, meld);
}

int MahJudge::pung3(Seat seat, const TCOMB& meld) {
    return recordClaim(seat, meld, GameState::kPung);
}

int MahJudge::mkong2(Seat seat, const TCOMB& meld) {
    return layClaim(seat, meld);
}

int MahJudge::mkong3(Seat seat, const TCOMB& meld) {
    return recordClaim(seat, meld, GameState::kExposedKong);
}

int MahJudge::countMeldsFrom(Seat claimer, Seat source) const {
    const MeldList melds = meldsOf(claimer);
    return std::count_if(melds.begin(), melds.end(), [source](const TCOMB& meld) {
        // Concealed kongs are left out, as no other seat supplied a tile. A pung made into an
        // added kong still counts for its first source, because extendPung keeps the meld's seat.
        const bool claimed = meld.kind == MeldKind::kChow || meld.kind == MeldKind::kPung ||
                             meld.kind == MeldKind::kExposedKong || meld.kind == MeldKind::kAddedKong;
        return claimed && meld.seat == source;
    });
}

// Tests for equality, so with a configured count of three it is the third meld from one source
// that makes the record and a fourth adds nothing. The last test keeps a pair of seats from being
// entered twice.
void MahJudge::countchengbao(Seat claimer, Seat source) {
    if (vetSeat(claimer) == kOk && countMeldsFrom(claimer, source) == data().getchengbao() &&
        !data().iscbseat(claimer, source)) {
        data().addcbseat(claimer, source);
    }
}

// The mirror of countchengbao: the same melds are counted, but against a separate limit, and the
// entry is made under the source.
void MahJudge::countfchengbao(Seat source, Seat claimer) {
    if (vetSeat(source) == kOk && countMeldsFrom(claimer, source) == data().getfchengbao() &&
        !data().isfcbseat(source, claimer)) {
        data().addfcbseat(source, claimer);
    }
}

// ---- Kongs from the seat's own tiles ----

int MahJudge::recordKong(Seat seat, const TileList& tiles, uint8_t state) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (tiles.empty()) {
        return kBadArgument;
    }
    data().set_just_kong(tiles.front());
    recordMove(state, seat);
    return kOk;
}

int MahJudge::ckong2(Seat seat, const TCOMB& meld) {
    // Unlike a claim, this may use the drawn tile. With three fives in hand and the fourth drawn,
    // the drawn one is spent first and three come out of the hand.
    if (const int refusal = giveUpTiles(seat, meld.held)) {
        return refusal;
    }
    data().addcomb(seat, meld);
    return kOk;
}

int MahJudge::ckong3(Seat seat, const TCOMB& meld) {
    return recordKong(seat, meld.held, GameState::kConcealedKong);
}

int MahJudge::extendPung(Seat seat, const TCOMB& meld, const TileList& claimed) {
    // Just the first held tile is taken as the one to add. An empty meld gives an empty list,
    // which giveUpTiles refuses, so the front read further down exists.
    const TileList added = meld.held.empty() ? TileList{} : TileList{meld.held.front()};
    if (const int refusal = giveUpTiles(seat, added)) {
        return refusal;
    }
    MeldList melds = meldsOf(seat);
    const auto pung = std::find_if(melds.begin(), melds.end(), [&](const TCOMB& own) {
        return own.kind == MeldKind::kPung && !own.held.empty() && own.held.front() == added.front();
    });
    if (pung != melds.end()) {
        // This edits a copy of the melds, which setcombs then stores. The seat is left alone, so
        // the meld still names whoever supplied the pung.
        pung->kind = MeldKind::kAddedKong;
        pung->held.append(added);
        pung->represented.append(added);
        pung->claimed = claimed;
        data().setcombs(seat, melds);
    }
    return kOk;
}

int MahJudge::tkong3(Seat seat, const TCOMB& meld) {
    return recordKong(seat, meld.held, GameState::kAddedKong);
}
