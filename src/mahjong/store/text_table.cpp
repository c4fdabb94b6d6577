// The text forms of what belongs to the whole table: configuration, dice, wall, turn and counters.
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

// Ties a setter to its getter so that set_mah_cfg and get_mah_cfg walk one table and cannot
// disagree on the order. Adding or moving an entry changes the text format, and adding one also
// raises the field count that set_mah_cfg demands.
struct Switch {
    void (CMahData::*set)(bool);
    bool (CMahData::*get)() const;
};

// In the order of the configuration text.
constexpr Switch kSwitches[] = {
    {&CMahData::set_can_chow, &CMahData::get_can_chow},
    {&CMahData::set_can_pung, &CMahData::get_can_pung},
    {&CMahData::set_can_mkong, &CMahData::get_can_mkong},
    {&CMahData::set_can_ckong, &CMahData::get_can_ckong},
    {&CMahData::set_can_tkong, &CMahData::get_can_tkong},
    {&CMahData::set_can_twait, &CMahData::get_can_twait},
    {&CMahData::set_can_cwait, &CMahData::get_can_cwait},
    {&CMahData::set_can_pwait, &CMahData::get_can_pwait},
    {&CMahData::set_ckong_after, &CMahData::get_ckong_after},
    {&CMahData::set_tkong_after, &CMahData::get_tkong_after},
    {&CMahData::set_auto_replace, &CMahData::get_auto_replace},
};

// Each slot is written as position'tile, so tile 17 at position 5 gives 5'17, and slots are parted
// by commas.
std::string slotsToText(const WallSlots& slots) {
    return joinEach(slots, Separator::kItem, [](const TWALLMAH& slot) {
        return joinNumbers({slot.position, slot.tile}, Separator::kTile);
    });
}

WallSlots slotsFromText(std::string_view text) {
    WallSlots slots;
    for (const std::string& item : splitFields(text, Separator::kItem)) {
        const auto numbers = splitNumbers<std::vector<int16_t>>(item, Separator::kTile);
        // An item without exactly two numbers is dropped and the rest are still read: 5'17,6
        // yields the one slot at position 5.
        if (numbers.size() == 2) {
            slots.push_back({numbers[0], static_cast<Tile>(numbers[1])});
        }
    }
    return slots;
}

// Reader and writer share this range check, so both accept the same types.
bool isWallTextType(int32_t type) {
    return type >= WallText::kCount && type <= WallText::kEverything;
}

// Takes the starting positions from a default WallState and forgets the opened and invalid slots.
// The first seat is not touched.
void rewindWall(CMahData& data) {
    const WallState start;
    data.setasc(start.asc);
    data.setdesc(start.desc);
    data.set_first_asc(start.first_asc);
    data.set_first_desc(start.first_desc);
    data.clearopens();
    data.clearinvlds();
}

}  // namespace

void CMahData::set_mah_cfg(std::string_view text) {
    enum Field : size_t { kLayout, kHandSize, kFirstSwitch };
    const Texts fields = splitFields(text, Separator::kField);
    // Two leading fields and eleven switches make 13. A shorter text returns before the first
    // setter, so the configuration is never half replaced; surplus fields are ignored.
    if (fields.size() < kFirstSwitch + std::size(kSwitches)) {
        return;
    }
    set_wall_nums(fields[kLayout]);
    set_first_count(ston(fields[kHandSize]));
    size_t field = kFirstSwitch;
    // Any field other than exactly "0" turns its switch on, an empty one included.
    for (const Switch& option : kSwitches) {
        (this->*option.set)(fields[field++] != "0");
    }
}

void CMahData::get_mah_cfg(std::string& text) const {
    std::string layout;
    get_wall_nums(layout);
    Texts fields = {layout, ntos(get_first_count())};
    for (const Switch& option : kSwitches) {
        fields.push_back(ntos((this->*option.get)()));
    }
    vstos(fields, Separator::kField, text);
}

// Reads key;dice;seat with the dice parted by commas: 1;3,4;0 adds dice 3 and 4 for seat 0 under
// key 1.
bool CMahData::addchips(std::string_view text) {
    enum Field { kKey, kDice, kSeat, kFieldCount };
    const Texts fields = splitFields(text, Separator::kField);
    if (fields.size() < kFieldCount) {
        return false;
    }
    TCHIPGROUP thrown;
    stovn(fields[kDice], Separator::kItem, thrown.dice);
    ston(fields[kSeat], thrown.seat);
    addchips(ston(fields[kKey]), thrown);
    return true;
}

bool CMahData::getchips(int32_t key, std::string& text) const {
    TCHIPGROUP thrown;
    // A throw without dice counts as absent: the result is false and the text is left as it was.
    if (!getchips(key, thrown) || thrown.dice.empty()) {
        return false;
    }
    vstos({ntos(key), joinNumbers(thrown.dice, Separator::kItem), ntos(thrown.seat)}, Separator::kField, text);
    return true;
}

bool CMahData::set_chip_groups(std::string_view text) {
    // Clearing first makes the text replace the old throws instead of adding to them. A throw that
    // addchips refuses is skipped without changing the result.
    clearchips();
    for (const std::string& thrown : splitFields(text, Separator::kThrow)) {
        addchips(thrown);
    }
    return true;
}

bool CMahData::get_chip_groups(std::string& text) const {
    DiceThrows throws;
    get_chip_groups(throws);
    // A throw that getchips refuses leaves an empty item between separators, which set_chip_groups
    // skips because it has too few fields.
    text = joinEach(throws, Separator::kThrow, [this](const auto& entry) {
        std::string thrown;
        getchips(entry.first, thrown);
        return thrown;
    });
    return true;
}

bool CMahData::setwalls(std::string_view text) {
    setwalls(tilesFromText(text));
    return true;
}

bool CMahData::getwalls(std::string& text) const {
    TileList tiles;
    getwalls(tiles);
    return store(text, tilesToText(tiles));
}

bool CMahData::setopens(std::string_view text) {
    setopens(slotsFromText(text));
    return true;
}

bool CMahData::getopens(std::string& text) const {
    WallSlots slots;
    getopens(slots);
    return store(text, slotsToText(slots));
}

bool CMahData::setinvlds(std::string_view text) {
    setinvlds(slotsFromText(text));
    return true;
}

bool CMahData::getinvlds(std::string& text) const {
    WallSlots slots;
    getinvlds(slots);
    return store(text, slotsToText(slots));
}

// The type in the first field says what follows: kSequence means that the tile field lists faces,
// otherwise it is a count, and kPositions means that the seven position fields are present.
bool CMahData::set_wall_data(std::string_view text) {
    enum Field { kType, kTiles, kAsc, kDesc, kFirstAsc, kFirstDesc, kFirstSeat, kOpens, kInvalids, kFieldCount };
    const Texts fields = splitFields(text, Separator::kField);
    if (fields.size() <= kTiles) {
        return false;
    }
    const int32_t type = ston(fields[kType]);
    const bool hasPositions = (type & WallText::kPositions) != 0;
    // Two fields are enough without positions, but all nine are needed with them. Every check
    // comes before the first setter, so a refused text leaves the wall unchanged.
    if (!isWallTextType(type) || (hasPositions && fields.size() < kFieldCount)) {
        return false;
    }
    if (type & WallText::kSequence) {
        setwalls(fields[kTiles]);
    } else {
        setwalls(hiddenTilesFromCount(fields[kTiles]));
    }
    // Without positions the new wall must not inherit the old one's, so they go back to the start.
    if (!hasPositions) {
        rewindWall(*this);
        return true;
    }
    setasc(ston(fields[kAsc]));
    setdesc(ston(fields[kDesc]));
    set_first_asc(ston(fields[kFirstAsc]));
    set_first_desc(ston(fields[kFirstDesc]));
    set_first_seat(ston(fields[kFirstSeat]));
    setopens(fields[kOpens]);
    setinvlds(fields[kInvalids]);
    return true;
}

bool CMahData::get_wall_data(int16_t type, std::string& text) const {
    // Clearing before the check means that a refused type leaves an empty text, not a stale one.
    text.clear();
    if (!isWallTextType(type)) {
        return false;
    }
    Texts fields = {ntos(type)};
    if (type & WallText::kSequence) {
        getwalls(fields.emplace_back());
    } else {
        fields.push_back(ntos(countwalls()));
    }
    if (type & WallText::kPositions) {
        // The order must match the enum in set_wall_data, which finds these numbers by index.
        for (const int16_t number : {getasc(), getdesc(), get_first_asc(), get_first_desc(), get_first_seat()}) {
            fields.push_back(ntos(number));
        }
        getopens(fields.emplace_back());
        getinvlds(fields.emplace_back());
    }
    return store(text, joinFields(fields, Separator::kField));
}

// The type has no influence on the result. Each list becomes one field, so the lists 17, 18 and 19
// give 17'18;19.
bool CMahData::get_wall_mahs(int16_t /*type*/, std::string& text) const {
    TileLists walls;
    get_wall_mahs(walls);
    return store(text, joinEach(walls, Separator::kField, tilesToText));
}

bool CMahData::set_all_playeds(std::string_view text) {
    return set_all_playeds(tilesFromText(text));
}

bool CMahData::get_all_playeds(std::string& text) const {
    TileList tiles;
    get_all_playeds(tiles);
    return store(text, tilesToText(tiles));
}

bool CMahData::setstates(std::string_view text) {
    clearstates();
    for (const uint8_t state : splitNumbers<StateList>(text, Separator::kItem)) {
        addstate(state);
    }
    return true;
}

bool CMahData::getstates(std::string& text) const {
    StateList states;
    getstates(states);
    return store(text, joinNumbers(states, Separator::kItem));
}

// Expects the states in one field and seven comma-separated numbers in the next. The states are
// already replaced when the numbers are counted, so false for a short number list does not mean
// that nothing changed.
bool CMahData::set_turn_data(std::string_view text) {
    enum Number { kFlower, kDiscard, kDraw, kKong, kDrawPosition, kDiscarder, kTurn, kNumberCount };
    const Texts fields = splitFields(text, Separator::kField);
    if (fields.size() < 2) {
        return false;
    }
    setstates(fields[0]);
    const auto numbers = splitNumbers(fields[1], Separator::kItem);
    if (numbers.size() < kNumberCount) {
        return false;
    }
    set_just_replaced(numbers[kFlower]);
    set_just_played(numbers[kDiscard]);
    set_just_took(numbers[kDraw]);
    set_just_kong(numbers[kKong]);
    set_just_index(numbers[kDrawPosition]);
    set_just_seat(numbers[kDiscarder]);
    set_who_play(numbers[kTurn]);
    return true;
}

bool CMahData::get_turn_data(uint8_t hide, std::string& text) const {
    // Masks whatever it is given, kNone too, so a hidden text does not reveal whether there was a
    // tile at all. The last discard bypasses it and goes out with its face, as do the position and
    // the seats.
    const auto face = [hide](Tile tile) { return hide ? TileCode::kHidden : tile; };
    std::string states;
    getstates(states);
    const std::string numbers = joinNumbers({face(get_just_replaced()), get_just_played(), face(get_just_took()),
                                             face(get_just_kong()), get_just_index(), get_just_seat(), get_who_play()},
                                            Separator::kItem);
    return store(text, joinFields({states, numbers}, Separator::kField));
}

bool CMahData::set_pan_data(std::string_view text) {
    enum Number { kHand, kWindRound, kMatch, kFirstBanker, kWind, kBanker, kHandsInARow, kNumberCount };
    // All seven numbers sit at field level here, unlike the turn text, which nests its numbers
    // inside one field. Too few of them return false before any setter runs.
    const auto numbers = splitNumbers(text, Separator::kField);
    if (numbers.size() < kNumberCount) {
        return false;
    }
    setpan(numbers[kHand]);
    setquan(numbers[kWindRound]);
    setju(numbers[kMatch]);
    set_first_banker(numbers[kFirstBanker]);
    set_quan_feng(numbers[kWind]);
    setbanker(numbers[kBanker]);
    set_lao_zhuang(numbers[kHandsInARow]);
    return true;
}

bool CMahData::get_pan_data(std::string& text) const {
    text =
        joinNumbers({getpan(), getquan(), getju(), get_first_banker(), get_quan_feng(), getbanker(), get_lao_zhuang()},
                    Separator::kField);
    return true;
}

bool CMahData::set_joker_data(std::string_view text) {
    TJOKERDATA jokerData;
    // Starts from the stored values because s_jokerdata leaves its output alone when the text has
    // too few fields. A short text therefore writes the current jokers back; a blank record would
    // erase them.
    get_joker_data(jokerData);
    s_jokerdata(text, jokerData);
    set_joker_data(jokerData);
    return true;
}

bool CMahData::get_joker_data(std::string& text) const {
    TJOKERDATA jokerData;
    get_joker_data(jokerData);
    jokerdata_s(jokerData, text);
    return true;
}
