/*
 * Turns written tiles into instructions that the table's data follows when it deals and draws, or
 * overwrites the data directly.
 */
#include "support/table/rigging.h"

#include <stdexcept>

#include "support/mahjong/notation.h"
#include "table/offline/test_server.h"

CGameLogic& offlineLogic() {
    if (!CTestServer::current()) {
        throw std::logic_error("no offline table is open");
    }
    // Throws std::bad_cast when the open table runs another kind of logic.
    return dynamic_cast<CGameLogic&>(*CTestServer::current()->table().logic());
}

void rigDeal(CGameLogic& logic, const Deal& deal) {
    CMahData& data = *logic.GetLpData();
    data.setbanker(deal.banker);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        TileList hand = tiles(deal.hands[seat]);
        // Of fourteen tiles the last becomes the separate draw, and the remaining thirteen are the
        // hand.
        if (hand.size() == kFullHandSize) {
            data.set_specf_danfang(seat, {hand.back()});
            hand.pop_back();
        }
        data.setspecfs(seat, hand);
    }
}

void rigDraws(CGameLogic& logic, std::string_view draws) {
    logic.GetLpData()->specify(tiles(draws));
}

void rigMission(CGameLogic& logic, uint8_t type, Tile tile, uint8_t multiplier) {
    CMahDataEx& data = *logic.GetLpDataEx();
    data.mission_type = type;
    data.mission_mah = tile;
    data.mission_beishu = multiplier;
}
