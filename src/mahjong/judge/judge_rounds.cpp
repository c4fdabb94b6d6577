// Resets between matches, rounds and hands, and how a hand's end bears on the banker.
#include "mahjong/judge/mah_judge.h"
#include "mahjong/store/mah_data.h"

void MahJudge::resetju() {
    if (!check()) {
        return;
    }
    data().setquan(0);
    data().set_quan_feng(TileCode::kEast);
    data().set_first_banker(0);
    data().setbanker(0);
}

// Forgets how each seat last won and who paid, along with the end type that changebanker reads, so
// the banker has to be settled first.
void MahJudge::resetquan() {
    if (!check()) {
        return;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        data().set_hu_type(seat, WinType::kNone);
        data().set_hu_idx(seat, 0);
        data().setdiscard(seat, 0);
    }
    data().set_end_type(WinType::kNone);
    data().set_lao_zhuang(0);
}

// Empties what belongs to the table as a whole: walls, states, openings and jokers. Win types are
// left to resetquan.
void MahJudge::resetpan() {
    if (!check()) {
        return;
    }
    CMahData& store = data();
    store.clearchips();
    store.clearstates();
    store.clearwalls();
    store.setasc(0);
    store.setdesc(1);
    store.set_first_asc(0);
    store.set_first_desc(1);
    store.set_first_seat(0);
    store.clearopens();
    store.clearinvlds();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        store.settrust(seat, false);
    }
    store.clear_all_playeds();
    store.clear_joker_data();
    store.set_who_play(0);
    // The last-move fields go back to no tile, so that nothing from the previous hand can be taken
    // for a fresh discard, draw or kong.
    store.set_just_replaced(TileCode::kNone);
    store.set_just_played(TileCode::kNone);
    store.set_just_seat(0);
    store.set_just_took(TileCode::kNone);
    store.set_just_kong(TileCode::kNone);
    store.set_just_index(0);
}

// Prepares the seats rather than the table: the walls and states cleared by resetpan are not reset
// here.
void MahJudge::initpan() {
    if (!check()) {
        return;
    }
    data().set_end_type(WinType::kNone);
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        data().resetplayer(seat);
        data().clearspecfs(seat);
        data().clear_specf_danfang(seat);
    }
}

void MahJudge::endgame() {
    if (check()) {
        data().set_game_step_id(0);
    }
}

Tile MahJudge::next_quan_feng(Tile wind) const {
    // Relies on the four wind codes being consecutive from East to North. South gives West, while
    // North and anything that is not a wind give East.
    return wind >= TileCode::kEast && wind < TileCode::kNorth ? wind + 1 : TileCode::kEast;
}

bool MahJudge::changebanker() const {
    if (!check()) {
        return false;
    }
    switch (data().get_end_type()) {
        case WinType::kOwnDraw:
        case WinType::kDiscard:
        case WinType::kRobbedKong:
            // A win keeps the banker in place when the seat read here is the banker itself.
            return data().get_hu_seat(1) != data().getbanker();
        case WinType::kDrawnHand:
            // A drawn hand moves the banker on under the rotating type alone.
            return data().get_banker_type() == BankerType::kRotating;
        default:
            return false;
    }
}

bool MahJudge::isdrawn() const {
    // The configured count is the number of tiles left undrawn: if it were 14, the hand would be
    // drawn once 14 or fewer remained.
    return check() && data().countwalls() <= data().get_drawn_cnt();
}

bool MahJudge::drawn() {
    if (!check()) {
        return false;
    }
    data().set_end_type(WinType::kDrawnHand);
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // Play can go on after a win, so a seat that already has a win type keeps it.
        if (data().get_hu_type(seat) == WinType::kNone) {
            data().set_hu_type(seat, WinType::kDrawnHand);
        }
    }
    return true;
}
