/*
 * Does multiset arithmetic on tile and meld lists: duplicates count, so each match uses up one
 * copy. Removing a list repeats the single removal on a working copy, which replaces the original
 * only if every step succeeds. Intersection, difference and union are built on the same single
 * removal and finish their result before writing it out, so the output may be one of the inputs.
 * Melds are matched by their own equality, which compares represented tiles by number only.
 */
#include "mahjong/tiles/mah_base_func.h"

namespace {

// Takes out one copy and keeps the order of the rest: 17, 17, 18 without 17 is 17, 18.
template <typename List, typename Element>
bool removeFirst(List& list, const Element& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <typename List, typename Remove>
bool removeAllOrNothing(List& list, const List& unwanted, Remove remove) {
    // Working on a copy leaves the list whole after a failure, as when 17, 17 is to be removed
    // from 17, 18. It also lets a list be removed from itself.
    List rest = list;
    for (const auto& element : unwanted) {
        if (!remove(rest, element)) {
            return false;
        }
    }
    list = std::move(rest);
    return true;
}

// Asks the predicate once per tile, in order. intermahs and subtrmahs rely on that, since their
// predicates use up tiles as they answer.
template <typename Predicate>
TileList selectTiles(const TileList& tiles, Predicate wanted) {
    TileList selected;
    for (const Tile tile : tiles) {
        if (wanted(tile)) {
            selected.push_back(tile);
        }
    }
    return selected;
}

}  // namespace

bool CMahBaseFunc::addmah(TileList& tiles, Tile tile) {
    tiles.push_back(tile);
    return true;
}

bool CMahBaseFunc::addmahs(TileList& tiles, const TileList& more) {
    tiles.append(more);
    return true;
}

bool CMahBaseFunc::addcomb(MeldList& melds, const TCOMB& meld) {
    melds.push_back(meld);
    return true;
}

bool CMahBaseFunc::addcombs(MeldList& melds, const MeldList& more) {
    // With the room made first, a list may be appended to itself.
    melds.reserve(melds.size() + more.size());
    std::copy_n(more.begin(), more.size(), std::back_inserter(melds));
    return true;
}

bool CMahBaseFunc::delmah(TileList& tiles, Tile tile) {
    return removeFirst(tiles, tile);
}

bool CMahBaseFunc::delmahs(TileList& tiles, const TileList& unwanted) {
    return removeAllOrNothing(tiles, unwanted, delmah);
}

bool CMahBaseFunc::delcomb(MeldList& melds, const TCOMB& meld) {
    return removeFirst(melds, meld);
}

bool CMahBaseFunc::delcombs(MeldList& melds, const MeldList& unwanted) {
    return removeAllOrNothing(melds, unwanted, delcomb);
}

bool CMahBaseFunc::del_mah_forc(TileList& tiles, Tile tile) {
    if (tiles.empty()) {
        return false;
    }
    if (!delmah(tiles, tile)) {
        tiles.pop_back();
    }
    return true;
}

bool CMahBaseFunc::del_mahs_forc(TileList& tiles, const TileList& unwanted) {
    return removeAllOrNothing(tiles, unwanted, del_mah_forc);
}

bool CMahBaseFunc::is_sub_mahs(const TileList& tiles, const TileList& wanted) {
    // Comparing counts makes duplicates matter: 17, 17 is not contained in 17, 18.
    return !wanted.empty() && std::all_of(wanted.begin(), wanted.end(),
                                          [&](Tile tile) { return countmah(tiles, tile) >= countmah(wanted, tile); });
}

bool CMahBaseFunc::is_sub_comb(const MeldList& melds, const TCOMB& meld) {
    return std::find(melds.begin(), melds.end(), meld) != melds.end();
}

bool CMahBaseFunc::is_sub_combs(const MeldList& melds, const MeldList& wanted) {
    MeldList rest = melds;
    // The emptiness test is needed because removing nothing always succeeds.
    return !wanted.empty() && delcombs(rest, wanted);
}

bool CMahBaseFunc::somes_ones(const TileList& tiles, TileList& distinct) {
    // std::unique drops only neighbouring repeats, hence the sort first.
    sortmahs(tiles, distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return true;
}

// Keeps the order of a: 17, 17, 18 with 17, 19 gives a single 17, and subtrmahs gives 17, 18 for
// the same lists.
bool CMahBaseFunc::intermahs(const TileList& a, const TileList& b, TileList& out) {
    TileList unmatched = b;
    out = selectTiles(a, [&](Tile tile) { return delmah(unmatched, tile); });
    return true;
}

bool CMahBaseFunc::subtrmahs(const TileList& a, const TileList& b, TileList& out) {
    TileList unmatched = b;
    out = selectTiles(a, [&](Tile tile) { return !delmah(unmatched, tile); });
    return true;
}

// Each tile ends up with the larger of its two counts. The local list is needed because out may be
// b, which is still to be appended.
bool CMahBaseFunc::unionmahs(const TileList& a, const TileList& b, TileList& out) {
    TileList united;
    subtrmahs(a, b, united);
    united.append(b);
    out = std::move(united);
    return true;
}

bool CMahBaseFunc::findmahs(const TileList& tiles, const TileList& codes, TileList& out) {
    // Codes are not used up, so one 17 among them selects every 17.
    out = selectTiles(tiles, [&](Tile tile) { return codes.contains(tile); });
    return true;
}

bool CMahBaseFunc::findmah(const TileList& tiles, Tile tile, TileList& out) {
    out.assign(countmah(tiles, tile), tile);
    return true;
}

bool CMahBaseFunc::sortmahs(const TileList& tiles, TileList& out) {
    out = tiles;
    std::sort(out.begin(), out.end());
    return true;
}

bool CMahBaseFunc::mahsequalex(const TileList& a, const TileList& b) {
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
}
