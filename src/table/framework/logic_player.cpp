/*
 * Keeps a process-wide pool of player records and decides who may see a player's hand. A record is
 * taken from the back of the pool, or newly made when the pool is empty, and is cleared on its way
 * back in. While it is in use, the allow type is looked at first, and the list of watchers counts
 * only under kAsk.
 */
#include "table/framework/logic_player.h"

#include <algorithm>

// Never destroyed: a table may still be going when the process ends.
std::vector<std::unique_ptr<CLogicPlayer>>& CLogicPlayer::ms_listSleepLogicPlayers() {
    static auto& sleeping = *new std::vector<std::unique_ptr<CLogicPlayer>>;
    return sleeping;
}

std::unique_ptr<CLogicPlayer> CLogicPlayer::GetOneLogicPlayer() {
    auto& sleeping = ms_listSleepLogicPlayers();
    if (sleeping.empty()) {
        return std::make_unique<CLogicPlayer>();
    }
    std::unique_ptr<CLogicPlayer> player = std::move(sleeping.back());
    sleeping.pop_back();
    return player;
}

void CLogicPlayer::RecycleOneLogicPlayer(std::unique_ptr<CLogicPlayer> player) {
    // Clearing here rather than on reuse lets go of the watcher references at once, so a sleeping
    // record keeps none of those users alive.
    player->reset();
    ms_listSleepLogicPlayers().push_back(std::move(player));
}

void CLogicPlayer::ClearSleepLogicPlayers() {
    ms_listSleepLogicPlayers().clear();
}

void CLogicPlayer::reset() {
    CFrameworkPlayer::reset();
    watchAllowType_ = WatchAllow::kAsk;
    watchLookers_.clear();
}

bool CLogicPlayer::SetWatchAllowType(uint8_t type) {
    // A type above 2 leaves the old setting in place and returns false.
    if (type <= WatchAllow::kEverybody) {
        watchAllowType_ = type;
    }
    return type <= WatchAllow::kEverybody;
}

bool CLogicPlayer::IsWatchLooker(const UserRef& user) const {
    // Under kEverybody the list is not searched, and under kNobody even a listed watcher is
    // refused.
    if (!user || watchAllowType_ != WatchAllow::kAsk) {
        return user && watchAllowType_ == WatchAllow::kEverybody;
    }
    return std::find(watchLookers_.begin(), watchLookers_.end(), user) != watchLookers_.end();
}

bool CLogicPlayer::AppendWatchLooker(const UserRef& user) {
    if (!user || !user->isWatcher() || user->getSeat() != getSeat()) {
        return false;
    }
    watchLookers_.push_back(user);
    return true;
}

bool CLogicPlayer::RemoveWatchLooker(const UserRef& user) {
    // The list may hold a user twice after repeated approvals; erase takes out every copy, so one
    // removal is enough.
    return std::erase(watchLookers_, user) > 0;
}
