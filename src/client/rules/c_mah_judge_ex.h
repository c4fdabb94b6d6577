// This game's client judge. Discards stay in their row and are only marked when claimed, a claimer holds a tile apart
// to discard, and the waits of a hand can be listed for the screen. The lists lie in CMahDataEx.
#pragma once

#include "client/rules/c_mah_judge.h"

class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;
class ShapeSearch;

class CCMahJudgeEx : public CCMahJudge {
public:
    CMahDataEx* getmdx() const;
    CMahRuleEx* getmrx() const;
    CMahFanEx* getmfx() const;

    // Keeps the marks on the discards: the table sends those.
    void resetpan() override;

    int take2(Seat seat, Tile tile) override;
    int chow2(Seat seat, const TCOMB& meld) override;
    int pung2(Seat seat, const TCOMB& meld) override;
    int mkong2(Seat seat, const TCOMB& meld) override;

    // The waits of the hand as it lies: into wait_mahs and wait_fans, or into side_wait_mahs and side_wait_fans.
    virtual void count_waiting_mah(Seat seat);
    virtual void count_sidewaiting_mah(Seat seat);
    // The waits that discarding the tile would leave: into wait_mahs, wait_fans and wait_selfs.
    virtual void count_wait_mah(Seat seat, Tile discard);
    // How many copies of the tile the seat cannot see.
    virtual uint8_t count_wait_mah_had_self(Seat seat, Tile tile) const;

private:
    int finishSetClaim(Seat seat, int laid);
    ShapeSearch search() const;
    int countUnclaimedDiscards(Seat seat, Tile tile) const;
};
