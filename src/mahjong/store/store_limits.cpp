// The tiles that a seat may not use.
#include "mahjong/store/mah_data.h"

// The member pointer picks which of the seat's lists to copy. A refused seat gives false before
// the list is touched.
bool CMahData::copyLimit(Seat seat, TileList Player::*list, TileList& tiles) {
    return seated(seat) && copyList(seat, list, tiles);
}

// An already empty list counts as success without raising the update flag; otherwise set_play_lmts
// empties it and raises the flag.
bool CMahData::clear_play_lmts(Seat seat) {
    return seated(seat) && (player(seat).play_lmts.empty() || set_play_lmts(seat, {}));
}

bool CMahData::set_play_lmts(Seat seat, const TileList& tiles) {
    if (!setLimit(seat, &Player::play_lmts, tiles)) {
        return false;
    }
    // Raised only after the list was stored, so a refused change announces nothing.
    set_update_play_lmt(seat, true);
    return true;
}

bool CMahData::add_play_lmt(Seat seat, Tile tile) {
    if (!addTile(seat, &Player::play_lmts, tile)) {
        return false;
    }
    set_update_play_lmt(seat, true);
    return true;
}

bool CMahData::is_play_lmt(Seat seat, Tile tile) {
    if (!seated(seat)) {
        return false;
    }
    // The limits are taken from the standing tiles, and whatever is not left over is limited. A
    // tile that the seat does not hold therefore counts as limited too.
    TileList playable;
    getstands(seat, playable);
    delmahs(playable, player(seat).play_lmts);
    return !playable.contains(tile);
}
