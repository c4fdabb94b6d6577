/*
 * Writes game values as text and reads them back, in pairs of functions that must agree on the
 * order of fields. The forms nest: a player's tiles hold melds, a meld holds tile lists, and the
 * splitting runs from the outer separator to the inner one, so an inner form must not use a
 * separator of the form around it. Readers check the number of fields before they store anything.
 * Where it is wrong, most leave their outputs as they were, so a caller who needs a known result
 * must set the outputs first.
 */
#include "mahjong/tiles/mah_base_func.h"
#include "mahjong/tiles/text_fields.h"

void CMahBaseFunc::mahs_s(const TileList& tiles, std::string& text) {
    text = tilesToText(tiles);
}

void CMahBaseFunc::s_mahs(std::string_view text, TileList& tiles) {
    tiles = tilesFromText(text);
}

// The field order here is the one that the Field enum in s_comb reads by index, so the two change
// together. The meld's `represented` tiles are not written.
void CMahBaseFunc::comb_s(const TCOMB& meld, std::string& text) {
    vstos({tilesToText(meld.held), tilesToText(meld.claimed), ntos(meld.seat), ntos(meld.kind)}, Separator::kMeldField,
          text);
}

void CMahBaseFunc::s_comb(std::string_view text, TCOMB& meld) {
    enum Field { kHeld, kClaimed, kSeat, kKind, kFieldCount };
    const Texts fields = splitFields(text, Separator::kMeldField);
    // The count must match exactly: a fifth field is refused just as a missing one is, and the
    // meld then keeps its old contents.
    if (fields.size() != kFieldCount) {
        return;
    }
    s_mahs(fields[kHeld], meld.held);
    s_mahs(fields[kClaimed], meld.claimed);
    ston(fields[kSeat], meld.seat);
    ston(fields[kKind], meld.kind);
    // The text carries no represented tiles, so they start out equal to the held ones.
    meld.represented = meld.held;
}

void CMahBaseFunc::combs_s(const MeldList& melds, std::string& text) {
    text = joinEach(melds, Separator::kItem, [](const TCOMB& meld) {
        std::string item;
        comb_s(meld, item);
        return item;
    });
}

void CMahBaseFunc::s_combs(std::string_view text, MeldList& melds) {
    melds.clear();
    for (const std::string& item : splitFields(text, Separator::kItem)) {
        // The meld is added before its text is read, so an item that s_comb refuses still takes
        // its place as a default meld, and later melds keep their positions.
        s_comb(item, melds.emplace_back());
    }
}

void CMahBaseFunc::pmahs_s(uint8_t hidden, Seat seat, const MeldList& melds, const TileList& hand,
                           const TileList& drawn, std::string& text) {
    // With a nonzero `hidden`, hand and drawn tiles shrink to their counts: 13 tiles are written
    // as the number 13. Melds are written with their tiles either way.
    const auto write = [hidden](const TileList& tiles) { return hidden ? ntos(tiles.size()) : tilesToText(tiles); };
    std::string meldText;
    combs_s(melds, meldText);
    vstos({ntos(hidden), ntos(seat), meldText, write(hand), write(drawn)}, Separator::kField, text);
}

void CMahBaseFunc::s_pmahs(std::string_view text, Seat& seat, MeldList& melds, TileList& hand, TileList& drawn) {
    enum Field { kHidden, kSeat, kMelds, kHand, kDrawn, kFieldCount };
    const Texts fields = splitFields(text, Separator::kField);
    // Fields beyond the fifth are ignored here, unlike in s_comb.
    if (fields.size() < kFieldCount) {
        return;
    }
    // The hidden flag decides how both tile fields are read. If it is set, a hand field of 13
    // becomes thirteen kHidden tiles; otherwise the field is a list of tile codes.
    const auto read = ston(fields[kHidden]) != 0 ? hiddenTilesFromCount : tilesFromText;
    ston(fields[kSeat], seat);
    s_combs(fields[kMelds], melds);
    hand = read(fields[kHand]);
    drawn = read(fields[kDrawn]);
}

bool CMahBaseFunc::playeds_s(Seat seat, const TileList& tiles, std::string& text) {
    vstos({ntos(seat), tilesToText(tiles)}, Separator::kField, text);
    return true;
}

// Returns false, with seat and tiles untouched, when there are fewer than two fields.
bool CMahBaseFunc::s_playeds(std::string_view text, Seat& seat, TileList& tiles) {
    const Texts fields = splitFields(text, Separator::kField);
    if (fields.size() < 2) {
        return false;
    }
    ston(fields[0], seat);
    s_mahs(fields[1], tiles);
    return true;
}

void CMahBaseFunc::playlmts_s(Seat seat, const TileList& tiles, std::string& text) {
    playeds_s(seat, tiles, text);
}

void CMahBaseFunc::s_playlmts(std::string_view text, Seat& seat, TileList& tiles) {
    // s_playeds leaves its outputs alone on short text and its result is dropped here, so these
    // defaults are what the caller then sees: seat 0 and no tiles.
    seat = 0;
    tiles.clear();
    s_playeds(text, seat, tiles);
}

void CMahBaseFunc::fancnts_s(const FanCounts& fans, std::string& text) {
    text = joinEach(fans, Separator::kItem, [](const TFANCNT& fan) {
        // Each fan is a pair, id first and then count, joined by the separator that tile lists
        // use; kItem stands between fans.
        return joinNumbers({fan.id, fan.count}, Separator::kTile);
    });
}

void CMahBaseFunc::s_fancnts(std::string_view text, FanCounts& fans) {
    fans.clear();
    for (const std::string& item : splitFields(text, Separator::kItem)) {
        const auto numbers = splitNumbers(item, Separator::kTile);
        // An item with fewer than two numbers is dropped, so the list can be shorter than the
        // text's items. Numbers after the second are ignored.
        if (numbers.size() >= 2) {
            fans.push_back({numbers[0], static_cast<int16_t>(numbers[1])});
        }
    }
}

void CMahBaseFunc::jokerdata_s(const TJOKERDATA& jokerData, std::string& text) {
    vstos({joinNumbers(jokerData.jokers, Separator::kItem), joinNumbers(jokerData.instds, Separator::kItem)},
          Separator::kField, text);
}

void CMahBaseFunc::s_jokerdata(std::string_view text, TJOKERDATA& jokerData) {
    const Texts fields = splitFields(text, Separator::kField);
    // Both lists are read or neither is, so jokers and instds do not come from different texts.
    if (fields.size() >= 2) {
        stovn(fields[0], Separator::kItem, jokerData.jokers);
        stovn(fields[1], Separator::kItem, jokerData.instds);
    }
}
