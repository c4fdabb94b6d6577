/*
 * Adjusts the table for a claim, rewriting a seat's hand or marking a discard through the
 * CMahDataEx it is given.
 */
#include "mahjong/judge/variant_claims.h"

#include "mahjong/variant/mah_data_ex.h"

bool holdLastTileApart(CMahDataEx& data, Seat seat) {
    TileList hand;
    data.gethands(seat, hand);
    if (hand.empty()) {
        return false;
    }
    data.setdanfang(seat, hand.back());
    hand.pop_back();
    data.sethands(seat, hand);
    return true;
}

void markLastDiscardClaimed(CMahDataEx& data) {
    const Seat discarder = data.get_just_seat();
    // With no discards counted, 0 - 1 is raised to index 0.
    const auto last = static_cast<int16_t>(std::max(data.countouts(discarder) - 1, 0));
    data.cpg_idxs[discarder].push_back({last, DiscardMark::kClaimed});
}
