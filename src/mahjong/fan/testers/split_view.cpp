/*
 * Gives a fan tester one view of the split that its counter holds at the time of the call. The
 * constructor copies the melds and gathers the tiles they stand for, and the meld and suit queries
 * work on that copy. Chow counts and the standing and winning tiles are still read through the
 * owner and its store. SplitTester builds the view and hands it to count().
 */
#include "mahjong/fan/testers/split_view.h"

SplitView::SplitView(CMahFan& counter, Seat askedSeat, bool scoring)
    : owner(counter), data(*counter.getmd()), rule(*counter.getmr()), seat(askedSeat), full(scoring) {
    owner.getcombs(melds);
    for (const TCOMB& meld : melds) {
        tiles.append(meld.represented);
    }
}

int SplitView::ask(int32_t id, bool scoring) const {
    // The id must have a row in genericTesters(), because the search result is dereferenced
    // directly; the variant rows are not searched.
    const std::unique_ptr<_IsFanType> tester = std::ranges::find(genericTesters(), id, &TesterRow::id)->make();
    // A tester that is not bound answers 0, so init has to come before the call.
    tester->init(&owner);
    return (*tester)(seat, scoring);
}

TileList SplitView::standingTiles() const {
    TileList standing;
    data.get_hu_stands(seat, standing);
    return standing;
}

TileList SplitView::winningTiles(Seat winner) const {
    TileList winning;
    data.get_hu_danfang(winner, winning);
    return winning;
}

Tile SplitView::soleWinningTile(Seat winner) const {
    const TileList winning = winningTiles(winner);
    return winning.size() == 1 ? winning.front() : TileCode::kNone;
}

int SplitView::countMelds(const MeldTest& test) const {
    return static_cast<int>(std::ranges::count_if(melds, test));
}

int SplitView::countKinds(std::initializer_list<uint8_t> kinds) const {
    return countMelds([kinds](const TCOMB& meld) { return std::ranges::find(kinds, meld.kind) != kinds.end(); });
}

TileList SplitView::tilesOf(const MeldTest& test) const {
    TileList found;
    for (const TCOMB& meld : melds) {
        if (test(meld)) {
            found.append(meld.represented);
        }
    }
    return found;
}

bool SplitView::hasSuit(uint8_t suit) const {
    return anyTile(tiles, [&](Tile tile) { return rule.getsuit(tile) == suit; });
}

bool SplitView::hasChowRun(int first, int step, int length) const {
    // From 0x21 with step 3 and length 3 this needs chows at 0x21, 0x24 and 0x27.
    for (int i = 0; i < length; ++i) {
        if (chows(first + i * step) == 0) {
            return false;
        }
    }
    return true;
}

bool anyTile(const TileList& tiles, const SplitView::TileTest& test) {
    return std::ranges::any_of(tiles, test);
}

bool allTiles(const TileList& tiles, const SplitView::TileTest& test) {
    return std::ranges::all_of(tiles, test);
}

int16_t SplitTester::operator()(Seat seat, bool full) {
    // The view's constructor dereferences both pointers, so this test must stay ahead of it.
    if (getmd() == nullptr || getmr() == nullptr) {
        return 0;
    }
    return static_cast<int16_t>(count(SplitView(*getmf(), seat, full)));
}
