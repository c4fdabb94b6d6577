// The melds of the split being tested, as the testers see them.
#include "mahjong/fan/mah_fan.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

auto findRepresenting(MeldList& melds, const TileList& pattern) {
    // Melds are compared by what they stand for, so one completed by a joker matches the pattern
    // it represents.
    return std::ranges::find(melds, pattern, &TCOMB::represented);
}

bool useUp(MeldList& melds, const TileList& pattern) {
    const auto match = findRepresenting(melds, pattern);
    if (match == melds.end()) {
        return false;
    }
    // A used meld is removed, so a pattern listed twice needs two melds.
    melds.erase(match);
    return true;
}

}  // namespace

bool CMahFan::initvar(Seat seat, const TSEPHAND& split) {
    seat_ = seat;
    splitType_ = split.type;
    fixed_.clear();
    unfixed_.clear();
    // The seat's melds from the store join those of the split in unfixed_, and fixed_ stays empty
    // after this call.
    getmd()->getcombs(seat, unfixed_);
    addcombs(unfixed_, split.combs);
    // The counters are derived from both lists, so they are rebuilt last; any later change to the
    // lists calls for another rebuild.
    flesh_comb_cnt();
    return true;
}

void CMahFan::getcombs(MeldList& melds) const {
    melds = fixed_;
    addcombs(melds, unfixed_);
}

int16_t CMahFan::get_comb_cnt(uint8_t kind) const {
    return static_cast<int16_t>(std::ranges::count(fixed_, kind, &TCOMB::kind) +
                                std::ranges::count(unfixed_, kind, &TCOMB::kind));
}

// fixed comes by value and unfixed_ is copied, so melds can be used up without touching the split
// itself.
bool CMahFan::matchPatterns(const TileLists& patterns, MeldList fixed, MeldList& used) const {
    MeldList unfixed = unfixed_;
    used.clear();
    for (const TileList& pattern : patterns) {
        // A pattern met by a fixed meld is done and is not reported in used.
        if (useUp(fixed, pattern)) {
            continue;
        }
        auto match = findRepresenting(unfixed, pattern);
        if (match == unfixed.end()) {
            // An exact match is preferred, and a meld of jokers steps in only when there is none.
            // For patterns 1-2-3 and 4-5-6 against a 4-5-6 and a joker meld, the jokers take 1-2-3
            // and used ends with two melds.
            match =
                std::ranges::find_if(unfixed, [&](const TCOMB& meld) { return getmd()->isjokers(meld.represented); });
        }
        if (match == unfixed.end()) {
            // On failure the partial result is dropped, so used is either complete or empty.
            used.clear();
            return false;
        }
        // The copy keeps the meld's other fields but stands for the pattern, and it must be made
        // before erase invalidates match.
        used.emplace_back(*match).represented = pattern;
        unfixed.erase(match);
    }
    return true;
}

bool CMahFan::testcombs(const TileLists& patterns, MeldList& used) const {
    return matchPatterns(patterns, fixed_, used);
}

bool CMahFan::testunfixs(const TileLists& patterns, MeldList& used) const {
    // With no fixed melds to draw on, each pattern has to be met from unfixed_.
    return matchPatterns(patterns, {}, used);
}

bool CMahFan::testfixs(const TileLists& patterns) const {
    // Jokers get no second chance here: each pattern needs its own exact match.
    MeldList fixed = fixed_;
    return std::ranges::all_of(patterns, [&](const TileList& pattern) { return useUp(fixed, pattern); });
}

void CMahFan::get_chowcombs(MeldList& chows, Tile first) const {
    const TileList chow = chowFrom(first);
    // Matches are appended, so entries already in chows remain.
    std::ranges::copy_if(unfixed_, std::back_inserter(chows),
                         [&](const TCOMB& meld) { return meld.represented == chow; });
}

void CMahFan::get_chowcombs(MeldList& chows, Tile first, int index) const {
    MeldList all;
    get_chowcombs(all, first);
    // Equal chows are told apart by index, 1 being the second; an index out of range adds nothing.
    if (index >= 0 && index < std::ssize(all)) {
        chows.push_back(all[index]);
    }
}

void CMahFan::flesh_comb_cnt() {
    meldCounts_.clear();
    jokerSets_ = 0;
    jokerPairs_ = 0;
    for (const MeldList* melds : {&fixed_, &unfixed_}) {
        for (const TCOMB& meld : *melds) {
            // Joker melds are tallied by kind and stay out of meldCounts_, so lookups by tiles do
            // not see them.
            if (meld.kind == MeldKind::kJokerSet) {
                ++jokerSets_;
            } else if (meld.kind == MeldKind::kJokerPair) {
                ++jokerPairs_;
            } else {
                ++meldCounts_[tilesToText(meld.represented)];
            }
        }
    }
}

int16_t CMahFan::get_comb_cnt(const TileList& tiles) const {
    const auto found = meldCounts_.find(tilesToText(tiles));
    return found != meldCounts_.end() ? found->second : int16_t{0};
}

bool CMahFan::beginsChow(Tile tile) const {
    // A chow needs two higher ranks, so 7 is the last that can begin one; callers test this before
    // they build the chow.
    return isNumberSuit(getmr()->getsuit(tile)) && !getmr()->isba(tile) && !getmr()->isjiu(tile);
}

int16_t CMahFan::get_chow_cnt(Tile first) const {
    return beginsChow(first) ? get_comb_cnt(chowFrom(first)) : int16_t{0};
}

void CMahFan::get_comb_groups(TileLists& groups) const {
    groups.clear();
    for (const auto& [text, count] : meldCounts_) {
        // Each distinct group is listed once, however many melds share it.
        groups.push_back(tilesFromText(text));
    }
}

int16_t CMahFan::get_comb_cnt_ex(const MeldList& melds, const TileList& tiles) const {
    return static_cast<int16_t>(std::ranges::count(melds, tiles, &TCOMB::represented));
}

int16_t CMahFan::get_chow_cnt(const MeldList& melds, Tile first) const {
    return beginsChow(first) ? get_comb_cnt_ex(melds, chowFrom(first)) : int16_t{0};
}
