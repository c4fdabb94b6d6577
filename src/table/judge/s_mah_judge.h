// The table's judge. It shuffles and deals, checks every move before carrying it out, and afterwards works out what
// each seat may do next. What it shares with the client's copy of the rules is in MahJudge.
#pragma once

#include "mahjong/judge/mah_judge.h"

// The keys under which the store keeps a hand's dice.
namespace DiceThrow {
constexpr int32_t kFirst = 4;   // the banker's
constexpr int32_t kSecond = 5;  // says where the wall is broken
constexpr int32_t kOpenedSlot = 7;
}  // namespace DiceThrow

class CSMahJudge : public MahJudge {
public:
    // Makes this game's judge, ready for use. The caller owns it until release_mah_judge, which accepts null.
    static CSMahJudge* create_mah_judge();
    static void release_mah_judge(CSMahJudge* judge);

    // On a client's copy, take and play only move tiles.
    virtual void setclient(bool on) { client_ = on; }
    virtual bool isclient() const { return client_; }

    // ---- Rounds and the deal ----

    void resetju() override;
    void resetpan() override;
    // Moves hand number, banker, round and match on.
    void initpan() override;
    void startgame() override;
    // Leaves the wall empty when the tile set does not fit the wall sizes.
    virtual void mixmah();
    virtual void chip(int32_t diceThrow);
    virtual void initfirst();
    virtual void initopens();
    virtual void initjokers();
    void init_instd_chows() override;
    virtual void takefirst();

    // ---- Moves: all three phases, then make_act_power ----

    int take(Seat seat, Tile tile) override;
    int play(Seat seat, Tile tile) override;
    int replace(Seat seat, Tile tile) override;
    int chow(Seat seat, const TCOMB& meld) override;
    int pung(Seat seat, const TCOMB& meld) override;
    int mkong(Seat seat, const TCOMB& meld) override;
    int ckong(Seat seat, const TCOMB& meld) override;
    int tkong(Seat seat, const TCOMB& meld) override;
    // Declares a ready hand; the discard that follows completes the declaration.
    virtual int twait(Seat seat);
    // The seat must have declared the win (set_just_hu).
    int mahjong(Seat seat) override;

    int play1(Seat seat, Tile tile) override;
    int replace1(Seat seat, Tile tile) override;
    int chow1(Seat seat, const TCOMB& meld) override;
    int pung1(Seat seat, const TCOMB& meld) override;
    int mkong1(Seat seat, const TCOMB& meld) override;
    int ckong1(Seat seat, const TCOMB& meld) override;
    int tkong1(Seat seat, const TCOMB& meld) override;
    int tkong2(Seat seat, const TCOMB& meld) override;

    // Whether the meld's lists have the lengths that its kind needs.
    bool checkcomb(const TCOMB& meld) const;
    bool make_act_power() override;
    bool fix_min_fan(Seat seat) const override;

protected:
    bool hasWon(Seat seat) const override;
    bool isBarredFrom(Seat seat, uint8_t meldKind) const override;
    bool holdsConcealedKong(Seat seat) const override;

    static constexpr int kDieFaces = 6;

    static TCHIPGROUP throwDice();
    static int sumOf(const TCHIPGROUP& thrown);
    Seat randomSeat() const;
    void seatFirstBanker(Seat banker);
    // After a hand: keeps or changes the banker. True when it changed, and to the first banker.
    bool moveBanker();
    void beginRound(Tile wind);
    // Sets the draw positions, `stacks` in from the end of that seat's wall. False without one wall for each seat.
    bool breakWall(Seat wall, int stacks);
    int vetDeclaredWin(Seat seat) const;
    // The win, the melds and the ready declarations that are open to the seat.
    int32_t optionalPowers(Seat seat) const;

private:
    template <typename Argument>
    using Phase = int (CSMahJudge::*)(Seat, Argument);

    template <typename Argument>
    int runPhases(Seat seat, Argument argument, std::initializer_list<Phase<Argument>> phases);
    int vetClaim(Seat seat, const TCOMB& meld, int legality, ClaimFinder find) const;
    int vetTiles(Seat seat, const TCOMB& meld, const MeldList& possible) const;
    void dealUpTo(Seat seat, int handSize);

    bool client_ = false;
};
