// The seats' records: their tiles and melds, what they would win with, and what they have won.
#include "mahjong/store/mah_data.h"

namespace {

uint8_t countMelds(const CMahData& data, Seat seat, uint8_t kind) {
    MeldList melds;
    data.getcombs(seat, melds);
    return std::ranges::count(melds, kind, &TCOMB::kind);
}

// The tile that a move brought into play, if it brought one.
void appendTileOfMove(const CMahData& data, uint8_t state, TileList& tiles) {
    // The states listed here are the ones that bring a tile. After any other state the list stays
    // as it was.
    if (state == GameState::kDrew) {
        tiles.push_back(data.get_just_took());
    } else if (state == GameState::kDiscarded) {
        tiles.push_back(data.get_just_played());
    } else if (state == GameState::kReplaced) {
        tiles.push_back(data.get_just_replaced());
    } else if (isKongState(state)) {
        tiles.push_back(data.get_just_kong());
    }
}

// A draw is the drawer's own. Any other tile is there for the other seats to claim or rob.
bool isOfferedTo(const CMahData& data, uint8_t state, Seat seat) {
    if (state == GameState::kDrew) {
        return seat == data.get_who_play();
    }
    // After a discard the seat left out is get_just_seat; after the other moves it is
    // get_who_play. If get_just_seat is 2, the discard is offered to 0, 1 and 3 but not to 2.
    return seat != (state == GameState::kDiscarded ? data.get_just_seat() : data.get_who_play());
}

}  // namespace

const TPLAYERMAHDATA& CMahData::emptyPlayer() {
    // A single constant record that lives as long as the program, so a reference to it stays
    // valid.
    static const Player kEmpty;
    return kEmpty;
}

// Makes the record on first use and does not check the seat. Callers that must refuse bad seats go
// through seated first.
TPLAYERMAHDATA& CMahData::player(Seat seat) {
    return state_->players[seat];
}

// Null for a seat that checkseat refuses, so the other methods use it as a condition. A valid seat
// gets its record here if it had none.
TPLAYERMAHDATA* CMahData::seated(Seat seat) {
    return checkseat(seat) ? &player(seat) : nullptr;
}

bool CMahData::get_player_data(Seat seat, TPLAYERMAHDATA& record) const {
    // find is used so that a read does not create a record. When there is none, the caller's
    // record stays unchanged.
    const Player* found = find(seat);
    return found != nullptr && store(record, *found);
}

bool CMahData::addTile(Seat seat, TileList Player::*list, Tile tile) {
    return seated(seat) && addmah(player(seat).*list, tile);
}

// Age 0 is the last tile added: with five tiles, age 1 gives index 3. A negative age, or one
// beyond the oldest tile, gives kNone.
Tile CMahData::fromNewest(const TileList& tiles, int16_t age) {
    return age >= 0 && age < std::ssize(tiles) ? tiles[tiles.size() - 1 - age] : TileCode::kNone;
}

bool CMahData::addcomb(Seat seat, const TCOMB& meld) {
    // The base class must be named, because this class's own addcomb hides the one that works on a
    // plain meld list.
    return seated(seat) && CMahBaseFunc::addcomb(player(seat).combs, meld);
}

// Works on a copy and writes it back only if the meld was deleted, so a failure leaves the record
// as it was.
bool CMahData::delcomb(Seat seat, const TCOMB& meld) {
    MeldList melds;
    return seated(seat) && getcombs(seat, melds) && CMahBaseFunc::delcomb(melds, meld) && setcombs(seat, melds);
}

bool CMahData::delhand(Seat seat, Tile tile) {
    TileList hand;
    return seated(seat) && gethands(seat, hand) && delmah(hand, tile) && sethands(seat, hand);
}

// As the deletion runs on a copy, a list that cannot be deleted leaves the stored hand untouched,
// even if delmahs had changed the copy before it failed.
bool CMahData::delhands(Seat seat, const TileList& tiles) {
    TileList hand;
    return seated(seat) && gethands(seat, hand) && delmahs(hand, tiles) && sethands(seat, hand);
}

// Unlike delhand, this changes the stored hand directly, so there is no copy to fall back on and
// sethands is not called.
bool CMahData::del_hand_forc(Seat seat, Tile tile) {
    return seated(seat) && del_mah_forc(player(seat).hands, tile);
}

bool CMahData::del_hands_forc(Seat seat, const TileList& tiles) {
    return seated(seat) && del_mahs_forc(player(seat).hands, tiles);
}

bool CMahData::setdanfang(Seat seat, Tile tile) {
    return seated(seat) && setdanfang(seat, TileList{tile});
}

bool CMahData::getstands(Seat seat, TileList& tiles) const {
    gethands(seat, tiles);
    TileList drawn;
    getdanfang(seat, drawn);
    // Only a single drawn tile joins the hand: 13 tiles and one drawn give 14. With several tiles
    // in the list, none of them is added.
    if (drawn.size() == 1) {
        tiles.append(drawn);
    }
    return true;
}

bool CMahData::havestands(Seat seat, const TileList& tiles) const {
    TileList standing;
    getstands(seat, standing);
    return is_sub_mahs(standing, tiles);
}

bool CMahData::get_hu_stands(Seat seat, TileList& tiles) const {
    gethands(seat, tiles);
    // With this end type the whole drawn list is added, whatever its length, and the last move is
    // not looked at.
    if (get_end_type() == WinType::kDrawnHand) {
        TileList drawn;
        getdanfang(seat, drawn);
        tiles.append(drawn);
    } else if (const uint8_t state = getstate(0); isOfferedTo(*this, state, seat)) {
        appendTileOfMove(*this, state, tiles);
    }
    return true;
}

bool CMahData::get_hu_danfang(Seat seat, TileList& tiles) const {
    return winningTileAfter(getstate(0), seat, tiles);
}

// The seat matters only for a drawn hand. Otherwise the tile of the move is given without asking
// whether it was offered to this seat, as get_hu_stands does. A move without a tile leaves the
// list empty, and the result is still true.
bool CMahData::winningTileAfter(uint8_t state, Seat seat, TileList& tiles) const {
    tiles.clear();
    if (get_end_type() == WinType::kDrawnHand) {
        getdanfang(seat, tiles);
    } else {
        appendTileOfMove(*this, state, tiles);
    }
    return true;
}

void CMahData::clear_all_cancel() {
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        setcancel(seat, false);
    }
}

// Melds of this kind less the invalid ones: two melds with one invalid give 1. The invalid number
// must not exceed the melds, as the result is an unsigned byte. The next three counts work the
// same way.
uint8_t CMahData::countmkong(Seat seat) const {
    return countMelds(*this, seat, MeldKind::kExposedKong) - get_invld_mkong(seat);
}

uint8_t CMahData::countckong(Seat seat) const {
    return countMelds(*this, seat, MeldKind::kConcealedKong) - get_invld_ckong(seat);
}

uint8_t CMahData::counttkong(Seat seat) const {
    return countMelds(*this, seat, MeldKind::kAddedKong) - get_invld_tkong(seat);
}

uint8_t CMahData::countlkong(Seat seat) const {
    return countMelds(*this, seat, MeldKind::kSplitKong) - get_invld_lkong(seat);
}

// Counts by isDeclaredKong and does not subtract the invalid kongs, so it can differ from the
// counts by kind.
uint8_t CMahData::countkong(Seat seat) const {
    MeldList melds;
    getcombs(seat, melds);
    return std::ranges::count_if(melds, isDeclaredKong, &TCOMB::kind);
}

void CMahData::add_win_lost(Seat seat, int32_t change) {
    int32_t& total = player(seat).win_lost;
    // The sum is made in 64 bits because overflow of a signed 32-bit addition is undefined. The
    // cast back wraps: 2147483647 plus 1 becomes -2147483648.
    total = static_cast<int32_t>(int64_t{total} + change);
}

Seat CMahData::get_hu_seat(uint8_t order) const {
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (get_hu_idx(seat) == order) {
            return seat;
        }
    }
    // No seat has this order. The result looks the same as a match at seat 0, so callers cannot
    // tell the two apart from it.
    return 0;
}

int16_t CMahData::counthu() const {
    int16_t winners = 0;
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (get_hu_type(seat) != WinType::kNone) {
            ++winners;
        }
    }
    return winners;
}

// Asks whether other stands in the list of seat. The relation has a direction, so swapping the
// arguments is a different question.
bool CMahData::iscbseat(Seat seat, Seat other) const {
    return std::ranges::count(peek(seat).cbseats, other) > 0;
}

bool CMahData::isfcbseat(Seat seat, Seat other) const {
    return std::ranges::count(peek(seat).fcbseats, other) > 0;
}
