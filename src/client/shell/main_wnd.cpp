// The shell's life: its console, its requests, its timers and its closing.
#include "client/shell/main_wnd.h"

#include "base/clock.h"
#include "base/format.h"
#include "client/shell/table_keys.h"
#include "client/shell/table_root.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "table/offline/storage.h"

namespace {

constexpr uint32_t kTimerPeriod = 1000;
constexpr int32_t kCloseTimer = 100;
// The game never hears of these two.
constexpr int32_t kFirstReservedTimer = 200;
constexpr int32_t kSecondReservedTimer = 400;

class DeviceStorage final : public OfflineStorage {
public:
    std::string load(const std::string& key) override { return stored::load(key); }
    void save(const std::string& key, const std::string& value) override { stored::save(key, value); }
};

}  // namespace

MainWnd::~MainWnd() {
    // A newer offline table has detached this console already, and must not be released in its place.
    if (!online_ && console_) {
        IConsoleClient::ReleaseConsoleClient(console_);
    }
}

bool MainWnd::OnInit() {
    PlayerLibrary::LoadXml();
    return true;
}

void MainWnd::joinOfflineTable(int32_t seat, bool keep) {
    // Static because the storage is handed over by address and must outlive this shell. One that
    // is already set is kept.
    static DeviceStorage storage;
    if (!offlineStorage()) {
        setOfflineStorage(&storage);
    }
    IConsoleClient* console = IConsoleClient::CreateConsoleClient(this, seat, false, keep);
    if (!console) {
        return;
    }
    SetConsole(console);
    SetSelfUserID(static_cast<uint32_t>(console->GetMyBrandID()), static_cast<uint32_t>(console->GetMyNumID()));
    SetOnLine(false);
    // With no root, the requests that go through it do nothing until SetScene names another.
    SetScene(nullptr);
}

void MainWnd::UserEnter(bool multi) {
    if (!gameStarted_ && console_) {
        console_->UserEnter(multi);
    }
}

bool MainWnd::GetTableData(TTABLEDATA& table) const {
    table = table_;
    return true;
}

void MainWnd::ShowMessageBox(bool show, const char* text) {
    SetRender(TableKey::kMessageBox, show);
    if (show && text) {
        SetText(TableKey::kMessageText, text);
    }
}

// Requests.

bool MainWnd::SetReadyStart() {
    if (online_ && CDefend::sharedCDefend()->IsDefendOverTimes()) {
        return false;
    }
    CGameData& model = *CGameData::shareGameData();
    // A nonzero room is one the player has left: he goes back into it first, and this call sends
    // no start.
    if (const int32_t leftRoom = model.GetHadLeaveRoom()) {
        model.SetEnterRoomBtnType(EnterRoomButton::kReady);
        CLobbyManager::shareLobbyManager()->EnterRoom(leftRoom);
    } else {
        SendPacketToServer(msgPlayerStart{.brandId = brandIdOf(self_), .numberId = numberIdOf(self_)});
    }
    return true;
}

void MainWnd::ReqSignup() {
    if (online_ && root_) {
        root_->ChangeSeat();
    }
}

void MainWnd::ReqConsoleToOnline() {
    if (!online_ && root_) {
        root_->ReqConsoleToOnline();
    }
}

void MainWnd::ReqConsoleResetGame() {
    if (!online_ && root_) {
        root_->ReqConsoleResetGame();
    }
}

bool MainWnd::EnableAccelerometer() {
    if (root_) {
        root_->EnableAccelerometer();
    }
    return root_ != nullptr;
}

// Timers.

BOOL MainWnd::OnUpdate(FLOAT /*dt*/) {
    const uint32_t now = GetTickCount();
    if (!online_ && console_) {
        // The first update only starts the clock, so the console's first timer call comes at least
        // a second later. Taking now, not the old tick plus a second, gives one call after a long
        // pause instead of a burst.
        if (!consoleTick_) {
            consoleTick_ = now;
        } else if (now - *consoleTick_ >= kTimerPeriod) {
            consoleTick_ = now;
            console_->OnTimer();
        }
    }
    // Handlers may set timers, but no entry is ever removed.
    for (auto& [id, timer] : timers_) {
        // Read anew for each timer, because the console or an earlier handler may just have set
        // one. With a reading of 5000 against a lastTick of 5003, the unsigned difference would
        // wrap and fire it at once.
        const uint32_t tick = GetTickCount();
        if (timer.count != 0 && tick - timer.lastTick >= kTimerPeriod) {
            timer.lastTick = tick;
            OnGameTickTimer(id, timer.count);
        }
    }
    return TRUE;
}

void MainWnd::SetGameTimer(int32_t id, int32_t count) {
    timers_[id] = {.lastTick = GetTickCount(), .count = std::max(count, 0)};
}

void MainWnd::OnGameTickTimer(int32_t id, int32_t& count) {
    if (id == kCloseTimer) {
        tickCloseCountdown();
    } else if (id != kFirstReservedTimer && id != kSecondReservedTimer) {
        // The handler sees the count before it drops: a count of 3 gives it 3, 2 and 1. The count
        // refers to the timer's own entry, so a handler that calls SetGameTimer with 0 shows here
        // as 0; lowering that to -1 would keep the timer firing.
        if (OnGameTimer(id, count) == kStopTimer || count == 0) {
            SetGameTimer(id, 0);
        } else {
            --count;
        }
    }
}

// Closing.

void MainWnd::tickCloseCountdown() {
    // This timer's own count is not lowered, so it goes on ticking after the countdown is over,
    // and those ticks end here. A code of 3 shows 3, 2, 1 and 0 on four ticks and closes on the
    // last.
    if (closeCountdown_ < 0) {
        return;
    }
    ShowMessageBox(true, GetFormatString("自动关闭倒计时，剩余%d秒", closeCountdown_));
    if (closeCountdown_ == 0) {
        SetCloseElapse(CloseCode::kForced);
    } else {
        --closeCountdown_;
    }
}

bool MainWnd::SetCloseElapse(int32_t code) {
    if (code > 0) {
        closeState_ = kCountingDown;
        closeCountdown_ = code;
        SetGameTimer(kCloseTimer, code);
        return false;
    }
    closeState_ = code;
    // Even without a root to leave through, an expired countdown is over, and does not show its last second again.
    closeCountdown_ = kNoCountdown;
    if (root_) {
        // After the lobby's push, one exit is forced whatever the code; the exchange clears the
        // mark, so the next exit uses its own code.
        root_->ExitRoom(std::exchange(leavePushed_, false) ? CloseCode::kForced : code);
    }
    return true;
}

bool MainWnd::GameClientClose(int32_t code) {
    CGameData& model = *CGameData::shareGameData();
    // Only this branch can count down. An offline or temporary table goes straight to the lobby,
    // even for a code above 0.
    if (online_ && !model.GetIsTempGameScene()) {
        return SetCloseElapse(code);
    }
    if (online_) {
        model.SetTempGameSceneMatchID(0);
        model.SetIsTempGameScene(FALSE);
    }
    ISceneFlow::goScene(sceneId(), SceneId::kLobby, 0);
    return true;
}

int32_t MainWnd::sceneId() const {
    return online_ ? SceneId::kOnlineTable : SceneId::kOfflineTable;
}

void MainWnd::OnPushPlayerLeaveEx(const std::string& /*text*/) {
    // Nothing closes yet: SetCloseElapse reads the mark at the next exit.
    leavePushed_ = true;
}
