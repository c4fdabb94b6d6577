/*
 * Looks up the tile won on and resets the wait lists.
 */
#include "mahjong/variant/mah_data_ex.h"

bool CMahDataEx::get_hu_danfang(Seat seat, TileList& tiles) const {
    // Only one doubling is passed over: with kDoubled in state 0, state 1 is used whatever it is.
    return winningTileAfter(getstate(getstate(0) == GameState::kDoubled ? 1 : 0), seat, tiles);
}

void CMahDataEx::clearWaitLists() {
    wait_mahs.clear();
    wait_fans.clear();
    wait_selfs.clear();
    side_wait_mahs.clear();
    side_wait_fans.clear();
    side_wait_selfs.clear();
}
