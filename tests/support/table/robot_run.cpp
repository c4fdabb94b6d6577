/*
 * Plays robots against each other and folds what both seats hear into one digest, so two runs can
 * be compared by a single number.
 */
#include "support/table/robot_run.h"

#include <stdexcept>

#include "table/protocol/message_ids.h"

void TableSignature::listen(OfflineGame& game, std::function<void(const Inbox::Message&)> seatZero) {
    game.onMessage = [this, seatZero = std::move(seatZero)](const Inbox::Message& message) {
        add(0, message);
        if (seatZero) {
            seatZero(message);
        }
    };
    // OfflineGame::open gives seat 1 a console of its own only if this handler is set by then.
    game.onOpponentMessage = [this](const Inbox::Message& message) { add(1, message); };
}

uint64_t robotRunSignature(int64_t seed, int hands) {
    OfflineGame game(seed);
    TableSignature signature;
    constexpr int kLongestHandTicks = 360;
    int settled = 0;
    int ticksInHand = 0;
    signature.listen(game, [&](const Inbox::Message& message) {
        if (message.id == TableMsg::kResult) {
            ++settled;
            // Runs inside game.tick(), so each result gives the next hand a fresh allowance of
            // ticks.
            ticksInHand = 0;
        }
    });
    game.open(true);
    while (settled < hands) {
        if (++ticksInHand == kLongestHandTicks) {
            throw std::runtime_error("hand " + std::to_string(settled) + " is stuck");
        }
        game.tick();
    }
    return signature.value();
}
