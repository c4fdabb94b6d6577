// Draws the tiles on the table, and the hints that run across them.
#include <algorithm>

#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/commands.h"

namespace {

// Covers a concealed kong: of four equal tiles the first three become kHidden and the fourth keeps
// its face. The test for an empty list is needed because end() - 1 is not valid there.
void hideAllButLast(TileList& tiles) {
    if (!tiles.empty()) {
        std::fill(tiles.begin(), tiles.end() - 1, TileCode::kHidden);
    }
}

// An area other than kMelds falls to the discards. The same key serves a seat's melds and its
// hand, since both are drawn by one control.
std::string areaKey(int local, BYTE area) {
    return numberedKey(area == HintArea::kMelds ? TableKey::kPlayerTiles : TableKey::kDiscards, local);
}

// Appends to an empty Result, so order and length stay those of the source. Result needs
// push_back.
template <typename Result, typename Source, typename Convert>
Result converted(const Source& source, Convert convert) {
    Result result;
    std::ranges::transform(source, std::back_inserter(result), convert);
    return result;
}

}  // namespace

// Conversions.

void CCMahLogic::SetJoker(TMAH_C& tile) const {
    // The joker mark is the tile's position in the joker list counted from 1, and 0 for an
    // ordinary tile. With jokers {a, b}, b gets 2 and a third tile gets 0.
    TileList jokers;
    getmd()->getjokers(jokers);
    const auto found = std::ranges::find(jokers, tile.mah);
    tile.joker = found == jokers.end() ? 0 : static_cast<BYTE>(found - jokers.begin() + 1);
}

void CCMahLogic::SetJoker(ShownTiles& tiles) const {
    for (TMAH_C& tile : tiles) {
        SetJoker(tile);
    }
}

TMAH_C CCMahLogic::MAH_MAHC(Tile tile) const {
    TMAH_C shown;
    shown.mah = tile;
    SetJoker(shown);
    return shown;
}

ShownTiles CCMahLogic::MAHS_MAHCS(const TileList& tiles) const {
    return converted<ShownTiles>(tiles, [this](Tile tile) { return MAH_MAHC(tile); });
}

// The way back keeps the tile codes alone: joker and disable marks are lost, as a TileList has no
// room for them.
TileList CCMahLogic::MAHCS_MAHS(const ShownTiles& tiles) {
    return converted<TileList>(tiles, MAHC_MAH);
}

// A meld stores the absolute seat its tile came from, while the screen needs a place relative to
// the viewer; baseSeat is the seat that place is reckoned from.
TCOMB_C CCMahLogic::COMB_COMBC(const TCOMB& meld, int baseSeat) const {
    return {MAHS_MAHCS(meld.held), MAHS_MAHCS(meld.represented), MAHS_MAHCS(meld.claimed),
            static_cast<int16_t>(GetLocalBySeat(meld.seat, baseSeat)), meld.kind};
}

// Takes no base seat: the place is turned back into a seat by GetSeatByLocal alone.
TCOMB CCMahLogic::COMBC_COMB(const TCOMB_C& meld) const {
    return {MAHCS_MAHS(meld.mahs), MAHCS_MAHS(meld.realMahs), MAHCS_MAHS(meld.gotMahs), GetSeatByLocal(meld.from),
            meld.kind};
}

ShownMelds CCMahLogic::COMBS_COMBCS(const MeldList& melds, int baseSeat) const {
    return converted<ShownMelds>(melds, [&](const TCOMB& meld) { return COMB_COMBC(meld, baseSeat); });
}

MeldList CCMahLogic::COMBCS_COMBS(const ShownMelds& melds) const {
    return converted<MeldList>(melds, [this](const TCOMB_C& meld) { return COMBC_COMB(meld); });
}

// Marks the first copy that is still enabled, so repeated calls use up equal tiles one by one. In
// a hand 3, 3, 5 two calls for 3 disable both copies, and a third returns false.
bool CCMahLogic::DISABLE_MAHC(ShownTiles& tiles, Tile tile) {
    const auto found =
        std::ranges::find_if(tiles, [&](const TMAH_C& each) { return each.mah == tile && !each.disable; });
    if (found == tiles.end()) {
        return false;
    }
    found->disable = 1;
    return true;
}

// All or nothing: the marks are made on a copy that replaces the tiles once every unwanted tile
// has found its own. With tiles 3, 5 and unwanted 3, 3 the second 3 fails and the caller's tiles
// stay unmarked. An empty unwanted list succeeds.
bool CCMahLogic::DISABLE_MAHCS(ShownTiles& tiles, const TileList& unwanted) {
    ShownTiles marked = tiles;
    if (!std::ranges::all_of(unwanted, [&](Tile tile) { return DISABLE_MAHC(marked, tile); })) {
        return false;
    }
    tiles = std::move(marked);
    return true;
}

// A seat's tiles.

void CCMahLogic::setSeatTiles(Key key, MeldList melds, const TileList& hand, const TileList& drawn,
                              const TileList& limits, int baseSeat, BYTE redraw) {
    // The melds came by value, so covering them changes what is drawn and not the caller's list.
    for (TCOMB& meld : melds) {
        if (meld.kind == MeldKind::kConcealedKong) {
            hideAllButLast(meld.held);
            hideAllButLast(meld.represented);
        }
    }
    ShownTiles shownHand = MAHS_MAHCS(hand);
    ShownTiles shownDrawn = MAHS_MAHCS(drawn);
    // Each limit disables one copy, looked for in the hand first and then among the drawn tiles. A
    // limit found in neither is skipped.
    for (const Tile tile : limits) {
        if (!DISABLE_MAHC(shownHand, tile)) {
            DISABLE_MAHC(shownDrawn, tile);
        }
    }
    SetPlayerMahs(key, COMBS_COMBCS(melds, baseSeat), shownHand, shownDrawn, redraw);
}

// Draws from the game data as it stands, so callers must update the data first. The tiles are
// handed to the control even when show is false; show just decides its placing.
void CCMahLogic::ShowPlayerMahs(int local, bool show, BYTE redraw) {
    forLocal(local, [&](int each) {
        const Seat seat = GetSeatByLocal(each);
        MeldList melds;
        TileList hand;
        TileList drawn;
        TileList limits;
        getmd()->getcombs(seat, melds);
        getmd()->gethands(seat, hand);
        getmd()->getdanfang(seat, drawn);
        // Without play limits for this place the list stays empty and no tile is disabled.
        if (showsPlayLimits(each)) {
            getmd()->get_play_lmts(seat, limits);
        }
        const std::string key = numberedKey(TableKey::kPlayerTiles, each);
        setSeatTiles(key, std::move(melds), hand, drawn, limits, kNoSeat, redraw);
        place(key, show);
    });
}

// Draws the tiles it is given rather than those in the game data, under a key of the caller's
// choice. Here seat is the base from which the melds' origins are reckoned, not the owner of the
// tiles.
void CCMahLogic::ShowPlayerMahs(Key key, const MeldList& melds, const TileList& hand, const TileList& drawn,
                                const TileList& limits, Seat seat) {
    if (check()) {
        setSeatTiles(key, melds, hand, drawn, limits, seat, SeatRedraw::kPlain);
        place(key);
    }
}

void CCMahLogic::ShowHandMahs(Key key, const TileList& tiles) {
    if (check()) {
        SetHandMahs(key, MAHS_MAHCS(tiles));
        place(key);
    }
}

// Discards, flowers and walls.

void CCMahLogic::ShowOutMahs(Key key, const TileList& tiles) {
    if (check()) {
        SetOutMahs(key, MAHS_MAHCS(tiles), DiscardRedraw::kPlain);
        place(key);
    }
}

void CCMahLogic::ShowOutMahs(int local, bool show, BYTE redraw) {
    forLocal(local, [&](int each) {
        TileList discards;
        getmd()->getouts(GetSeatByLocal(each), discards);
        const std::string key = numberedKey(TableKey::kDiscards, each);
        SetOutMahs(key, MAHS_MAHCS(discards), redraw);
        place(key, show);
    });
}

void CCMahLogic::ShowFlowers(int local, bool show) {
    forLocal(local, [&](int each) {
        const std::string key = numberedKey(TableKey::kFlowers, each);
        // Hiding returns before the data is read; showing borrows the keyed ShowOutMahs, which
        // both fills and places the control.
        if (!show) {
            return hide({key});
        }
        TileList flowers;
        getmd()->getflowers(GetSeatByLocal(each), flowers);
        ShowOutMahs(key, flowers);
    });
}

void CCMahLogic::ShowWall(bool show) {
    if (TileLists walls; check() && getmd()->get_wall_mahs(walls)) {
        // The position of a wall in the list is its seat number, so the counter must advance with
        // every wall.
        for (int seat = 0; const TileList& wall : walls) {
            ShowWall(GetLocalBySeat(seat++), wall, show);
        }
    }
}

// Expects a local place, not a seat. A place that checkseat refuses is ignored, and hiding leaves
// the control's tiles as they were.
void CCMahLogic::ShowWall(int local, const TileList& tiles, bool show) {
    if (!checkseat(local)) {
        return;
    }
    const std::string key = numberedKey(TableKey::kWall, local);
    if (!show) {
        return hide({key});
    }
    SetMahWalls(key, MAHS_MAHCS(tiles));
    place(key);
}

// The tile is the last one played and it lies at the place of whoever played it. The seat
// parameter matters just for the flight, as the one who receives the tile.
void CCMahLogic::ShowShowingMah(bool show, BYTE flight, int seat) {
    if (!check()) {
        return;
    }
    const std::string key = numberedKey(TableKey::kShownTile, GetLocalBySeat(getmd()->get_just_seat()));
    if (show) {
        SetShowingMah(key, MAH_MAHC(getmd()->get_just_played()));
        place(key);
    }
    // With kHide nothing flies: show alone decides whether the tile stays. For another flight the
    // tile is sent off, whatever show says.
    if (flight == ShownFlight::kHide) {
        SetRender(key, show);
    } else {
        flyShownTile(key, flight, seat);
    }
}

// A flight into the discards ends at the discarder's own row, one into a meld or onto a hand at
// the receiving seat's tiles. Other flights are passed on with an empty target.
void CCMahLogic::flyShownTile(Key key, BYTE flight, int seat) {
    std::string target;
    if (flight == ShownFlight::kIntoDiscards) {
        target = areaKey(GetLocalBySeat(getmd()->get_just_seat()), HintArea::kDiscards);
    } else if (flight == ShownFlight::kIntoMeld || flight == ShownFlight::kOntoHand) {
        target = areaKey(GetLocalBySeat(seat), HintArea::kMelds);
    }
    FlyShowingMah(key, target, flight);
}

// The choice between melds.

void CCMahLogic::ShowCombList(bool show) {
    place(TableKey::kMeldChoices, show);
}

void CCMahLogic::ShowCombList(const MeldList& melds) {
    if (!check()) {
        return;
    }
    // The list is cleared first because the items are numbered from 0 on each call: three melds
    // become items 0, 1 and 2, in the order given.
    SetClearCombList(TableKey::kMeldChoices);
    for (UINT index = 0; const TCOMB& meld : melds) {
        SetAddCombListItem(TableKey::kMeldChoices, COMB_COMBC(meld), index++);
    }
    ShowCombList(true);
}

// Hints.

void CCMahLogic::OnHintMahExist(bool show, Tile tile) {
    // ShowHintMahsExist reads the tile from local_.hintTile, so the old hint must be put out
    // before that field changes and the new one lit after it.
    const auto highlight = [this](bool on) {
        ShowHintMahsExist(everySeat(), on, HintArea::kDiscards);
        ShowHintMahsExist(everySeat(), on, HintArea::kMelds);
    };
    // A request to hide counts just for the tile hinted now. If a is lit and b is then shown, a
    // goes dark and b lights up; a late hide for a finds b stored and does nothing.
    if (show || tile == local_.hintTile) {
        highlight(false);
        local_.hintTile = show ? tile : TileCode::kNone;
    }
    if (show) {
        highlight(true);
    }
}

void CCMahLogic::ShowHintMahsExist(int local, bool show, BYTE area) {
    // kHidden is the code that covered tiles carry, so a hint for it names no face and is dropped.
    if (local_.hintTile != TileCode::kHidden) {
        forLocal(local, [&](int each) { SetHintMahExist(areaKey(each, area), local_.hintTile, show, area); });
    }
}

// Counts what lies open: the discards and the melds' held tiles of all seats, not the hands. One
// discard and a pung of the same tile make 1 + 3 = 4, which is enough. The loop ends at the first
// seat that checkseat refuses.
bool CCMahLogic::CheckAlready4(Tile tile) const {
    int seen = 0;
    for (Seat seat = 0; checkseat(seat); ++seat) {
        MeldList melds;
        TileList discards;
        getmd()->getcombs(seat, melds);
        getmd()->getouts(seat, discards);
        seen += countmah(discards, tile);
        for (const TCOMB& meld : melds) {
            seen += countmah(meld.held, tile);
        }
    }
    return seen >= kCopiesPerTile;
}

void CCMahLogic::ShowHintMahsAlready4(int local, BYTE area) {
    forLocal(local, [&](int each) {
        // The list covers all places and both areas, so the entries for another place or area are
        // passed over.
        for (const ALREADY4DATA& place : local_.allFourSeen) {
            if (place.local == each && place.area == area) {
                SetHintMahAlready4(areaKey(each, area), place, area);
            }
        }
    });
}
