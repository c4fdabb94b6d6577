#include "mahjong/scoring/scored_hand.h"

#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

TileCounts countsOf(const CMahRule& rule, const TileList& tiles) {
    TileCounts counts{};
    int jokers = 0;
    rule.format_each_count(tiles, {}, counts, jokers);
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
    storedCounts = countsOf(rule, stored);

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
    splitCounts = countsOf(rule, tiles);
    gather(declared, MeldKind::kChow, MeldKind::kPung);
    counts = declared.empty() ? splitCounts : countsOf(rule, tiles);
    std::sort(characterPungs.begin(), characterPungs.end());

    for (const Tile tile : tiles) {
        const uint8_t suit = rule.getsuit(tile);
        characters += suit == Suit::kCharacters;
        honours += suit == Suit::kWinds || suit == Suit::kDragons;
        terminals += isNumberSuit(suit) && (rankOf(tile) == 1 || rankOf(tile) == kRanksPerSuit);
    }
}
