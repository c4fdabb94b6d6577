// The current split of a fan counter as one call of a tester sees it, and the base that hands it to the testers.
#pragma once

#include <functional>

#include "mahjong/fan/fan_table.h"
#include "mahjong/fan/mah_fan.h"
#include "mahjong/fan/meld_traits.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

// Fans outside this game's table on which other testers build.
namespace Fan {
constexpr int32_t kKnitted = 17;
constexpr int32_t kLuxurySevenPairs = 34;
constexpr int32_t kJokersFloated = 58;
constexpr int32_t kJokerHead = 59;
constexpr int32_t kConcealedOnDiscard = 102;
constexpr int32_t kFourWinds = 146;
constexpr int32_t kConcealedFourWinds = 147;
constexpr int32_t kPureOutsideChows = 150;
constexpr int32_t kMixedOutsideChows = 152;
constexpr int32_t kThreeDragonSets = 154;
constexpr int32_t kHonourHand = 156;
constexpr int32_t kThreesAndSevens = 162;
constexpr int32_t kSixOfARank = 164;
constexpr int32_t kSixOfARankInAllSuits = 166;
constexpr int32_t kSelfDrawnSevenPairs = 175;
}  // namespace Fan

// From a tile to the same rank in the next suit.
constexpr int kSuitStep = 0x10;
constexpr int kNumberSuitCount = 3;
constexpr size_t kMeldsInHand = 5;

// Tiles here are those that the melds stand for.
struct SplitView {
    using MeldTest = std::function<bool(const TCOMB&)>;
    using TileTest = std::function<bool(Tile)>;

    SplitView(CMahFan& counter, Seat askedSeat, bool scoring);

    // The answer of a fresh generic tester for the same owner and seat.
    int ask(int32_t id) const { return ask(id, full); }
    int ask(int32_t id, bool scoring) const;

    bool isType(int16_t type) const { return owner.get_sep_type() == type; }
    bool drew() const { return data.getstate(0) == GameState::kDrew; }
    bool discarded() const { return data.getstate(0) == GameState::kDiscarded; }
    TileList standingTiles() const;
    TileList winningTiles(Seat winner) const;
    // None unless there is exactly one.
    Tile soleWinningTile(Seat winner) const;

    int countMelds(const MeldTest& test) const;
    bool anyMeld(const MeldTest& test) const { return countMelds(test) > 0; }
    bool allMelds(const MeldTest& test) const { return countMelds(std::not_fn(test)) == 0; }
    int countKinds(std::initializer_list<uint8_t> kinds) const;
    bool onlyKinds(std::initializer_list<uint8_t> kinds) const { return countKinds(kinds) == std::ssize(melds); }
    // The tiles of the melds that pass.
    TileList tilesOf(const MeldTest& test) const;

    bool isHonour(Tile tile) const { return rule.iszi(tile); }
    bool hasSuit(uint8_t suit) const;

    // The owner's meld counters.
    int chows(int first) const { return owner.get_chow_cnt(static_cast<Tile>(first)); }
    int pungs(int tile) const { return owner.get_pung_cnt(static_cast<Tile>(tile)); }
    int kongs(int tile) const { return owner.get_kong_cnt(static_cast<Tile>(tile)); }
    int pairs(int tile) const { return owner.get_dbl_cnt(static_cast<Tile>(tile)); }
    bool hasSet(int tile) const { return pungs(tile) > 0 || kongs(tile) > 0; }
    // Whether there are `length` chows, each `step` above the last.
    bool hasChowRun(int first, int step, int length) const;

    CMahFan& owner;
    CMahData& data;
    const CMahRule& rule;
    Seat seat;  // as asked; some testers go by the owner's instead
    bool full;
    MeldList melds;  // fixed and unfixed, as the call found them
    TileList tiles;
};

bool anyTile(const TileList& tiles, const SplitView::TileTest& test);
bool allTiles(const TileList& tiles, const SplitView::TileTest& test);

// The rank of a number tile; 0 for any other.
constexpr int numberOf(Tile tile) {
    return isNumberSuit(suitOf(tile)) ? rankOf(tile) : 0;
}

constexpr bool isTerminal(Tile tile) {
    return numberOf(tile) == 1 || numberOf(tile) == kRanksPerSuit;
}

constexpr bool isFive(Tile tile) {
    return numberOf(tile) == 5;
}

// An unbound tester finds nothing.
class SplitTester : public _IsFanType {
public:
    int16_t operator()(Seat seat, bool full) final;

private:
    virtual int count(const SplitView& hand) const = 0;
};

template <int32_t Id>
struct Tester : SplitTester {
    static constexpr int32_t kId = Id;

    int32_t getid() const final { return Id; }
};

template <typename Class>
constexpr TesterRow testerRow() {
    return {Class::kId, []() -> std::unique_ptr<_IsFanType> { return std::make_unique<Class>(); }};
}

template <typename... Classes>
std::span<const TesterRow> testerRows() {
    static constexpr TesterRow kRows[] = {testerRow<Classes>()...};
    return kRows;
}
