/*
 * Creates the objects a judge works on and supplies the small lookups that its rules are built
 * from. oncreate has to run first, and it allocates before resetting because the resets reach the
 * store through the same pointer. vetSeat turns a missing store or a bad seat into a result code.
 * The helpers that fetch tiles, melds and jokers do no such check, so callers vet first; they
 * return copies, and a change counts once it is written back.
 */
#include "mahjong/judge/mah_judge.h"

#include "mahjong/rule/mah_rule.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/rule_objects.h"

MahJudge::MahJudge() = default;
MahJudge::~MahJudge() = default;

void MahJudge::oncreate() {
    objects_ = std::make_unique<RuleObjects>();
    // resetju does not touch this number, so it is set here.
    data().setju(0);
    resetju();
    resetquan();
    resetpan();
}

void MahJudge::set_max_player(int16_t count) {
    if (check()) {
        data().set_max_player(count);
        rule().set_max_player(count);
    }
}

int16_t MahJudge::get_max_player() const {
    return check() ? data().get_max_player() : kDefaultSeatCount;
}

int MahJudge::vetSeat(Seat seat) const {
    if (!check()) {
        return JudgeCode::kNotCreated;
    }
    return checkseat(seat) ? JudgeCode::kOk : JudgeCode::kBadArgument;
}

Seat MahJudge::nextseat(Seat seat) const {
    // With four seats, seat 3 is followed by seat 0.
    return seat + 1 < get_max_player() ? seat + 1 : 0;
}

Seat MahJudge::nextplaying(Seat seat) const {
    // One lap at most: a seat out of range never comes round again.
    Seat next = seat;
    for (int step = 0; step < get_max_player(); ++step) {
        next = nextseat(next);
        // If seats 1 and 2 of four have won, seat 0 is followed by 3. If all the others have won,
        // the fourth step ends on the seat itself.
        if (!check() || data().get_hu_type(next) == WinType::kNone) {
            break;
        }
    }
    return next;
}

void MahJudge::orderhand(Seat seat) {
    if (vetSeat(seat) == JudgeCode::kOk) {
        data().sethands(seat, ordered(handOf(seat)));
    }
}

bool MahJudge::gethuas(Seat seat, TileList& flowers) const {
    return check() && rule().findhuas(standingOf(seat), flowers);
}

TileList MahJudge::handOf(Seat seat) const {
    TileList hand;
    data().gethands(seat, hand);
    return hand;
}

TileList MahJudge::standingOf(Seat seat) const {
    TileList standing;
    data().getstands(seat, standing);
    return standing;
}

TileList MahJudge::winningTilesOf(Seat seat) const {
    TileList tiles;
    data().get_hu_stands(seat, tiles);
    return tiles;
}

MeldList MahJudge::meldsOf(Seat seat) const {
    MeldList melds;
    data().getcombs(seat, melds);
    return melds;
}

Tile MahJudge::drawnTileOf(Seat seat) const {
    TileList drawn;
    data().getdanfang(seat, drawn);
    // No tile apart, or more than one, gives kNone.
    return drawn.size() == 1 ? drawn.front() : TileCode::kNone;
}

TJOKERDATA MahJudge::jokerData() const {
    TJOKERDATA jokers;
    data().get_joker_data(jokers);
    return jokers;
}

TileList MahJudge::ordered(TileList tiles) const {
    rule().ordermahs(tiles, jokerData());
    return tiles;
}
