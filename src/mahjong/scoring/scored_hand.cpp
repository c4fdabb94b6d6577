#include "mahjong/scoring/scored_hand.h"

#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

void countInto(const CMahRule& rule, const TileList& tiles, TileCounts& counts) {
    int jokers = 0;
    rule.format_each_count(tiles, {}, counts, jokers);
}

}  // namespace

TileCounts countsOf(const CMahRule& rule, const TileList& tiles) {
    TileCounts counts;
    countInto(rule, tiles, counts);
    return counts;
}

ScoredHand::ScoredHand(const CMahFanEx& counter, Seat scoredSeat, const MeldList& scoredSplit)
    : seat(scoredSeat),
      split(scoredSplit),
      winningTile(counter.hu_mah[scoredSeat]),
      lastState(counter.getmd()->getstate(0)) {
    const CMahRule& rule = *counter.getmr();
    TileList stored;
    counter.getmd()->gethands(seat, stored);
    counter.getmd()->getcombs(seat, declared);
    countInto(rule, stored, storedCounts);

    const auto gather = [&](const MeldList& melds, uint8_t chowKind, uint8_t pungKind) {
        for (const TCOMB& meld : melds) {
            tiles.append(meld.held);
            if (meld.kind == chowKind && !meld.held.empty()) {
                chows.push_back(meld.held.front());
            } else if (meld.kind == pungKind && rule.iswan(firstHeld(meld))) {
                characterPungs.push_back(firstHeld(meld));
            }
        }
    };
    gather(split, MeldKind::kSplitChow, MeldKind::kSplitPung);
    splitTileCount = tiles.size();
    countInto(rule, tiles, splitCounts);
    gather(declared, MeldKind::kChow, MeldKind::kPung);
    if (declared.empty()) {
        counts = splitCounts;
    } else {
        countInto(rule, tiles, counts);
    }
    std::sort(characterPungs.begin(), characterPungs.end());

    // Summed in locals: the members lie beside the tile list, whose bytes the compiler would otherwise read again.
    size_t characterTiles = 0;
    size_t honourTiles = 0;
    size_t terminalTiles = 0;
    for (const Tile *tile = tiles.begin(), *const end = tiles.end(); tile != end; ++tile) {
        const uint8_t suit = rule.getsuit(*tile);
        characterTiles += suit == Suit::kCharacters;
        honourTiles += suit == Suit::kWinds || suit == Suit::kDragons;
        terminalTiles += isNumberSuit(suit) && (rankOf(*tile) == 1 || rankOf(*tile) == kRanksPerSuit);
    }
    characters = characterTiles;
    honours = honourTiles;
    terminals = terminalTiles;
}
