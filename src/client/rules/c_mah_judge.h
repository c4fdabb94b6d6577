// The client's copy of the rules. It mirrors the moves that the table announces without asking whether they were
// legal, and copes with hands whose tiles it cannot see. What it shares with the table's judge is in MahJudge.
#pragma once

#include "mahjong/judge/mah_judge.h"

class CCMahJudge : public MahJudge {
public:
    // Makes this game's judge, ready for use. The caller owns it until release_mah_judge, which accepts null.
    static CCMahJudge* create_mah_judge();
    static void release_mah_judge(CCMahJudge* judge);

    void resetquan() override;
    void startgame() override;

    // Powers and the minimum fan are the table's business.
    bool make_act_power() override { return true; }
    bool fix_min_fan(Seat /*seat*/) const override { return true; }

    // Moves: phases 2 and 3.

    // These three then order the hand.
    int take(Seat seat, Tile tile) override;
    int play(Seat seat, Tile tile) override;
    int replace(Seat seat, Tile tile) override;
    int chow(Seat seat, const TCOMB& meld) override;
    int pung(Seat seat, const TCOMB& meld) override;
    int mkong(Seat seat, const TCOMB& meld) override;
    int ckong(Seat seat, const TCOMB& meld) override;
    int tkong(Seat seat, const TCOMB& meld) override;

    // A ready declaration, and its completion. Limits and waits are worked out only for the player's own seat.
    virtual int twait(Seat seat, bool ownView);
    virtual int waiting(Seat seat, bool ownView);

    int take3(Seat seat, Tile tile) override;
    int chow1(Seat seat, const TCOMB& meld) override;
    int pung1(Seat seat, const TCOMB& meld) override;
    int mkong1(Seat seat, const TCOMB& meld) override;
    int ckong1(Seat seat, const TCOMB& meld) override;
    int tkong1(Seat seat, const TCOMB& meld) override;
    int tkong2(Seat seat, const TCOMB& meld) override;

    // False only for an exposed kong without a claimed tile.
    bool checkcomb(const TCOMB& meld) const;

protected:
    bool allowsDiscard(uint8_t state) const override;
    bool removeFromHand(Seat seat, const TileList& tiles) override;
    uint8_t winTypeOnDiscard(Seat seat) const override;

private:
    using TilePhase = int (CCMahJudge::*)(Seat, Tile);
    using MeldPhase = int (CCMahJudge::*)(Seat, const TCOMB&);

    int mirror(Seat seat, Tile tile, TilePhase moveTiles, TilePhase record);
    int mirror(Seat seat, const TCOMB& meld, MeldPhase moveTiles, MeldPhase record);
};
