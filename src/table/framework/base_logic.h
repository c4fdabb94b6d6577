// A table that plays one game after another: it owns the player records, starts and ends games, keeps the watchers'
// permissions, and enforces the time for pressing start. A game's logic derives from it.
#pragma once

#include "table/framework/framework_logic.h"
#include "table/framework/logic_player.h"

class CBaseLogic : public CFrameworkLogic {
public:
    CBaseLogic();
    ~CBaseLogic() override;

    int32_t onCreate(ITable* table, const std::string& rule) override;
    void OnTimer() override;
    // Forgets who is waited for, and that anybody fled.
    void Reset();

    // The player records.

    CLogicPlayer* GetLogicPlayer(int16_t seat) const;
    CLogicPlayer* GetLogicPlayer(uint32_t brandId, uint32_t numberId) const;
    CFrameworkPlayer* GetFrameworkPlayer(int16_t seat) override;
    CFrameworkPlayer* GetFrameworkPlayer(uint32_t brandId, uint32_t numberId) override;
    bool AppendLogicPlayer(uint32_t brandId, uint32_t numberId) override;
    bool RemoveLogicPlayer(uint32_t brandId, uint32_t numberId) override;
    bool UpdateLogicPlayer(uint32_t brandId, uint32_t numberId) override;
    bool IsLogicPlayer(uint32_t brandId, uint32_t numberId) override;
    int32_t GetLogicPlayerCountByPlayState(tagPlayerState state) override;
    int32_t GetLogicPlayerCount() override;
    virtual int32_t GetPlayerCountByPlayState(tagPlayerState state);
    virtual bool ExchangeSeat(int16_t firstSeat, int16_t secondSeat);

    // From game to game.

    void OnEnterGame(UserRef user, bool isWatcher) override;
    void OnPlayerStart(UserRef user) override;
    bool TestStartGame() override;
    void OnStartGame() override;
    void OnExitNormal(UserRef user) override;
    void OnExitForc(UserRef user) override;
    bool EscapePlayer(UserRef user, TALLY* tally) override;
    // Settles a game that was played out.
    virtual bool OnWinLostResult() { return true; }
    bool EndGame(TALLY* tallies, int32_t count) override;

    // Watchers. A watcher's seat is the one he watches, so the operations that take a user act on that seat's record.

    // The first after the given one; the very first after nobody.
    virtual UserRef GetNextLookerAtSeat(int16_t seat, UserRef after);
    virtual UserRef GetNextLookerAtPlayer(uint32_t brandId, uint32_t numberId, UserRef after);

    virtual bool SetWatchAllowType(int16_t seat, uint8_t type);
    virtual bool SetWatchAllowType(uint32_t brandId, uint32_t numberId, uint8_t type);
    virtual bool SetWatchAllowType(UserRef user, uint8_t type);
    virtual uint8_t GetWatchAllowType(int16_t seat);
    virtual uint8_t GetWatchAllowType(uint32_t brandId, uint32_t numberId);
    virtual uint8_t GetWatchAllowType(UserRef user);
    virtual bool AppendWatchLooker(UserRef watcher);
    virtual bool RemoveWatchLooker(UserRef watcher);
    // Whether he may see the hand of the seat he watches.
    virtual bool IsWatchLooker(UserRef watcher);

    void OnQueryAction(UserRef user, const msgQueryAction& record, size_t size) override;
    void OnReplyAction(UserRef user, const msgReplyAction& record, size_t size) override;
    void OnReplyActionSetup(UserRef user, const msgReplyActionSetup& record, size_t size) override;
    virtual void OnLookerWatchAllowTypeChange(UserRef watcher, bool allowed) = 0;
    virtual void OnPlayerWatchAllowTypeChange(UserRef player, uint8_t type) = 0;

    // Waiting for the last player to press start. Times are seconds.

    virtual void OnWaitLastReady(UserRef user);
    virtual uint32_t GetWaitLastReadyTime() { return kDefaultWaitSeconds; }
    virtual uint32_t GetWaitReadyTimeForEndGame() { return kDefaultWaitSeconds; }
    virtual bool AutoPlayerReady(UserRef user);

    // Waiting for each seat by itself; under any other wait type these do nothing. A time of 0 means not waiting.

    virtual void SetWaitReadyInfo(int16_t seat, int64_t since);
    virtual bool GetWaitReadyInfo(int16_t seat, int64_t& since);
    virtual void ResetWaitReadyInfo(int16_t seat);
    virtual void ResetWaitReadyInfos();
    virtual void WaitReadyOnTimer();
    virtual void WaitReadyOnEnterGame(UserRef user, bool isWatcher);
    virtual void WaitReadyOnEndGame();
    virtual void SendPlayerWaitReadyTime(UserRef user, uint32_t seconds);

private:
    static constexpr uint32_t kDefaultWaitSeconds = 60;

    // The values of the table option "WaitLastReadyType".
    enum class WaitType : uint8_t { kNone, kStartHim, kRemoveHim, kEachSeat };

    struct AwaitedPlayer {
        uint32_t brandId = 0;
        uint32_t numberId = 0;
        int64_t since = 0;
    };

    void readWaitType(const std::string& rule);
    void startGame();
    void waitForLastPlayer();
    void waitForSeat(const UserRef& user);
    bool isOverdue(int64_t since);
    // Null also for a seat that the game does not have.
    CLogicPlayer* playerOfSeat(int16_t seat);

    std::vector<std::unique_ptr<CLogicPlayer>> logicPlayers_;  // in order of arrival
    WaitType waitType_ = WaitType::kNone;
    std::optional<AwaitedPlayer> awaited_;
    std::map<int16_t, int64_t> seatWaits_;
    bool playerFled_ = false;
};
