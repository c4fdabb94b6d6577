// Operations on tile lists and meld lists, and their text forms: the base of the rule, judge and logic classes.
// Tile lists count as multisets. An out list is replaced, and may be one of the inputs.
#pragma once

#include <string>
#include <string_view>

#include "base/base_func.h"
#include "mahjong/tiles/records.h"

// The separators of the text forms, innermost first.
namespace Separator {
constexpr std::string_view kTile = "'";
constexpr std::string_view kMeldField = ".";
constexpr std::string_view kItem = ",";
constexpr std::string_view kField = ";";
constexpr std::string_view kThrow = "|";
}  // namespace Separator

class CMahBaseFunc : public CBaseFunc {
public:
    // Appending; always true.
    static bool addmah(TileList& tiles, Tile tile);
    static bool addmahs(TileList& tiles, const TileList& more);
    static bool addcomb(MeldList& melds, const TCOMB& meld);
    static bool addcombs(MeldList& melds, const MeldList& more);

    // Removing: all or nothing.
    static bool delmah(TileList& tiles, Tile tile);
    static bool delmahs(TileList& tiles, const TileList& unwanted);
    static bool delcomb(MeldList& melds, const TCOMB& meld);
    static bool delcombs(MeldList& melds, const MeldList& unwanted);

    // Forced removal takes the last tile in place of one that is absent, so a hand of hidden tiles shrinks too.
    static bool del_mah_forc(TileList& tiles, Tile tile);
    static bool del_mahs_forc(TileList& tiles, const TileList& unwanted);

    // Containment. An empty list is contained in nothing.
    static bool is_sub_mah(const TileList& tiles, Tile tile) { return tiles.contains(tile); }
    static bool is_sub_mahs(const TileList& tiles, const TileList& wanted);
    static bool is_sub_comb(const MeldList& melds, const TCOMB& meld);
    static bool is_sub_combs(const MeldList& melds, const MeldList& wanted);

    // Derived lists; always true.
    static bool somes_ones(const TileList& tiles, TileList& distinct);  // ascending
    static bool intermahs(const TileList& a, const TileList& b, TileList& out);
    static bool subtrmahs(const TileList& a, const TileList& b, TileList& out);
    static bool unionmahs(const TileList& a, const TileList& b, TileList& out);
    static bool findmahs(const TileList& tiles, const TileList& codes, TileList& out);  // every copy
    static bool findmah(const TileList& tiles, Tile tile, TileList& out);
    static bool sortmahs(const TileList& tiles, TileList& out);

    static int countmah(const TileList& tiles, Tile tile) {
        return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile));
    }
    static bool mahsequal(const TileList& a, const TileList& b) { return a == b; }
    static bool mahsequalex(const TileList& a, const TileList& b);  // in any order

    // Text forms: x_s writes, s_x reads. A reader leaves its outputs alone when the text has too few fields.

    // 17'18'19
    static void mahs_s(const TileList& tiles, std::string& text);
    static void s_mahs(std::string_view text, TileList& tiles);

    // held.claimed.seat.kind; a meld is read back as representing its held tiles.
    static void comb_s(const TCOMB& meld, std::string& text);
    static void s_comb(std::string_view text, TCOMB& meld);

    // meld,meld; one that cannot be read becomes an empty meld.
    static void combs_s(const MeldList& melds, std::string& text);
    static void s_combs(std::string_view text, MeldList& melds);

    // hidden;seat;melds;hand;drawn; hidden lists are written as their lengths and read as hidden tiles.
    static void pmahs_s(uint8_t hidden, Seat seat, const MeldList& melds, const TileList& hand, const TileList& drawn,
                        std::string& text);
    static void s_pmahs(std::string_view text, Seat& seat, MeldList& melds, TileList& hand, TileList& drawn);

    // seat;tiles
    static bool playeds_s(Seat seat, const TileList& tiles, std::string& text);
    static bool s_playeds(std::string_view text, Seat& seat, TileList& tiles);

    // seat;tiles; a text that is too short reads as seat 0 without tiles.
    static void playlmts_s(Seat seat, const TileList& tiles, std::string& text);
    static void s_playlmts(std::string_view text, Seat& seat, TileList& tiles);

    // id'count,id'count
    static void fancnts_s(const FanCounts& fans, std::string& text);
    static void s_fancnts(std::string_view text, FanCounts& fans);

    // joker,joker;substitute,substitute
    static void jokerdata_s(const TJOKERDATA& jokerData, std::string& text);
    static void s_jokerdata(std::string_view text, TJOKERDATA& jokerData);
};
