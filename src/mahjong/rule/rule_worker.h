// The worker behind CMahRule: it keeps the tile set and the meld tables, and does the work that reads them.
// Operations that CMahRule forwards are described there.
#pragma once

#include <algorithm>
#include <bitset>

#include "mahjong/rule/split.h"
#include "mahjong/tiles/mah_base_func.h"

class CMahRule;
class TilesLeft;
class RandomStream;

constexpr size_t kTileCodeCount = 256;

// The patterns of one kind of meld, each filed under every tile that it contains.
using MeldTable = std::array<TileLists, kTileCodeCount>;

class CLMR : public CMahBaseFunc {
public:
    // The owner's predicates decide what a joker is, so it must be bound before hands are split.
    void init(CMahRule* owner) { owner_ = owner; }
    CMahRule* getmr() const { return owner_; }
    bool check() const { return owner_ != nullptr; }
    // Empties the tile set and the meld tables.
    void reset();

    void set_max_player(int16_t count) { maxPlayer_ = count; }
    int16_t get_max_player() const { return maxPlayer_; }
    void set_min_csh_cnt(uint8_t count) { minGatheredJokers_ = count; }
    uint8_t get_min_csh_cnt() const { return minGatheredJokers_; }

    // ---- The tile set ----

    virtual bool add(uint8_t suit, Tile tile, uint8_t copies);
    virtual bool add_from_to(uint8_t suit, Tile first, Tile last, uint8_t copies);
    virtual bool add_by_suit(uint8_t suit);
    virtual bool del(Tile tile, uint8_t copies);

    virtual uint8_t getsuit(Tile tile) const { return suitOfCode_[tile]; }
    // In the list of any suit.
    bool isInSet(Tile tile) const { return suitOfCode_[tile] != Suit::kNone; }
    // The codes of the tile set.
    std::bitset<kTileCodeCount> tileCodes() const {
        std::bitset<kTileCodeCount> codes;
        for (const SuitSet& set : suits_) {
            codes |= set.codes;
        }
        return codes;
    }
    // One of each tile in the set, ascending.
    void distinctTiles(TileList& out) const {
        const std::bitset<kTileCodeCount> codes = tileCodes();
        out.clear();
        for (size_t code = codes._Find_first(); code < codes.size(); code = codes._Find_next(code)) {
            out.push_back(static_cast<Tile>(code));
        }
    }
    virtual bool iswan(Tile tile) const { return suitSet(Suit::kCharacters).codes[tile]; }
    virtual bool istiao(Tile tile) const { return suitSet(Suit::kBamboos).codes[tile]; }
    virtual bool istong(Tile tile) const { return suitSet(Suit::kDots).codes[tile]; }
    virtual bool isfeng(Tile tile) const { return suitSet(Suit::kWinds).codes[tile]; }
    virtual bool isjian(Tile tile) const { return suitSet(Suit::kDragons).codes[tile]; }
    virtual bool ishua(Tile tile) const { return suitSet(Suit::kFlowers).codes[tile]; }
    virtual bool isfirst(Tile tile) const;
    virtual bool islast(Tile tile) const;
    virtual Tile suitfirst(uint8_t suit) const { return hasTiles(suit) ? tilesOf(suit).front() : TileCode::kNone; }
    virtual Tile suitlast(uint8_t suit) const { return hasTiles(suit) ? tilesOf(suit).back() : TileCode::kNone; }
    virtual int get_hua_num() const { return static_cast<int>(tilesOf(Suit::kFlowers).size()); }

    virtual bool findwans(const TileList& tiles, TileList& out) const {
        return findSuit(Suit::kCharacters, tiles, out);
    }
    virtual bool findtiaos(const TileList& tiles, TileList& out) const { return findSuit(Suit::kBamboos, tiles, out); }
    virtual bool findtongs(const TileList& tiles, TileList& out) const { return findSuit(Suit::kDots, tiles, out); }
    virtual bool findfengs(const TileList& tiles, TileList& out) const { return findSuit(Suit::kWinds, tiles, out); }
    virtual bool findjians(const TileList& tiles, TileList& out) const { return findSuit(Suit::kDragons, tiles, out); }
    virtual bool findhuas(const TileList& tiles, TileList& out) const { return findSuit(Suit::kFlowers, tiles, out); }
    virtual bool findxus(const TileList& tiles, TileList& out) const;
    virtual bool findzis(const TileList& tiles, TileList& out) const;

    virtual bool getwans(TileList& out) const { return copySuits(Suit::kCharacters, Suit::kCharacters, out); }
    virtual bool gettiaos(TileList& out) const { return copySuits(Suit::kBamboos, Suit::kBamboos, out); }
    virtual bool gettongs(TileList& out) const { return copySuits(Suit::kDots, Suit::kDots, out); }
    virtual bool getfengs(TileList& out) const { return copySuits(Suit::kWinds, Suit::kWinds, out); }
    virtual bool getjians(TileList& out) const { return copySuits(Suit::kDragons, Suit::kDragons, out); }
    virtual bool gethuas(TileList& out) const { return copySuits(Suit::kFlowers, Suit::kFlowers, out); }
    virtual bool getxus(TileList& out) const { return copySuits(Suit::kCharacters, Suit::kDots, out); }
    virtual bool getzis(TileList& out) const { return copySuits(Suit::kWinds, Suit::kDragons, out); }
    virtual bool get_all_mahs(TileList& out) const { return copySuits(Suit::kCharacters, Suit::kFlowers, out); }

    // ---- Meld tables and claims ----

    virtual bool clearchows() { return clearTable(chows_) && forgetSets(chowFacts_); }
    virtual bool addchows(const TileLists& patterns) { return addEach(&CLMR::addchow, patterns); }
    virtual bool addchow(const TileList& pattern) { return file(chows_, pattern); }
    virtual bool delchow(const TileList& pattern) { return unfile(chows_, pattern); }

    virtual bool clearpungs() { return clearTable(pungs_) && forgetSets(pungFacts_); }
    virtual bool addpungs(const TileLists& patterns) { return addEach(&CLMR::addpung, patterns); }
    virtual bool addpung(const TileList& pattern) { return file(pungs_, pattern); }
    virtual bool delpung(const TileList& pattern) { return unfile(pungs_, pattern); }
    // Whether the count tests know every chow and pung filed, so that a hand they reject has no reading of sets.
    bool setsAreCounted() const { return setsAreCounted_; }

    virtual bool clearmkongs() { return clearTable(exposedKongs_); }
    virtual bool addmkongs(const TileLists& patterns) { return addEach(&CLMR::addmkong, patterns); }
    virtual bool addmkong(const TileList& pattern) { return file(exposedKongs_, pattern); }
    virtual bool delmkong(const TileList& pattern) { return unfile(exposedKongs_, pattern); }

    virtual bool clearckongs() { return clearTable(concealedKongs_); }
    virtual bool addckongs(const TileLists& patterns) { return addEach(&CLMR::addckong, patterns); }
    virtual bool addckong(const TileList& pattern) { return file(concealedKongs_, pattern); }
    virtual bool delckong(const TileList& pattern) { return unfile(concealedKongs_, pattern); }

    virtual bool cleartkongs() { return clearTable(addedKongs_); }
    virtual bool addtkongs(const TileLists& patterns) { return addEach(&CLMR::addtkong, patterns); }
    virtual bool addtkong(const TileList& pattern) { return file(addedKongs_, pattern); }
    virtual bool deltkong(const TileList& pattern) { return unfile(addedKongs_, pattern); }

    virtual bool add_one_group(MeldTable& table, Tile tile, const TileList& pattern);
    virtual bool del_one_group(MeldTable& table, Tile tile, const TileList& pattern);

    virtual bool canchow(const TileList& hand, Tile tile) const;
    virtual bool canpung(const TileList& hand, Tile tile) const;
    virtual bool canmkong(const TileList& hand, Tile tile) const;
    virtual bool canckong(const TileList& hand, Tile tile) const;
    virtual bool cantkong(const MeldList& melds, const TileList& hand) const;
    virtual bool testchow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const;
    virtual bool testpung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const;
    virtual bool testmkong(const TileList& hand, Tile tile, Seat source, MeldList& claims) const;
    virtual bool testckong(const TileList& hand, Seat seat, MeldList& claims) const;
    virtual bool testtkong(const MeldList& melds, const TileList& hand, MeldList& claims) const;

    // ---- Splitting ----

    virtual bool sepjokers(const TileList& hand, const TJOKERDATA& jokerData, TileList& others, TileList& jokers) const;
    virtual bool sepdbls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& pairs) const;
    virtual bool sepzhls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& straights) const;
    // The chows, then the pungs, through the tile that the others and the jokers can make.
    virtual bool sepcombs(Tile tile, const TileList& others, const TileList& jokers, MeldList& sets) const;

    // The first replaces its output, the second appends to it.
    virtual bool sep_hu_stands(int16_t type, const TileList& hand, const TJOKERDATA& jokerData,
                               SplitList& splits) const;
    virtual bool sep_hu_stands(int16_t type, const TileList& hand, const TJOKERDATA& jokerData,
                               SplitForests& forests) const;

    // Every path from a root to a leaf becomes one split. Only the last of these appends; it is true for a leaf.
    virtual bool sepforests_sephands(const SplitForests& forests, SplitList& splits) const;
    virtual bool sepforest_sephands(const TSEPFOREST& forest, SplitList& splits) const;
    // The path is as it was on return.
    virtual bool septree_sephands(const TSEPTREE& tree, int16_t type, MeldList& path, SplitList& splits) const;

    // One for each SplitType; each appends a tree for every way to begin the shape.
    virtual bool sep_to_3n2(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_2n(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_2n1(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_buda(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_bukao(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_zuhelong(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_caishenhui(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    virtual bool sep_to_13yao(const TileList& hand, const TJOKERDATA& jokerData, SplitTrees& trees) const;
    // These use up all the tiles as sets, or as pairs, below the node.
    virtual bool sep_to_3n(const TileList& others, const TileList& jokers, TSEPTREE& node) const;
    virtual bool sep_to_2n(const TileList& others, const TileList& jokers, TSEPTREE& node) const;

    // ---- Automatic play ----

    virtual bool get_ai_auto_play(const TileList& hand, Tile& discard, RandomStream& random) const;
    virtual bool get_ai_auto_chow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const;
    virtual bool get_ai_auto_pung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const;

    // Greedy readings, false for no tiles. All but sepchowpung append to the groups.
    virtual bool sepchow(const TileList& tiles, TileLists& groups, TileList& rest) const;      // chows, then pungs
    virtual bool seppung(const TileList& tiles, TileLists& groups, TileList& rest) const;      // pungs, then chows
    virtual bool sepchowpung(const TileList& tiles, TileLists& groups, TileList& rest) const;  // the better one
    virtual bool sepsubchow(const TileList& tiles, TileLists& groups, TileList& rest) const;   // two of a chow
    virtual bool sepsubpung(const TileList& tiles, TileLists& groups, TileList& rest) const;   // two of a pung

private:
    // What the sets of one meld table allow; see setsKeepToGroups_ and setsAreCounted_.
    struct SetFacts {
        bool keepToGroups = true;
        bool counted = true;
    };

    struct SuitSet {
        TileList tiles;                     // every copy, in the order added
        std::bitset<kTileCodeCount> codes;  // those that occur in it
    };

    static bool isPlayableSuit(uint8_t suit) { return suit >= Suit::kCharacters && suit <= Suit::kFlowers; }
    const SuitSet& suitSet(uint8_t suit) const { return suits_[suit - 1]; }
    const TileList& tilesOf(uint8_t suit) const { return suitSet(suit).tiles; }
    bool hasTiles(uint8_t suit) const { return isPlayableSuit(suit) && !tilesOf(suit).empty(); }
    bool findSuit(uint8_t suit, const TileList& tiles, TileList& out) const;
    bool copySuits(uint8_t first, uint8_t last, TileList& out) const;

    static bool clearTable(MeldTable& table);
    bool addEach(bool (CLMR::*addOne)(const TileList&), const TileLists& patterns);
    bool file(MeldTable& table, const TileList& pattern);
    bool unfile(MeldTable& table, const TileList& pattern);
    // Works out setsKeepToGroups_ and setsAreCounted_ again, after that table (the chows or the pungs) changed.
    bool refreshSetGroups(const MeldTable& table);
    // The same for a table just cleared, which holds no set to rule anything out.
    bool forgetSets(SetFacts& facts);
    // Both tables' facts into setsKeepToGroups_ and setsAreCounted_.
    bool joinSetFacts();

    // The readings of sets and a pair, or of seven pairs, of a hand without jokers, found on a count table.
    bool splitCounted(int16_t type, const TileList& hand, const TJOKERDATA& jokerData, TilesLeft& left,
                      SplitList& splits) const;

    using RestSplitter = bool (CLMR::*)(const TileList&, const TileList&, TSEPTREE&) const;
    // Appends a node for the meld, if the tiles that it leaves split below it.
    bool branch(const TCOMB& meld, TileList others, TileList jokers, RestSplitter splitRest,
                SplitTrees& siblings) const;
    bool growTrees(const MeldList& roots, const TileList& hand, const TJOKERDATA& jokerData, RestSplitter splitRest,
                   SplitTrees& trees) const;

    // The first suit whose list holds the code (getsuit), kept as the lists change: every count asks it.
    void refreshSuitOf(Tile tile);

    std::array<SuitSet, Suit::kFlowers> suits_;
    std::array<uint8_t, kTileCodeCount> suitOfCode_{};
    MeldTable chows_;
    MeldTable pungs_;
    // Whether every chow and pung is three tiles of one group of codes (their high digit) whose codes add up to a
    // multiple of three. Then sets can use up tiles only where each group holds such tiles, and a first pair that
    // leaves any other needs no search.
    bool setsKeepToGroups_ = true;
    // Whether every chow and pung is a set that the count tests know: three alike, three ranks in a row of a number
    // suit, three different winds or the three dragons.
    bool setsAreCounted_ = true;
    // The same of each table alone: a hand starts by filing both afresh, so neither is walked again for it.
    SetFacts chowFacts_;
    SetFacts pungFacts_;
    MeldTable exposedKongs_;
    MeldTable concealedKongs_;
    MeldTable addedKongs_;
    uint8_t minGatheredJokers_ = 3;
    int16_t maxPlayer_ = kDefaultSeatCount;
    CMahRule* owner_ = nullptr;
};
