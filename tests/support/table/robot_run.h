// Whole hands of two robots at the offline table, and the signature of all that the table tells either seat.
#pragma once

#include "mahjong/tiles/codes.h"
#include "support/common/digest.h"
#include "support/table/offline_game.h"

// Every message to each seat, in the order sent, with the seat it went to.
class TableSignature {
public:
    void add(Seat seat, const Inbox::Message& message) { digest_.number(seat).number(message.id).text(message.body); }
    uint64_t value() const { return digest_.value(); }

    // Makes the game's two seats heard by this signature, each message then going on to the seat's handler if set.
    // Call it before opening the game.
    void listen(OfflineGame& game, std::function<void(const Inbox::Message&)> seatZero = nullptr);

private:
    Digest digest_;
};

// The signature of that many whole hands, the first dealt on a clock that starts at the seed.
uint64_t robotRunSignature(int64_t seed, int hands);
