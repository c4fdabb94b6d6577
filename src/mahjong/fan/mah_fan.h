// The table-driven fan counter. A game registers its fans in order of priority and says which may be counted
// together; the counter splits a seat's hand, asks each fan's tester about each split and keeps the best.
#pragma once

#include <map>
#include <string>

#include "mahjong/fan/tester_pool.h"
#include "mahjong/rule/split.h"

class CLMR;

struct TFANDEF {
    int32_t id = 0;
    std::string name{};
    int32_t points = 0;
};

// How the points of several fans make a total. Any value but kAdd multiplies.
namespace FanTotal {
constexpr int32_t kAdd = 0;
constexpr int32_t kMultiply = 1;
}  // namespace FanTotal

// Which later fans may join one that was found. Any value but kOnlyCombined reads the exclude list.
namespace FanCompany {
constexpr int32_t kOnlyCombined = 0;
constexpr int32_t kAllButExcluded = 1;
}  // namespace FanCompany

class CMahFan : public CMahBaseFunc {
public:
    // Makes this game's counter. The caller owns it until release_mah_fan, which accepts null.
    static CMahFan* create_mah_fan();
    static void release_mah_fan(CMahFan* fan);

    CMahFan();
    ~CMahFan() override;

    virtual void oncreate() {}
    // Store and rule object are only observed, and must be there whenever something is counted.
    virtual bool init(CMahData* data, CMahRule* rule);
    virtual CMahData* getmd() const { return data_; }
    virtual CMahRule* getmr() const { return rule_; }
    // Keeps the fans and their testers, but forgets the flags and which fans go together: not for use between hands.
    void reset();

    // A worker is for variants to supply. This counter needs none, so check() does not say whether it can count.
    virtual CLMR* getgrd() const { return nullptr; }
    virtual bool check() const { return getgrd() != nullptr; }

    // ---- The fan table ----

    // Takes the fan's tester from the pool. An id's first definition and first tester stay.
    virtual bool addfan(int32_t id, std::string_view name, int32_t points);
    // Takes the tester over.
    bool add_fan_func(int32_t id, _IsFanType* tester);
    virtual std::string get_ft_name(int32_t id) const;
    virtual int32_t get_ft_point(int32_t id) const;

    virtual void set_fan_flag(int32_t total) { totalMode_ = total; }
    virtual int32_t get_fan_flag() const { return totalMode_; }

    // The FanCompany of all fans, and of one.
    virtual void set_fan_fan_flag(int32_t company) { defaultCompany_ = company; }
    virtual int32_t get_fan_fan_flag() const { return defaultCompany_; }
    virtual void set_fan_fan_flag(int32_t id, int32_t company) { company_[id] = company; }
    virtual int32_t get_fan_fan_flag(int32_t id) const;
    // The combine and exclude lists. Both hold either way round; a value of 0 takes the entry back.
    virtual bool add_fan_fan_con(int32_t a, int32_t b, int16_t value);
    virtual bool add_fan_fan_rep(int32_t a, int32_t b, int16_t value);
    virtual bool can_fan_fan_con(int32_t found, int32_t later) const;
    bool cancon(int32_t id, const FanCounts& found) const;

    // ---- Counting a seat's hand ----

    // The best split, the later one on a tie. Without any split the outputs stay as they were.
    virtual bool countfan(Seat seat, MeldList& melds, FanCounts& fans);
    virtual bool reach_min_fan(Seat seat);
    virtual bool isfan(Seat seat, int32_t id);
    // The splits of all the store's types, with the seat on their melds.
    virtual bool sep_hu_stands(Seat seat, SplitList& splits);
    // For lists that hold occurrences, not points.
    virtual int32_t count_fan_point(const FanCounts& fans) const;

    // For variants: split types and fans that have no built-in splitter or no tester.
    virtual bool sep_to_extend_septype(Seat /*seat*/, int16_t /*type*/, SplitList& /*splits*/) { return false; }
    virtual int16_t is_extend_fan_type(int32_t /*id*/) { return 0; }

    // id,count;id,count and name,points,count;name,points,count
    virtual void fancnts_s(const FanCounts& fans, std::string& text) const;
    virtual void fancnts_fanstr(const FanCounts& fans, std::string& text) const;

    // ---- The current split ----

    // Makes the seat's declared melds and the split's melds the working melds, all unfixed.
    virtual bool initvar(Seat seat, const TSEPHAND& split);
    virtual bool testfan(FanCounts& found, int32_t& total);
    virtual bool testmin();
    // Asks a tester from the pool, whether or not the fan is registered.
    virtual int16_t is_fan_type(int32_t id);

    virtual Seat getseat() const { return seat_; }
    virtual int16_t get_sep_type() const { return splitType_; }

    // A tester may fix the melds it has used, so that later testers do not use them again.
    virtual void getcombs(MeldList& melds) const;  // the fixed, then the unfixed
    virtual int16_t countcombs() const { return static_cast<int16_t>(fixed_.size() + unfixed_.size()); }
    virtual void setfixes(const MeldList& melds) { fixed_ = melds; }
    virtual void getfixes(MeldList& melds) const { melds = fixed_; }
    virtual MeldList& getfixes() { return fixed_; }
    virtual void setunfixes(const MeldList& melds) { unfixed_ = melds; }
    virtual void getunfixes(MeldList& melds) const { melds = unfixed_; }
    virtual MeldList& getunfixes() { return unfixed_; }
    virtual int16_t get_comb_cnt(uint8_t kind) const;

    // Whether each pattern matches a meld of its own, by represented tiles in their order. `used` receives the
    // unfixed melds that served, a meld of jokers among them as the pattern it stood for.
    virtual bool testcombs(const TileLists& patterns, MeldList& used) const;
    virtual bool testunfixs(const TileLists& patterns, MeldList& used) const;
    virtual bool testfixs(const TileLists& patterns) const;

    // These append the unfixed chows that begin at the tile: all of them, or the one with that index.
    virtual void get_chowcombs(MeldList& chows, Tile first) const;
    virtual void get_chowcombs(MeldList& chows, Tile first, int index) const;

    // Melds by their represented tiles, as flesh_comb_cnt last counted them: rewriting the lists changes nothing here.
    virtual void flesh_comb_cnt();
    virtual int16_t get_comb_cnt(const TileList& tiles) const;
    virtual int16_t get_chow_cnt(Tile first) const;
    virtual int16_t get_pung_cnt(Tile tile) const { return get_comb_cnt(TileList{tile, tile, tile}); }
    virtual int16_t get_kong_cnt(Tile tile) const { return get_comb_cnt(TileList{tile, tile, tile, tile}); }
    virtual int16_t get_dbl_cnt(Tile tile) const { return get_comb_cnt(TileList{tile, tile}); }
    virtual void get_comb_groups(TileLists& groups) const;
    virtual int16_t get_jokcmb_cnt() const { return jokerSets_; }
    virtual int16_t get_jokdbl_cnt() const { return jokerPairs_; }

    // The same counts among given melds.
    virtual int16_t get_comb_cnt_ex(const MeldList& melds, const TileList& tiles) const;
    virtual int16_t get_chow_cnt(const MeldList& melds, Tile first) const;

private:
    using FanPairs = std::map<std::pair<int32_t, int32_t>, int16_t>;  // the lower id first

    static constexpr int32_t kMinimumTotal = 1;

    PooledTester borrowTester(int32_t id);
    _IsFanType* testerOf(int32_t id) const;
    int32_t emptyTotal() const { return totalMode_ == FanTotal::kAdd ? 0 : 1; }
    int32_t withPoints(int32_t total, double points) const;
    bool beginsChow(Tile tile) const;
    bool matchPatterns(const TileLists& patterns, MeldList fixed, MeldList& used) const;

    CMahData* data_ = nullptr;
    CMahRule* rule_ = nullptr;

    std::vector<int32_t> order_;
    std::map<int32_t, TFANDEF> definitions_;
    std::map<int32_t, PooledTester> testers_;
    int32_t totalMode_ = FanTotal::kAdd;
    int32_t defaultCompany_ = FanCompany::kOnlyCombined;
    std::map<int32_t, int32_t> company_;
    FanPairs combined_;
    FanPairs excluded_;

    Seat seat_ = 0;
    int16_t splitType_ = 0;
    MeldList fixed_;
    MeldList unfixed_;
    std::map<std::string, int16_t> meldCounts_;  // by the text form of the represented tiles
    int16_t jokerSets_ = 0;
    int16_t jokerPairs_ = 0;
};
