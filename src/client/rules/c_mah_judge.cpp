/*
 * Brings the local copy of the table up to date with moves that were announced. A whole move goes
 * through mirror, which runs its phase 2 to shift the tiles and its phase 3 to record the result,
 * and stops at the first code other than kOk. Phase 1 of a meld asks whether the claim is
 * possible: checkcomb looks at its form, then the base class judges the seat. A ready declaration
 * takes two calls, twait and then waiting. The state behind data() is shared by these steps.
 */
#include "client/rules/c_mah_judge.h"

#include "mahjong/store/mah_data.h"

using namespace JudgeCode;

namespace {

// Further states in which a server's snapshot may leave a seat to discard.
constexpr uint8_t kFirstServerState = 10;
constexpr uint8_t kLastServerState = 12;

}  // namespace

void CCMahJudge::resetquan() {
    MahJudge::resetquan();
    if (check()) {
        data().setpan(0);
    }
}

void CCMahJudge::startgame() {
    // A virtual call, so a derived judge's own clearing runs here too, before the new hand is set
    // up.
    resetpan();
    initpan();
    initgroups();
}

bool CCMahJudge::allowsDiscard(uint8_t state) const {
    // States 10, 11 and 12 pass here; 9 and 13 depend on the base class alone.
    return MahJudge::allowsDiscard(state) || (state >= kFirstServerState && state <= kLastServerState);
}

// Where faces are hidden, on either side, only the number of tiles can be followed.
bool CCMahJudge::removeFromHand(Seat seat, const TileList& tiles) {
    if (data().havestand(seat, TileCode::kHidden) || tiles.contains(TileCode::kHidden)) {
        return data().del_hands_forc(seat, tiles);
    }
    return MahJudge::removeFromHand(seat, tiles);
}

uint8_t CCMahJudge::winTypeOnDiscard(Seat seat) const {
    return seat == data().get_just_seat() ? WinType::kOwnDraw : WinType::kDiscard;
}

// Whole moves.

int CCMahJudge::mirror(Seat seat, Tile tile, TilePhase moveTiles, TilePhase record) {
    // The pointers name MahJudge's phases, but calling a virtual method through a pointer still
    // picks the most derived override. That is how take reaches the take3 below.
    int result = (this->*moveTiles)(seat, tile);
    if (result == kOk) {
        result = (this->*record)(seat, tile);
    }
    if (result == kOk) {
        // Sorting waits until both phases have succeeded; after a refusal mirror does not reorder
        // the hand.
        orderhand(seat);
    }
    return result;
}

int CCMahJudge::mirror(Seat seat, const TCOMB& meld, MeldPhase moveTiles, MeldPhase record) {
    const int result = (this->*moveTiles)(seat, meld);
    return result == kOk ? (this->*record)(seat, meld) : result;
}

int CCMahJudge::take(Seat seat, Tile tile) {
    return mirror(seat, tile, &MahJudge::take2, &MahJudge::take3);
}

int CCMahJudge::play(Seat seat, Tile tile) {
    return mirror(seat, tile, &MahJudge::play2, &MahJudge::play3);
}

int CCMahJudge::replace(Seat seat, Tile tile) {
    return mirror(seat, tile, &MahJudge::replace2, &MahJudge::replace3);
}

int CCMahJudge::chow(Seat seat, const TCOMB& meld) {
    return mirror(seat, meld, &MahJudge::chow2, &MahJudge::chow3);
}

int CCMahJudge::pung(Seat seat, const TCOMB& meld) {
    return mirror(seat, meld, &MahJudge::pung2, &MahJudge::pung3);
}

int CCMahJudge::mkong(Seat seat, const TCOMB& meld) {
    return mirror(seat, meld, &MahJudge::mkong2, &MahJudge::mkong3);
}

int CCMahJudge::ckong(Seat seat, const TCOMB& meld) {
    return mirror(seat, meld, &MahJudge::ckong2, &MahJudge::ckong3);
}

int CCMahJudge::tkong(Seat seat, const TCOMB& meld) {
    return mirror(seat, meld, &MahJudge::tkong2, &MahJudge::tkong3);
}

int CCMahJudge::twait(Seat seat, bool ownView) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    if (ownView) {
        TileList outs;
        test_twait_outs(seat, outs);
        // Returning here stores neither limits nor flag, so a hand with no ready discard declares
        // nothing.
        if (outs.empty()) {
            return kNoReadyDiscard;
        }
        // The limits are the standing tiles that would not leave a ready hand. From 2, 2, 5 and 8
        // with outs of 8, they are 2, 2 and 5.
        TileList limits = standingOf(seat);
        limits.erase(std::remove_if(limits.begin(), limits.end(), [&](Tile tile) { return outs.contains(tile); }),
                     limits.end());
        data().set_play_lmts(seat, limits);
    }
    data().set_just_waiting(seat, true);
    return kOk;
}

int CCMahJudge::waiting(Seat seat, bool ownView) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The seat passes from declaring to waiting, so the first flag is dropped as the second is
    // raised.
    data().set_just_waiting(seat, false);
    data().setwaiting(seat, true);
    if (ownView) {
        lockReadyHand(seat);
    }
    return kOk;
}

// Phases.

int CCMahJudge::take3(Seat seat, Tile tile) {
    if (const int refusal = MahJudge::take3(seat, tile)) {
        return refusal;
    }
    // Noted last, once the base class has accepted the draw.
    data().set_just_took(tile);
    return kOk;
}

bool CCMahJudge::checkcomb(const TCOMB& meld) const {
    return meld.kind != MeldKind::kExposedKong || !meld.claimed.empty();
}

int CCMahJudge::chow1(Seat seat, const TCOMB& meld) {
    return checkcomb(meld) ? judgechow(seat) : kBadArgument;
}

int CCMahJudge::pung1(Seat seat, const TCOMB& meld) {
    return checkcomb(meld) ? judgepung(seat) : kBadArgument;
}

int CCMahJudge::mkong1(Seat seat, const TCOMB& meld) {
    return checkcomb(meld) ? judgemkong(seat) : kBadArgument;
}

int CCMahJudge::ckong1(Seat seat, const TCOMB& meld) {
    return checkcomb(meld) ? judgeckong(seat) : kBadArgument;
}

int CCMahJudge::tkong1(Seat seat, const TCOMB& meld) {
    return checkcomb(meld) ? judgetkong(seat) : kBadArgument;
}

int CCMahJudge::tkong2(Seat seat, const TCOMB& meld) {
    return extendPung(seat, meld, meld.claimed);
}
