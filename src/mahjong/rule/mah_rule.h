// The rules of a table: which tiles it uses, what may be claimed, how a hand splits, and what a robot would do.
// It keeps no game state; callers pass hands and joker data. Operations call each other virtually, so a variant can
// change a single rule. An out list is replaced unless its comment says otherwise.
#pragma once

#include "mahjong/rule/rule_worker.h"

// Copies held, by tile code. Jokers are counted apart.
using TileCounts = std::array<uint8_t, 128>;
// The counts of one suit by rank, from index 0, or of the winds followed by the dragons.
using GroupCounts = std::array<uint8_t, 12>;

class CMahRule : public CMahBaseFunc {
public:
    // Makes this game's rule object. The caller owns it until release_mah_rule, which accepts null.
    static CMahRule* create_mah_rule();
    static void release_mah_rule(CMahRule* rule);

    CMahRule();
    ~CMahRule() override;
    CMahRule(const CMahRule&) = delete;
    CMahRule& operator=(const CMahRule&) = delete;

    virtual void oncreate() {}
    // A hook for variants that want a log of their rules.
    virtual void gmrlog(const std::string& /*line*/) {}
    virtual CLMR* getgrd() { return &worker_; }
    virtual bool check() const { return worker_.check(); }
    // Empties the tile set and the meld tables.
    virtual void reset() { worker_.reset(); }

    virtual void set_max_player(int16_t count) { worker_.set_max_player(count); }
    virtual int16_t get_max_player() const { return worker_.get_max_player(); }
    // How many jokers win at once, where SplitType::kJokerGathering is played.
    virtual void set_min_csh_cnt(uint8_t count) { worker_.set_min_csh_cnt(count); }
    virtual uint8_t get_min_csh_cnt() const { return worker_.get_min_csh_cnt(); }

    // ---- The tile set ----

    virtual bool add(uint8_t suit, Tile tile, uint8_t copies) { return worker_.add(suit, tile, copies); }
    virtual bool add_from_to(uint8_t suit, Tile first, Tile last, uint8_t copies) {
        return worker_.add_from_to(suit, first, last, copies);
    }
    virtual bool add_by_suit(uint8_t suit) { return worker_.add_by_suit(suit); }
    virtual bool del(Tile tile, uint8_t copies) { return worker_.del(tile, copies); }

    // A tile that the set lacks has no suit.
    virtual uint8_t getsuit(Tile tile) const { return worker_.getsuit(tile); }
    virtual bool iswan(Tile tile) const { return worker_.iswan(tile); }
    virtual bool istiao(Tile tile) const { return worker_.istiao(tile); }
    virtual bool istong(Tile tile) const { return worker_.istong(tile); }
    virtual bool isfeng(Tile tile) const { return worker_.isfeng(tile); }
    virtual bool isjian(Tile tile) const { return worker_.isjian(tile); }
    virtual bool ishua(Tile tile) const { return worker_.ishua(tile); }
    virtual bool isxu(Tile tile) const { return iswan(tile) || istiao(tile) || istong(tile); }
    virtual bool iszi(Tile tile) const { return isfeng(tile) || isjian(tile); }
    virtual bool ismah(Tile tile) const;
    virtual bool isfirst(Tile tile) const { return worker_.isfirst(tile); }
    virtual bool islast(Tile tile) const { return worker_.islast(tile); }
    virtual Tile suitfirst(uint8_t suit) const { return worker_.suitfirst(suit); }
    virtual Tile suitlast(uint8_t suit) const { return worker_.suitlast(suit); }
    // The first and last tile of the suit's list, read from the tile set without a call through the slots: the win
    // tests ask it of every suit at every step.
    std::pair<Tile, Tile> suitBounds(uint8_t suit) const { return {worker_.suitfirst(suit), worker_.suitlast(suit)}; }
    // One of each tile in the set, ascending: the distinct tiles of get_all_mahs.
    void distinctTiles(TileList& out) const { worker_.distinctTiles(out); }
    // The codes of those tiles.
    std::bitset<kTileCodeCount> tileCodes() const { return worker_.tileCodes(); }
    virtual int get_hua_num() const { return worker_.get_hua_num(); }

    // These go by the code alone.
    virtual bool isyao(Tile tile) const { return isNumber(tile, 1); }
    virtual bool iser(Tile tile) const { return isNumber(tile, 2); }
    virtual bool issan(Tile tile) const { return isNumber(tile, 3); }
    virtual bool issi(Tile tile) const { return isNumber(tile, 4); }
    virtual bool iswu(Tile tile) const { return isNumber(tile, 5); }
    virtual bool isliu(Tile tile) const { return isNumber(tile, 6); }
    virtual bool isqi(Tile tile) const { return isNumber(tile, 7); }
    virtual bool isba(Tile tile) const { return isNumber(tile, 8); }
    virtual bool isjiu(Tile tile) const { return isNumber(tile, 9); }
    virtual bool check(Tile tile) const;

    virtual bool isjoker(Tile tile, const TJOKERDATA& jokerData) const { return jokerData.jokers.contains(tile); }
    virtual bool isinstd(Tile tile, const TJOKERDATA& jokerData) const { return jokerData.instds.contains(tile); }
    // A joker counts as the joker value, a substitute as the first joker's face, any other tile as itself.
    virtual Tile mahval(Tile tile, const TJOKERDATA& jokerData) const;
    // Display order: jokers first, substitutes where the last joker's face would lie.
    virtual bool ordermahs(TileList& hand, const TJOKERDATA& jokerData) const;

    virtual bool havewan(const TileList& tiles) const { return any(tiles, &CMahRule::iswan); }
    virtual bool havetiao(const TileList& tiles) const { return any(tiles, &CMahRule::istiao); }
    virtual bool havetong(const TileList& tiles) const { return any(tiles, &CMahRule::istong); }
    virtual bool havefeng(const TileList& tiles) const { return any(tiles, &CMahRule::isfeng); }
    virtual bool havejian(const TileList& tiles) const { return any(tiles, &CMahRule::isjian); }
    virtual bool havehua(const TileList& tiles) const { return any(tiles, &CMahRule::ishua); }
    virtual bool havexu(const TileList& tiles) const { return havewan(tiles) || havetiao(tiles) || havetong(tiles); }
    virtual bool havezi(const TileList& tiles) const { return havefeng(tiles) || havejian(tiles); }

    // Always true for a single suit; findxus and findzis are true when they found something.
    virtual bool findwans(const TileList& tiles, TileList& out) const { return worker_.findwans(tiles, out); }
    virtual bool findtiaos(const TileList& tiles, TileList& out) const { return worker_.findtiaos(tiles, out); }
    virtual bool findtongs(const TileList& tiles, TileList& out) const { return worker_.findtongs(tiles, out); }
    virtual bool findfengs(const TileList& tiles, TileList& out) const { return worker_.findfengs(tiles, out); }
    virtual bool findjians(const TileList& tiles, TileList& out) const { return worker_.findjians(tiles, out); }
    virtual bool findhuas(const TileList& tiles, TileList& out) const { return worker_.findhuas(tiles, out); }
    virtual bool findxus(const TileList& tiles, TileList& out) const { return worker_.findxus(tiles, out); }
    virtual bool findzis(const TileList& tiles, TileList& out) const { return worker_.findzis(tiles, out); }

    // Every copy in the set.
    virtual bool getwans(TileList& out) const { return worker_.getwans(out); }
    virtual bool gettiaos(TileList& out) const { return worker_.gettiaos(out); }
    virtual bool gettongs(TileList& out) const { return worker_.gettongs(out); }
    virtual bool getfengs(TileList& out) const { return worker_.getfengs(out); }
    virtual bool getjians(TileList& out) const { return worker_.getjians(out); }
    virtual bool gethuas(TileList& out) const { return worker_.gethuas(out); }
    virtual bool getxus(TileList& out) const { return worker_.getxus(out); }
    virtual bool getzis(TileList& out) const { return worker_.getzis(out); }
    virtual bool get_all_mahs(TileList& out) const { return worker_.get_all_mahs(out); }
    virtual bool getmahs(uint8_t suit, TileList& out) const;  // all tiles for an unknown suit

    // ---- Meld tables ----
    // What counts as a meld is data: claims, splits and automatic play only look patterns up. Patterns that hold the
    // same tiles in any order are the same, and an empty one is refused.

    virtual bool clearchows() { return worker_.clearchows(); }
    virtual bool addchows(const TileLists& patterns) { return worker_.addchows(patterns); }
    virtual bool addchow(const TileList& pattern) { return worker_.addchow(pattern); }
    virtual bool delchow(const TileList& pattern) { return worker_.delchow(pattern); }

    virtual bool clearpungs() { return worker_.clearpungs(); }
    virtual bool addpungs(const TileLists& patterns) { return worker_.addpungs(patterns); }
    virtual bool addpung(const TileList& pattern) { return worker_.addpung(pattern); }
    virtual bool delpung(const TileList& pattern) { return worker_.delpung(pattern); }

    virtual bool clearmkongs() { return worker_.clearmkongs(); }
    virtual bool addmkongs(const TileLists& patterns) { return worker_.addmkongs(patterns); }
    virtual bool addmkong(const TileList& pattern) { return worker_.addmkong(pattern); }
    virtual bool delmkong(const TileList& pattern) { return worker_.delmkong(pattern); }

    virtual bool clearckongs() { return worker_.clearckongs(); }
    virtual bool addckongs(const TileLists& patterns) { return worker_.addckongs(patterns); }
    virtual bool addckong(const TileList& pattern) { return worker_.addckong(pattern); }
    virtual bool delckong(const TileList& pattern) { return worker_.delckong(pattern); }

    virtual bool cleartkongs() { return worker_.cleartkongs(); }
    virtual bool addtkongs(const TileLists& patterns) { return worker_.addtkongs(patterns); }
    virtual bool addtkong(const TileList& pattern) { return worker_.addtkong(pattern); }
    virtual bool deltkong(const TileList& pattern) { return worker_.deltkong(pattern); }

    // ---- Claims ----
    // The tile is the one on offer (for canckong, the one just drawn), and is not part of the hand.

    virtual bool canchow(const TileList& hand, Tile tile) const { return worker_.canchow(hand, tile); }
    virtual bool canpung(const TileList& hand, Tile tile) const { return worker_.canpung(hand, tile); }
    virtual bool canmkong(const TileList& hand, Tile tile) const { return worker_.canmkong(hand, tile); }
    virtual bool canckong(const TileList& hand, Tile tile) const { return worker_.canckong(hand, tile); }
    virtual bool cantkong(const MeldList& melds, const TileList& hand) const { return worker_.cantkong(melds, hand); }

    // The melds that could be made. testckong alone appends to its list.
    virtual bool testchow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
        return worker_.testchow(hand, tile, source, claims);
    }
    virtual bool testpung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
        return worker_.testpung(hand, tile, source, claims);
    }
    virtual bool testmkong(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
        return worker_.testmkong(hand, tile, source, claims);
    }
    virtual bool testckong(const TileList& hand, Seat seat, MeldList& claims) const {
        return worker_.testckong(hand, seat, claims);
    }
    virtual bool testtkong(const MeldList& melds, const TileList& hand, MeldList& claims) const {
        return worker_.testtkong(melds, hand, claims);
    }

    // ---- Automatic play ----

    // Picks at random among the tiles that are least use. False when complete melds leave nothing over.
    virtual bool get_ai_auto_play(const TileList& hand, Tile& discard, RandomStream& random) const {
        return worker_.get_ai_auto_play(hand, discard, random);
    }
    // The claims that break no complete meld.
    virtual bool get_ai_auto_chow(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
        return worker_.get_ai_auto_chow(hand, tile, source, claims);
    }
    virtual bool get_ai_auto_pung(const TileList& hand, Tile tile, Seat source, MeldList& claims) const {
        return worker_.get_ai_auto_pung(hand, tile, source, claims);
    }

    // ---- Splitting ----

    // Every reading of the hand as one SplitType, the pair first. A reading may be listed more than once.
    virtual bool sep_hu_stands(int16_t type, const TileList& hand, const TJOKERDATA& jokerData,
                               SplitList& splits) const {
        return worker_.sep_hu_stands(type, hand, jokerData, splits);
    }
    virtual bool sepjokers(const TileList& hand, const TJOKERDATA& jokerData, TileList& others,
                           TileList& jokers) const {
        return worker_.sepjokers(hand, jokerData, others, jokers);
    }
    // The pairs, and the knitted straights, that the hand can make.
    virtual bool sepdbls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& pairs) const {
        return worker_.sepdbls(hand, jokerData, pairs);
    }
    virtual bool sepzhls(const TileList& hand, const TJOKERDATA& jokerData, MeldList& straights) const {
        return worker_.sepzhls(hand, jokerData, straights);
    }

    // ---- Win tests by counts: whether a hand can be complete, without building its melds ----

    virtual bool format_each_count(const TileList& hand, const TJOKERDATA& jokerData, TileCounts& counts,
                                   int& jokers) const;
    virtual uint8_t GetCardNum(Tile tile) const { return rankOf(tile); }
    virtual int GetCardCount(const TileCounts& counts) const;

    // Sets only, and sets with one pair. The Ex forms also take three different winds or dragons for a set.
    virtual bool HuTest_3n(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_3nEx(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_3n2(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_3n2Ex(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_3n2_CaiShen(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_3n2_CaiShenEx(const TileCounts& counts, int jokers) const;
    // These search in the counts themselves, and leave them as they were.
    virtual bool HuTest_3n2_NoCaiShen(TileCounts& counts, bool pairTaken) const;
    virtual bool HuTest_3n2_NoCaiShenEx(TileCounts& counts, bool pairTaken) const;

    // Pairs only, of any number; four alike are two.
    virtual bool HuTest_2n(const TileCounts& counts, int jokers) const;
    virtual bool HuTest_13Yao(const TileCounts& counts, int jokers) const;
    // No two tiles that could share a meld.
    virtual bool HuTest_BuDa(const TileCounts& counts) const;
    virtual bool HuTest_BuDa_Part(const TileCounts& counts) const;  // of the number tiles alone
    // Fourteen single tiles, the numbers knitted: with all nine ranks, or with all seven honours.
    virtual bool HuTest_BuDa_ALL(const TileCounts& counts) const;
    virtual bool HuTest_7Xing_BuKao(const TileCounts& counts) const;
    virtual bool HuTest_7Xing_BuKao_Part(const TileCounts& counts) const;  // all honours, and unconnected numbers
    // Single tiles out of one knitted straight and the honours.
    virtual bool hutest_bukao(const TileList& hand, const TJOKERDATA& jokerData) const;

    // One group at a time. Each takes the jokers it needs from the budget and sets the flag when it takes the pair.
    // A number suit that may hold the pair, and one that may not.
    virtual bool CheckOneDoubleOrderGroup(const GroupCounts& group, int size, int& jokers, int& pairTaken) const;
    virtual bool CheckNoDoubleOrderGroup(const GroupCounts& group, int size, int& jokers, int& pairTaken) const;
    // The honours; the Ex form takes the winds or the dragons alone.
    virtual bool CheckODoubleNoOrderGroup(const GroupCounts& group, int size, int& jokers, int& pairTaken) const;
    virtual bool CheckODoubleNoOrderGroupEx(const GroupCounts& group, int size, int& jokers, int& pairTaken) const;
    // A number suit from index `start` on, as sets (which uses the counts up), and as sets with one pair.
    virtual bool CheckThreeCardGroup(GroupCounts& group, int jokers, int start) const;
    virtual bool CheckDoubleThreeCardGroup(const GroupCounts& group, int jokers, int start) const;

private:
    static bool isNumber(Tile tile, int rank) { return isNumberSuit(suitOf(tile)) && rankOf(tile) == rank; }
    bool any(const TileList& tiles, bool (CMahRule::*predicate)(Tile) const) const;

    CLMR worker_;
};
