#include "mahjong/scoring/scored_hand.h"

#include <bit>

#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

constexpr size_t kCodes = std::tuple_size_v<TileCounts>;
constexpr size_t kWordBits = 64;

// Codes of a count table, as bits.
using CodeBits = std::array<uint64_t, kCodes / kWordBits>;

template <typename Visit>
void forEachCode(const CodeBits& codes, Visit visit) {
    for (size_t word = 0; word < codes.size(); ++word) {
        for (uint64_t bits = codes[word]; bits != 0; bits &= bits - 1) {
            visit(static_cast<Tile>(word * kWordBits + static_cast<size_t>(std::countr_zero(bits))));
        }
    }
}

// Counts tiles as format_each_count counts them without jokers: a tile that the tile set lacks, or that lies beyond
// the table, counts nowhere. A count is a sum over the tiles, so each code is asked once whether it is in the set,
// however many copies the lists hold, and the answers serve every list that this counter counts.
class CodeCounter {
public:
    explicit CodeCounter(const CMahRule& rule) : rule_(rule) {}

    // Adds the tiles to the counts, and their codes to `codes`.
    void add(const TileList& tiles, TileCounts& counts, CodeBits& codes) {
        static_assert(std::tuple_size_v<CodeBits> == 2);
        // The codes' bits are kept in registers: as words of memory, each tile would wait for the last one's.
        uint64_t low = 0;
        uint64_t high = 0;
        for (const Tile *tile = tiles.begin(), *const end = tiles.end(); tile != end; ++tile) {
            const Tile code = *tile;
            if (code < kCodes) {
                ++counts[code];
                const uint64_t bit = uint64_t{1} << code % kWordBits;
                low |= code < kWordBits ? bit : 0;
                high |= code < kWordBits ? 0 : bit;
            } else {
                beyond_ = true;
            }
        }
        const std::array<uint64_t, 2> here = {low, high};
        bool anyOutside = false;
        CodeBits outsideHere{};
        for (size_t word = 0; word < here.size(); ++word) {
            for (uint64_t fresh = here[word] & ~asked_[word]; fresh != 0; fresh &= fresh - 1) {
                const auto code = static_cast<Tile>(word * kWordBits + static_cast<size_t>(std::countr_zero(fresh)));
                outside_[word] |= rule_.ismah(code) ? 0 : uint64_t{1} << code % kWordBits;
            }
            asked_[word] |= here[word];
            outsideHere[word] = here[word] & outside_[word];
            codes[word] |= here[word] & ~outside_[word];
            anyOutside |= outsideHere[word] != 0;
        }
        if (anyOutside) {
            forEachCode(outsideHere, [&](Tile code) { counts[code] = 0; });
        }
    }

    // Whether a tile beyond the table, or outside the set, was among those added: such tiles are in no count.
    bool missedAny() const {
        return beyond_ || std::ranges::any_of(outside_, [](uint64_t bits) { return bits != 0; });
    }
    bool counted(Tile tile) const { return tile < kCodes && (outside_[tile / kWordBits] >> tile % kWordBits & 1) == 0; }

private:
    const CMahRule& rule_;
    CodeBits asked_{};
    CodeBits outside_{};
    bool beyond_ = false;
};

void countInto(const CMahRule& rule, const TileList& tiles, TileCounts& counts) {
    counts.fill(0);
    CodeBits codes{};
    CodeCounter(rule).add(tiles, counts, codes);
}

}  // namespace

TileCounts countsOf(const CMahRule& rule, const TileList& tiles) {
    TileCounts counts;
    countInto(rule, tiles, counts);
    return counts;
}

ScoredHand::ScoredHand(const CMahFanEx& counter, Seat scoredSeat, const MeldList& scoredSplit)
    : rule(*counter.getmr()),
      data(*counter.getmd()),
      seat(scoredSeat),
      split(scoredSplit),
      winningTile(counter.hu_mah[scoredSeat]),
      lastState(data.getstate(0)) {
    CodeCounter codeCounter(rule);
    TileList stored;
    data.gethands(seat, stored);
    data.getcombs(seat, declared);
    storedCounts.fill(0);
    codeCounter.add(stored, storedCounts, storedCodes);

    const auto gatherMelds = [&](const MeldList& melds, uint8_t chowKind, uint8_t pungKind) {
        for (const TCOMB& meld : melds) {
            tiles.append(meld.held);
            if (meld.kind == chowKind && !meld.held.empty()) {
                chows.push_back(meld.held.front());
            } else if (meld.kind == pungKind && rule.iswan(firstHeld(meld))) {
                characterPungs.push_back(firstHeld(meld));
            }
        }
    };
    gatherMelds(split, MeldKind::kSplitChow, MeldKind::kSplitPung);
    splitTileCount = tiles.size();
    splitCounts.fill(0);
    CodeBits codes{};
    codeCounter.add(tiles, splitCounts, codes);
    counts = splitCounts;
    if (!declared.empty()) {
        const size_t splitTiles = tiles.size();
        gatherMelds(declared, MeldKind::kChow, MeldKind::kPung);
        const TileList declaredTiles(tiles.begin() + splitTiles, tiles.end());
        codeCounter.add(declaredTiles, counts, codes);
    }
    std::sort(characterPungs.begin(), characterPungs.end());

    // Summed by code, from the counts, and in locals: the members lie beside the tile list, whose bytes the compiler
    // would otherwise read again. Tiles that no count holds are summed one by one.
    size_t characterTiles = 0;
    size_t honourTiles = 0;
    size_t terminalTiles = 0;
    const auto addTiles = [&](Tile tile, size_t copies) {
        const uint8_t suit = rule.getsuit(tile);
        characterTiles += suit == Suit::kCharacters ? copies : 0;
        honourTiles += suit == Suit::kWinds || suit == Suit::kDragons ? copies : 0;
        terminalTiles += isNumberSuit(suit) && (rankOf(tile) == 1 || rankOf(tile) == kRanksPerSuit) ? copies : 0;
    };
    int most = 0;
    forEachCode(codes, [&](Tile code) {
        addTiles(code, counts[code]);
        most = std::max<int>(most, counts[code]);
    });
    if (codeCounter.missedAny()) {
        for (const Tile tile : tiles) {
            if (!codeCounter.counted(tile)) {
                addTiles(tile, 1);
            }
        }
    }
    characters = characterTiles;
    honours = honourTiles;
    terminals = terminalTiles;
    mostCopies = most;

    if (winningTile != TileCode::kNone) {
        concealedPungs = static_cast<int>(std::ranges::count_if(split, [&](const TCOMB& meld) {
            return meld.kind == MeldKind::kSplitPung && !meld.held.empty() &&
                   (lastState == GameState::kDrew || firstHeld(meld) != winningTile);
        }));
    }
}
