// The process's one offline host: the table, its players, and the consoles through which the local ones take part.
#pragma once

#include <array>

#include "table/offline/console.h"
#include "table/offline/offline_table.h"
#include "table/offline/player_records.h"

class CTestServer;

class CConsoleClient : public IConsoleClient {
public:
    CConsoleClient(CTestServer& server, IConsoleSender* sender, PlayerRef player)
        : server_(server), sender_(sender), player_(std::move(player)) {}

    void UserEnter(bool multi) override;
    int32_t GetMyBrandID() const override { return brandId_; }
    int32_t GetMyNumID() const override { return numberId_; }
    void ReceiveMessage(int32_t id, const char* data, int32_t length) override;
    void OnTimer() override;

    virtual void OnConsoleMessage(int32_t id, const char* data, int32_t length);
    void SetBrandID(int32_t brandId) { brandId_ = brandId; }
    void SetNumID(int32_t numberId) { numberId_ = numberId; }
    void SetSeat(int16_t seat) { seat_ = seat; }
    IConsoleSender* GetConsoleSender() const { return sender_; }
    const PlayerRef& player() const { return player_; }
    // The sender hears no more.
    void detach();

private:
    CTestServer& server_;
    IConsoleSender* sender_;
    PlayerRef player_;
    int32_t brandId_ = 1;
    int32_t numberId_ = 1000;
    int16_t seat_ = 0;
};

// A console holds its server for the length of each call, since a client may release it from inside a delivery.
class CTestServer : public std::enable_shared_from_this<CTestServer> {
public:
    // Null when no offline table is open.
    static CTestServer* current();

    CTestServer();
    virtual ~CTestServer() = default;

    CCTable& table() { return table_; }
    void InitTestServer();
    virtual void OnTimer() { table_.OnTimer(); }

    // These two give nothing when the players are used up.
    CConsoleClient* CreateConsole(IConsoleSender* sender, int16_t seat, bool robot);
    PlayerRef MakeOnePlayer(int16_t seat, bool robot);
    // A robot presses start at once.
    void EnterPlayer(const PlayerRef& player);
    PlayerRef ListFindPlayer(uint32_t brandId, uint32_t numberId) const;
    PlayerRef ListFindPlayer(uint32_t numberId) const;
    PlayerRef ListFindPlayer(int16_t seat) const;

    bool owns(const IConsoleClient* console) const;
    // Destroys one console; its player stays at the table.
    void ReleaseConsole(const IConsoleClient* console);
    // Detaches and destroys them all.
    void ReleaseConsoles();

private:
    PlayerRef ListAddPlayer(int16_t seat);
    bool LoadRobotsInfo(int16_t seat, CPlayer& player);
    void sendSocketMessage(const UserRef& user, uint16_t id, const char* data, uint16_t length);

    std::vector<PlayerRef> players_;
    std::array<bool, kOfflinePlayerCount> indexUsed_ = {};
    std::vector<std::unique_ptr<CConsoleClient>> consoles_;
    CCTable table_;
};
