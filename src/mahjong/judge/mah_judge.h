// The rules that the table's judge and the client's copy have in common. A judge owns the store, the rule object and
// the fan counter of one table and keeps no game state of its own. An int result is a JudgeCode unless noted.
// Until oncreate has run, questions and moves answer kNotCreated, predicates false, and the rest does nothing.
#pragma once

#include <memory>

#include "mahjong/judge/judge_code.h"
#include "mahjong/tiles/mah_base_func.h"
#include "mahjong/variant/rule_objects.h"

class CMahData;
class CMahFan;
class CMahRule;

namespace BankerType {
constexpr int16_t kRotating = 0;  // passes to the next seat; with any other type the winner takes it
constexpr int16_t kWinner = 1;
}  // namespace BankerType

class MahJudge : public CMahBaseFunc {
public:
    ~MahJudge() override;

    // Makes the three objects and brings them to the start of a match.
    virtual void oncreate();
    // Owned by the judge; null before oncreate. Every judgement and every step of the flow asks for them.
    virtual CMahData* getmd() const { return check() ? &objects_->store() : nullptr; }
    virtual CMahRule* getmr() const { return check() ? &objects_->rule() : nullptr; }
    virtual CMahFan* getmf() const { return check() ? &objects_->counter() : nullptr; }
    bool check() const { return objects_ != nullptr; }

    // ---- Seats ----

    virtual void set_max_player(int16_t count);
    virtual int16_t get_max_player() const;
    bool checkseat(Seat seat) const { return seat >= 0 && seat < get_max_player(); }
    virtual Seat nextseat(Seat seat) const;
    // Skips the seats that have won; the seat itself when all others have.
    virtual Seat nextplaying(Seat seat) const;
    virtual void orderhand(Seat seat);
    virtual bool gethuas(Seat seat, TileList& flowers) const;

    // ---- Matches (ju), wind rounds (quan) and hands (pan) ----

    virtual void resetju();
    virtual void resetquan();
    virtual void resetpan();
    virtual void initpan();
    virtual void startgame() = 0;
    virtual void endgame();
    virtual Tile next_quan_feng(Tile wind) const;
    // Whether the hand just ended moves the banker on.
    virtual bool changebanker() const;
    virtual bool isdrawn() const;
    virtual bool drawn();

    // ---- The rule object's meld tables ----

    virtual void initgroups();
    // Takes out the melds that jokers may not form, and adds the chows of their substitutes.
    virtual void init_joker_groups();
    virtual void init_joker_chows();
    virtual void init_joker_pungs();
    virtual void init_joker_mkongs();
    virtual void init_joker_ckongs();
    virtual void init_joker_tkongs();
    virtual void init_instd_chows();

    // ---- May the seat do this now? ----

    virtual int judgehu(Seat seat) const;
    virtual int judgereplace(Seat seat) const;
    virtual int judgeplay(Seat seat) const;
    virtual int judgechow(Seat seat) const;
    virtual int judgepung(Seat seat) const;
    virtual int judgemkong(Seat seat) const;
    virtual int judgeckong(Seat seat) const;
    virtual int judgetkong(Seat seat) const;
    virtual int judgetwait(Seat seat) const;
    // Left to variants.
    virtual int judgekong(Seat /*seat*/) const { return JudgeCode::kSwitchedOff; }
    virtual int judgewait(Seat /*seat*/) const { return JudgeCode::kSwitchedOff; }
    virtual int judgecwait(Seat /*seat*/) const { return JudgeCode::kSwitchedOff; }
    virtual int judgepwait(Seat /*seat*/) const { return JudgeCode::kSwitchedOff; }

    // ---- Powers, and the melds they offer ----

    virtual bool make_act_power() = 0;
    virtual bool can_act_power(Seat seat, int32_t powers) const;  // any of them
    // Each replaces `melds`, and is false when the seat lacks the power.
    virtual bool test_act_power(Seat seat, int32_t power, MeldList& melds) const;
    virtual bool testchow(Seat seat, MeldList& melds) const;
    virtual bool testpung(Seat seat, MeldList& melds) const;
    virtual bool testmkong(Seat seat, MeldList& melds) const;
    virtual bool testckong(Seat seat, MeldList& melds) const;
    virtual bool testtkong(Seat seat, MeldList& melds) const;
    virtual bool testkong(Seat seat, MeldList& melds) const;  // all three kinds; always true

    // ---- Winning and ready shapes ----

    virtual bool fixhu(Seat seat) const;
    virtual bool is_fix_3n2(Seat seat) const;
    virtual bool is_fix_2n(Seat seat) const;
    virtual bool is_fix_buda(Seat /*seat*/) const { return false; }
    virtual bool is_fix_13yao(Seat /*seat*/) const { return false; }
    virtual bool fix_min_fan(Seat seat) const = 0;
    // The hand is complete but for a partner to a joker.
    virtual bool iscaidiao(Seat seat) const;
    // Some discard leaves the hand ready.
    virtual bool fixtwait(Seat seat) const;
    // Every such discard, in hand order. Read the list: what the result means differs among judges.
    virtual int test_twait_outs(Seat seat, TileList& outs) const;
    // Only the first tile that completes the hand.
    virtual int testtwait(Seat seat, TileList& waits) const;

    // ---- Moves ----
    // Phase 1 checks, phase 2 moves the tiles, phase 3 records the move. Each judge says which of them a move runs.

    virtual int take(Seat seat, Tile tile) = 0;
    virtual int play(Seat seat, Tile tile) = 0;
    virtual int replace(Seat seat, Tile tile) = 0;
    virtual int chow(Seat seat, const TCOMB& meld) = 0;
    virtual int pung(Seat seat, const TCOMB& meld) = 0;
    virtual int mkong(Seat seat, const TCOMB& meld) = 0;
    virtual int ckong(Seat seat, const TCOMB& meld) = 0;
    virtual int tkong(Seat seat, const TCOMB& meld) = 0;
    virtual int cancel(Seat seat);

    virtual int take1(Seat seat, Tile tile);
    virtual int take2(Seat seat, Tile tile);
    virtual int take3(Seat seat, Tile tile);
    virtual int play1(Seat seat, Tile tile);
    virtual int play2(Seat seat, Tile tile);
    virtual int play3(Seat seat, Tile tile);
    virtual int replace1(Seat seat, Tile tile);
    virtual int replace2(Seat seat, Tile tile);
    virtual int replace3(Seat seat, Tile tile);
    virtual int chow1(Seat seat, const TCOMB& meld) = 0;
    virtual int chow2(Seat seat, const TCOMB& meld);
    virtual int chow3(Seat seat, const TCOMB& meld);
    virtual int pung1(Seat seat, const TCOMB& meld) = 0;
    virtual int pung2(Seat seat, const TCOMB& meld);
    virtual int pung3(Seat seat, const TCOMB& meld);
    virtual int mkong1(Seat seat, const TCOMB& meld) = 0;
    virtual int mkong2(Seat seat, const TCOMB& meld);
    virtual int mkong3(Seat seat, const TCOMB& meld);
    virtual int ckong1(Seat seat, const TCOMB& meld) = 0;
    virtual int ckong2(Seat seat, const TCOMB& meld);
    virtual int ckong3(Seat seat, const TCOMB& meld);
    virtual int tkong1(Seat seat, const TCOMB& meld) = 0;
    virtual int tkong2(Seat seat, const TCOMB& meld) = 0;
    virtual int tkong3(Seat seat, const TCOMB& meld);

    // Responsibility: recorded by the claim that reaches the configured count of melds from one source.
    virtual void countchengbao(Seat claimer, Seat source);
    virtual void countfchengbao(Seat source, Seat claimer);

    // ---- Wins ----

    // Stores the win type, the payer, the fans and their points.
    virtual int mahjong(Seat seat);
    // Scores a ready hand by its best wait, which it leaves holding the last of them.
    virtual int huwait(Seat seat);
    virtual int hu_all_wait();
    virtual bool countfan(Seat seat, MeldList& melds, FanCounts& fans) const;
    virtual int32_t count_fan_point(Seat seat) const;  // points

protected:
    // One of the store's rule switches.
    using Switch = bool (CMahData::*)() const;
    // The rule object's testchow, testpung or testmkong.
    using ClaimFinder = bool (CMahRule::*)(const TileList&, Tile, Seat, MeldList&) const;

    MahJudge();

    // Only while check() holds.
    RuleObjects& objects() const { return *objects_; }
    // The judgements read these many times a move, so they go to the owned objects at once.
    CMahData& data() const { return objects_->store(); }
    CMahRule& rule() const { return objects_->rule(); }
    CMahFan& fan() const { return objects_->counter(); }
    TileList handOf(Seat seat) const;
    TileList standingOf(Seat seat) const;
    TileList winningTilesOf(Seat seat) const;  // the hand with the tile that the last move offers
    MeldList meldsOf(Seat seat) const;
    // The tile drawn apart; none unless there is exactly one.
    Tile drawnTileOf(Seat seat) const;
    TJOKERDATA jokerData() const;
    TileList ordered(TileList tiles) const;

    // kNotCreated, kBadArgument or kOk: how nearly every operation begins.
    int vetSeat(Seat seat) const;

    // Where the two judges differ in their rules.
    virtual bool hasWon(Seat /*seat*/) const { return false; }
    virtual bool isBarredFrom(Seat /*seat*/, uint8_t /*meldKind*/) const { return false; }
    virtual bool allowsDiscard(uint8_t state) const;
    virtual bool holdsConcealedKong(Seat seat) const;
    virtual bool removeFromHand(Seat seat, const TileList& tiles);
    virtual uint8_t winTypeOnDiscard(Seat /*seat*/) const { return WinType::kDiscard; }

    // Steps that the judges put together in their own ways.
    int judgeDeclaration(Seat seat, Switch switchedOn, uint8_t afterState) const;  // all but the shape of the hand
    int receiveTile(Seat seat, Tile tile);
    int extendPung(Seat seat, const TCOMB& meld, const TileList& claimed);
    void lockReadyHand(Seat seat);
    int recordWinType(Seat seat);

private:
    struct ClaimRule;

    int judgeOfferedWin(Seat seat) const;
    int judgeMelder(Seat seat, uint8_t kind, Switch switchedOn) const;
    int judgeClaim(Seat seat, const ClaimRule& claim) const;
    int judgeOwnKong(Seat seat, uint8_t kind, Switch switchedOn) const;
    bool listClaims(Seat seat, int32_t power, ClaimFinder find, MeldList& melds) const;
    int giveUpTiles(Seat seat, TileList tiles);
    int layClaim(Seat seat, const TCOMB& meld);
    void recordMove(uint8_t state, Seat turn);
    int recordClaim(Seat seat, const TCOMB& meld, uint8_t state);
    int recordKong(Seat seat, const TileList& tiles, uint8_t state);
    int countMeldsFrom(Seat claimer, Seat source) const;
    void storeWin(Seat seat, const MeldList& split, const FanCounts& fans, int32_t points);

    std::unique_ptr<RuleObjects> objects_;
};
