// The offline table, opened as the client's shell opens it, on a supplied clock and an in-memory store.
#pragma once

#include <functional>
#include <map>

#include "base/clock.h"
#include "support/table/inbox.h"
#include "table/offline/console.h"
#include "table/offline/storage.h"
#include "table/protocol/framework_messages.h"

class OfflineGame : public IConsoleSender, public OfflineStorage {
public:
    // The clock's start is the seed.
    explicit OfflineGame(int64_t seed = 1000000) : clock(seed), previousStorage_(setOfflineStorage(this)) {}
    ~OfflineGame() override {
        close();
        setOfflineStorage(previousStorage_);
    }

    // Sits down on seat 0 against a robot. A robot starts at once, a human when he has pressed start. With
    // onOpponentMessage set, the robot's seat gets a console of its own, made where the table would make the robot,
    // and the test hears what it is told as well.
    void open(bool robot) {
        console_ = IConsoleClient::CreateConsoleClient(this, 0, robot, false);
        if (onOpponentMessage) {
            opponent_.onMessage = onOpponentMessage;
            IConsoleClient::CreateConsoleClient(&opponent_, 1, true, true)->UserEnter(true);
        }
        console_->UserEnter(false);
    }
    void close() { console_ = IConsoleClient::ReleaseConsoleClient(console_); }
    void pressStart() {
        send(msgPlayerStart{static_cast<uint32_t>(console_->GetMyBrandID()),
                            static_cast<uint32_t>(console_->GetMyNumID())});
    }

    void tick() {
        clock.advanceSeconds(1);
        console_->OnTimer();
    }

    template <TableMessage Record>
    void send(const Record& record) {
        const auto body = encodeMessage(record);
        console_->ReceiveMessage(Record::kMessageId, body->data(), body->length);
    }

    void OnConsoleMessage(int32_t id, const char* data, int32_t length) override {
        const Inbox::Message message{static_cast<uint16_t>(id), std::string(data, length)};
        onMessage ? onMessage(message) : inbox.messages.push_back(message);
    }
    void SetConsole(IConsoleClient* console) override { console_ = console; }

    std::string load(const std::string& key) override { return stored.contains(key) ? stored[key] : ""; }
    void save(const std::string& key, const std::string& value) override { stored[key] = value; }

    ManualClock clock;
    std::map<std::string, std::string> stored;
    Inbox inbox;
    // When set, takes the messages in place of the inbox, while the table is still sending.
    std::function<void(const Inbox::Message&)> onMessage;
    std::function<void(const Inbox::Message&)> onOpponentMessage;

private:
    struct Opponent : IConsoleSender {
        void OnConsoleMessage(int32_t id, const char* data, int32_t length) override {
            onMessage({static_cast<uint16_t>(id), std::string(data, length)});
        }
        void SetConsole(IConsoleClient* /*console*/) override {}

        std::function<void(const Inbox::Message&)> onMessage;
    };

    Opponent opponent_;
    OfflineStorage* previousStorage_;
    IConsoleClient* console_ = nullptr;
};
