// Finds every reading of a hand. The search always goes on from the first tile that is left and tries only the
// patterns filed under it, so it branches little. Nothing is pruned: which reading scores best is not known here.
#include <bit>

#include "mahjong/rule/counted_split.h"
#include "mahjong/rule/knitted.h"
#include "mahjong/rule/mah_rule.h"

namespace {

// Turns a hand into its readings by one of two routes, chosen in the sep_hu_stands that fills a
// SplitList. Seven pairs without jokers, and the hands that TilesLeft accepts, go to the splitters
// that write straight into a sink. Any other hand goes through splitByType to one of the sep_to_
// methods, which grows trees: branch takes a meld out of the tiles, and sep_to_3n or sep_to_2n
// calls branch again for the rest. The septree_sephands family then flattens each path into a
// split. The owner must be bound and the chow and pung tables filled before sets are searched for.
constexpr size_t kLongHandSize = 17;

// Held and represented are the same list here, so a joker in such a meld stands for itself and not
// for another tile.
TCOMB plainMeld(const TileList& tiles, uint8_t kind) {
    return {.held = tiles, .represented = tiles, .kind = kind};
}

// The partner is either a second copy of the tile or a joker. Only held shows which: 5 with a
// joker is held as 5 and the joker, but represented as 5 5.
TCOMB pairOf(Tile tile, Tile partner) {
    return {.held = {tile, partner}, .represented = {tile, tile}, .kind = MeldKind::kPair};
}

// There must be at least count jokers, since the range is taken unchecked. The callers make sure
// of it by their tests on the number of tiles or jokers.
TCOMB firstJokers(const TileList& jokers, int count, uint8_t kind) {
    return plainMeld(TileList(jokers.begin(), jokers.begin() + count), kind);
}

// Appends the pattern as a meld, if there are jokers enough for the tiles that are missing.
void appendFilled(const TileList& pattern, uint8_t kind, const TileList& others, const TileList& jokers,
                  MeldList& melds) {
    TileList held = pattern;
    size_t jokersUsed = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The copies wanted earlier in the pattern count as spent. For the pattern 5 5 5 with two
        // 5s in hand, the places see 0, 1 and 2 used: 2 > 0 and 2 > 1 take real tiles, but 2 > 2
        // fails and the third place takes a joker.
        const auto copiesUsed = std::count(pattern.begin(), pattern.begin() + i, pattern[i]);
        if (CMahBaseFunc::countmah(others, pattern[i]) > copiesUsed) {
            continue;
        }
        if (jokersUsed == jokers.size()) {
            // Leaves the list as it was, so a pattern that cannot be completed never shows up as a
            // partial meld.
            return;
        }
        held[i] = jokers[jokersUsed++];
    }
    melds.push_back({.held = held, .represented = pattern, .kind = kind});
}

// For shapes that are not divided into melds: a single node without children, which later flattens
// to one split. It returns true so that callers can chain it after their test.
bool appendWholeHand(const TileList& hand, SplitTrees& trees) {
    trees.push_back({.comb = plainMeld(hand, MeldKind::kWholeShape)});
    return true;
}

// Without jokers, a hand is seven pairs only if it has fourteen tiles and holds each of them an even number of times.
bool mayBeSevenPairs(const TileList& hand) {
    if (hand.size() != kFullHandSize) {
        return false;
    }
    std::array<uint64_t, kTileCodeCount / 64> odd{};
    for (const Tile tile : hand) {
        // Each copy flips the bit of its code, so a bit is left set only for an odd number. Four
        // alike flip back to 0 and pass as two pairs.
        odd[tile / 64] ^= uint64_t{1} << tile % 64;
    }
    return std::ranges::all_of(odd, [](uint64_t bits) { return bits == 0; });
}

// The first pairs of the hand being split, kept from hand to hand so that their lists are reused.
MeldList& firstPairs() {
    // All callers on a thread share this list, and it still holds the pairs of the last hand until
    // sepdbls overwrites it. It must not be refilled while a splitter is still reading it.
    thread_local MeldList pairs;
    return pairs;
}

bool splitByType(const CLMR& worker, int16_t type, const TileList& hand, const TJOKERDATA& jokerData,
                 SplitTrees& trees) {
    // The lengths are tested here for the shapes that need a fixed one. Sets and a pair need no
    // test, because sep_to_3n turns down a rest that is not a multiple of three. An unknown type
    // has no reading.
    const bool isFull = hand.size() == kFullHandSize;
    const bool isLong = hand.size() == kLongHandSize;
    switch (type) {
        case SplitType::kSetsAndPair:
            return worker.sep_to_3n2(hand, jokerData, trees);
        case SplitType::kSevenPairs:
            return isFull && worker.sep_to_2n(hand, jokerData, trees);
        case SplitType::kPairsAndSingle:
            return isLong && worker.sep_to_2n1(hand, jokerData, trees);
        case SplitType::kUnconnected:
            return (isFull || isLong) && worker.sep_to_buda(hand, jokerData, trees);
        case SplitType::kKnittedWithHonours:
            return (isFull || isLong) && worker.sep_to_bukao(hand, jokerData, trees);
        case SplitType::kKnittedStraight:
            return worker.sep_to_zuhelong(hand, jokerData, trees);
        case SplitType::kJokerGathering:
            return worker.sep_to_caishenhui(hand, jokerData, trees);
        case SplitType::kThirteenTerminals:
            return isFull && worker.sep_to_13yao(hand, jokerData, trees);
        default:
            return false;
    }
}

}  // namespace

// ---- Candidates ----

bool CLMR::sepjokers(const TileList& hand, const TJOKERDATA& jokerData, TileList& others, TileList& jokers) const {
    // Both outputs are emptied before the hand is read, so neither may be the hand itself. The
    // order of the hand is kept, and it decides which tile the search takes first.
    others.clear();
    jokers.clear();
    for (const Tile tile : hand) {
        (owner_->isjoker(tile, jokerData) ? jokers : others).push_back(tile);
    }
    return true;
}

// The pairs come in a fixed order: two real tiles by ascending code, then each held tile with a
// joker, then two jokers. A hand of 5 5 7 and one joker gives 5 5, 5 with the joker and 7 with the
// joker. The result is true even if there are no pairs.
bool CLMR::sepdbls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& pairs) const {
    // The codes of the tiles that are no jokers, as bits: those held, and those held twice or more; and the jokers,
    // as sepjokers would part them. The words are kept in registers: in memory, each tile would wait for the last.
    static_assert(kTileCodeCount == 4 * 64);
    uint64_t held0 = 0;
    uint64_t held1 = 0;
    uint64_t held2 = 0;
    uint64_t held3 = 0;
    uint64_t twice0 = 0;  // held at least twice
    uint64_t twice1 = 0;
    uint64_t twice2 = 0;
    uint64_t twice3 = 0;
    size_t jokerCount = 0;
    Tile firstJoker = TileCode::kNone;
    const bool askJokers = !jokerData.jokers.empty();
    for (const Tile tile : hand) {
        if (askJokers && owner_->isjoker(tile, jokerData)) {
            // Only the first joker met is kept, and it serves as the partner in every pair made
            // with a joker, since these pairs are alternatives to each other.
            firstJoker = jokerCount++ == 0 ? tile : firstJoker;
            continue;
        }
        // The code is split into a word and a bit: code 70 is bit 6 of word 1.
        const uint64_t bit = uint64_t{1} << tile % 64;
        switch (tile / 64) {
            case 0:
                // The order matters: twice must look at held before this copy is entered, or the
                // first copy would already count as the second.
                twice0 |= held0 & bit;
                held0 |= bit;
                break;
            case 1:
                twice1 |= held1 & bit;
                held1 |= bit;
                break;
            case 2:
                twice2 |= held2 & bit;
                held2 |= bit;
                break;
            default:
                twice3 |= held3 & bit;
                held3 |= bit;
                break;
        }
    }
    const std::array<uint64_t, 4> held = {held0, held1, held2, held3};
    const std::array<uint64_t, 4> twice = {twice0, twice1, twice2, twice3};
    // The melds that the list held are written over: a caller that keeps its list allocates nothing. The list takes
    // its length once, and each pair is written tile by tile in its place: a list built aside and moved in is read
    // back before its bytes have landed.
    const auto codesIn = [](const std::array<uint64_t, 4>& codes) {
        size_t count = 0;
        for (uint64_t bits : codes) {
            // Clearing the lowest set bit each time makes one round for each code present.
            for (; bits != 0; bits &= bits - 1) {
                ++count;
            }
        }
        return count;
    };
    // This length must match exactly what addPairs writes below, since the writes go through a
    // bare pointer. For 5 5 7 and a joker, one code is held twice and two are held, so there are
    // three entries.
    pairs.resize(codesIn(twice) + (jokerCount > 0 ? codesIn(held) : 0));
    TCOMB* pair = pairs.data();
    const auto addPairs = [&](const std::array<uint64_t, 4>& codes, bool withJoker) {
        for (size_t word = 0; word < codes.size(); ++word) {
            for (uint64_t bits = codes[word]; bits != 0; bits &= bits - 1) {
                // The inverse of the split above: bit 6 of word 1 is 1 * 64 + 6 = 70.
                const auto tile = static_cast<Tile>(word * 64 + std::countr_zero(bits));
                pair->held.assignPair(tile, withJoker ? firstJoker : tile);
                pair->represented.assignPair(tile, tile);
                // An entry may be left over from an earlier hand, so every field has to be set
                // again, including those that a pair does not use.
                pair->claimed.clear();
                pair->seat = kNoSeat;
                pair->kind = MeldKind::kPair;
                ++pair;
            }
        }
    };
    addPairs(twice, false);
    if (jokerCount > 0) {
        addPairs(held, true);
    }
    // Two jokers may have different codes and only the first was remembered, so the hand is parted
    // again to get both. The append may move the list, which is harmless now that the pointer is
    // done with.
    if (jokerCount >= kPairSize) {
        TileList jokers;
        TileList others;
        sepjokers(hand, jokerData, others, jokers);
        pairs.push_back(firstJokers(jokers, kPairSize, MeldKind::kJokerPair));
    }
    return true;
}

bool CLMR::sepzhls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& straights) const {
    TileList others;
    TileList jokers;
    sepjokers(hand, jokerData, others, jokers);
    straights.clear();
    // Each row is tried against the whole hand and all its jokers, so the straights found are
    // alternatives and may share tiles.
    for (const auto& row : kKnittedStraights) {
        appendFilled(TileList(row.begin(), row.end()), MeldKind::kWholeShape, others, jokers, straights);
    }
    return !straights.empty();
}

// The tile should be one of the others; if it were not, a joker would be spent on it. As patterns
// are filed under each of their tiles, the tile can sit anywhere in a chow: 5 may find 3 4 5, 4 5
// 6 and 5 6 7.
bool CLMR::sepcombs(Tile tile, const TileList& others, const TileList& jokers, MeldList& sets) const {
    sets.clear();
    for (const TileList& pattern : chows_[tile]) {
        appendFilled(pattern, MeldKind::kSplitChow, others, jokers, sets);
    }
    for (const TileList& pattern : pungs_[tile]) {
        appendFilled(pattern, MeldKind::kSplitPung, others, jokers, sets);
    }
    return !sets.empty();
}

// ---- Growing trees ----

bool CLMR::sep_to_3n(const TileList& others, const TileList& jokers, TSEPTREE& node) const {
    const size_t count = others.size() + jokers.size();
    // No tiles left is success, and the node stays without children, which marks the end of a
    // path. A rest such as 11 tiles fails at once, before any set is tried.
    if (count == 0 || count % kSetSize != 0) {
        return count == 0;
    }
    MeldList sets;
    if (others.empty()) {
        sets.push_back(firstJokers(jokers, kSetSize, MeldKind::kJokerSet));
    } else {
        // The first tile has to end up in some set, so sets without it need no try at this step.
        sepcombs(others.front(), others, jokers, sets);
    }
    for (const TCOMB& set : sets) {
        // The result is not needed: a set that leads to a dead end adds no child, and a node
        // without any child fails below.
        branch(set, others, jokers, &CLMR::sep_to_3n, node.children);
    }
    return !node.children.empty();
}

bool CLMR::sep_to_2n(const TileList& others, const TileList& jokers, TSEPTREE& node) const {
    const size_t count = others.size() + jokers.size();
    if (count == 0 || count % kPairSize != 0) {
        return count == 0;
    }
    const auto goOnWith = [&](const TCOMB& pair) {
        return branch(pair, others, jokers, &CLMR::sep_to_2n, node.children);
    };
    if (others.empty()) {
        return goOnWith(firstJokers(jokers, kPairSize, MeldKind::kJokerPair));
    }
    const Tile tile = others.front();
    // Real copies are paired before a joker is spent, so each node gets at most one child. 5 5 5
    // and a joker become 5 5, then 5 with the joker; starting with the joker would give the same
    // two pairs.
    if (countmah(others, tile) >= kPairSize) {
        return goOnWith(pairOf(tile, tile));
    }
    return !jokers.empty() && goOnWith(pairOf(tile, jokers.front()));
}

// The two lists are taken by value on purpose: each sibling has to start from the same tiles,
// whatever the one before it removed.
bool CLMR::branch(const TCOMB& meld, TileList others, TileList jokers, RestSplitter splitRest,
                  SplitTrees& siblings) const {
    for (const Tile tile : meld.held) {
        // A tile not found among the others must be a joker that fills a gap, because sepjokers
        // has put every tile in exactly one of the lists.
        if (!delmah(others, tile)) {
            delmah(jokers, tile);
        }
    }
    TSEPTREE node{.comb = meld};
    // The node is kept only once all the tiles below it are used up. That is why a node without
    // children can later be read as a complete split.
    if (!(this->*splitRest)(others, jokers, node)) {
        return false;
    }
    siblings.push_back(std::move(node));
    return true;
}

bool CLMR::growTrees(const MeldList& roots, const TileList& hand, const TJOKERDATA& jokerData, RestSplitter splitRest,
                     SplitTrees& trees) const {
    TileList others;
    TileList jokers;
    sepjokers(hand, jokerData, others, jokers);
    // The list may already hold trees from the caller, so success is measured by growth and not by
    // whether it is empty.
    const size_t before = trees.size();
    for (const TCOMB& root : roots) {
        branch(root, others, jokers, splitRest, trees);
    }
    return trees.size() > before;
}

// ---- The eight shapes ----

bool CLMR::sep_to_3n2(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    // Each possible pair becomes a root, and the sets grow below it: 14 tiles leave 12, which
    // takes four rounds of sets.
    MeldList pairs;
    owner_->sepdbls(hand, jokerData, pairs);
    return growTrees(pairs, hand, jokerData, &CLMR::sep_to_3n, trees);
}

bool CLMR::sep_to_2n(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    MeldList pairs;
    owner_->sepdbls(hand, jokerData, pairs);
    // Any other first pair would give the same pairs in another order.
    pairs.resize(std::min<size_t>(pairs.size(), 1));
    return growTrees(pairs, hand, jokerData, &CLMR::sep_to_2n, trees);
}

bool CLMR::sep_to_2n1(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    TileList candidates;
    TileList jokers;
    sepjokers(hand, jokerData, candidates, jokers);
    somes_ones(candidates, candidates);
    // One joker is enough as a candidate for the single, just as one joker stands for all in the
    // pairs.
    if (!jokers.empty()) {
        candidates.push_back(jokers.front());
    }
    MeldList singles;
    for (const Tile tile : candidates) {
        singles.push_back(plainMeld({tile}, MeldKind::kSingle));
    }
    // One tile of 17 leaves 16, which have to go into eight pairs. The parameter type picks the
    // sep_to_2n that works on a node.
    return growTrees(singles, hand, jokerData, &CLMR::sep_to_2n, trees);
}

bool CLMR::sep_to_buda(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    TileCounts counts;
    int jokers = 0;
    owner_->format_each_count(hand, jokerData, counts, jokers);
    return owner_->HuTest_BuDa(counts) && appendWholeHand(hand, trees);
}

bool CLMR::sep_to_bukao(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    return owner_->hutest_bukao(hand, jokerData) && appendWholeHand(hand, trees);
}

bool CLMR::sep_to_zuhelong(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    MeldList straights;
    sepzhls(hand, jokerData, straights);
    const size_t before = trees.size();
    for (const TCOMB& straight : straights) {
        TileList rest;
        // What is taken away is held and not represented: jokers that fill gaps in the straight
        // must leave the hand too, while the tiles they stand for were never in it.
        subtrmahs(hand, straight.held, rest);
        TSEPTREE root{.comb = straight};
        // The trees of the rest become the children of the straight, so a split lists the
        // straight, the pair and then the sets. The straight is dropped if the rest fails; kept
        // without children, it would pass for a complete split.
        if (sep_to_3n2(rest, jokerData, root.children)) {
            trees.push_back(std::move(root));
        }
    }
    return trees.size() > before;
}

bool CLMR::sep_to_caishenhui(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    TileList others;
    TileList jokers;
    sepjokers(hand, jokerData, others, jokers);
    // Only the number of jokers counts, three unless set otherwise; the other tiles may be
    // anything.
    return jokers.size() >= get_min_csh_cnt() && appendWholeHand(hand, trees);
}

bool CLMR::sep_to_13yao(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const {
    TileCounts counts;
    int jokers = 0;
    owner_->format_each_count(hand, jokerData, counts, jokers);
    return owner_->HuTest_13Yao(counts, jokers) && appendWholeHand(hand, trees);
}

// ---- From a hand to its splits ----

bool CLMR::sep_hu_stands(int16_t type, const TileList& hand, const TJOKERDATA& jokerData, SplitForests& forests) const {
    TSEPFOREST forest{.type = type};
    // The trees are built in a local forest, so a type without a reading adds nothing to the
    // caller's list.
    if (!splitByType(*this, type, hand, jokerData, forest.trees)) {
        return false;
    }
    forests.push_back(std::move(forest));
    return true;
}

bool CLMR::sep_hu_stands(int16_t type, const TileList& hand, const TJOKERDATA& jokerData, SplitList& splits) const {
    if (type == SplitType::kSevenPairs && jokerData.jokers.empty()) {
        ReadingSink sink(splits);
        if (mayBeSevenPairs(hand)) {
            MeldList& pairs = firstPairs();
            owner_->sepdbls(hand, jokerData, pairs);
            // Seven pairs begin with the first pair only: any other would give the same pairs in another order.
            if (!pairs.empty()) {
                splitSevenPairs(pairs.front(), hand, sink);
            }
        }
        return sink.finish();
    }
    if (type == SplitType::kSetsAndPair || type == SplitType::kSevenPairs) {
        TilesLeft left;
        // Where fill declines the hand, the code goes on to the tree search below, which handles
        // every type.
        if (left.fill(*owner_, hand, jokerData)) {
            return splitCounted(type, hand, jokerData, left, splits);
        }
    }
    SplitForests forests;
    const bool found = sep_hu_stands(type, hand, jokerData, forests);
    // This runs even if nothing was found, because it also empties the output; otherwise the
    // splits of an earlier hand would remain.
    sepforests_sephands(forests, splits);
    return found;
}

bool CLMR::sepforests_sephands(const SplitForests& forests, SplitList& splits) const {
    splits.clear();
    SplitList ofForest;
    for (const TSEPFOREST& forest : forests) {
        // This call empties its output first, so each forest needs a list of its own; writing
        // straight into splits would lose the forests before it.
        sepforest_sephands(forest, ofForest);
        std::ranges::move(ofForest, std::back_inserter(splits));
    }
    return !splits.empty();
}

bool CLMR::sepforest_sephands(const TSEPFOREST& forest, SplitList& splits) const {
    splits.clear();
    MeldList path;
    path.reserve(kPairsInHand);
    for (const TSEPTREE& tree : forest.trees) {
        septree_sephands(tree, forest.type, path, splits);
    }
    return true;
}

bool CLMR::septree_sephands(const TSEPTREE& tree, int16_t type, MeldList& path, SplitList& splits) const {
    // The path is shared by the whole walk and holds the melds from the root down to this node. A
    // leaf copies it, and the pop on the way out lets the next sibling start from the same melds.
    path.push_back(tree.comb);
    if (tree.children.empty()) {
        splits.push_back({.type = type, .combs = path});
    }
    for (const TSEPTREE& child : tree.children) {
        septree_sephands(child, type, path, splits);
    }
    path.pop_back();
    return tree.children.empty();
}

bool CLMR::splitCounted(int16_t type, const TileList& hand, const TJOKERDATA& jokerData, TilesLeft& left,
                        SplitList& splits) const {
    ReadingSink sink(splits);
    // Seven pairs need the full hand, while sets and a pair may also come in other lengths.
    if (type == SplitType::kSetsAndPair || hand.size() == kFullHandSize) {
        MeldList& pairs = firstPairs();
        owner_->sepdbls(hand, jokerData, pairs);
        // Seven pairs begin with the first pair only: any other would give the same pairs in another order.
        const size_t roots = type == SplitType::kSevenPairs ? std::min<size_t>(pairs.size(), 1) : pairs.size();
        // The span looks into the shared list of first pairs without copying it, so that list has
        // to stay untouched until splitBelow returns.
        CountedSplitter(chows_, pungs_, left, type, sink, setsKeepToGroups_).splitBelow(std::span(pairs).first(roots));
    }
    return sink.finish();
}
