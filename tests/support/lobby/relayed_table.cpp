/*
 * Runs one offline table console and hands its messages to the relay callback. Entering either
 * resumes a hand in progress or creates a console, after which client messages and clock ticks are
 * passed to it until the table is left. Calls that make the console work go through
 * withOwnStorage, so that its statistics land in this object's map.
 */
#include "support/lobby/relayed_table.h"

#include "base/clock.h"
#include "table/offline/test_server.h"
#include "table/protocol/message_ids.h"

namespace {

constexpr int64_t kTickMs = 1000;

CPlayer& playerOf(IConsoleClient* console) {
    return *static_cast<CConsoleClient*>(console)->player();
}

}  // namespace

void RelayedTable::enter(int64_t score) {
    withOwnStorage([this, score] {
        if (isPlaying()) {
            playerOf(console_).relink = true;
            console_->UserEnter(true);
        } else {
            console_ = IConsoleClient::CreateConsoleClient(this, 0, false, false);
            if (score != 0) {
                playerOf(console_).data.playTypeScore = score;
            }
            // Reset before UserEnter, because a message sent during that call already passes
            // through OnConsoleMessage and must be held back until the new table's data comes.
            hasArrived_ = false;
            lastTick_ = currentMilliseconds();
            console_->UserEnter(false);
        }
    });
}

void RelayedTable::leave() {
    if (console_) {
        withOwnStorage([this] { console_ = IConsoleClient::ReleaseConsoleClient(console_); });
    }
}

bool RelayedTable::isPlaying() const {
    return console_ && playerOf(console_).getState() == UserState::kPlaying;
}

void RelayedTable::receive(uint16_t id, std::string_view body) {
    if (console_) {
        withOwnStorage([&] { console_->ReceiveMessage(id, body.data(), static_cast<int32_t>(body.size())); });
    }
}

void RelayedTable::keepTime() {
    // The last tick moves on by whole seconds and not to the present, so that no remainder is
    // lost: after 2500 ms two ticks run and 500 ms count towards the third. The console is tested
    // again before each tick.
    for (; console_ && currentMilliseconds() - lastTick_ >= kTickMs; lastTick_ += kTickMs) {
        withOwnStorage([this] { console_->OnTimer(); });
    }
}

void RelayedTable::OnConsoleMessage(int32_t id, const char* data, int32_t length) {
    // The offline host also tells the player of the robot's entry before his own, which begins with the table's data.
    hasArrived_ = hasArrived_ || id == TableMsg::kTableData;
    if (hasArrived_) {
        relay_(static_cast<uint16_t>(id), {data, static_cast<size_t>(length)});
    }
}

void RelayedTable::withOwnStorage(const std::function<void()>& work) {
    // The previous storage is put back afterwards. In a nested call that is this object again, so
    // the outer call keeps its own storage.
    OfflineStorage* const clientsStorage = setOfflineStorage(this);
    work();
    setOfflineStorage(clientsStorage);
}
