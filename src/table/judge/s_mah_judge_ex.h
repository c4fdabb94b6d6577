// This game's judge. It adds a mission to each hand, doubling in place of a win, ready declarations after a claim,
// and the forced win: a seat that can win may not pass, discard, claim or kong. Its state lies in CMahDataEx.
#pragma once

#include "mahjong/rule/split.h"
#include "table/judge/s_mah_judge.h"

class CMahDataEx;
class CMahFanEx;
class ShapeSearch;

class CSMahJudgeEx : public CSMahJudge {
public:
    CMahDataEx* getmdx() const;
    CMahFanEx* getmfx() const;

    // ---- Rounds and the deal ----

    void resetpan() override;
    void initpan() override;
    // Also draws the hand's mission.
    void initfirst() override;
    // Throws two dice that never tie, and returns the seat they name.
    virtual Seat chipex(int32_t diceThrow);

    // ---- The mission ----

    // Both reseed the table's random stream from the clock.
    virtual uint8_t GetMissionType(int32_t rate);
    virtual uint8_t GetBeishu();
    // True when this action (a Power; kAnyKong for a kong) completes the mission. It is credited to the turn seat.
    virtual bool judgemission(int32_t action, Tile tile);
    // For doublings: on a robbed kong the turn is still the other seat's.
    bool judgemission(int32_t action, Tile tile, Seat completer);

    // ---- Legality and powers ----

    int judgehu(Seat seat) const override;
    int judgeplay(Seat seat) const override;
    int judgechow(Seat seat) const override;
    int judgepung(Seat seat) const override;
    int judgemkong(Seat seat) const override;
    int judgeckong(Seat seat) const override;
    int judgetkong(Seat seat) const override;
    int judgetwait(Seat seat) const override;
    int judgecwait(Seat seat) const override;
    int judgepwait(Seat seat) const override;
    // May the seat double? For a winning hand it also fills max_fan, max_score and can_add.
    virtual int judgeadd(Seat seat);
    bool make_act_power() override;

    // ---- Moves ----

    int take2(Seat seat, Tile tile) override;
    int take3(Seat seat, Tile tile) override;
    // Records play_idx when it allows the discard.
    int play1(Seat seat, Tile tile) override;
    int play3(Seat seat, Tile tile) override;
    int chow2(Seat seat, const TCOMB& meld) override;
    int pung2(Seat seat, const TCOMB& meld) override;
    int mkong2(Seat seat, const TCOMB& meld) override;
    int twait(Seat seat) override;
    // Stores the fans of the best split, but not its melds.
    int mahjong(Seat seat) override;

    // ---- Ready hands and what they could score ----

    // Some discard leaves the hand ready; and the hand is ready as it lies, without its drawn tile.
    virtual bool fixwait(Seat seat) const;
    virtual bool fixwaitex(Seat seat) const;
    // Non-zero when there are any.
    int test_twait_outs(Seat seat, TileList& outs) const override;
    // The place, from 1, of the first wall tile that completes the hand; one past the wall when none does.
    virtual int fixwaitorder(Seat seat) const;
    // The best total with one of the next `draws` wall tiles, or with any tile when the wall is shorter than that.
    // Also stored in max_fan and max_score.
    virtual int32_t countmax(Seat seat, int draws);
    // The best total of the winning hand, by its shape alone.
    virtual int32_t count_max_fan(Seat seat);
    // Fills wait_mahs and wait_fans.
    virtual void count_waiting_mah(Seat seat);
    // The points after the seat's doublings and, if it completed the mission, the multiplier. Saturates.
    int32_t multipliedPoints(Seat seat, int64_t points) const;

private:
    void drawMission(const TCHIPGROUP& thrown);
    int judgeReady(Seat seat, Switch switchedOn, uint8_t afterState) const;
    int restrictMeld(Seat seat, int legality) const;
    int restrictOwnKong(Seat seat, int legality) const;
    int finishSetClaim(Seat seat, int laid);
    int markClaim(int laid);
    ShapeSearch search() const;
    // Also names the winning tile to the fan counter.
    SplitList splitWin(Seat seat) const;
    int32_t bestWin(Seat seat, const SplitList& splits, FanCounts& fans) const;

    // The judgements only read the store, and nothing moves while one seat's powers are worked out, so its win is
    // judged once for all the judgements that ask for it. Only make_act_power opens it, for one seat at a time.
    struct HeldWin {
        Seat seat = kNoSeat;
        bool known = false;
        int legality = JudgeCode::kOk;
    };
    mutable HeldWin heldWin_;
};
