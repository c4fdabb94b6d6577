// A real table with a robot opponent, behind the test server's relay. It uses the process's one offline host, so no
// offline game can run beside it, but it leaves the client's stored statistics alone.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "table/offline/console.h"
#include "table/offline/storage.h"

class RelayedTable : private IConsoleSender, private OfflineStorage {
public:
    using Relay = std::function<void(uint16_t id, std::string_view body)>;

    explicit RelayedTable(Relay relay) : relay_(std::move(relay)) {}
    ~RelayedTable() override { leave(); }

    // A player who has not left comes back to his seat and his hand. A new player sits down with the score, unless it
    // is 0.
    void enter(int64_t score = 0);
    void leave();
    bool isPlaying() const;

    void receive(uint16_t id, std::string_view body);
    // Ticks once for each second that the process's clock has run since.
    void keepTime();

private:
    void OnConsoleMessage(int32_t id, const char* data, int32_t length) override;
    void SetConsole(IConsoleClient* console) override { console_ = console; }
    std::string load(const std::string& key) override { return stored_[key]; }
    void save(const std::string& key, const std::string& value) override { stored_[key] = value; }

    void withOwnStorage(const std::function<void()>& work);

    Relay relay_;
    IConsoleClient* console_ = nullptr;
    bool hasArrived_ = false;
    int64_t lastTick_ = 0;
    std::map<std::string, std::string> stored_;
};
