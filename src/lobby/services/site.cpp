// The room list's frame update and the routing of its commands.
#include "lobby/services/site.h"

#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/deadline.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"

namespace {

constexpr DWORD kCountRequestPeriodMs = 61 * kSecondMs;

}  // namespace

CSite* CSite::CreateSite() {
    return ModuleFactory<CSite>::create();
}

void CSite::ReleaseSite(CSite* module) {
    delete module;
}

// The pointer may be null, so code that uses it has to check it first.
CSite::CSite() : lobby_(CLobbyManager::shareLobbyManager()->GetLobby()) {}

bool CSite::isLoggedIn() const {
    return lobby_ && lobby_->GetLoginState() == LoginState::kLoggedIn;
}

bool CSite::OnUpdate(float dt) {
    hint().OnUpdate(dt);

    newestTick_ = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: a newest tick of 5 less a
    // last tick of 0xFFFFFFFB gives 10. The last tick starts at 0, so the first request usually
    // goes out on the first frame.
    if (newestTick_ - countRequestTick_ >= kCountRequestPeriodMs) {
        ReqPlayerCnt();
        countRequestTick_ = newestTick_;
    }
    if (hasPassed(cancelDeadline_)) {
        // Also clears the deadline, so the button and the overtime report come once for each
        // entry, not on every later frame.
        ShowCancelEnteringBtn(TRUE);
        CollectEnterRoomOvertime();
    }
    // Runs while the match group or an info panel is open. A frame that comes several seconds late
    // still runs one second's work, with no catching up.
    if ((matchGroupOpen_ || infoPanelMatchId_ != 0) && newestTick_ - lastSecondTick_ >= kSecondMs) {
        runMatchSecond();
        lastSecondTick_ = newestTick_;
    }
    return true;
}

int CSite::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    switch (command) {
        case Command::kMouseLButton:
            OnCmdMouseLButton(key, command, wparam, lparam);
            break;
        case Command::kButtonClick:
            OnCmdButton(key, command, wparam, lparam);
            break;
        case Command::kBoxOk:
            OnCmdMessageBoxOK(key, command, wparam, lparam);
            break;
        case Command::kGridItemTap:
            if (key == SiteKey::kGroupPanel) {
                return onGroupTap(static_cast<int32_t>(wparam));
            }
            if (key == SiteKey::kRoomPanel) {
                OnBtnRoom(static_cast<int32_t>(wparam));
            }
            break;
        default:
            break;
    }
    return 0;
}

int CSite::onGroupTap(int32_t groupId) {
    SetRender(HintKey::kLoadingPanel, TRUE);
    // QuickStart sets this flag during OnBtnGroup. If it is still false afterwards, no entry has
    // begun and the loading panel is taken away again; otherwise the panel stays up while the room
    // is being entered.
    quickStarted_ = false;
    const int answer = OnBtnGroup(groupId);
    if (!quickStarted_) {
        SetRender(HintKey::kLoadingPanel, FALSE);
    }
    return answer;
}

void CSite::OnCmdMouseLButton(Key key, UINT /*command*/, CommandParam wparam, CommandParam /*lparam*/) {
    if (key == SiteKey::kMatchInfoPanel && wparam == PressState::kDown) {
        SetRender(key, FALSE);
    }
}

void CSite::OnCmdButton(Key key, UINT /*command*/, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    if (key == SiteKey::kCancelEntering) {
        OnBtnCancelEnterRoom();
    } else if (key == SiteKey::kCloseRoomPanel) {
        ShowRoomPanel(FALSE);
    } else if (key == SiteKey::kMatchInfoOk || key == SiteKey::kMatchInfoClose) {
        ShowMatchInfo(FALSE, {});
    } else if (key == SiteKey::kReserve) {
        OnBtnYuYueMatch(infoPanelMatchId_);
    } else if (key == SiteKey::kSignup) {
        SignupMatch(infoPanelMatchId_);
    }
}

void CSite::OnCmdMessageBoxOK(Key /*key*/, UINT /*command*/, CommandParam wparam, CommandParam /*lparam*/) {
    if (wparam == MoneyBox::kQuickStartId) {
        // Has to run first, since it records the suitable group that OnBtnQuickStart then reads.
        UpdateGroupPosWithRule();
        OnBtnQuickStart();
    }
}

// Only looks and changes nothing, so it can be asked before the command is handled. The key is
// tested before wparam is taken for a group id, and the kind is read only once GetGroupData has
// filled the record.
bool CSite::CheckGoConsoleScene(Key key, UINT command, CommandParam wparam, CommandParam /*lparam*/) {
    TGROUPDATA group;
    return command == Command::kGridItemTap && key == SiteKey::kGroupPanel &&
           gameData().GetGroupData(static_cast<int32_t>(wparam), group) && group.kind == TGROUPDATA::kOfflineGroup;
}
