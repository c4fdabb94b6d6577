// Whether counts make one of the shapes without sets: pairs, terminals, or tiles that do not connect.
#include "mahjong/rule/knitted.h"
#include "mahjong/rule/suit_counts.h"

namespace {

// Decides from tile counts, without building melds, whether a hand fits a shape that has no sets.
// The number suits are reduced to sets of held ranks, so spacing and knitting become bit tests,
// while honours are judged by their counts alone. The public tests combine these helpers with a
// hand size where the shape needs one. The last test works on tile lists instead, matching them
// against each knitted straight.
constexpr Tile kTerminals[] = {0x11, 0x19, 0x21, 0x29, 0x31, 0x39};
constexpr int kKnittedStep = 3;

using RankSet = std::bitset<kRanksPerSuit>;

bool allSingle(const GroupCounts& group) {
    return std::ranges::all_of(group, [](uint8_t count) { return count <= 1; });
}

bool hasEveryHonourOnce(const CMahRule& rule, const TileCounts& counts) {
    // A missing honour and a doubled one both lower this tally, so neither can make up for the
    // other.
    return std::ranges::count(honourGroup(rule, counts), 1) == std::ssize(kHonourCodes);
}

RankSet heldRanks(const GroupCounts& group) {
    RankSet ranks;
    for (int index = 0; index < kRanksPerSuit; ++index) {
        ranks[index] = group[index] > 0;
    }
    return ranks;
}

bool numbersAreUnconnected(const CMahRule& rule, const TileCounts& counts) {
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
        const GroupCounts group = suitGroup(rule, counts, suit);
        const RankSet ranks = heldRanks(group);
        // A shifted copy overlaps the original when two ranks lie one or two apart: ranks 3 and 5
        // are bits 2 and 4, and bit 2 shifted by two lands on bit 4. Ranks 1 and 4 pass.
        if (!allSingle(group) || (ranks & (ranks << 1 | ranks << 2)).any()) {
            return false;
        }
    }
    return true;
}

// Whether each suit keeps to one of 147, 258 and 369, with no rank held twice in or across suits.
bool numbersAreKnitted(const CMahRule& rule, const TileCounts& counts, RankSet& allRanks) {
    constexpr RankSet kOneFourSeven = 0b001001001;
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
        const GroupCounts group = suitGroup(rule, counts, suit);
        const RankSet ranks = heldRanks(group);
        int strands = 0;
        for (int shift = 0; shift < kKnittedStep; ++shift) {
            strands += (ranks & kOneFourSeven << shift).any() ? 1 : 0;
        }
        if (!allSingle(group) || strands > 1 || (ranks & allRanks).any()) {
            return false;
        }
        allRanks |= ranks;
    }
    return true;
}

}  // namespace

bool CMahRule::HuTest_2n(const TileCounts& counts, int jokers) const {
    int unpaired = 0;
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        for (const uint8_t count : suitCounts(*this, counts, suit)) {
            unpaired += count % kPairSize;
        }
    }
    // Each odd tile needs a joker, and the jokers left over must pair among themselves: 3 odd
    // tiles pass with 5 jokers, but not with 2 or 4.
    return (unpaired + jokers) % kPairSize == 0 && unpaired <= jokers;
}

bool CMahRule::HuTest_13Yao(const TileCounts& counts, int jokers) const {
    int tiles = 0;
    int spareCopies = 0;
    const auto tally = [&](Tile tile) {
        tiles += counts[tile];
        // Clamped at zero, so that a missing kind does not cancel a spare copy of another.
        spareCopies += std::max(counts[tile] - 1, 0);
    };
    std::ranges::for_each(kTerminals, tally);
    std::ranges::for_each(kHonourCodes, tally);
    // Any other tile in a hand of full size makes the sum fall short. At most one spare leaves at
    // least thirteen for the thirteen kinds, jokers filling the gaps.
    return tiles + jokers == kFullHandSize && spareCopies <= 1;
}

bool CMahRule::HuTest_BuDa(const TileCounts& counts) const {
    return numbersAreUnconnected(*this, counts) && allSingle(honourGroup(*this, counts));
}

bool CMahRule::HuTest_BuDa_Part(const TileCounts& counts) const {
    return numbersAreUnconnected(*this, counts);
}

bool CMahRule::HuTest_BuDa_ALL(const TileCounts& counts) const {
    RankSet ranks;
    // The knitted test must run before ranks.all(), since it fills the set.
    return GetCardCount(counts) == kFullHandSize && allSingle(honourGroup(*this, counts)) &&
           numbersAreKnitted(*this, counts, ranks) && ranks.all();
}

bool CMahRule::HuTest_7Xing_BuKao(const TileCounts& counts) const {
    RankSet ranks;
    // Seven distinct ranks remain for the numbers, more than two strands hold, so each suit must
    // have its own.
    return GetCardCount(counts) == kFullHandSize && hasEveryHonourOnce(*this, counts) &&
           numbersAreKnitted(*this, counts, ranks);
}

bool CMahRule::HuTest_7Xing_BuKao_Part(const TileCounts& counts) const {
    // Looser than the full test: 1 and 5 in one suit pass, as does a rank repeated across suits.
    return hasEveryHonourOnce(*this, counts) && HuTest_BuDa_Part(counts);
}

bool CMahRule::hutest_bukao(const TileList& hand, const TJOKERDATA& jokerData) const {
    TileList others;
    TileList jokers;
    // Only the other tiles are matched below; neither the number of jokers nor the hand size is
    // tested.
    sepjokers(hand, jokerData, others, jokers);
    return std::ranges::any_of(kKnittedStraights, [&](const auto& row) {
        TileList allowed(row.begin(), row.end());
        allowed.append(TileList(kHonourCodes.begin(), kHonourCodes.end()));
        return is_sub_mahs(allowed, others);
    });
}
