// The state of one table: configuration, wall, turn, seats and results. The judge writes it, everything else reads
// it, and the client keeps a copy of its own. It validates almost nothing: it answers what it was told.
// Every operation is virtual and composite ones are built from the simple ones, so a variant can change any of them.
// The seat count, the turn's getters and the seat's tile tests, which every judgement asks several times, are defined
// here, so that a call that knows the store's kind costs no more than the field.
// Counts are bytes, as on the wire. A getter that fails leaves its output as it was.
#pragma once

#include <memory>

#include "mahjong/store/state_record.h"
#include "mahjong/tiles/mah_base_func.h"

// Keeps the whole table in one CLMD and offers two ways to a seat's record: peek and find read
// without creating one, player and seated create it. The inline getters and setters dereference
// state_ without asking for null, which is what check() answers. Several names are overloaded for
// a list, a single tile and text; overriding one form in a derived class hides the others there
// unless a using-declaration brings them back.
class CMahData : public CMahBaseFunc {
public:
    // Makes this game's store. The caller owns it until release_mah_data, which accepts null.
    static CMahData* create_mah_data();
    // Takes the pointer that create_mah_data gave. The destructor is virtual, so a derived store
    // is destroyed whole through this type.
    static void release_mah_data(CMahData* data);

    CMahData();
    ~CMahData() override;

    // An empty hook: an override loses nothing by not calling this one.
    virtual void oncreate() {}
    // Clearing for a new hand is the judge's work: the store has nothing of its own to reset.
    void reset() {}
    // Lends the record, while state_ goes on owning it, so the pointer is good only as long as the
    // store. What is written through it passes by the virtual setters, and so by anything that a
    // variant does in them.
    CLMD* getgdd() { return state_.get(); }
    bool check() const { return state_ != nullptr; }
    // The range follows the configured count: with set_max_player(2), seats 0 and 1 pass and 2
    // does not. The count must therefore be set before any call that refuses a seat out of range,
    // such as those for powers, limits and adding tiles. It is read through the virtual getter, so
    // a variant that overrides get_max_player moves this bound too.
    bool checkseat(Seat seat) const { return seat >= 0 && seat < get_max_player(); }

    // Configuration.

    virtual void set_max_player(int16_t count) { state_->config.max_player = count; }
    virtual int16_t get_max_player() const { return state_->config.max_player; }

    // The shapes that win.
    virtual bool clear_sep_types() { return store(state_->sep_types, {}); }
    virtual bool add_sep_type(int16_t type);
    // Replaces what the caller's list held. It succeeds for an empty list as well, so true does
    // not mean that there is a winning shape.
    virtual bool get_sep_types(SplitTypes& types) const { return store(types, state_->sep_types); }
    virtual bool have_sep_type(int16_t type) const;

    // The melds that the game allows. The judge copies them into the rule object's tables when a hand starts.
    virtual void clearchows() { state_->chows.clear(); }
    // The result is addPattern's verdict, not the constant true of the plain setters. Chows, pungs
    // and kongs share the helper and differ only in the list they hand to it, so a change of its
    // rule reaches all three.
    virtual bool addchow(const TileList& pattern) { return addPattern(state_->chows, pattern); }
    virtual bool delchow(const TileList& pattern) { return removePattern(state_->chows, pattern); }
    virtual bool add_chow_by_suit(uint8_t suit);
    virtual bool getchows(TileLists& patterns) const { return store(patterns, state_->chows); }

    virtual void clearpungs() { state_->pungs.clear(); }
    virtual bool addpung(const TileList& pattern) { return addPattern(state_->pungs, pattern); }
    virtual bool delpung(const TileList& pattern) { return removePattern(state_->pungs, pattern); }
    virtual bool add_pung_by_suit(uint8_t suit);
    virtual bool getpungs(TileLists& patterns) const { return store(patterns, state_->pungs); }

    virtual void clearkongs() { state_->kongs.clear(); }
    virtual bool addkong(const TileList& pattern) { return addPattern(state_->kongs, pattern); }
    virtual bool delkong(const TileList& pattern) { return removePattern(state_->kongs, pattern); }
    virtual bool add_kong_by_suit(uint8_t suit);
    virtual bool getkongs(TileLists& patterns) const { return store(patterns, state_->kongs); }

    // Also sets the wall total.
    virtual void set_wall_nums(std::string_view sizes);
    virtual void get_wall_nums(std::string& sizes) const { sizes = state_->config.wall_nums; }

    // From here to the allowed times, each setter keeps its value as given and touches no other
    // field. Their order among themselves does not matter, and settings that contradict each other
    // are both kept.
    virtual void set_first_count(uint8_t count) { state_->config.first_count = count; }
    virtual uint8_t get_first_count() const { return state_->config.first_count; }
    virtual void set_min_fan(int32_t points) { state_->config.min_fan = points; }
    virtual int32_t get_min_fan() const { return state_->config.min_fan; }
    virtual void set_banker_type(int16_t type) { state_->config.banker_type = type; }
    virtual int16_t get_banker_type() const { return state_->config.banker_type; }
    virtual void set_drawn_cnt(int16_t count) { state_->config.drawn_cnt = count; }
    virtual int16_t get_drawn_cnt() const { return state_->config.drawn_cnt; }
    virtual void set_auto_replace(bool on) { state_->config.auto_replace = on; }
    virtual bool get_auto_replace() const { return state_->config.auto_replace; }
    virtual void setxuezhan(bool on) { state_->config.xuezhan = on; }
    virtual bool isxuezhan() const { return state_->config.xuezhan; }
    virtual void setduoxiang(bool on) { state_->config.duoxiang = on; }
    virtual bool isduoxiang() const { return state_->config.duoxiang; }
    virtual void set_can_specf(bool on) { state_->config.can_specf = on; }
    virtual bool canspecf() const { return state_->config.can_specf; }

    // Claims and declarations.
    virtual void set_can_chow(bool on) { state_->config.can_chow = on; }
    // Answers for the table's switch alone. A seat can still be barred by its chow_lmting flag, or
    // for one tile by its chow_lmts list, and this getter looks at neither.
    virtual bool get_can_chow() const { return state_->config.can_chow; }
    virtual void set_can_pung(bool on) { state_->config.can_pung = on; }
    virtual bool get_can_pung() const { return state_->config.can_pung; }
    virtual void set_can_mkong(bool on) { state_->config.can_mkong = on; }
    // The three kinds of kong have a switch each here, and again one each for robbing, for jokers,
    // among the seat's limit flags and among the robbed counts. Work on one kind has to visit all
    // these places. The tile list kong_lmts is not divided by kind.
    virtual bool get_can_mkong() const { return state_->config.can_mkong; }
    virtual void set_can_ckong(bool on) { state_->config.can_ckong = on; }
    virtual bool get_can_ckong() const { return state_->config.can_ckong; }
    virtual void set_can_tkong(bool on) { state_->config.can_tkong = on; }
    virtual bool get_can_tkong() const { return state_->config.can_tkong; }
    virtual void set_can_twait(bool on) { state_->config.can_twait = on; }
    // This switch and its multiplier, set by set_twait_mult, are independent fields: turning the
    // switch off leaves the factor as it was. The same holds for the two pairs that follow.
    virtual bool get_can_twait() const { return state_->config.can_twait; }
    virtual void set_can_cwait(bool on) { state_->config.can_cwait = on; }
    virtual bool get_can_cwait() const { return state_->config.can_cwait; }
    virtual void set_can_pwait(bool on) { state_->config.can_pwait = on; }
    virtual bool get_can_pwait() const { return state_->config.can_pwait; }
    virtual void set_ckong_after(bool on) { state_->config.ckong_after = on; }
    virtual bool get_ckong_after() const { return state_->config.ckong_after; }
    virtual void set_tkong_after(bool on) { state_->config.tkong_after = on; }
    virtual bool get_tkong_after() const { return state_->config.tkong_after; }
    virtual void set_zi_chow(bool on) { state_->config.zi_chow = on; }
    virtual bool get_zi_chow() const { return state_->config.zi_chow; }

    // Ways to win, and their multipliers.
    virtual void set_can_discard(bool on) { state_->config.can_discard = on; }
    virtual bool candiscard() const { return state_->config.can_discard; }
    virtual void set_can_rob_mkong(bool on) { state_->config.can_rob_mkong = on; }
    virtual bool can_rob_mkong() const { return state_->config.can_rob_mkong; }
    virtual void set_can_rob_ckong(bool on) { state_->config.can_rob_ckong = on; }
    virtual bool can_rob_ckong() const { return state_->config.can_rob_ckong; }
    virtual void set_can_rob_tkong(bool on) { state_->config.can_rob_tkong = on; }
    virtual bool can_rob_tkong() const { return state_->config.can_rob_tkong; }
    virtual void set_can_rob_flower(bool on) { state_->config.can_rob_flower = on; }
    virtual bool can_rob_flower() const { return state_->config.can_rob_flower; }
    virtual void set_hu_wait(bool on) { state_->config.hu_wait = on; }
    virtual bool is_hu_wait() const { return state_->config.hu_wait; }
    virtual void setchengbao(int16_t claims) { state_->config.chengbao = claims; }
    // A number, unlike the switches around it, so it must not be read as a plain yes or no.
    virtual int16_t getchengbao() const { return state_->config.chengbao; }
    virtual void setfchengbao(int16_t claims) { state_->config.fchengbao = claims; }
    virtual int16_t getfchengbao() const { return state_->config.fchengbao; }
    virtual void set_fcb_mult(int32_t factor) { state_->config.fcb_mult = factor; }
    // Factors come back exactly as they were set. A zero is not turned into one, so whoever
    // multiplies by it gets zero.
    virtual int32_t get_fcb_mult() const { return state_->config.fcb_mult; }
    virtual void set_twait_mult(int32_t factor) { state_->config.twait_mult = factor; }
    virtual int32_t get_twait_mult() const { return state_->config.twait_mult; }
    virtual void set_cwait_mult(int32_t factor) { state_->config.cwait_mult = factor; }
    virtual int32_t get_cwait_mult() const { return state_->config.cwait_mult; }
    virtual void set_pwait_mult(int32_t factor) { state_->config.pwait_mult = factor; }
    virtual int32_t get_pwait_mult() const { return state_->config.pwait_mult; }

    // What jokers may do.
    virtual void set_have_joker(bool on) { state_->config.have_joker = on; }
    // Not derived from the list of jokers: addjoker does not turn it on, and clearjokers does not
    // turn it off. Whoever changes the one has to see to the other.
    virtual bool get_have_joker() const { return state_->config.have_joker; }
    virtual void set_have_instd(bool on) { state_->config.have_instd = on; }
    virtual bool get_have_instd() const { return state_->config.have_instd; }
    virtual void set_chow_joker(bool on) { state_->config.chow_joker = on; }
    // A different field from joker_chow just below. Both calls take and return bool, so exchanging
    // the two names by mistake still compiles.
    virtual bool can_chow_joker() const { return state_->config.chow_joker; }
    virtual void set_joker_chow(bool on) { state_->config.joker_chow = on; }
    virtual bool can_joker_chow() const { return state_->config.joker_chow; }
    virtual void set_joker_pung(bool on) { state_->config.joker_pung = on; }
    virtual bool can_joker_pung() const { return state_->config.joker_pung; }
    virtual void set_joker_mkong(bool on) { state_->config.joker_mkong = on; }
    virtual bool can_joker_mkong() const { return state_->config.joker_mkong; }
    virtual void set_joker_ckong(bool on) { state_->config.joker_ckong = on; }
    virtual bool can_joker_ckong() const { return state_->config.joker_ckong; }
    virtual void set_joker_tkong(bool on) { state_->config.joker_tkong = on; }
    virtual bool can_joker_tkong() const { return state_->config.joker_tkong; }

    // Time allowed.
    virtual void set_chip_time(int16_t time) { state_->config.chip_time = time; }
    // The times are 16 bits wide, so 32767 is the longest that can be kept. These calls only store
    // the lengths and do not count them down.
    virtual int16_t get_chip_time() const { return state_->config.chip_time; }
    virtual void set_first_time(int16_t time) { state_->config.first_time = time; }
    virtual int16_t get_first_time() const { return state_->config.first_time; }
    virtual void set_play_time(int16_t time) { state_->config.play_time = time; }
    virtual int16_t get_play_time() const { return state_->config.play_time; }
    virtual void set_action_time(int16_t time) { state_->config.action_time = time; }
    virtual int16_t get_action_time() const { return state_->config.action_time; }
    virtual void set_just_wait_time(int16_t time) { state_->config.just_wait_time = time; }
    virtual int16_t get_just_wait_time() const { return state_->config.just_wait_time; }
    virtual void set_trust_time(int16_t time) { state_->config.trust_time = time; }
    virtual int16_t get_trust_time() const { return state_->config.trust_time; }

    // Dice and wall.

    virtual void clearchips() { state_->chips.clear(); }
    virtual uint8_t countchips() const { return state_->chips.size(); }
    // Writing under a key that is already there replaces its throw, so a second throw that should
    // be kept needs a key of its own.
    virtual bool addchips(int32_t key, const TCHIPGROUP& thrown) { return store(state_->chips[key], thrown); }
    virtual bool getchips(int32_t key, TCHIPGROUP& thrown) const;
    // Replaces all throws at once: a key that is missing from the argument is gone afterwards.
    virtual void set_chip_groups(const DiceThrows& throws) { state_->chips = throws; }
    virtual void get_chip_groups(DiceThrows& throws) const { throws = state_->chips; }
    virtual void set_will_chip_seat(Seat seat) { state_->will_chip_seat = seat; }
    virtual Seat get_will_chip_seat() const { return state_->will_chip_seat; }

    // The tiles still to be drawn, in order.
    virtual void clearwalls() { state_->wall.tiles.clear(); }
    // The length of the sequence still to be drawn. It is another number than get_wall_all, which
    // is the size of the ring, is set on its own and does not shrink as tiles leave.
    virtual uint8_t countwalls() const { return state_->wall.tiles.size(); }
    // Replaces the sequence only. The pointers of the ring and the opened and invalid positions
    // stay as they were, so a new wall needs those set as well.
    virtual void setwalls(const TileList& tiles) { state_->wall.tiles = tiles; }
    virtual void getwalls(TileList& tiles) const { tiles = state_->wall.tiles; }
    // Appends at the back while popwall takes from the front, so tiles come out in the order in
    // which they were pushed.
    virtual void pushwall(Tile tile) { state_->wall.tiles.push_back(tile); }
    // There is no flag beside the result, so the caller has to compare it with the code for no
    // tile before using it, above all before using it as an index.
    virtual Tile popwall();  // the first tile; none when the wall is empty
    // Brings those of the tiles that are still in the wall to its front, in order.
    virtual bool specify(const TileList& tiles);
    // Wraps the tile in a list and calls the list form, which is virtual, so a variant that
    // overrides that form changes this one with it.
    virtual bool specify(Tile tile) { return specify(TileList{tile}); }

    // The ring of positions.
    virtual void set_wall_all(uint8_t total) { state_->wall.wall_all = total; }
    // One byte wide, so the ring can have at most 255 positions. The positions themselves are
    // signed 16-bit numbers.
    virtual uint8_t get_wall_all() const { return state_->wall.wall_all; }
    virtual bool setasc(int16_t position) { return store(state_->wall.asc, position); }
    virtual int16_t getasc() const { return state_->wall.asc; }
    virtual bool setdesc(int16_t position) { return store(state_->wall.desc, position); }
    virtual int16_t getdesc() const { return state_->wall.desc; }
    virtual void set_first_asc(int16_t position) { state_->wall.first_asc = position; }
    // Kept apart from asc, which setasc overwrites without touching this field, so the starting
    // point can still be read after the pointer has moved. first_desc stands to desc in the same
    // way.
    virtual int16_t get_first_asc() const { return state_->wall.first_asc; }
    virtual void set_first_desc(int16_t position) { state_->wall.first_desc = position; }
    virtual int16_t get_first_desc() const { return state_->wall.first_desc; }
    virtual void set_first_seat(Seat seat) { state_->wall.first_seat = seat; }
    virtual Seat get_first_seat() const { return state_->wall.first_seat; }
    // Works from the position that the caller passes, whereas get_next_legal_asc starts from the
    // stored pointer and moves it.
    virtual int16_t get_next_asc(int16_t position) const;
    virtual int16_t get_next_desc(int16_t position) const;

    // Opened and invalid positions: their faces are known, and draws pass them by.
    virtual void clearopens() { state_->wall.opens.clear(); }
    virtual bool addopen(const TWALLMAH& slot);
    // Takes the place of the whole list, so slots opened before and missing from the argument no
    // longer count as open.
    virtual void setopens(const WallSlots& slots) { state_->wall.opens = slots; }
    virtual void getopens(WallSlots& slots) const { slots = state_->wall.opens; }
    virtual uint8_t countopens() const { return state_->wall.opens.size(); }
    virtual bool isopen(int16_t position) const;
    virtual void clearinvlds() { state_->wall.invlds.clear(); }
    virtual bool addinvld(const TWALLMAH& slot);
    virtual void setinvlds(const WallSlots& slots) { state_->wall.invlds = slots; }
    virtual void getinvlds(WallSlots& slots) const { slots = state_->wall.invlds; }
    virtual bool isinvld(int16_t position) const;

    // Both ends draw the first tile of the sequence; they differ only in the position that empties.
    virtual Tile takeasc();
    // As both ends share one sequence, calls to takeasc and takedesc may be mixed and the tiles
    // still come in the order of the wall.
    virtual Tile takedesc();
    // These move the pointer past opened and invalid positions, for one lap at most.
    virtual int16_t get_next_legal_asc();
    // The limit of one lap is what ends the search when no position is left that a draw could
    // take; without it the pointer would go round for ever.
    virtual int16_t get_next_legal_desc();
    // One list for each wall, with no tile at empty positions. Only opened and invalid positions show their true face.
    virtual bool get_wall_mahs(TileLists& walls) const;

    // Tiles that a seat asks to be dealt or to draw: an aid to testing.
    virtual void clearspecfs(Seat seat) { clearEntry(state_->specfs, seat); }
    virtual uint8_t countspecfs(Seat seat) const { return countEntry(state_->specfs, seat); }
    // Replaces the seat's earlier wishes rather than adding to them.
    virtual bool setspecfs(Seat seat, const TileList& tiles) { return store(state_->specfs[seat], tiles); }
    virtual bool getspecfs(Seat seat, TileList& tiles) const { return copyEntry(state_->specfs, seat, tiles); }
    virtual void clear_specf_danfang(Seat seat) { clearEntry(state_->specf_danfang, seat); }
    // These lists are separate from specfs, though the same helpers serve both. Clearing one of
    // them for a seat leaves the other in place.
    virtual uint8_t count_specf_danfang(Seat seat) const { return countEntry(state_->specf_danfang, seat); }
    virtual bool set_specf_danfang(Seat seat, const TileList& tiles) {
        return store(state_->specf_danfang[seat], tiles);
    }
    virtual bool get_specf_danfang(Seat seat, TileList& tiles) const {
        return copyEntry(state_->specf_danfang, seat, tiles);
    }
    // One list for the whole table, unlike the two groups above, which keep a list for each seat.
    // It therefore needs no seat and has no failure to report when read.
    virtual void clear_to_specfs() { state_->to_specfs.clear(); }
    virtual uint8_t count_to_specfs() const { return state_->to_specfs.size(); }
    virtual bool set_to_specfs(const TileList& tiles) { return store(state_->to_specfs, tiles); }
    virtual void get_to_specfs(TileList& tiles) const { tiles = state_->to_specfs; }

    // Jokers and their substitutes.

    virtual void clearjokers() { state_->joker_data.jokers.clear(); }
    // Appends without looking whether the tile is there. A joker added twice stands in the list
    // twice and takes up two of the indexes that get_mahs_joker and its relatives accept.
    virtual void addjoker(Tile tile) { state_->joker_data.jokers.push_back(tile); }
    // Looks in the list alone and does not ask get_have_joker, so a joker left in the list is
    // still reported with the switch off.
    virtual bool isjoker(Tile tile) const { return state_->joker_data.jokers.contains(tile); }
    virtual bool isjokers(const TileList& tiles) const;  // false for no tiles
    // The order of the list matters: the index that the counting calls take is a place in it, so
    // after this call an old index may name another joker.
    virtual void setjokers(const TileList& tiles) { state_->joker_data.jokers = tiles; }
    virtual void getjokers(TileList& tiles) const { tiles = state_->joker_data.jokers; }
    virtual void clearinstds() { state_->joker_data.instds.clear(); }
    virtual void addinstd(Tile tile) { state_->joker_data.instds.push_back(tile); }
    virtual bool isinstd(Tile tile) const { return state_->joker_data.instds.contains(tile); }
    virtual void setinstds(const TileList& tiles) { state_->joker_data.instds = tiles; }
    virtual void getinstds(TileList& tiles) const { tiles = state_->joker_data.instds; }
    virtual void clear_joker_data();
    // Replaces the jokers and their substitutes together. A list that is empty in the argument
    // therefore empties the stored one, and is not skipped.
    virtual void set_joker_data(const TJOKERDATA& jokerData) { state_->joker_data = jokerData; }
    virtual void get_joker_data(TJOKERDATA& jokerData) const { jokerData = state_->joker_data; }

    // Copies of one joker, named by its index in the list of jokers. A player's are its melds, standing tiles and outs.
    virtual bool get_mahs_joker(const TileList& tiles, uint8_t index, TileList& copies) const;
    virtual uint8_t get_mahs_joker_cnt(const TileList& tiles, uint8_t index) const;
    virtual uint8_t get_comb_joker_cnt(Seat seat, uint8_t index) const;
    virtual uint8_t get_stand_joker_cnt(Seat seat, uint8_t index) const;
    virtual uint8_t get_played_joker_cnt(Seat seat, uint8_t index) const;
    virtual uint8_t get_out_joker_cnt(Seat seat, uint8_t index) const;
    // The discards come from outs and not from playeds, which also holds the claimed ones. A
    // claimed joker lies in a meld by then, so with playeds a sum over the seats would count it
    // twice.
    virtual uint8_t get_player_joker_cnt(Seat seat, uint8_t index) const;
    // The same over all jokers.
    virtual bool get_mahs_jokers(const TileList& tiles, TileList& copies) const;
    virtual uint8_t get_mahs_jokers_cnt(const TileList& tiles) const;
    virtual uint8_t get_comb_jokers_cnt(Seat seat) const;
    virtual uint8_t get_stand_jokers_cnt(Seat seat) const;
    virtual uint8_t get_played_jokers_cnt(Seat seat) const;
    virtual uint8_t get_out_jokers_cnt(Seat seat) const;
    virtual uint8_t get_player_jokers_cnt(Seat seat) const;

    // Match and turn.

    virtual bool set_base_score(int32_t score) { return store(state_->base_score, score); }
    virtual int32_t get_base_score() const { return state_->base_score; }
    virtual bool setpan(int32_t number) { return store(state_->pan, number); }
    virtual int32_t getpan() const { return state_->pan; }
    virtual bool setquan(int32_t number) { return store(state_->quan, number); }
    virtual int32_t getquan() const { return state_->quan; }
    virtual bool setju(int32_t number) { return store(state_->ju, number); }
    virtual int32_t getju() const { return state_->ju; }
    virtual bool set_first_banker(Seat seat) { return store(state_->first_banker, seat); }
    virtual Seat get_first_banker() const { return state_->first_banker; }
    virtual bool set_quan_feng(Tile wind);  // refuses anything but a wind
    // A reader should not take it for granted that this is a wind inside a count table.
    // IsQuanFengKe compares it with the size of the table before using it as an index, and new
    // code that does the same lookup needs the same check.
    virtual Tile get_quan_feng() const { return state_->quan_feng; }
    virtual bool setbanker(Seat seat) { return store(state_->banker, seat); }
    virtual Seat getbanker() const { return state_->banker; }
    virtual bool set_lao_zhuang(int32_t hands) { return store(state_->lao_zhuang, hands); }
    // Changing the banker with setbanker does not touch this number; whoever moves the bank has to
    // set both.
    virtual int32_t get_lao_zhuang() const { return state_->lao_zhuang; }

    // The history of game states, newest first. Once it is at its bound, each new state pushes one old one out.
    virtual void set_max_state(uint32_t bound) { state_->action.max_state = bound; }
    // Empties the history but keeps the bound. Until the next addstate, getstate answers kNone for
    // every age.
    virtual void clearstates() { state_->action.states.clear(); }
    virtual bool addstate(uint8_t state);
    // With three states kept, ages 0 to 2 find them from the newest back, and age 3 gives kNone.
    // Callers may look back without asking for the length first. The age is unsigned, so a
    // negative number turns into a huge one and gives kNone as well. ScoredHand reads age 0 to
    // tell a drawn win from one on a discard.
    virtual uint8_t getstate(uint32_t age) const {
        const StateList& states = state_->action.states;
        return age < states.size() ? states[age] : GameState::kNone;
    }
    // Stores the list as it is, without applying max_state, and expects it newest first, since
    // getstate reads it by index.
    virtual bool setstates(const StateList& states) { return store(state_->action.states, states); }
    virtual void getstates(StateList& states) const { states = state_->action.states; }

    // The tiles of the last moves have a field each, and setting one clears none of the others. An
    // older value stays until it is overwritten, so a reader needs the newest state to know which
    // of them belongs to the move just made.
    virtual bool set_just_replaced(Tile tile) { return store(state_->action.just_replaced, tile); }
    virtual Tile get_just_replaced() const { return state_->action.just_replaced; }
    virtual bool set_just_played(Tile tile) { return store(state_->action.just_played, tile); }
    virtual Tile get_just_played() const { return state_->action.just_played; }
    virtual bool set_just_took(Tile tile) { return store(state_->action.just_took, tile); }
    virtual Tile get_just_took() const { return state_->action.just_took; }
    virtual bool set_just_kong(Tile tile) { return store(state_->action.just_kong, tile); }
    virtual Tile get_just_kong() const { return state_->action.just_kong; }
    virtual bool set_just_index(int16_t position) { return store(state_->action.just_index, position); }
    virtual int16_t get_just_index() const { return state_->action.just_index; }
    virtual bool set_just_seat(Seat seat) { return store(state_->action.just_seat, seat); }
    // Not the seat whose turn it is, which is who_play: this is the discarder, and the two are set
    // independently.
    virtual Seat get_just_seat() const { return state_->action.just_seat; }
    virtual bool set_who_play(Seat seat) { return store(state_->action.who_play, seat); }
    virtual Seat get_who_play() const { return state_->action.who_play; }

    // Every discard that stayed on the table.
    virtual void clear_all_playeds() { state_->all_playeds.clear(); }
    virtual uint8_t count_all_playeds() const { return state_->all_playeds.size(); }
    virtual bool set_all_playeds(const TileList& tiles) { return store(state_->all_playeds, tiles); }
    virtual void get_all_playeds(TileList& tiles) const { tiles = state_->all_playeds; }
    // Writes the table's list alone. The seat's own playeds and outs are further lists with calls
    // of their own, so one discard takes several calls before all records agree.
    virtual bool add_all_played(Tile tile) { return addmah(state_->all_playeds, tile); }

    virtual void set_end_type(uint8_t type) { state_->end_type = type; }
    virtual uint8_t get_end_type() const { return state_->end_type; }
    // Overwrites the text collected so far, so it has to come before the calls of addresult whose
    // text should remain.
    virtual bool setresult(const std::string& text) { return store(state_->result, text); }
    virtual void getresult(std::string& text) const { text = state_->result; }
    virtual void addresult(std::string_view text);

    virtual void set_game_step_id(int32_t step) { state_->game_step_id = step; }
    virtual int32_t get_game_step_id() const { return state_->game_step_id; }
    // Setting a new game step leaves the sub step as it was, so a caller that starts its sub steps
    // afresh has to set this too.
    virtual void set_sub_step_id(int32_t step) { state_->sub_step_id = step; }
    virtual int32_t get_sub_step_id() const { return state_->sub_step_id; }
    virtual void set_game_step_time(int32_t seconds) { state_->game_step_time = seconds; }
    virtual int32_t get_game_step_time() const { return state_->game_step_time; }

    // Masks of Power bits. A seat out of range is refused.
    virtual bool set_act_power(Seat seat, int32_t powers);
    // The seat is checked first and the and-operator stops there, so no mask is looked up for a
    // seat out of range. The output then keeps its old value, and only the result tells that
    // nothing was read.
    virtual bool get_act_power(Seat seat, int32_t& powers) {
        return checkseat(seat) && store(powers, state_->act_powers[seat]);
    }
    virtual bool add_act_power(Seat seat, int32_t powers);
    virtual bool del_act_power(Seat seat, int32_t powers);
    virtual bool is_act_power(Seat seat, int32_t powers);  // any of them
    // Copies the masks of all seats at once, so there is no seat to check and nothing to report.
    virtual void get_act_powers(SeatPowers& powers) const { powers = state_->act_powers; }

    // Seats. A seat has no record until something is written for it. Until then it reads as empty, and getting one of
    // its lists fails. Adding to or removing from its tiles and melds is refused for a seat out of range.

    virtual void resetplayer(Seat seat) { player(seat).reset(); }
    // Overwrites the whole record, creating it first if need be. Fields that the caller left at
    // their defaults replace stored ones, so a partial change has to start from a record read with
    // get_player_data.
    virtual bool set_player_data(Seat seat, const TPLAYERMAHDATA& record) { return store(player(seat), record); }
    virtual bool get_player_data(Seat seat, TPLAYERMAHDATA& record) const;
    virtual void setname(Seat seat, std::string_view name) { player(seat).name = name; }
    // Has no result to fail with: for a seat without a record the name is read from the shared
    // empty one, and the caller's string is overwritten with it.
    virtual void getname(Seat seat, std::string& name) const { name = peek(seat).name; }

    // Declared melds.
    virtual void clearcombs(Seat seat) { clearList(seat, &Player::combs); }
    // Reads 0 both for a seat without a record and for one without melds. Only getcombs tells the
    // two apart, as it fails for the first.
    virtual uint8_t countcombs(Seat seat) const { return peek(seat).combs.size(); }
    virtual bool setcombs(Seat seat, const MeldList& melds) { return store(player(seat).combs, melds); }
    // False means that the seat has no record. A record without melds gives true and an empty
    // list. ScoredHand ignores the result and relies on the output being left alone: the list it
    // passes starts empty and so stays empty.
    virtual bool getcombs(Seat seat, MeldList& melds) const { return copyList(seat, &Player::combs, melds); }
    virtual bool addcomb(Seat seat, const TCOMB& meld);
    virtual bool delcomb(Seat seat, const TCOMB& meld);
    virtual bool havecomb(Seat seat, const TCOMB& meld) const { return is_sub_comb(peek(seat).combs, meld); }
    virtual bool havecombs(Seat seat, const MeldList& melds) const { return is_sub_combs(peek(seat).combs, melds); }

    // The concealed hand, without the tile drawn apart.
    virtual void clearhands(Seat seat) { clearList(seat, &Player::hands); }
    // The tile drawn apart is not included, so after a draw the number of concealed tiles is this
    // plus countdanfang.
    virtual uint8_t counthands(Seat seat) const { return peek(seat).hands.size(); }
    virtual bool sethands(Seat seat, const TileList& tiles) { return store(player(seat).hands, tiles); }
    // ScoredHand takes its stored counts from here, so IsJiuLianBaoDeng judges the hand as it was
    // before the winning tile joined it. Putting that tile into this list before scoring would
    // change what that test sees.
    virtual bool gethands(Seat seat, TileList& tiles) const { return copyList(seat, &Player::hands, tiles); }
    // Refused for a seat out of range, unlike sethands, which goes through player and checks
    // nothing.
    virtual bool addhand(Seat seat, Tile tile) { return addTile(seat, &Player::hands, tile); }
    virtual bool delhand(Seat seat, Tile tile);
    virtual bool delhands(Seat seat, const TileList& tiles);
    virtual bool del_hand_forc(Seat seat, Tile tile);
    virtual bool del_hands_forc(Seat seat, const TileList& tiles);
    virtual bool havehand(Seat seat, Tile tile) const { return peek(seat).hands.contains(tile); }
    virtual bool havehands(Seat seat, const TileList& tiles) const { return is_sub_mahs(peek(seat).hands, tiles); }

    // The tile drawn apart.
    virtual void cleardanfang(Seat seat) { clearList(seat, &Player::danfang); }
    virtual uint8_t countdanfang(Seat seat) const { return peek(seat).danfang.size(); }
    // Leaves the hand alone. A tile that moves from here into the hand takes two calls, one to add
    // it there and one to clear it here, and between them it is either in both places or in
    // neither.
    virtual bool setdanfang(Seat seat, const TileList& tiles) { return store(player(seat).danfang, tiles); }
    virtual bool getdanfang(Seat seat, TileList& tiles) const { return copyList(seat, &Player::danfang, tiles); }
    virtual bool setdanfang(Seat seat, Tile tile);
    virtual bool havedanfang(Seat seat, Tile tile) const { return peek(seat).danfang.contains(tile); }

    // The hand together with the tile drawn apart.
    virtual bool getstands(Seat seat, TileList& tiles) const;
    // Asks the hand first and the drawn tile only when the hand lacks it. Both tests are virtual,
    // so a variant that changes either changes this answer too.
    virtual bool havestand(Seat seat, Tile tile) const { return havehand(seat, tile) || havedanfang(seat, tile); }
    // Asking havehands and then havedanfang would not do: the tiles may be spread over both
    // places, as with a pair that has one copy in the hand and the other drawn apart.
    virtual bool havestands(Seat seat, const TileList& tiles) const;
    // The hand with the tile that the last move offers the seat, and that tile alone.
    virtual bool get_hu_stands(Seat seat, TileList& tiles) const;
    virtual bool get_hu_danfang(Seat seat, TileList& tiles) const;

    // Flowers set aside.
    virtual void clearflowers(Seat seat) { clearList(seat, &Player::flowers); }
    // Flowers have a list of their own and are no part of counthands or countcombs, so a total of
    // the seat's tiles has to add them.
    virtual uint8_t countflowers(Seat seat) const { return peek(seat).flowers.size(); }
    virtual bool setflowers(Seat seat, const TileList& tiles) { return store(player(seat).flowers, tiles); }
    virtual bool getflowers(Seat seat, TileList& tiles) const { return copyList(seat, &Player::flowers, tiles); }
    virtual bool addflower(Seat seat, Tile tile) { return addTile(seat, &Player::flowers, tile); }
    virtual bool haveflower(Seat seat, Tile tile) const { return peek(seat).flowers.contains(tile); }
    virtual bool haveflowers(Seat seat, const TileList& tiles) const { return is_sub_mahs(peek(seat).flowers, tiles); }

    // Every discard of the seat. Age 0 is the newest.
    virtual void clearplayeds(Seat seat) { clearList(seat, &Player::playeds); }
    // Includes the discards that another seat claimed, which countouts leaves out. As long as both
    // lists are kept up, the difference is the number claimed.
    virtual uint8_t countplayeds(Seat seat) const { return peek(seat).playeds.size(); }
    virtual bool setplayeds(Seat seat, const TileList& tiles) { return store(player(seat).playeds, tiles); }
    virtual bool getplayeds(Seat seat, TileList& tiles) const { return copyList(seat, &Player::playeds, tiles); }
    virtual bool addplayed(Seat seat, Tile tile) { return addTile(seat, &Player::playeds, tile); }
    // With three discards, ages 0 to 2 name them from the last to the first. The record is reached
    // through player, which creates it, so this getter is not const, and after it getplayeds
    // succeeds for a seat where it failed before.
    virtual Tile getplayed(Seat seat, int16_t age) { return fromNewest(player(seat).playeds, age); }
    virtual bool haveplayed(Seat seat, Tile tile) const { return peek(seat).playeds.contains(tile); }
    virtual bool haveplayeds(Seat seat, const TileList& tiles) const { return is_sub_mahs(peek(seat).playeds, tiles); }

    // The discards that nobody claimed.
    virtual void clearouts(Seat seat) { clearList(seat, &Player::outs); }
    virtual uint8_t countouts(Seat seat) const { return peek(seat).outs.size(); }
    virtual bool setouts(Seat seat, const TileList& tiles) { return store(player(seat).outs, tiles); }
    virtual bool getouts(Seat seat, TileList& tiles) const { return copyList(seat, &Player::outs, tiles); }
    virtual bool addout(Seat seat, Tile tile) { return addTile(seat, &Player::outs, tile); }
    virtual bool haveout(Seat seat, Tile tile) const { return peek(seat).outs.contains(tile); }
    virtual bool haveouts(Seat seat, const TileList& tiles) const { return is_sub_mahs(peek(seat).outs, tiles); }

    // Every draw of the seat.
    virtual void cleartooks(Seat seat) { clearList(seat, &Player::tooks); }
    // Counts draws made and not tiles held: a drawn tile that was discarded since is still in this
    // list.
    virtual uint8_t counttooks(Seat seat) const { return peek(seat).tooks.size(); }
    virtual bool settooks(Seat seat, const TileList& tiles) { return store(player(seat).tooks, tiles); }
    virtual bool gettooks(Seat seat, TileList& tiles) const { return copyList(seat, &Player::tooks, tiles); }
    virtual bool addtook(Seat seat, Tile tile) { return addTile(seat, &Player::tooks, tile); }
    // Works as getplayed does, and like it creates the seat's record when there is none.
    virtual Tile gettook(Seat seat, int16_t age) { return fromNewest(player(seat).tooks, age); }
    virtual bool havetook(Seat seat, Tile tile) const { return peek(seat).tooks.contains(tile); }
    virtual bool havetooks(Seat seat, const TileList& tiles) const { return is_sub_mahs(peek(seat).tooks, tiles); }

    // Jokers discarded in a row.
    virtual void clear_played_jokers(Seat seat) { clearList(seat, &Player::played_jokers); }
    // The list stands for an unbroken run, so it has to be cleared when the seat discards
    // something else. addplayed names only its own list and leaves this one as it is.
    virtual uint8_t count_played_jokers(Seat seat) const { return peek(seat).played_jokers.size(); }
    virtual bool set_played_jokers(Seat seat, const TileList& tiles) {
        return store(player(seat).played_jokers, tiles);
    }
    virtual bool get_played_jokers(Seat seat, TileList& tiles) const {
        return copyList(seat, &Player::played_jokers, tiles);
    }
    virtual bool add_played_joker(Seat seat, Tile tile) { return addTile(seat, &Player::played_jokers, tile); }

    // The ready hand.
    virtual void clearwaits(Seat seat) { clearList(seat, &Player::waits); }
    // Says how many tiles are listed, not whether the seat has declared itself ready. That is the
    // waiting flag, and setting the list or the flag does not change the other.
    virtual uint8_t countwaits(Seat seat) const { return peek(seat).waits.size(); }
    virtual void setwaits(Seat seat, const TileList& tiles) { player(seat).waits = tiles; }
    virtual bool getwaits(Seat seat, TileList& tiles) const { return copyList(seat, &Player::waits, tiles); }
    virtual void set_just_waiting(Seat seat, bool on) { player(seat).just_waiting = on; }
    // A second flag beside waiting. setwaiting leaves it alone, so whoever raised it has to lower
    // it again.
    virtual bool is_just_waiting(Seat seat) const { return peek(seat).just_waiting; }
    virtual void setwaiting(Seat seat, bool on) { player(seat).waiting = on; }
    virtual bool iswaiting(Seat seat) const { return peek(seat).waiting; }

    virtual void settrust(Seat seat, bool on) { player(seat).trust = on; }
    virtual bool istrust(Seat seat) const { return peek(seat).trust; }
    virtual void setante(Seat seat, int16_t ante) { player(seat).ante = ante; }
    virtual int16_t getante(Seat seat) const { return peek(seat).ante; }
    virtual void setcancel(Seat seat, bool on) { player(seat).cancel = on; }
    virtual bool iscancel(Seat seat) const { return peek(seat).cancel; }
    virtual void clear_all_cancel();

    // Robbed kongs.
    virtual void set_invld_mkong(Seat seat, uint8_t count) { player(seat).invld_mkong = count; }
    // A robbed kong stays among the declared melds and is only counted here. With two such kongs
    // declared and one robbed, countmkong gives 1, while countkong still counts both.
    virtual uint8_t get_invld_mkong(Seat seat) const { return peek(seat).invld_mkong; }
    // Adds to the number where set_invld_mkong overwrites it, so it must be called once for each
    // robbed kong and not again when the same move is replayed.
    virtual void add_invld_mkong(Seat seat, uint8_t count) { player(seat).invld_mkong += count; }
    virtual void set_invld_ckong(Seat seat, uint8_t count) { player(seat).invld_ckong = count; }
    virtual uint8_t get_invld_ckong(Seat seat) const { return peek(seat).invld_ckong; }
    virtual void add_invld_ckong(Seat seat, uint8_t count) { player(seat).invld_ckong += count; }
    virtual void set_invld_tkong(Seat seat, uint8_t count) { player(seat).invld_tkong = count; }
    virtual uint8_t get_invld_tkong(Seat seat) const { return peek(seat).invld_tkong; }
    virtual void add_invld_tkong(Seat seat, uint8_t count) { player(seat).invld_tkong += count; }
    virtual void set_invld_lkong(Seat seat, uint8_t count) { player(seat).invld_lkong = count; }
    // This kind has a robbed count and a counter as the other three do, but neither a switch in
    // the configuration nor a limit flag of its own.
    virtual uint8_t get_invld_lkong(Seat seat) const { return peek(seat).invld_lkong; }
    virtual void add_invld_lkong(Seat seat, uint8_t count) { player(seat).invld_lkong += count; }
    // Kongs of one kind, less the robbed ones.
    virtual uint8_t countmkong(Seat seat) const;
    virtual uint8_t countckong(Seat seat) const;
    virtual uint8_t counttkong(Seat seat) const;
    virtual uint8_t countlkong(Seat seat) const;
    virtual uint8_t countkong(Seat seat) const;  // every declared kong, robbed or not

    // The win.
    virtual void set_just_hu(Seat seat, bool on) { player(seat).just_hu = on; }
    virtual bool is_just_hu(Seat seat) const { return peek(seat).just_hu; }
    virtual void set_hu_type(Seat seat, uint8_t type) { player(seat).hu_type = type; }
    virtual uint8_t get_hu_type(Seat seat) const { return peek(seat).hu_type; }
    virtual void setdiscard(Seat seat, Seat payer) { player(seat).discard = payer; }
    virtual Seat getdiscard(Seat seat) const { return peek(seat).discard; }
    virtual void set_hu_idx(Seat seat, uint8_t order) { player(seat).hu_idx = order; }
    // The order of winning, which get_hu_seat searches for the way back from order to seat.
    virtual uint8_t get_hu_idx(Seat seat) const { return peek(seat).hu_idx; }
    virtual void set_hu_combs(Seat seat, const MeldList& melds) { player(seat).hu_combs = melds; }
    // The melds of the win are a list of their own. Setting them does not alter combs, so the
    // declared melds can still be read after the hand has been split.
    virtual bool get_hu_combs(Seat seat, MeldList& melds) const { return copyList(seat, &Player::hu_combs, melds); }
    virtual void set_hu_fancnts(Seat seat, const FanCounts& fans) { player(seat).hu_fancnts = fans; }
    // copyList takes the type of the list as a parameter, so fan counts follow the same rule as
    // tiles and melds: false, and an untouched output, when the seat has no record.
    virtual bool get_hu_fancnts(Seat seat, FanCounts& fans) const { return copyList(seat, &Player::hu_fancnts, fans); }
    virtual void set_hu_ftpoint(Seat seat, int32_t points) { player(seat).hu_ftpoint = points; }
    virtual int32_t get_hu_ftpoint(Seat seat) const { return peek(seat).hu_ftpoint; }
    virtual void set_win_lost(Seat seat, int32_t change) { player(seat).win_lost = change; }
    // Signed, because a seat can lose as well as win. set_win_lost replaces the figure, while
    // add_win_lost is there for changes that add up.
    virtual int32_t get_win_lost(Seat seat) const { return peek(seat).win_lost; }
    virtual void add_win_lost(Seat seat, int32_t change);
    // Seat 0 is also a real answer, so the result alone does not tell a win of seat 0 from no win.
    // Comparing get_hu_idx of the returned seat with the order asked for settles it.
    virtual Seat get_hu_seat(uint8_t order) const;  // seat 0 when nobody has that win order
    virtual int16_t counthu() const;

    // Responsibility, and reverse responsibility.
    virtual void clearcbseats(Seat seat) { player(seat).cbseats.clear(); }
    // Appends without looking, so a second call for the same pair leaves the other seat in the
    // list twice; iscbseat can be asked first. Only the list of the first seat is written, and
    // nothing is noted under the other.
    virtual void addcbseat(Seat seat, Seat other) { player(seat).cbseats.push_back(other); }
    virtual bool iscbseat(Seat seat, Seat other) const;
    virtual void setcbseats(Seat seat, const SeatList& others) { player(seat).cbseats = others; }
    // clearcbseats creates the record, which clearList would not do, so after it this succeeds
    // with an empty list even for a seat that had no record.
    virtual bool getcbseats(Seat seat, SeatList& others) const { return copyList(seat, &Player::cbseats, others); }
    virtual void clearfcbseats(Seat seat) { player(seat).fcbseats.clear(); }
    // Kept in a separate list from cbseats, so a pair can stand in either, in both or in neither.
    virtual void addfcbseat(Seat seat, Seat other) { player(seat).fcbseats.push_back(other); }
    virtual bool isfcbseat(Seat seat, Seat other) const;
    virtual void setfcbseats(Seat seat, const SeatList& others) { player(seat).fcbseats = others; }
    virtual bool getfcbseats(Seat seat, SeatList& others) const { return copyList(seat, &Player::fcbseats, others); }

    // Limits. Each of these, readers too, refuses a seat out of range and otherwise creates its record.

    // The seat may not do this at all.
    virtual bool sethulmting(Seat seat, bool on) { return setLimit(seat, &Player::hulmting, on); }
    // For a seat out of range the answer is false, the same as for a seat that may win. A caller
    // that needs to tell the two apart has to use checkseat. The call may create the record, which
    // is why it is not const.
    virtual bool gethulmting(Seat seat) { return limit(seat, &Player::hulmting); }
    virtual bool set_ckong_lmting(Seat seat, bool on) { return setLimit(seat, &Player::ckong_lmting, on); }
    virtual bool get_ckong_lmting(Seat seat) { return limit(seat, &Player::ckong_lmting); }
    virtual bool set_mkong_lmting(Seat seat, bool on) { return setLimit(seat, &Player::mkong_lmting, on); }
    virtual bool get_mkong_lmting(Seat seat) { return limit(seat, &Player::mkong_lmting); }
    virtual bool set_tkong_lmting(Seat seat, bool on) { return setLimit(seat, &Player::tkong_lmting, on); }
    virtual bool get_tkong_lmting(Seat seat) { return limit(seat, &Player::tkong_lmting); }
    virtual bool set_pung_lmting(Seat seat, bool on) { return setLimit(seat, &Player::pung_lmting, on); }
    virtual bool get_pung_lmting(Seat seat) { return limit(seat, &Player::pung_lmting); }
    virtual bool set_chow_lmting(Seat seat, bool on) { return setLimit(seat, &Player::chow_lmting, on); }
    // The flag bars the claim altogether, while chow_lmts bars it tile by tile. Changing the one
    // leaves the other as it was, so lifting a bar may take two calls.
    virtual bool get_chow_lmting(Seat seat) { return limit(seat, &Player::chow_lmting); }

    // The seat may not do it with these tiles.
    virtual bool clear_hu_lmts(Seat seat) { return setLimit(seat, &Player::hu_lmts, {}); }
    // limit hands out a copy of the list, so counting copies it. A seat out of range yields an
    // empty list and thus 0.
    virtual uint8_t count_hu_lmts(Seat seat) { return limit(seat, &Player::hu_lmts).size(); }
    virtual bool set_hu_lmts(Seat seat, const TileList& tiles) { return setLimit(seat, &Player::hu_lmts, tiles); }
    virtual bool get_hu_lmts(Seat seat, TileList& tiles) { return copyLimit(seat, &Player::hu_lmts, tiles); }
    virtual bool add_hu_lmt(Seat seat, Tile tile) { return addTile(seat, &Player::hu_lmts, tile); }
    // Searches a copy of the list as well, so a caller with many tiles to test does better to
    // fetch the list once with get_hu_lmts.
    virtual bool is_hu_lmt(Seat seat, Tile tile) { return limit(seat, &Player::hu_lmts).contains(tile); }

    // The limits on winning, kongs, pungs and chows are four groups alike but for the field, so a
    // change to one usually belongs in the other three. The discard limits after them differ,
    // because they also keep a flag.
    virtual bool clear_kong_lmts(Seat seat) { return setLimit(seat, &Player::kong_lmts, {}); }
    virtual uint8_t count_kong_lmts(Seat seat) { return limit(seat, &Player::kong_lmts).size(); }
    virtual bool set_kong_lmts(Seat seat, const TileList& tiles) { return setLimit(seat, &Player::kong_lmts, tiles); }
    virtual bool get_kong_lmts(Seat seat, TileList& tiles) { return copyLimit(seat, &Player::kong_lmts, tiles); }
    virtual bool add_kong_lmt(Seat seat, Tile tile) { return addTile(seat, &Player::kong_lmts, tile); }
    virtual bool is_kong_lmt(Seat seat, Tile tile) { return limit(seat, &Player::kong_lmts).contains(tile); }

    virtual bool clear_pung_lmts(Seat seat) { return setLimit(seat, &Player::pung_lmts, {}); }
    virtual uint8_t count_pung_lmts(Seat seat) { return limit(seat, &Player::pung_lmts).size(); }
    virtual bool set_pung_lmts(Seat seat, const TileList& tiles) { return setLimit(seat, &Player::pung_lmts, tiles); }
    virtual bool get_pung_lmts(Seat seat, TileList& tiles) { return copyLimit(seat, &Player::pung_lmts, tiles); }
    virtual bool add_pung_lmt(Seat seat, Tile tile) { return addTile(seat, &Player::pung_lmts, tile); }
    virtual bool is_pung_lmt(Seat seat, Tile tile) { return limit(seat, &Player::pung_lmts).contains(tile); }

    virtual bool clear_chow_lmts(Seat seat) { return setLimit(seat, &Player::chow_lmts, {}); }
    virtual uint8_t count_chow_lmts(Seat seat) { return limit(seat, &Player::chow_lmts).size(); }
    virtual bool set_chow_lmts(Seat seat, const TileList& tiles) { return setLimit(seat, &Player::chow_lmts, tiles); }
    virtual bool get_chow_lmts(Seat seat, TileList& tiles) { return copyLimit(seat, &Player::chow_lmts, tiles); }
    virtual bool add_chow_lmt(Seat seat, Tile tile) { return addTile(seat, &Player::chow_lmts, tile); }
    virtual bool is_chow_lmt(Seat seat, Tile tile) { return limit(seat, &Player::chow_lmts).contains(tile); }

    // Every change of the discard limits raises the update flag.
    virtual bool clear_play_lmts(Seat seat);
    virtual uint8_t count_play_lmts(Seat seat) { return limit(seat, &Player::play_lmts).size(); }
    // More than a call of setLimit, because the flag has to be raised too. An override that only
    // stored the list would leave whoever watches is_update_play_lmt unaware of the change.
    virtual bool set_play_lmts(Seat seat, const TileList& tiles);
    virtual bool get_play_lmts(Seat seat, TileList& tiles) { return copyLimit(seat, &Player::play_lmts, tiles); }
    // Each limited copy needs an entry of its own. A seat with two copies of a tile and one entry
    // may still discard the other copy; with two entries is_play_lmt turns true.
    virtual bool add_play_lmt(Seat seat, Tile tile);
    // True when the seat holds no copy of the tile beyond its limited ones, and so for a tile it does not hold at all.
    virtual bool is_play_lmt(Seat seat, Tile tile);
    // This is also the way to lower the flag: is_update_play_lmt only reads it, so it stays up
    // until someone passes false here.
    virtual void set_update_play_lmt(Seat seat, bool on) { setLimit(seat, &Player::update_play_lmt, on); }
    virtual bool is_update_play_lmt(Seat seat) { return limit(seat, &Player::update_play_lmt); }

    // The state as text. A getter and its setter share a form, so a store can be copied through text. `hide` withholds
    // tile faces.

    // layout;hand size;eleven switches. A switch is on unless it reads exactly "0".
    virtual void set_mah_cfg(std::string_view text);
    virtual void get_mah_cfg(std::string& text) const;

    // key;die,die;seat, and all throws joined by |
    virtual bool addchips(std::string_view text);
    virtual bool getchips(int32_t key, std::string& text) const;
    virtual bool set_chip_groups(std::string_view text);
    virtual bool get_chip_groups(std::string& text) const;

    virtual bool setwalls(std::string_view text);
    // The type of the output chooses between this and the list form: a string gets text, a
    // TileList the tiles. Only this form has a result to check.
    virtual bool getwalls(std::string& text) const;
    // position'tile,position'tile
    virtual bool setopens(std::string_view text);
    virtual bool getopens(std::string& text) const;
    virtual bool setinvlds(std::string_view text);
    virtual bool getinvlds(std::string& text) const;
    // The WallText type, then the fields that it names.
    virtual bool set_wall_data(std::string_view text);
    // The type leads the text, so set_wall_data can tell from the text alone which fields follow
    // and takes no type itself.
    virtual bool get_wall_data(int16_t type, std::string& text) const;
    // The picture, wall;wall. It is the same for every type.
    virtual bool get_wall_mahs(int16_t type, std::string& text) const;

    // A concealed kong shows its last tile at most.
    virtual bool setcombs(Seat seat, std::string_view text);
    virtual bool getcombs(Seat seat, std::string& text, uint8_t hide) const;
    virtual bool sethands(Seat seat, std::string_view text);
    // Text written with faces withheld cannot rebuild the hand when it is read back, so only the
    // open form serves to copy a store.
    virtual bool gethands(Seat seat, std::string& text, uint8_t hide) const;
    virtual bool setdanfang(Seat seat, std::string_view text);
    virtual bool getdanfang(Seat seat, std::string& text, uint8_t hide) const;
    // hidden;seat;melds;hand;drawn, in one of the SeatText modes.
    virtual bool set_player_data(std::string_view text);
    // The seat and whether the tiles are hidden are part of the text, which is why the setter that
    // reads it takes no other argument.
    virtual bool get_player_data(Seat seat, std::string& text, uint8_t mode) const;

    // seat;tiles
    virtual bool setflowers(std::string_view text);
    // The seat is written ahead of the tiles, so the setter learns from the text whose flowers
    // they are. The discards, draws and outs below work alike.
    virtual bool getflowers(Seat seat, std::string& text) const;
    virtual bool setplayeds(std::string_view text);
    virtual bool getplayeds(Seat seat, std::string& text) const;
    virtual bool settooks(std::string_view text);
    virtual bool gettooks(Seat seat, std::string& text) const;
    virtual bool setouts(std::string_view text);
    virtual bool getouts(Seat seat, std::string& text) const;
    virtual bool set_all_playeds(std::string_view text);
    virtual bool get_all_playeds(std::string& text) const;

    // Written newest first, but each state read becomes the newest: the list comes back reversed.
    virtual bool setstates(std::string_view text);
    // A history of C, B, A with C the newest is written in that order. Reading adds C, then B,
    // then A, so A ends up the newest and getstate(0) gives another answer than before. A second
    // round trip turns the order back.
    virtual bool getstates(std::string& text) const;
    // states;flower,discard,draw,kong,draw position,discarder,turn
    virtual bool set_turn_data(std::string_view text);
    virtual bool get_turn_data(uint8_t hide, std::string& text) const;
    // hand;wind round;match;first banker;wind;banker;hands in a row
    virtual bool set_pan_data(std::string_view text);
    virtual bool get_pan_data(std::string& text) const;
    virtual bool set_joker_data(std::string_view text);
    virtual bool get_joker_data(std::string& text) const;

protected:
    // get_hu_danfang as if `state` were the newest.
    bool winningTileAfter(uint8_t state, Seat seat, TileList& tiles) const;

private:
    using Player = TPLAYERMAHDATA;

    // Assigns and reports success, so that a setter or a guarded getter fits into one expression,
    // as in get_act_power. The identity type keeps the second argument out of deduction: Value
    // comes from the target alone, which is what lets clear_sep_types pass empty braces and lets a
    // number of another width convert.
    template <typename Value>
    static bool store(Value& target, const std::type_identity_t<Value>& value) {
        target = value;
        return true;
    }

    // Static, as it works only on the list it is given: one body serves chows, pungs and kongs.
    static bool addPattern(TileLists& patterns, const TileList& pattern);
    static bool removePattern(TileLists& patterns, const TileList& pattern);
    // These three take the list to work on as an argument, so specfs and specf_danfang share them.
    static void clearEntry(SeatTiles& lists, Seat seat);
    static uint8_t countEntry(const SeatTiles& lists, Seat seat);
    static bool copyEntry(const SeatTiles& lists, Seat seat, TileList& tiles);
    static Tile fromNewest(const TileList& tiles, int16_t age);

    // The ways to a seat's record.
    // Every getter of a seat's record comes this way, several times a judgement, so the first two are inline.
    Player* find(Seat seat) const { return state_->players.find(seat); }  // null without one
    // The reference is meant to be read at once. One taken before the seat had a record goes on
    // showing the empty one after the record is created.
    const Player& peek(Seat seat) const {                                 // an empty record without one
        const Player* record = find(seat);
        return record != nullptr ? *record : emptyPlayer();
    }
    // Const, because it stands in for any seat without a record: a value written into it would
    // appear in all of them.
    static const Player& emptyPlayer();
    // The plain setters come this way, and no range is checked here. A getter that used it would
    // leave a record behind, and the list getters, which fail without one, would then succeed.
    Player& player(Seat seat);  // creates it
    // The way in for the limits. Its callers have to test for null, which is how a seat out of
    // range is refused.
    Player* seated(Seat seat);  // creates it, but null for a seat out of range

    // The member pointer names the list, so one body serves the hand, the flowers, the discards,
    // the draws and the limits, and the check of the seat is written once.
    bool addTile(Seat seat, TileList Player::*list, Tile tile);
    // The counterpart of copyList for the limits. It is not const, since reading a limit may
    // create the record.
    bool copyLimit(Seat seat, TileList Player::*list, TileList& tiles);

    template <typename List>
    void clearList(Seat seat, List Player::*list) {
        // Looks the record up without creating one: a seat that had none still has none after
        // clearing, and its list getters go on failing.
        if (Player* record = find(seat)) {
            (record->*list).clear();
        }
    }

    template <typename List>
    bool copyList(Seat seat, List Player::*list, List& out) const {
        const Player* record = find(seat);
        // The and-operator keeps the output untouched when there is no record. An empty list in a
        // record is still copied and gives true.
        return record != nullptr && store(out, record->*list);
    }

    template <typename Value>
    Value limit(Seat seat, Value Player::*field) {
        const Player* record = seated(seat);
        // Returned by value, since the fallback is a temporary that a reference would outlive. For
        // a flag the fallback is false and for a list it is empty, so a seat out of range reads as
        // having no limit.
        return record != nullptr ? record->*field : Value{};
    }

    template <typename Value>
    bool setLimit(Seat seat, Value Player::*field, const std::type_identity_t<Value>& value) {
        // Reached through seated, so even storing false or an empty list creates the record of a
        // seat in range.
        Player* record = seated(seat);
        return record != nullptr && store(record->*field, value);
    }

    // The store is the only owner. A unique_ptr does not pass constness on to what it points to: a
    // const method can still change the record without a word from the compiler, and find relies
    // on this to return a writable pointer from a const call. Keeping const methods from writing
    // is left to whoever edits them.
    std::unique_ptr<CLMD> state_;
};

// What get_wall_data writes: two bits. Without kSequence only the number of tiles left is told.
namespace WallText {
// Has no bit set, so testing a type against it with the and-operator always gives 0. To recognise
// it, test that kSequence is absent.
constexpr int16_t kCount = 0;
constexpr int16_t kPositions = 1;
constexpr int16_t kSequence = 2;
// Both bits, 1 | 2 = 3.
constexpr int16_t kEverything = kPositions | kSequence;
}  // namespace WallText

// What get_player_data writes.
namespace SeatText {
// These are whole modes and not bits as in WallText. Joining kHidden and kWinningMelds gives 3,
// which is read as the winning melds and hides nothing by virtue of the first bit.
constexpr uint8_t kOpen = 0;
constexpr uint8_t kHidden = 1;
constexpr uint8_t kWinningMelds = 2;  // as does any other mode
}  // namespace SeatText
