// The mahjong table screen's life, its players, and the road of messages and commands to the logic.
#include "client/screen/ui_game_area.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/game_title.h"
#include "bridge/sys_func.h"
#include "client/logic/logic_keys.h"
#include "client/screen/screen_keys.h"
#include "client/shell/deliver_message.h"
#include "client/tiles/commands.h"
#include "lobby/services/web/velmora_task.h"
#include "mahjong/store/mah_data.h"
#include "table/protocol/steps.h"

namespace {

// Joins the common table screen with the client's mahjong logic. Packets, timers and player events
// go to the logic first, and the screen then shows what follows from them, such as scores, notices
// and ready marks. Commands take the other way: OnNotifyMessage deals with the back button, the
// leave box and blocked touches before it passes the rest on. The back key and the automatic start
// enter there as simulated clicks, so they meet the same checks as the player's own.
constexpr uint32_t kClientVersion = 120110718;
constexpr const char* kLobbyMusic = "MainMenu.GameSound";
constexpr uint32_t kNoticeColor = 0xff0000;

constexpr int32_t kChatWindow = 10000;
constexpr int16_t kChatLimit = 5;
constexpr uint32_t kTimeReadPeriod = 1000;

}  // namespace

// The base class declares this factory and calls it in createScreen; defining it here is what
// makes uiGameArea the screen that every creator returns.
uiFramework* uiFramework::CreateFramework() {
    return new uiGameArea();
}

// Life in the scene.

BOOL uiGameArea::OnCreate(LONG /*w*/, LONG /*h*/) {
    // Set before the logic is made, so that GetFrameworkInterface no longer answers null while
    // CreateGameLogic runs.
    framework_ = this;
    CreateGameLogic();
    return TRUE;
}

void uiGameArea::OnFrameworkCreated() {
    CCMahLogicSwitch::OnFrameworkCreated();
    SetChatLimit(kChatWindow, kChatLimit);
}

int uiGameArea::OnSceneEnter() {
    StopBackGroundMusic();
    if (!IsOnlineGame()) {
        SetRender(VelmoraTaskKey::kButton, false);
    }
    PlayBackGroundMusic(kLobbyMusic, TRUE);
    return 0;
}

BOOL uiGameArea::OnUpdate(FLOAT dt) {
    // The exchange clears the request whatever happens next, so it gives one click at most, and
    // none if a game has started meanwhile.
    if (std::exchange(autoStartDue_, false) && !isGameStarted()) {
        clickForPlayer(TableKey::kStartButton);
    }
    if (const uint32_t now = GetTickCount(); now - timeReadTick_ >= kTimeReadPeriod) {
        timeReadTick_ = now;
        updateTime(false);
    }
    CCMahLogicSwitch::OnUpdate(dt);
    return uiFramework::OnUpdate(dt);
}

void uiGameArea::updateTime(bool force) {
    CalendarTime now;
    SysFunc::GetCurCalendar(now.year, now.month, now.day, now.hour, now.minute, now.second);
    const int minute = now.hour * 60 + now.minute;
    // Minutes count from midnight, so 13:05 is 785. The new value is stored even on a forced call,
    // and shownMinute_ starts at -1, which no time of day equals, so the first call goes on to
    // draw.
    if (std::exchange(shownMinute_, minute) == minute && !force) {
        return;
    }
    constexpr int kDigits = 4;
    for (int place = 0; place < kDigits; ++place) {
        if (!GetCfgGui(numberedKey(TableKey::kClockDigit, place))) {
            return;
        }
    }
    int place = 0;
    // 13:05 sends places 0 to 3 to frames 1, 3, 0 and 5: the frame number is the digit itself.
    for (const int digit : {now.hour / 10, now.hour % 10, now.minute / 10, now.minute % 10}) {
        LCCFunc::GoAniFrame(numberedKey(TableKey::kClockDigit, place++), digit);
    }
}

bool uiGameArea::GetClientVersion(uint32_t& version) const {
    version = kClientVersion;
    return true;
}

// Messages.

int uiGameArea::OnReceivePacket(uint16_t id, const char* data, uint16_t length) {
    CCMahLogicSwitch::OnReceivePacket(id, data, length);
    OnGameLogicMsg(id, data, length);
    return 0;
}

void uiGameArea::OnGameLogicMsg(uint16_t id, const char* data, uint16_t length) {
    // The parameter type of each handler names the record whose kMessageId is compared with id.
    // Nothing here catches the exception of a malformed body, so it passes out through
    // OnReceivePacket as well.
    deliverMessage(*this, id, data, length, &uiGameArea::OnMsgResult, &uiGameArea::OnMsgPlayMahState,
                   &uiGameArea::OnMsgPlayIndex, &uiGameArea::OnMsgTypeScore, &uiGameArea::OnMsgPlayerPan);
}

int uiGameArea::OnGameTimer(int32_t id, int32_t count) {
    CCMahLogicSwitch::OnGameTimer(id, count);
    return 0;
}

int uiGameArea::OnShowBtn(uint8_t flags) {
    if (!(flags & msgShowBtn::kStartButton)) {
        return 1;
    }
    ShowBtn(TableKey::kStartButton, true, true);
    if (IsOnlineGame()) {
        ShowBtn(TableKey::kChangeSeatButton, true, true);
    }
    if (CCMahLogicEx::IsAutoStart()) {
        if (IsOnlineGame()) {
            clickForPlayer(TableKey::kStartButton);
        } else {
            // The offline table is still settling the last hand, and would start the next inside that.
            autoStartDue_ = true;
        }
    }
    return 1;
}

// Players.

int uiGameArea::GetMaxPlayer() const {
    return kSeatCount;
}

int uiGameArea::OnPlayerFilter(int kind, int seat, int /*unused*/, const IPLAYER& player) const {
    // 0 accepts the player and -1 passes him over. Watchers are left out because they share the
    // seat number of the player they watch, and could be found in his place.
    return kind == kFilterBySeat && player.getSeat() == seat && !player.isWatcher() ? 0 : -1;
}

IPLAYER* uiGameArea::GetPlayerBySeat(int seat) const {
    IPLAYER* player = nullptr;
    GetPlayerByFilter(kFilterBySeat, seat, 0, player);
    return player;
}

int uiGameArea::OnPlayerData(UserId user, int value) {
    CCMahLogicSwitch::OnPlayerData(user, value);
    UpdatePlayerInfo(findPlayer(user));
    return 0;
}

int uiGameArea::OnPlayerEnter(UserId user, bool relink) {
    CCMahLogicSwitch::OnPlayerEnter(user, relink);
    updateTime(true);
    if (const IPLAYER* player = findPlayer(user)) {
        UpdatePlayerInfo(player);
        const char* name = player->getNickName();
        const std::string notice = user == selfId() ? formatText("【系统提示】欢迎%s进入%s游戏.", name, kGameTitle)
                                                    : formatText("【系统提示】%s 进来了.", name);
        ShowChat(kNoticeColor, notice, kNoUser);
    }
    return 0;
}

int uiGameArea::OnPlayerLeave(UserId user, const std::string& reason) {
    CCMahLogicSwitch::OnPlayerLeave(user, reason);
    const IPLAYER* player = findPlayer(user);
    if (!player) {
        return 0;
    }
    ShowChat(kNoticeColor, formatText("【系统提示】%s 离开了.", player->getNickName()), kNoUser);
    // A seated player's departure clears the opponent's mark, and when he is the own player the
    // next test clears that mark too.
    if (!player->isWatcher()) {
        SetRender(numberedKey(TableKey::kPlayerReady, kOpponentLocal), false);
    }
    if (isOwnSeatedPlayer(user)) {
        SetRender(numberedKey(TableKey::kPlayerReady, kOwnLocal), false);
    }
    return 0;
}

int uiGameArea::OnPlayerStart(UserId user, uint32_t value) {
    CCMahLogicSwitch::OnPlayerStart(user, value);
    return 0;
}

int uiGameArea::OnPlayerTimer(UserId user, uint32_t value, uint32_t seconds) {
    CCMahLogicSwitch::OnPlayerTimer(user, value, seconds);
    return 0;
}

bool uiGameArea::UpdatePlayerInfo(const IPLAYER* player) {
    // A watcher has the seat of the player he watches, whose score is the one to show.
    if (player && !player->isWatcher()) {
        const std::string key = numberedKey(TableKey::kPlayerScore, localOf(*player));
        // Limited before the cast, so a score of 3000000000 shows as 2147483647 instead of
        // wrapping to a negative number.
        const auto score = static_cast<int32_t>(std::clamp<int64_t>(player->getPlayTypeScore(), INT32_MIN, INT32_MAX));
        SetNumber(key, score, score < 0);
        SetRender(key, true);
        showCardScore(*player);
    }
    return player != nullptr;
}

std::string uiGameArea::recordLine(const IPLAYER& player) const {
    return formatText("胜%d 负%d", player.getWin(), player.getLose());
}

// Chat.

int uiGameArea::OnSendChat(uint32_t /*color*/, const std::string& /*text*/, bool allowed) {
    if (!allowed && GetLpLogic()) {
        GetLpLogic()->PushMovingMsg("【系统提示】您说的太快了，累了吧，请休息会儿！！！");
    }
    return allowed ? 0 : 1;
}

int uiGameArea::OnSendTalk(uint32_t color, uint16_t /*position*/, const std::string& text, bool allowed) {
    // An allowed phrase goes out as ordinary chat too; a refused one sends nothing and gets the
    // same notice as refused chat.
    if (allowed) {
        SendChat(color, text);
    }
    return OnSendChat(color, text, allowed);
}

// Commands.

void uiGameArea::clickForPlayer(Key button) {
    OnNotifyMessage(Command::kButtonClick, 0, 0, "", 0, button);
}

void uiGameArea::OnKeyBackClickedInGame() {
    clickForPlayer(TableKey::kBackButton);
}

int uiGameArea::OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key /*window*/,
                                int /*windowId*/, Key key) {
    // A touch on the own tiles that onOwnTilesTouched turns down ends here with 1 and does not
    // reach the logic.
    if (command == Command::kMouseEnter || command == Command::kTileChosen) {
        if (key == TableKey::kOwnTiles && !onOwnTilesTouched()) {
            return 1;
        }
    } else if (command == Command::kButtonClick) {
        if (key == TableKey::kBackButton) {
            onBackClick();
            return 1;
        }
        // Both buttons close the box, but only OK leaves the table. Unlike the back button, either
        // click then goes on to the logic.
        if (key == TableKey::kLeaveBoxOk || key == TableKey::kLeaveBoxCancel) {
            LCCFunc::SetVisible(TableKey::kLeaveBox, FALSE);
        }
        if (key == TableKey::kLeaveBoxOk) {
            leaveTable(CloseCode::kForced);
        }
    }
    return CCMahLogicSwitch::OnNotifyMessage(command, wparam, lparam, key);
}

int32_t uiGameArea::gameStep() {
    // Without data the step counts as kNone, which lets onBackClick leave without asking.
    return GetLpData() ? GetLpData()->get_game_step_id() : GameStep::kNone;
}

void uiGameArea::onBackClick() {
    const bool inHand = gameStep() != GameStep::kNone && gameStep() != GameStep::kEndGame;
    // Only a seated player in an online hand is asked first. Offline, between hands or when not
    // seated, the table is left at once with kNormal, while the box's OK leaves with kForced.
    if (IsOnlineGame() && inHand && isOwnSeatedPlayer(selfId())) {
        LCCFunc::SetVisible(TableKey::kLeaveBox, TRUE);
    } else {
        leaveTable(CloseCode::kNormal);
    }
}

void uiGameArea::leaveTable(int32_t code) {
    GameClientClose(code);
    StopBackGroundMusic();
}
