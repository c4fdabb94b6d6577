/*
 * Builds hands in two independent ways. One recursion deals every possible number of copies of
 * each kind and shows the counts to a visitor; another fills up a hand with pairs, pungs and chows
 * to get the winning ones. The second way can reach the same tiles by several routes, so its lists
 * are sorted and stripped of duplicates before they are returned.
 */
#include "support/mahjong/all_hands.h"

#include <span>

#include "support/mahjong/notation.h"

namespace {

constexpr std::string_view kKinds = "123456789ESWNRGB";

using Visit = std::function<void(const TileCounts&)>;

// Gives the first kind each possible number of copies and deals the rest to the kinds after it.
// The loop ends with 0 copies, so the counts are clean again when the call returns. The visitor
// sees the one shared array and must copy what it wants to keep.
void dealKinds(std::span<const Tile> kinds, int tilesLeft, TileCounts& counts, const Visit& visit) {
    if (tilesLeft == 0) {
        visit(counts);
    } else if (tilesLeft <= std::ssize(kinds) * kCopiesPerTile) {
        // Reached only if the remaining kinds can hold the remaining tiles: with four copies each,
        // two kinds take 8 tiles, so 9 end the branch. This also stops the recursion when no kind
        // is left, before front() is called on an empty span.
        for (int copies = std::min(tilesLeft, kCopiesPerTile); copies >= 0; --copies) {
            counts[kinds.front()] = copies;
            dealKinds(kinds.subspan(1), tilesLeft - copies, counts, visit);
        }
    }
}

// Adds each choice of the groups, repeats allowed, that fills the hand with the tiles there are.
void fillWith(std::span<const TileList> groups, const TileList& hand, TileLists& hands) {
    // The group sizes must add up to exactly a full hand: a pair and four sets make 2 + 4 * 3 =
    // 14, seven pairs make 7 * 2 = 14.
    if (hand.size() == kFullHandSize) {
        CMahBaseFunc::sortmahs(hand, hands.emplace_back());
        return;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        TileList longer = hand;
        longer.append(groups[i]);
        // Checking the tiles of the new group is enough, since the others were within the limit
        // before.
        if (std::ranges::all_of(groups[i], [&](Tile t) { return std::ranges::count(longer, t) <= kCopiesPerTile; })) {
            // Starting again at i lets a group repeat but never goes back to an earlier one, so
            // each choice of groups comes up in one order only.
            fillWith(groups.subspan(i), longer, hands);
        }
    }
}

TileLists alikeGroups(size_t copies) {
    TileLists groups;
    for (const Tile kind : tiles(kKinds)) {
        groups.emplace_back(copies, kind);
    }
    return groups;
}

TileLists distinct(TileLists hands) {
    // Three pungs 111 222 333 and three chows 123 hold the same tiles, so a hand can be built
    // twice. Sorting brings equal hands together, which std::unique needs.
    std::sort(hands.begin(), hands.end(), handLess);
    hands.erase(std::unique(hands.begin(), hands.end()), hands.end());
    return hands;
}

}  // namespace

bool handLess(const TileList& a, const TileList& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

void forEachHand(const Visit& visit) {
    TileCounts counts{};
    const TileList kinds = tiles(kKinds);
    dealKinds(kinds, kFullHandSize, counts, visit);
}

TileList handOf(const TileCounts& counts) {
    TileList hand;
    for (size_t code = 0; code < counts.size(); ++code) {
        hand.resize(hand.size() + counts[code], code);
    }
    return hand;
}

TileLists setsAndPairHands() {
    TileLists sets = alikeGroups(kSetSize);
    // A chow needs two higher ranks above its first tile, so 7 is the last that can start one.
    for (const Tile first : tiles("1234567")) {
        sets.push_back(chowFrom(first));
    }
    TileLists hands;
    for (const TileList& pair : alikeGroups(kPairSize)) {
        fillWith(sets, pair, hands);
    }
    return distinct(std::move(hands));
}

TileLists sevenPairsHands() {
    TileLists hands;
    // The same pair may be chosen twice, so four equal tiles count as two pairs here.
    fillWith(alikeGroups(kPairSize), {}, hands);
    return distinct(std::move(hands));
}

TileLists winningHands() {
    TileLists hands = setsAndPairHands();
    std::ranges::move(sevenPairsHands(), std::back_inserter(hands));
    // Some hands have both shapes: 11223344556677 is seven pairs and also 123 123 456 456 77.
    // Without this step they would be listed twice.
    return distinct(std::move(hands));
}
