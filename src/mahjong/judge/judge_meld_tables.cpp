// Filling the rule object's meld tables for a hand, and fitting them to its jokers.
#include "mahjong/judge/mah_judge.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

namespace {

// Near the ends of a suit these run past its ranks; no hand can hold such a pattern.
TileLists chowsContaining(Tile tile) {
    using namespace TileCode;
    if (isNumberSuit(suitOf(tile))) {
        // For a five the runs start at three, four and five, so the tile stands last, then in the
        // middle, then first.
        return {chowFrom(tile - 2), chowFrom(tile - 1), chowFrom(tile)};
    }
    TileLists chows = {{kEast, kSouth, kWest},
                       {kEast, kSouth, kNorth},
                       {kEast, kWest, kNorth},
                       {kSouth, kWest, kNorth},
                       {kRed, kGreen, kWhite}};
    // East is left with the first three rows and Red with the last one. A tile found in no row
    // gets an empty list, and the callers' loops then do nothing.
    std::erase_if(chows, [tile](const TileList& chow) { return !chow.contains(tile); });
    return chows;
}

// The member pointer lets one loop serve the pung table and the three kong tables. What goes is
// the set built from copies of one joker; sets in which a joker stands beside other tiles are not
// touched here.
void removeSets(CMahRule& rule, bool (CMahRule::*remove)(const TileList&), const TileList& jokers, size_t size) {
    for (const Tile joker : jokers) {
        (rule.*remove)(TileList(size, joker));
    }
}

}  // namespace

// Each table is cleared before it is filled, so a second run does not pile up patterns. That also
// undoes what init_joker_groups changed, which therefore has to run after this. The one list of
// kong patterns fills all three kong tables.
void MahJudge::initgroups() {
    if (!check()) {
        return;
    }
    TileLists patterns;
    data().getchows(patterns);
    rule().clearchows();
    rule().addchows(patterns);

    data().getpungs(patterns);
    rule().clearpungs();
    rule().addpungs(patterns);

    data().getkongs(patterns);
    rule().clearmkongs();
    rule().addmkongs(patterns);
    rule().clearckongs();
    rule().addckongs(patterns);
    rule().cleartkongs();
    rule().addtkongs(patterns);
}

void MahJudge::init_joker_groups() {
    init_joker_chows();
    init_joker_pungs();
    init_joker_mkongs();
    init_joker_ckongs();
    init_joker_tkongs();
    // Comes last, so that the removals above cannot take out a chow added for a substitute.
    init_instd_chows();
}

void MahJudge::init_joker_chows() {
    // Either switch alone is enough to keep the chows that contain a joker.
    if (!check() || data().can_joker_chow() || data().can_chow_joker()) {
        return;
    }
    for (const Tile joker : jokerData().jokers) {
        for (const TileList& chow : chowsContaining(joker)) {
            rule().delchow(chow);
        }
    }
}

void MahJudge::init_joker_pungs() {
    if (check() && !data().can_joker_pung()) {
        removeSets(rule(), &CMahRule::delpung, jokerData().jokers, kSetSize);
    }
}

void MahJudge::init_joker_mkongs() {
    if (check() && !data().can_joker_mkong()) {
        removeSets(rule(), &CMahRule::delmkong, jokerData().jokers, kKongSize);
    }
}

void MahJudge::init_joker_ckongs() {
    if (check() && !data().can_joker_ckong()) {
        removeSets(rule(), &CMahRule::delckong, jokerData().jokers, kKongSize);
    }
}

void MahJudge::init_joker_tkongs() {
    if (check() && !data().can_joker_tkong()) {
        removeSets(rule(), &CMahRule::deltkong, jokerData().jokers, kKongSize);
    }
}

void MahJudge::init_instd_chows() {
    if (!check() || !data().get_have_instd()) {
        return;
    }
    const TJOKERDATA wild = jokerData();
    for (const Tile substitute : wild.instds) {
        for (const Tile joker : wild.jokers) {
            // Suit jokers go through in any case, winds only when get_zi_chow is on, and a joker
            // of another kind adds nothing.
            if (!isNumberSuit(suitOf(joker)) && !(suitOf(joker) == Suit::kWinds && data().get_zi_chow())) {
                continue;
            }
            for (TileList& chow : chowsContaining(joker)) {
                // The substitute takes the joker's place in the pattern. With a five as joker and
                // White as substitute, 3-4-5 becomes 3-4-White and 4-5-6 becomes 4-White-6.
                std::replace(chow.begin(), chow.end(), joker, substitute);
                rule().addchow(chow);
            }
        }
    }
}
