// The state history, the result text and the seats' action powers.
#include "mahjong/store/mah_data.h"

bool CMahData::set_quan_feng(Tile wind) {
    // The check relies on the wind codes lying between kEast and kNorth. A tile outside that range
    // leaves the old wind in place.
    return wind >= TileCode::kEast && wind <= TileCode::kNorth && store(state_->quan_feng, wind);
}

bool CMahData::addstate(uint8_t state) {
    StateList& states = state_->action.states;
    // The newest state goes to the front, so index 0 is the latest. As each call adds one state,
    // dropping one from the back is enough to keep the limit.
    states.insert(states.begin(), state);
    if (states.size() > state_->action.max_state) {
        states.pop_back();
    }
    return true;
}

void CMahData::addresult(std::string_view text) {
    // The separator goes between entries only, so the text never starts with one because of a
    // first entry.
    if (!state_->result.empty()) {
        state_->result += Separator::kField;
    }
    state_->result += text;
}

// Replaces the whole set of powers; add_act_power and del_act_power read it first and change
// single bits.
bool CMahData::set_act_power(Seat seat, int32_t powers) {
    return checkseat(seat) && store(state_->act_powers[seat], powers);
}

// Joins the bits to those held: 1 and 4 give 5. If the powers cannot be read, nothing is stored.
bool CMahData::add_act_power(Seat seat, int32_t powers) {
    int32_t held = Power::kNone;
    return get_act_power(seat, held) && set_act_power(seat, held | powers);
}

// Clears just the given bits: taking 4 from 5 leaves 1, and bits not held make no difference.
bool CMahData::del_act_power(Seat seat, int32_t powers) {
    int32_t held = Power::kNone;
    return get_act_power(seat, held) && set_act_power(seat, held & ~powers);
}

bool CMahData::is_act_power(Seat seat, int32_t powers) {
    int32_t held = Power::kNone;
    // One shared bit is enough: held 5 matches a query for 6 through bit 4. A query for 0 is
    // false.
    return get_act_power(seat, held) && (held & powers) != 0;
}
