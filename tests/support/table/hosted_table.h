// This game's logic on a host of the test's own: any rules and room, watchers, and a record of all that is reported.
// Users only receive; the test speaks for them.
#pragma once

#include <map>

#include "base/clock.h"
#include "support/table/inbox.h"
#include "support/table/rigging.h"
#include "table/flow/mah_logic_ex.h"
#include "table/offline/offline_table.h"

class HostedTable : public CCTable {
public:
    struct Setup {
        std::string rule = "BasePlayTypeScore='1000';IsMission='0'";
        bool robots[kSeatCount] = {};
        int64_t wealth[kSeatCount] = {100000, 100000};
        bool limitsScores = false;
        int32_t roomMode = 0;
        int32_t playType = 1;
        int64_t seed = 1000000;
    };

    // Both players sit down. They are called 甲 and 乙.
    explicit HostedTable(const Setup& setup);
    HostedTable() : HostedTable(Setup{}) {}

    CGameLogic& game() { return dynamic_cast<CGameLogic&>(*logic()); }
    CSMahLogicEx& flow() { return *game().GetLpLogicEx(); }
    CMahDataEx& data() { return *game().GetLpDataEx(); }
    int32_t step() { return data().get_game_step_id(); }
    int32_t powers(Seat seat);

    const PlayerRef& player(Seat seat) const { return players_[seat]; }
    Inbox& inbox(const UserRef& user) { return inboxes_[user->getNumberID()]; }
    Inbox& inbox(Seat seat) { return inbox(players_[seat]); }
    PlayerRef addWatcher(Seat seat);
    // The player comes back to a running hand.
    void relink(Seat seat);

    void pressStart();
    // Starts a hand with these tiles and lets it run to the banker's first choice, with empty inboxes before it.
    void play(const Deal& deal);
    void tick(int seconds = 1);
    // Ticks until somebody is asked to move or play is over.
    void awaitChoice();
    void awaitResult();

    template <TableMessage Record>
    void send(Seat seat, const Record& record) {
        sendBody(seat, Record::kMessageId, encodeMessage(record)->view());
    }
    void sendBody(Seat seat, uint16_t id, std::string_view body);

    // Each makes its move and awaits the next choice.
    template <TableMessage Record>
    void move(Seat seat) {
        send(seat, Record{static_cast<uint8_t>(seat)});
        awaitChoice();
    }
    void discard(Seat seat, char letter);
    // The first meld on offer of that power.
    void claim(Seat seat, int32_t power);

    int32_t getRoomMode() override { return setup_.roomMode; }
    int32_t getPlayType() override { return setup_.playType; }
    bool isTypeScoreLimitAboveZero() override { return setup_.limitsScores; }
    bool reportGameEnd(TALLY* reported, int32_t count) override;
    void debugString(const char* format, ...) override;

    ManualClock clock;
    std::vector<TALLY> tallies;  // of the last game
    std::string debugLog;

private:
    PlayerRef addPerson(Seat seat, int16_t state, const char* name);

    Setup setup_;
    PlayerRef players_[kSeatCount];
    std::map<uint32_t, Inbox> inboxes_;
};
