/*
 * Decides what a seat may do and carries its moves out on the store. A move enters through a
 * whole-move method, which in most cases runs three phases: the first vets the move, the later
 * ones carry it out, and make_act_power then rewrites the powers for the new position. Melds are
 * vetted by building the ones the rules would offer and looking for the player's among them. The
 * first phases of claims and kongs ask the same judgements as optionalPowers, so what is offered
 * and what is accepted rest on one set of rules.
 */
#include "table/judge/s_mah_judge.h"

#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

using namespace JudgeCode;

namespace {

// Melds come from the players, who could otherwise lay any tiles they hold, or have them stand for others.
bool isAmong(const MeldList& possible, const TCOMB& meld) {
    const auto same = CMahBaseFunc::mahsequalex;
    // Tiles that stand for themselves are accepted even where the offered meld has them represent
    // others. The claimed tiles and the source seat are not compared here, so vetClaim settles
    // both beforehand.
    return std::any_of(possible.begin(), possible.end(), [&](const TCOMB& other) {
        return meld.kind == other.kind && same(meld.held, other.held) &&
               (same(meld.represented, other.represented) || same(meld.represented, meld.held));
    });
}

// When the last move gives a power a chance at all. Every judgement of a claim refuses unless a discard is open to the
// seat (a chow only to the next seat playing), and every judgement of a seat's own kong or ready declaration unless
// it is the seat's turn after the move it follows; elsewhere they cannot allow, so they are not asked. Only the
// judgement of the win has no such moment.
enum class Moment : uint8_t { kAny, kDiscard, kDiscardToNext, kOwnMove, kOwnDraw, kOwnChow, kOwnPung };

// What decides the moments, read once for all of a seat's judgements.
struct Moments {
    uint8_t state;
    bool ownTurn;
    // This flag and the next are filled in only while a discard is open; at other times both stay
    // false.
    bool discarder;
    bool nextToDiscarder;
};

// True only means that the judgement is worth asking; the judgement itself still decides.
bool isOpen(Moment moment, const Moments& now) {
    switch (moment) {
        case Moment::kAny:
            return true;
        case Moment::kDiscard:
            return now.state == GameState::kDiscarded && !now.discarder;
        case Moment::kDiscardToNext:
            return now.state == GameState::kDiscarded && now.nextToDiscarder;
        case Moment::kOwnMove:
            return now.ownTurn && isDrawOrSetClaim(now.state);
        case Moment::kOwnDraw:
            return now.ownTurn && now.state == GameState::kDrew;
        case Moment::kOwnChow:
            return now.ownTurn && now.state == GameState::kChow;
        case Moment::kOwnPung:
            return now.ownTurn && now.state == GameState::kPung;
    }
    // No enumerator gets this far. True leaves the answer to the judgement.
    return true;
}

}  // namespace

// ---- Legality and powers ----

bool CSMahJudge::hasWon(Seat seat) const {
    return data().get_hu_idx(seat) != 0;
}

bool CSMahJudge::isBarredFrom(Seat seat, uint8_t meldKind) const {
    switch (meldKind) {
        case MeldKind::kChow:
            return data().get_chow_lmting(seat);
        case MeldKind::kPung:
            return data().get_pung_lmting(seat);
        case MeldKind::kExposedKong:
            return data().get_mkong_lmting(seat);
        case MeldKind::kConcealedKong:
            return data().get_ckong_lmting(seat);
        // Added kongs are answered here, along with any kind not named above.
        default:
            return data().get_tkong_lmting(seat);
    }
}

// Without a danfang, the first tile is taken out of the copied hand and passed apart from the
// rest, so 14 tiles go to canckong as 13 and one. The empty test keeps front() and begin() valid.
bool CSMahJudge::holdsConcealedKong(Seat seat) const {
    TileList hand = handOf(seat);
    if (hand.empty()) {
        return false;
    }
    if (data().countdanfang(seat) > 0) {
        return MahJudge::holdsConcealedKong(seat);
    }
    const Tile first = hand.front();
    hand.erase(hand.begin());
    return rule().canckong(hand, first);
}

// A total equal to the minimum is enough.
bool CSMahJudge::fix_min_fan(Seat seat) const {
    return check() && count_fan_point(seat) >= data().get_min_fan();
}

int32_t CSMahJudge::optionalPowers(Seat seat) const {
    struct Row {
        int32_t power;
        // Calls through these pointers are virtual, so a derived judge's overrides answer although
        // the table names MahJudge.
        int (MahJudge::*judge)(Seat) const;
        Moment moment;
    };
    static constexpr Row kRows[] = {
        {Power::kWin, &MahJudge::judgehu, Moment::kAny},
        {Power::kChow, &MahJudge::judgechow, Moment::kDiscardToNext},
        {Power::kPung, &MahJudge::judgepung, Moment::kDiscard},
        {Power::kExposedKong, &MahJudge::judgemkong, Moment::kDiscard},
        {Power::kConcealedKong, &MahJudge::judgeckong, Moment::kOwnMove},
        {Power::kAddedKong, &MahJudge::judgetkong, Moment::kOwnMove},
        {Power::kReadyT, &MahJudge::judgetwait, Moment::kOwnDraw},
        {Power::kReadyC, &MahJudge::judgecwait, Moment::kOwnChow},
        {Power::kReadyP, &MahJudge::judgepwait, Moment::kOwnPung},
    };
    // The two discarder flags are left out here and so start false; the last discarder is looked
    // up only when there is an open discard.
    Moments now{.state = data().getstate(0), .ownTurn = seat == data().get_who_play()};
    if (now.state == GameState::kDiscarded) {
        const Seat discarder = data().get_just_seat();
        now.discarder = seat == discarder;
        now.nextToDiscarder = seat == nextplaying(discarder);
    }
    int32_t powers = Power::kNone;
    for (const Row& row : kRows) {
        if (isOpen(row.moment, now) && (this->*row.judge)(seat) == kOk) {
            powers |= row.power;
        }
    }
    return powers;
}

// Overwrites the stored powers of each seat, so nothing survives from the position before. When
// check() fails, nothing is written.
bool CSMahJudge::make_act_power() {
    if (!check()) {
        return false;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        int32_t powers = optionalPowers(seat);
        if (judgereplace(seat) == kOk) {
            powers |= Power::kReplace;
        }
        // Pass is added after the optional powers and the replacement but before the discard. A
        // seat that can pung gets pung and pass, while a seat that can only discard gets no pass,
        // since it has nothing to decline.
        if (powers != Power::kNone) {
            powers |= Power::kPass;
        }
        if (judgeplay(seat) == kOk) {
            powers |= Power::kDiscard;
        }
        data().set_act_power(seat, powers);
    }
    return true;
}

// ---- Whole moves ----

template <typename Argument>
int CSMahJudge::runPhases(Seat seat, Argument argument, std::initializer_list<Phase<Argument>> phases) {
    // The first non-zero result ends the move, and the powers are then left as they were. Phases
    // that have already run are not undone here, so a check belongs in the first phase, before any
    // tile moves.
    for (const Phase<Argument> phase : phases) {
        if (const int refusal = (this->*phase)(seat, argument)) {
            return refusal;
        }
    }
    make_act_power();
    return kOk;
}

int CSMahJudge::take(Seat seat, Tile tile) {
    if (!isclient()) {
        return runPhases<Tile>(seat, tile, {&MahJudge::take1, &MahJudge::take2, &MahJudge::take3});
    }
    // A client's copy runs only the phase that moves the tile, with no legality check from phase
    // one and no new powers. The last tile and the turn are therefore set directly below.
    if (const int refusal = take2(seat, tile)) {
        return refusal;
    }
    data().set_just_took(tile);
    data().set_who_play(seat);
    orderhand(seat);
    return kOk;
}

int CSMahJudge::play(Seat seat, Tile tile) {
    if (!isclient()) {
        return runPhases<Tile>(seat, tile, {&MahJudge::play1, &MahJudge::play2, &MahJudge::play3});
    }
    if (const int refusal = play2(seat, tile)) {
        return refusal;
    }
    // The discard and its seat are recorded together, because vetClaim reads both when a meld
    // claims the tile.
    data().set_just_played(tile);
    data().set_just_seat(seat);
    orderhand(seat);
    return kOk;
}

int CSMahJudge::replace(Seat seat, Tile tile) {
    return runPhases<Tile>(seat, tile, {&MahJudge::replace1, &MahJudge::replace2, &MahJudge::replace3});
}

int CSMahJudge::chow(Seat seat, const TCOMB& meld) {
    // The argument type is spelled out because deduction would give a plain TCOMB, which does not
    // match phases that take a const reference.
    return runPhases<const TCOMB&>(seat, meld, {&MahJudge::chow1, &MahJudge::chow2, &MahJudge::chow3});
}

int CSMahJudge::pung(Seat seat, const TCOMB& meld) {
    return runPhases<const TCOMB&>(seat, meld, {&MahJudge::pung1, &MahJudge::pung2, &MahJudge::pung3});
}

int CSMahJudge::mkong(Seat seat, const TCOMB& meld) {
    return runPhases<const TCOMB&>(seat, meld, {&MahJudge::mkong1, &MahJudge::mkong2, &MahJudge::mkong3});
}

int CSMahJudge::ckong(Seat seat, const TCOMB& meld) {
    return runPhases<const TCOMB&>(seat, meld, {&MahJudge::ckong1, &MahJudge::ckong2, &MahJudge::ckong3});
}

int CSMahJudge::tkong(Seat seat, const TCOMB& meld) {
    return runPhases<const TCOMB&>(seat, meld, {&MahJudge::tkong1, &MahJudge::tkong2, &MahJudge::tkong3});
}

int CSMahJudge::twait(Seat seat) {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    // The outs are the discards that leave the hand ready; with none there is nothing to declare,
    // and the store stays untouched.
    TileList outs;
    test_twait_outs(seat, outs);
    if (outs.empty()) {
        return kNoReadyDiscard;
    }
    TileList limits;
    // The limits are the standing tiles that are not outs. With 2, 5 and 9 standing and 9 the only
    // out, 2 and 5 become barred from discard.
    subtrmahs(standingOf(seat), outs, limits);
    data().set_play_lmts(seat, limits);
    // The flag and the limits must be in the store before make_act_power, which judges the seat by
    // what is stored.
    data().set_just_waiting(seat, true);
    make_act_power();
    return kOk;
}

int CSMahJudge::vetDeclaredWin(Seat seat) const {
    if (const int refusal = vetSeat(seat)) {
        return refusal;
    }
    return data().is_just_hu(seat) ? kOk : kWinNotDeclared;
}

int CSMahJudge::mahjong(Seat seat) {
    if (const int refusal = vetDeclaredWin(seat)) {
        return refusal;
    }
    return MahJudge::mahjong(seat);
}

// ---- Phases ----

int CSMahJudge::play1(Seat seat, Tile tile) {
    if (const int refusal = MahJudge::play1(seat, tile)) {
        return refusal;
    }
    // The inherited phase judges the move first; only then is the tile looked for among the seat's
    // standing tiles.
    return data().havestand(seat, tile) ? kOk : kTilesMissing;
}

int CSMahJudge::replace1(Seat seat, Tile tile) {
    if (const int refusal = MahJudge::replace1(seat, tile)) {
        return refusal;
    }
    return data().havestand(seat, tile) ? kOk : kTilesMissing;
}

// A chow needs three held, three represented and one claimed tile; an added kong needs four, four
// and three. Claimed tiles must also be among the held ones. Other kinds pass here and are left to
// the comparison of kinds in isAmong.
bool CSMahJudge::checkcomb(const TCOMB& meld) const {
    const auto has = [&meld](size_t held, size_t claimed) {
        return meld.held.size() == held && meld.represented.size() == held && meld.claimed.size() == claimed &&
               (claimed == 0 || is_sub_mahs(meld.held, meld.claimed));
    };
    switch (meld.kind) {
        case MeldKind::kChow:
        case MeldKind::kPung:
            return has(kSetSize, 1);
        case MeldKind::kExposedKong:
            return has(kKongSize, 1);
        case MeldKind::kConcealedKong:
            return has(kKongSize, 0);
        case MeldKind::kAddedKong:
            return has(kKongSize, kSetSize);
        default:
            return true;
    }
}

// The seat must hold what the meld does not claim, and the meld must be one that the rules would offer.
int CSMahJudge::vetTiles(Seat seat, const TCOMB& meld, const MeldList& possible) const {
    // For a pung held as 5, 5, 5 with 5 claimed, 5 and 5 remain, and the seat must have both
    // standing. Removal fails when a claimed tile is not in the meld.
    TileList own = meld.held;
    if (!delmahs(own, meld.claimed)) {
        return kBadArgument;
    }
    if (!data().havestands(seat, own)) {
        return kTilesMissing;
    }
    return isAmong(possible, meld) ? kOk : kBadArgument;
}

// The caller passes in the result of its judgement, which is returned unchanged if it refuses. The
// meld must claim exactly the last discard and name the seat that played it.
int CSMahJudge::vetClaim(Seat seat, const TCOMB& meld, int legality, ClaimFinder find) const {
    if (legality != kOk) {
        return legality;
    }
    const Tile discard = data().get_just_played();
    if (!checkcomb(meld) || meld.claimed != TileList{discard} || meld.seat != data().get_just_seat()) {
        return kBadArgument;
    }
    MeldList possible;
    (rule().*find)(handOf(seat), discard, meld.seat, possible);
    return vetTiles(seat, meld, possible);
}

int CSMahJudge::chow1(Seat seat, const TCOMB& meld) {
    return vetClaim(seat, meld, judgechow(seat), &CMahRule::testchow);
}

int CSMahJudge::pung1(Seat seat, const TCOMB& meld) {
    return vetClaim(seat, meld, judgepung(seat), &CMahRule::testpung);
}

int CSMahJudge::mkong1(Seat seat, const TCOMB& meld) {
    return vetClaim(seat, meld, judgemkong(seat), &CMahRule::testmkong);
}

int CSMahJudge::ckong1(Seat seat, const TCOMB& meld) {
    if (const int refusal = judgeckong(seat)) {
        return refusal;
    }
    if (!checkcomb(meld)) {
        return kBadArgument;
    }
    MeldList possible;
    // No discard is involved, so the meld is sought among the standing tiles alone, and all four
    // must come from them.
    rule().testckong(standingOf(seat), seat, possible);
    return vetTiles(seat, meld, possible);
}

int CSMahJudge::tkong1(Seat seat, const TCOMB& meld) {
    if (const int refusal = judgetkong(seat)) {
        return refusal;
    }
    // A concealed kong passes checkcomb with nothing claimed, so the empty test is needed before
    // front() is read.
    if (!checkcomb(meld) || meld.claimed.empty()) {
        return kBadArgument;
    }
    // The claimed tiles must be the seat's own pung. A claim of 5, 5, 5 matches the list built
    // from its first tile, while 5, 5, 6 does not. The pung must also be on the table with the
    // same source seat; vetTiles then needs only the fourth tile to be standing.
    const TileList three(kSetSize, meld.claimed.front());
    const TCOMB pung{three, three, {three.front()}, meld.seat, MeldKind::kPung};
    if (meld.claimed != three || !data().havecomb(seat, pung)) {
        return kBadArgument;
    }
    MeldList possible;
    rule().testtkong({pung}, standingOf(seat), possible);
    return vetTiles(seat, meld, possible);
}

int CSMahJudge::tkong2(Seat seat, const TCOMB& meld) {
    return extendPung(seat, meld, meld.held);
}
