// What holds in every hand, whatever the players do. Each check names the first thing it finds wrong, or is empty.
#pragma once

#include <string>

#include "support/table/inbox.h"
#include "table/game/game_logic.h"

// Between two calls of the host: no tile is lost or doubled, the powers fit together, and play can go on.
std::string brokenInPlay(CGameLogic& logic);

// Follows what one player is told, and checks the scores and that he learns no secret.
class PlayerAudit {
public:
    explicit PlayerAudit(Seat seat) : seat_(seat) {}

    // For a table with the offline rules.
    std::string check(const Inbox::Message& message);

private:
    std::string checkResult(const msgResult& result);

    Seat seat_;
    bool ready_ = false;
    bool declared_ = false;
    bool settled_ = false;
    int64_t listedPoints_ = 0;
    msgMission mission_;
};
