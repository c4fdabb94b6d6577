// The text forms of a seat's melds and tiles.
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

using ListGetter = bool (CMahData::*)(Seat, TileList&) const;
using ListSetter = bool (CMahData::*)(Seat, const TileList&);

// Reads through the getter into a local list, then writes its text. A nonzero hide swaps each tile
// for the hidden code but keeps the length, so 17, 18, 19 becomes three hidden tiles. The getter's
// own result is dropped and the answer is true in either case.
bool writeTiles(const CMahData& data, ListGetter get, Seat seat, uint8_t hide, std::string& text) {
    TileList tiles;
    (data.*get)(seat, tiles);
    text = tilesToText(hide ? TileList(tiles.size(), TileCode::kHidden) : tiles);
    return true;
}

bool writeSeatAndTiles(const CMahData& data, ListGetter get, Seat seat, std::string& text) {
    TileList tiles;
    (data.*get)(seat, tiles);
    return CMahBaseFunc::playeds_s(seat, tiles, text);
}

// The && keeps the setter from running on a text that could not be read; otherwise seat 0 would be
// given an empty list.
bool readSeatAndTiles(CMahData& data, ListSetter set, std::string_view text) {
    Seat seat = 0;
    TileList tiles;
    return CMahBaseFunc::s_playeds(text, seat, tiles) && (data.*set)(seat, tiles);
}

}  // namespace

bool CMahData::setcombs(Seat seat, std::string_view text) {
    MeldList melds;
    s_combs(text, melds);
    return setcombs(seat, melds);
}

bool CMahData::getcombs(Seat seat, std::string& text, uint8_t hide) const {
    MeldList melds;
    getcombs(seat, melds);
    // The masking works on the local copy, so the stored melds keep their faces.
    for (TCOMB& meld : melds) {
        if (meld.kind == MeldKind::kConcealedKong && !meld.held.empty()) {
            // With hide set, all held tiles of a concealed kong are covered; without it the last
            // one stays visible, so 17, 17, 17, 17 shows three hidden tiles and a 17. The
            // emptiness test above keeps end() - 1 valid.
            std::fill(meld.held.begin(), hide ? meld.held.end() : meld.held.end() - 1, TileCode::kHidden);
        }
    }
    combs_s(melds, text);
    return true;
}

bool CMahData::sethands(Seat seat, std::string_view text) {
    return sethands(seat, tilesFromText(text));
}

bool CMahData::gethands(Seat seat, std::string& text, uint8_t hide) const {
    return writeTiles(*this, &CMahData::gethands, seat, hide, text);
}

bool CMahData::setdanfang(Seat seat, std::string_view text) {
    TileList drawn = tilesFromText(text);
    // At most one tile is kept: 17, 18 becomes 17. Taking the minimum also stops resize from
    // padding an empty list with a made-up tile.
    drawn.resize(std::min<size_t>(drawn.size(), 1));
    return setdanfang(seat, drawn);
}

bool CMahData::getdanfang(Seat seat, std::string& text, uint8_t hide) const {
    return writeTiles(*this, &CMahData::getdanfang, seat, hide, text);
}

bool CMahData::set_player_data(std::string_view text) {
    enum Field { kHidden, kSeat, kMelds, kHand, kDrawn, kFieldCount };
    const Texts fields = splitFields(text, Separator::kField);
    if (fields.size() < kFieldCount) {
        return true;
    }
    const Seat seat = ston(fields[kSeat]);
    setcombs(seat, fields[kMelds]);
    // The flag decides how the last two fields are read. Under any flag but kOpen they hold
    // lengths, so a hand field of 13 is stored as 13 hidden tiles.
    if (ston(fields[kHidden]) == SeatText::kOpen) {
        sethands(seat, fields[kHand]);
        setdanfang(seat, fields[kDrawn]);
    } else {
        sethands(seat, hiddenTilesFromCount(fields[kHand]));
        setdanfang(seat, hiddenTilesFromCount(fields[kDrawn]));
    }
    return true;
}

bool CMahData::get_player_data(Seat seat, std::string& text, uint8_t mode) const {
    if (!checkseat(seat)) {
        return false;
    }
    // A mode that is neither open nor hidden asks for the winning melds. They go out flagged as
    // hidden with empty hand and drawn lists, so set_player_data can read the text like any other.
    if (mode != SeatText::kOpen && mode != SeatText::kHidden) {
        MeldList melds;
        get_hu_combs(seat, melds);
        pmahs_s(SeatText::kHidden, seat, melds, {}, {}, text);
        return true;
    }
    Texts fields = {ntos(mode), ntos(seat)};
    // The mode is passed on as the hide flag, which getcombs, gethands and getdanfang only test
    // for being nonzero. Fields are appended in the order of the enum in set_player_data.
    getcombs(seat, fields.emplace_back(), mode);
    if (mode == SeatText::kOpen) {
        gethands(seat, fields.emplace_back(), mode);
        getdanfang(seat, fields.emplace_back(), mode);
    } else {
        // Only lengths are written here, which is what the count branch of set_player_data
        // expects.
        fields.push_back(ntos(counthands(seat)));
        fields.push_back(ntos(countdanfang(seat)));
    }
    return store(text, joinFields(fields, Separator::kField));
}

// The seat comes from the text itself, whereas the getter is told it. The ListSetter parameter
// type selects the overload taking a seat and a list, so this method does not pass itself; the
// pairs below work the same way.
bool CMahData::setflowers(std::string_view text) {
    return readSeatAndTiles(*this, &CMahData::setflowers, text);
}

bool CMahData::getflowers(Seat seat, std::string& text) const {
    return writeSeatAndTiles(*this, &CMahData::getflowers, seat, text);
}

bool CMahData::setplayeds(std::string_view text) {
    return readSeatAndTiles(*this, &CMahData::setplayeds, text);
}

bool CMahData::getplayeds(Seat seat, std::string& text) const {
    return writeSeatAndTiles(*this, &CMahData::getplayeds, seat, text);
}

bool CMahData::settooks(std::string_view text) {
    return readSeatAndTiles(*this, &CMahData::settooks, text);
}

bool CMahData::gettooks(Seat seat, std::string& text) const {
    return writeSeatAndTiles(*this, &CMahData::gettooks, seat, text);
}

bool CMahData::setouts(std::string_view text) {
    return readSeatAndTiles(*this, &CMahData::setouts, text);
}

bool CMahData::getouts(Seat seat, std::string& text) const {
    return writeSeatAndTiles(*this, &CMahData::getouts, seat, text);
}
