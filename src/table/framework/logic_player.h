// A player's record together with who may see his hand.
#pragma once

#include <memory>
#include <vector>

#include "table/framework/framework_player.h"

namespace WatchAllow {
constexpr uint8_t kAsk = 0;  // only the watchers he has allowed
constexpr uint8_t kNobody = 1;
constexpr uint8_t kEverybody = 2;
}  // namespace WatchAllow

class CLogicPlayer : public CFrameworkPlayer {
public:
    // Records come from one pool for the process, and come out cleared.
    static std::unique_ptr<CLogicPlayer> GetOneLogicPlayer();
    static void RecycleOneLogicPlayer(std::unique_ptr<CLogicPlayer> player);
    static void ClearSleepLogicPlayers();

    void reset() override;

    bool SetWatchAllowType(uint8_t type);
    uint8_t GetWatchAllowType() const { return watchAllowType_; }
    bool IsWatchLooker(const UserRef& user) const;
    // Only a watcher of this player's seat.
    bool AppendWatchLooker(const UserRef& user);
    bool RemoveWatchLooker(const UserRef& user);

private:
    static std::vector<std::unique_ptr<CLogicPlayer>>& ms_listSleepLogicPlayers();

    uint8_t watchAllowType_ = WatchAllow::kAsk;
    std::vector<UserRef> watchLookers_;
};
