// The jokers of the table, and how many of them lie where.
#include "mahjong/store/mah_data.h"

namespace {

// The sum of one of the counts by index over all jokers.
template <typename Subject, typename Argument>
uint8_t overAllJokers(const CMahData& data, uint8_t (CMahData::*count)(Argument, uint8_t) const,
                      const Subject& subject) {
    // The count is a member pointer, so one loop serves counts over a tile list and counts over a
    // seat. Argument is a separate template parameter because the member may take its subject by
    // value or by reference.
    TileList jokers;
    data.getjokers(jokers);
    uint8_t sum = 0;
    for (size_t index = 0; index < jokers.size(); ++index) {
        // Each joker adds its own copies: with jokers A and B, the tiles A A B give 2 + 1 = 3. A
        // joker listed twice would be counted twice. The sum is a byte.
        sum += (data.*count)(subject, index);
    }
    return sum;
}

uint8_t copiesInList(const CMahData& data, bool (CMahData::*get)(Seat, TileList&) const, Seat seat, uint8_t index) {
    // The getter's result is not looked at. If it leaves the list empty, there is nothing to find
    // and the count is 0.
    TileList tiles;
    (data.*get)(seat, tiles);
    return data.get_mahs_joker_cnt(tiles, index);
}

}  // namespace

// The empty list is ruled out first, because all_of is true for it and no tiles would pass as all
// jokers.
bool CMahData::isjokers(const TileList& tiles) const {
    return !tiles.empty() && std::ranges::all_of(tiles, [this](Tile tile) { return isjoker(tile); });
}

void CMahData::clear_joker_data() {
    clearjokers();
    clearinstds();
}

// The index is a place in the joker list, not a tile. Beyond the end the answer is false and
// copies is left as it was.
bool CMahData::get_mahs_joker(const TileList& tiles, uint8_t index, TileList& copies) const {
    const TileList& jokers = state_->joker_data.jokers;
    return index < jokers.size() && findmah(tiles, jokers[index], copies);
}

// The result of the search can be ignored: an index out of range leaves the fresh list empty and
// so counts 0.
uint8_t CMahData::get_mahs_joker_cnt(const TileList& tiles, uint8_t index) const {
    TileList copies;
    get_mahs_joker(tiles, index, copies);
    return copies.size();
}

// Looks at the held tiles of each meld, and adds up the copies of this one joker across the seat's
// melds.
uint8_t CMahData::get_comb_joker_cnt(Seat seat, uint8_t index) const {
    MeldList melds;
    getcombs(seat, melds);
    uint8_t sum = 0;
    for (const TCOMB& meld : melds) {
        sum += get_mahs_joker_cnt(meld.held, index);
    }
    return sum;
}

// Goes through getstands, so a single drawn tile is counted together with the hand.
uint8_t CMahData::get_stand_joker_cnt(Seat seat, uint8_t index) const {
    return copiesInList(*this, &CMahData::getstands, seat, index);
}

uint8_t CMahData::get_played_joker_cnt(Seat seat, uint8_t index) const {
    return copiesInList(*this, &CMahData::getplayeds, seat, index);
}

uint8_t CMahData::get_out_joker_cnt(Seat seat, uint8_t index) const {
    return copiesInList(*this, &CMahData::getouts, seat, index);
}

// Adds melds, standing tiles and outs. The list behind get_played_joker_cnt is not part of the
// sum.
uint8_t CMahData::get_player_joker_cnt(Seat seat, uint8_t index) const {
    return get_comb_joker_cnt(seat, index) + get_stand_joker_cnt(seat, index) + get_out_joker_cnt(seat, index);
}

// Searches for the whole joker list in one call, while get_mahs_jokers_cnt goes joker by joker.
bool CMahData::get_mahs_jokers(const TileList& tiles, TileList& copies) const {
    return findmahs(tiles, state_->joker_data.jokers, copies);
}

uint8_t CMahData::get_mahs_jokers_cnt(const TileList& tiles) const {
    return overAllJokers(*this, &CMahData::get_mahs_joker_cnt, tiles);
}

uint8_t CMahData::get_comb_jokers_cnt(Seat seat) const {
    return overAllJokers(*this, &CMahData::get_comb_joker_cnt, seat);
}

uint8_t CMahData::get_stand_jokers_cnt(Seat seat) const {
    return overAllJokers(*this, &CMahData::get_stand_joker_cnt, seat);
}

uint8_t CMahData::get_played_jokers_cnt(Seat seat) const {
    return overAllJokers(*this, &CMahData::get_played_joker_cnt, seat);
}

uint8_t CMahData::get_out_jokers_cnt(Seat seat) const {
    return overAllJokers(*this, &CMahData::get_out_joker_cnt, seat);
}

uint8_t CMahData::get_player_jokers_cnt(Seat seat) const {
    return overAllJokers(*this, &CMahData::get_player_joker_cnt, seat);
}
