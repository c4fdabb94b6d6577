// How many jokers one group of tiles needs: a number suit, or honours.
#include <numeric>
#include <span>

#include "mahjong/rule/mah_rule.h"

namespace {

std::span<const uint8_t> entries(const GroupCounts& group, int size) {
    return std::span(group).first(std::clamp<int>(size, 0, group.size()));
}

int tileCount(const GroupCounts& group, int size) {
    const auto counts = entries(group, size);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A search for waits may try a fifth copy. Beyond four, pungs come off first.
int withoutSurplusPungs(int count) {
    while (count > kCopiesPerTile) {
        count -= kSetSize;
    }
    return count;
}

int jokersToFillSets(int tiles) {
    return (kSetSize - tiles % kSetSize) % kSetSize;
}

// Takes the two ranks above the index for a chow, and returns how many of them had to be jokers.
int completeChow(GroupCounts& group, int index) {
    int jokers = 0;
    for (const int neighbour : {index + 1, index + 2}) {
        if (group[neighbour] > 0) {
            --group[neighbour];
        } else {
            ++jokers;
        }
    }
    return jokers;
}

bool isAnyOf(int value, std::initializer_list<int> values) {
    return std::ranges::count(values, value) > 0;
}

// How many different honours are held once, twice, three and four times.
struct Multiples {
    int singles = 0;
    int pairs = 0;
    int triples = 0;
    int fours = 0;

    int tiles() const { return singles + 2 * pairs + 3 * triples + 4 * fours; }
};

Multiples multiplesOf(const GroupCounts& group, int size) {
    std::array<int, kCopiesPerTile + 1> codes{};
    for (const uint8_t count : entries(group, size)) {
        ++codes[withoutSurplusPungs(count)];
    }
    return {codes[1], codes[2], codes[3], codes[4]};
}

struct HonourCost {
    int jokers;
    bool takesPair;
};

// The cost of winds or dragons that may form chows, while the pair is still open.
HonourCost costWithOpenPair(const Multiples& held) {
    const int tiles = held.tiles();
    if (held.singles == 2) {
        return {isAnyOf(tiles, {2, 4, 7, 10}) ? 1 : 0, !isAnyOf(tiles, {2, 6, 9})};
    }
    if (held.singles == 1) {
        const int jokers = isAnyOf(tiles, {8, 9, 11, 12}) ? 0 : (isAnyOf(tiles, {3, 6}) ? 2 : 1);
        return {jokers, !isAnyOf(tiles, {5, 9, 12})};
    }
    switch (tiles) {
        case 2 * kSetSize:
            return {held.pairs == 1 ? 2 : 0, held.triples != 2};
        case 2 * kSetSize + kPairSize:
            return {held.fours == 2 ? 1 : 0, held.fours != 2};
        case 3 * kSetSize:
            return {held.pairs == 1 && held.triples == 1 && held.fours == 1 ? 2 : 0, true};
        default:
            return {isAnyOf(tiles, {4, 7, 10, 13, 16}) ? 1 : 0, !isAnyOf(tiles, {3, 12, 15})};
    }
}

HonourCost costWithPairTaken(const Multiples& held) {
    const bool needsWholeSet = held.pairs == 1 && (held.singles == 1 || held.fours == 1);
    return {needsWholeSet ? kSetSize : jokersToFillSets(held.tiles()), false};
}

}  // namespace

bool CMahRule::CheckThreeCardGroup(GroupCounts& group, int jokers, int start) const {
    for (int index = std::max(start, 0); index < kRanksPerSuit && jokers >= 0; ++index) {
        const int count = withoutSurplusPungs(std::exchange(group[index], 0));
        if (count == kPairSize) {
            // Either a joker makes the two a pung, or each begins a chow.
            GroupCounts afterPung = group;
            if (CheckThreeCardGroup(afterPung, jokers - 1, index + 1)) {
                return true;
            }
            group[index] = 1;
            jokers -= completeChow(group, index);
            return CheckThreeCardGroup(group, jokers, index);
        }
        if (count % kSetSize == 1) {
            jokers -= completeChow(group, index);
        }
    }
    return jokers >= 0;
}

bool CMahRule::CheckDoubleThreeCardGroup(const GroupCounts& group, int jokers, int start) const {
    // The pair takes so many tiles of the rank, and jokers for the rest.
    const auto withPair = [&](int index, int tiles) {
        GroupCounts rest = group;
        rest[index] -= tiles;
        return CheckThreeCardGroup(rest, jokers - (kPairSize - tiles), 0);
    };
    for (int index = std::max(start, 0); index < kRanksPerSuit; ++index) {
        const int count = group[index];
        if ((count >= kPairSize && withPair(index, kPairSize)) || (count % kSetSize == 1 && withPair(index, 1))) {
            return true;
        }
    }
    return false;
}

bool CMahRule::CheckOneDoubleOrderGroup(const GroupCounts& group, int size, int& jokers, int& pairTaken) const {
    const int tiles = tileCount(group, size);
    if (tiles == 0) {
        return jokers >= 0;
    }
    for (int used = 0; used <= jokers; ++used) {
        GroupCounts copy = group;
        const int remainder = (tiles + used) % kSetSize;
        if (remainder == 0 && CheckThreeCardGroup(copy, used, 0)) {
            jokers -= used;
            return true;
        }
        if (remainder == kPairSize && CheckDoubleThreeCardGroup(group, used, 0)) {
            jokers -= used;
            pairTaken = 1;
            return true;
        }
    }
    return false;
}

bool CMahRule::CheckNoDoubleOrderGroup(const GroupCounts& group, int size, int& jokers, int& /*pairTaken*/) const {
    const int tiles = tileCount(group, size);
    if (tiles == 0) {
        return jokers >= 0;
    }
    for (int used = jokersToFillSets(tiles); used <= jokers; used += kSetSize) {
        GroupCounts copy = group;
        if (CheckThreeCardGroup(copy, used, 0)) {
            jokers -= used;
            return true;
        }
    }
    return false;
}

bool CMahRule::CheckODoubleNoOrderGroup(const GroupCounts& group, int size, int& jokers, int& pairTaken) const {
    const Multiples held = multiplesOf(group, size);
    const int allPungs = 2 * held.singles + held.pairs + 2 * held.fours;
    // Any honour that is not a plain pung saves one joker by being the pair. Where the pair is taken already,
    // that joker is needed after all.
    const bool offersPair = allPungs > 0;
    const int needed = offersPair && !pairTaken ? allPungs - 1 : allPungs;
    if (jokers < needed) {
        return false;
    }
    jokers -= needed;
    if (offersPair) {
        pairTaken = 1;
    }
    return true;
}

bool CMahRule::CheckODoubleNoOrderGroupEx(const GroupCounts& group, int size, int& jokers, int& pairTaken) const {
    // Three honours held equally often make chows among themselves.
    const Multiples all = multiplesOf(group, size);
    const Multiples held = {all.singles % kSetSize, all.pairs % kSetSize, all.triples % kSetSize, all.fours % kSetSize};
    if (held.tiles() == 0) {
        return jokers >= 0;
    }
    const HonourCost cost = pairTaken ? costWithPairTaken(held) : costWithOpenPair(held);
    if (jokers < cost.jokers) {
        return false;
    }
    jokers -= cost.jokers;
    if (cost.takesPair) {
        pairTaken = 1;
    }
    return true;
}
