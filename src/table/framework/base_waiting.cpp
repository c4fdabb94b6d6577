// The time that players have for pressing start.
#include "base/clock.h"
#include "table/framework/base_logic.h"

// Two separate waits run here, chosen by the rule option; any value but 1, 2 or 3, or none, means
// no deadline is acted on. For types 1 and 2, waitForLastPlayer picks a player, OnWaitLastReady
// notes him in awaited_, and OnTimer starts or removes him once he is overdue. For type 3,
// seatWaits_ holds a starting time per seat, set on entering and after a game, and
// WaitReadyOnTimer removes whoever lets it run out. Both measure against GetWaitLastReadyTime, so
// OnTimer has to be called regularly for either to take effect.
void CBaseLogic::readWaitType(const std::string& rule) {
    std::string type;
    GetLuaValue(rule, "WaitLastReadyType", type);
    waitType_ = type == "1"   ? WaitType::kStartHim
                : type == "2" ? WaitType::kRemoveHim
                : type == "3" ? WaitType::kEachSeat
                              : WaitType::kNone;
}

bool CBaseLogic::isOverdue(int64_t since) {
    // The limit itself is still in time: with 60 seconds, a wait begun at 1000 is not overdue at
    // 1060 but is at 1061.
    return currentSeconds() - since > GetWaitLastReadyTime();
}

// The last player.

void CBaseLogic::waitForLastPlayer() {
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        const CLogicPlayer* player = GetLogicPlayer(seat);
        const UserRef user = GetPlayerUser(seat);
        // Only the lowest seat still in kSeated is handled, because the loop returns after it:
        // with seats 1 and 3 both in that state, seat 3 gets neither timer nor hint.
        if (player && user && player->GetPlayState() == tagPlayerState::kSeated) {
            if (waitType_ != WaitType::kNone) {
                SetPlayerTimer(user, GetWaitLastReadyTime());
            }
            // He may have answered the timer by starting.
            if (!isGameRunning()) {
                OnWaitLastReady(user);
            }
            return;
        }
    }
}

void CBaseLogic::OnWaitLastReady(UserRef user) {
    if (!user || user->isWatcher()) {
        return;
    }
    // There is one slot, so a later call replaces the former player and restarts the clock. Ids
    // are kept instead of the user, so OnTimer finds nobody if he has left the table by then.
    awaited_ = {user->getBrandID(), user->getNumberID(), currentSeconds()};
    if (waitType_ == WaitType::kStartHim) {
        SendHintInfo(user, "请在规定时间内开始游戏,否则将自动开始游戏!", kSystemTalk, BoxMethod::kMovingText);
    } else if (waitType_ == WaitType::kRemoveHim) {
        SendHintInfo(user, "请在规定时间内开始游戏,否则将自动退出!", kSystemTalk, BoxMethod::kMovingText);
    }
}

void CBaseLogic::OnTimer() {
    // This comes before the early return below, since the seats' waits must be checked even when
    // no single player is awaited.
    WaitReadyOnTimer();
    if (!awaited_ || !isOverdue(awaited_->since)) {
        return;
    }
    const UserRef user = GetPlayerUser(awaited_->brandId, awaited_->numberId);
    // Cleared only after the ids were used for the lookup, and before acting, so one wait leads to
    // one start or one removal.
    awaited_.reset();
    if (user && waitType_ == WaitType::kStartHim) {
        AutoPlayerReady(user);
    } else if (user && waitType_ == WaitType::kRemoveHim) {
        GetTable()->reqRemoveUser(user, LeaveReason::kRemoved, 0);
        SendHintInfo(nullptr, "游戏玩家在规定时间内未开始游戏，自动退出！", kSystemTalk, BoxMethod::kMovingText);
    }
}

bool CBaseLogic::AutoPlayerReady(UserRef user) {
    if (!user || user->isWatcher()) {
        return false;
    }
    // Takes the same path as the host's start command, with a record made from the user's own ids.
    pressStartFor(user);
    return true;
}

// Each seat by itself.

void CBaseLogic::SetWaitReadyInfo(int16_t seat, int64_t since) {
    if (waitType_ == WaitType::kEachSeat) {
        seatWaits_[seat] = since;
    }
}

bool CBaseLogic::GetWaitReadyInfo(int16_t seat, int64_t& since) {
    // Without an entry the caller's variable keeps its value, so set it beforehand.
    const auto found = seatWaits_.find(seat);
    if (found != seatWaits_.end()) {
        since = found->second;
    }
    return found != seatWaits_.end();
}

void CBaseLogic::ResetWaitReadyInfo(int16_t seat) {
    // The entry stays in the map with time 0, so GetWaitReadyInfo still returns true for it and
    // callers must test for 0 too.
    SetWaitReadyInfo(seat, 0);
}

void CBaseLogic::ResetWaitReadyInfos() {
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        ResetWaitReadyInfo(seat);
    }
}

// Only for one who can press start now: after a game the next may be running already.
void CBaseLogic::waitForSeat(const UserRef& user) {
    // A watcher's seat is that of the player he watches; without this test his arrival would
    // restart that player's time.
    const CLogicPlayer* player = user && !user->isWatcher() ? GetLogicPlayer(user->getSeat()) : nullptr;
    if (player && player->GetPlayState() == tagPlayerState::kSeated) {
        SetWaitReadyInfo(user->getSeat(), currentSeconds());
        SendPlayerWaitReadyTime(user, GetWaitLastReadyTime());
    }
}

void CBaseLogic::WaitReadyOnEnterGame(UserRef user, bool /*isWatcher*/) {
    waitForSeat(user);
}

void CBaseLogic::WaitReadyOnEndGame() {
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        waitForSeat(GetPlayerUser(seat));
    }
}

void CBaseLogic::WaitReadyOnTimer() {
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        int64_t since = 0;
        // The test for 0 is essential: measured from 0, a stopped wait would look long overdue and
        // the player would be removed at once.
        if (!GetWaitReadyInfo(seat, since) || since == 0 || !isOverdue(since)) {
            continue;
        }
        if (const UserRef user = GetPlayerUser(seat)) {
            // Stopped before the request, so the next tick does not ask for the same removal
            // again.
            ResetWaitReadyInfo(seat);
            GetTable()->reqRemoveUser(user, LeaveReason::kRemoved, 0);
        }
    }
}

void CBaseLogic::SendPlayerWaitReadyTime(UserRef user, uint32_t seconds) {
    // waitForSeat calls this under every wait type, so the type is tested here to keep clients
    // from showing a countdown that nobody enforces.
    if (waitType_ == WaitType::kEachSeat && user && !user->isWatcher()) {
        SendStreamPacket_OnePlayer(user, msgPlayerTimer{user->getBrandID(), user->getNumberID(), seconds});
    }
}
