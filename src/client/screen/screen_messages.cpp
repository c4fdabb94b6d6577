// What the table screen adds to the shell's handling of the framework's messages.
#include "base/charset.h"
#include "base/text.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_framework.h"
#include "lobby/services/hint.h"
#include "lobby/services/match.h"
#include "lobby/services/store/store.h"
#include "platform/model/game_data.h"

namespace {

// Takes the framework's messages, lets MainWnd handle each one first, and then adds what the table
// shows. Where a message concerns a match, match_ is told as well. Hooks such as OnPlayerData,
// OnPlayerLeave, OnPlayerStarted and OnShowBtn can answer with a nonzero value, which stops the
// table's own steps after them. The hooks defined at the end answer 0 and only refresh scores.
constexpr uint32_t kTableChatColor = 0xffffffff;
// Ways of showing a box that this client lacks. They go before the tip.
constexpr uint8_t kUnsupportedBoxMethods = 8 | 16 | 32;

}  // namespace

void uiFramework::OnFrameworkMessageBox(const msgMessageBox& box) {
    MainWnd::OnFrameworkMessageBox(box);
    // Title and text are converted separately and joined without a space. The first matching way
    // below wins, so a box marked both as dialog and as tip appears only as a dialog.
    const std::string text = gb2312ToUtf8(fieldText(box.title)) + gb2312ToUtf8(fieldText(box.text));
    if (box.method & BoxMethod::kDialog) {
        hints_->ShowDialogHint(text);
    } else if (box.method & BoxMethod::kMovingText) {
        hints_->ShowMovingText(text);
    } else if (box.method & BoxMethod::kChatLine) {
        // A line without a speaker is also shown as moving text, besides going into the chat.
        if (userOf(box) == kNoUser) {
            hints_->ShowMovingText(text);
        }
        ShowChat(kTableChatColor, text, userOf(box));
    } else if ((box.method & BoxMethod::kTip) && !(box.method & kUnsupportedBoxMethods)) {
        hints_->ShowTipInfo(text);
    }
}

// A player's data may change the own score, so the recharge button's hint is weighed again.
void uiFramework::OnFrameworkPlayerData(const msgPlayerData& data) {
    MainWnd::OnFrameworkPlayerData(data);
    CStore::ShareStore()->HintRechargeBtn(CGameData::shareGameData()->GetCurrentGroupID());
}

void uiFramework::OnFrameworkPlayerDataEx(const msgPlayerDataEx& extra) {
    MainWnd::OnFrameworkPlayerDataEx(extra);
    const UserId user = userOf(extra);
    if (OnPlayerData(user, 0) != 0) {
        return;
    }
    // Watchers have no face at the table, so they get neither texts nor sign.
    if (const IPLAYER* player = findPlayer(user); player && !player->isWatcher()) {
        ShowFaceInfo(user, true);
        ShowSignMobile(user, true);
    }
}

void uiFramework::OnFrameworkPlayerEnter(const msgPlayerEnter& enter) {
    MainWnd::OnFrameworkPlayerEnter(enter);
    CGameData& model = *CGameData::shareGameData();
    const UserId user = userOf(enter);
    // The remembered room is for coming back to a running hand. OnFrameworkStarted sets it and
    // OnFrameworkEnding removes it; here it goes too if the own player turns out not to be
    // playing.
    if (IsOnlineGame() && selfPlayer() && selfPlayer()->getState() != UserState::kPlaying) {
        model.RemoveLastEnterRoomAppID();
    }
    if (match_->OnPlayerEnter(user, enter.relink)) {
        SetReadyStart();
    }
    if (const IPLAYER* player = findPlayer(user); player && model.GetMatchMode() == CGameData::kPeriodicKindTwoMode) {
        LCCFunc::SetCapture(GetPlayerFaceDUIKey(localOf(*player)), FALSE);
    }
    // OnPushPlayerLeaveEx stored the room that was left. The mark is cleared at the first entry
    // after that, and the button's type is reset below, so that the automatic ready happens once.
    if (model.GetHadLeaveRoom() != 0) {
        model.SetHadLeaveRoom(0);
        if (model.GetEnterRoomBtnType() == EnterRoomButton::kReady) {
            hints_->ShowLoading(FALSE);
            SetReadyStart();
            model.SetEnterRoomBtnType(EnterRoomButton::kNone);
        }
    }
    OnPlayerEnter(user, enter.relink != 0);
}

void uiFramework::OnFrameworkPlayerLeave(const msgPlayerLeave& leave) {
    MainWnd::OnFrameworkPlayerLeave(leave);
    const UserId user = userOf(leave);
    const std::string reason(fieldText(leave.reason));
    match_->OnPlayerLeave(user, reason);
    if (OnPlayerLeave(user, reason) != 0) {
        return;
    }
    // When the own player leaves, it is the others who disappear: he keeps the screen for his next table.
    for (auto entry = players_.begin(); entry != players_.end();) {
        // With the own player 11 and the others 12 and 13, the leaving of 12 removes only 12,
        // while the leaving of 11 removes 12 and 13.
        if (user == selfId() ? entry->first != user : entry->first == user) {
            // Has to come before the erase, since hideFace still needs the player. The erase then
            // returns the next entry, which keeps the loop's iterator valid.
            hideFace(*entry->second);
            entry = players_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void uiFramework::OnFrameworkPlayerStart(const msgPlayerStart& start) {
    MainWnd::OnFrameworkPlayerStart(start);
    const UserId user = userOf(start);
    match_->OnPlayerStart(user, start.reserved);
    // The hook runs for every player who starts, but the start buttons vanish only when it is the
    // own player in a seat.
    if (OnPlayerStart(user, start.reserved) == 0 && isOwnSeatedPlayer(user)) {
        ShowBtn(TableKey::kStartButton, false, true);
        ShowBtn(TableKey::kOpenStartButton, false, true);
    }
}

void uiFramework::OnFrameworkPlayerTimer(const msgPlayerTimer& timer) {
    MainWnd::OnFrameworkPlayerTimer(timer);
    OnPlayerTimer(userOf(timer), timer.reserved1, timer.seconds);
}

void uiFramework::OnFrameworkStarted(const msgStarted& started) {
    MainWnd::OnFrameworkStarted(started);
    // Unlike with leaving and starting, a nonzero answer here also keeps match_ from hearing of
    // the message.
    if (OnPlayerStarted(started) != 0) {
        return;
    }
    for (const char* button : {TableKey::kContinueMatchButton, TableKey::kStartButton, TableKey::kOpenStartButton,
                               TableKey::kChangeSeatButton}) {
        SetRender(button, false);
    }
    if (IsOnlineGame()) {
        CGameData& model = *CGameData::shareGameData();
        model.SetLastEnterRoomAppID(model.GetRoomAppID());
    }
    match_->OnGameStart();
}

void uiFramework::OnFrameworkEnding(const msgEnding& ending) {
    MainWnd::OnFrameworkEnding(ending);
    CGameData& model = *CGameData::shareGameData();
    if (IsOnlineGame()) {
        model.RemoveLastEnterRoomAppID();
    }
    const int stillPlaying = match_->OnGameEnd();
    const int32_t mode = model.GetMatchMode();
    // A continuous match asks for the rest time only when exactly 0 are still playing. In the
    // periodic mode a count of zero or less clears the waiting panel even without an own player,
    // whereas a positive count needs one.
    if (mode == CGameData::kContinuousMode && stillPlaying == 0) {
        askForRestTime();
    } else if (mode == CGameData::kPeriodicKindTwoMode && (stillPlaying <= 0 || selfPlayer())) {
        showPlayersStillPlaying(stillPlaying);
    }
}

void uiFramework::OnFrameworkShowBtn(const msgShowBtn& buttons) {
    MainWnd::OnFrameworkShowBtn(buttons);
    // match_ is asked first, and if it takes the message, OnShowBtn is not called at all.
    if (match_->OnShowBtn(buttons.flags) || OnShowBtn(buttons.flags) != 0) {
        return;
    }
    const bool start = buttons.flags & msgShowBtn::kStartButton;
    if (start) {
        ShowBtn(TableKey::kStartButton, true, true);
        ShowBtn(TableKey::kOpenStartButton, true, true);
    }
    // The start flag brings the seat button only online, the match flag brings it anywhere.
    // Offline, the start flag alone shows just the two start buttons.
    if ((start && IsOnlineGame()) || (buttons.flags & msgShowBtn::kMatchButton)) {
        ShowBtn(TableKey::kChangeSeatButton, true, true);
    }
}

void uiFramework::OnFrameworkTalkMsg(const msgTalkMsg& talk) {
    MainWnd::OnFrameworkTalkMsg(talk);
    ShowTalk(talk.color, talk.phrase, userOf(talk));
}

int uiFramework::OnPlayerData(UserId user, int /*value*/) {
    if (const IPLAYER* player = findPlayer(user); player && !player->isWatcher()) {
        UpdatePlayerInfo(player);
    }
    return 0;
}

int uiFramework::OnPlayerEnter(UserId user, bool /*relink*/) {
    // The user may be unknown; UpdatePlayerInfo accepts null and then changes nothing.
    UpdatePlayerInfo(findPlayer(user));
    return 0;
}
