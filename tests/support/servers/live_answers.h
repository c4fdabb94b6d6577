// The web service's answers that change what the lobby knows of its player: a purchase credited, a prop used, a
// nickname or a password changed. They run on the web server's threads, under the lock that the lobby holds while it
// serves, so that the lobby's next answer tells what the web service did.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "support/lobby/lobby_world.h"
#include "support/servers/servers_script.h"
#include "support/web/payment_api.h"

struct SharedWorld {
    std::mutex lock;
    LobbyWorld& world;
};

// The payment API's orders of the products that have a deposit. Each order gets an id of its own; the first status
// asked of it credits the deposit to the player, and every status tells the deposit; a removed order is forgotten.
// An unknown product or order is refused with a message.
void answerOrders(PaymentApi& api, SharedWorld& shared, const std::map<uint32_t, Deposit>& deposits);

// A prop used through the platform API takes one from the player's count of it, which the lobby then tells; one that
// he has none of is refused.
void answerPropUses(ScriptedWeb& web, SharedWorld& shared);

// The user centre's changes, kept for the next login: a nickname and sex set through the account web API, whose
// arguments are read with the account key of the player's area (by the settings' names), and a password changed
// through the SMS service, which is refused unless the old one is right.
void answerAccountChanges(ScriptedWeb& web, SharedWorld& shared, const std::map<std::string, std::string>& settings);
