/*
 * Stands between the table's shells and the lobby. What the shells send goes out through the lobby
 * or its manager, and what the server answers comes back to them through tellShells, often after
 * the root has handled it. The model's HadLeaveRoom steers much of this: 0 means that no left room
 * is on record, and another value is the room to enter again. Changing seats, leaving,
 * reconnecting and the answer to leaving all read it, so a change to when it is set or cleared
 * affects all four.
 */
#include "app/table/scene_game.h"
#include "app/table/ui_game.h"
#include "base/log.h"
#include "client/screen/ui_framework.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/model/game_data.h"

namespace {

constexpr int kSeatSearchSeconds = 60;
constexpr int kReconnectSeconds = 30;
constexpr int32_t kEnteredByChangingSeat = 1;
constexpr int kActStandUp = 2;
constexpr int kActChangeSeat = 5;
constexpr std::string_view kPushedOutText = "您被人挤出房间了，请保管好您的账号";

}  // namespace

uiGame::uiGame(SceneGame& scene) : scene_(scene) {}

uiGame::~uiGame() = default;

// From the shells.

void uiGame::SendPacketClientToServer(uint16_t id, const char* data, uint16_t length) {
    lobby().ClientToServerMessage(id, data, length);
}

void uiGame::SendChatMsg(uint8_t kind, uint32_t color, uint32_t brandId, uint32_t numberId, const std::string& text) {
    lobby().SendChatMsg(kind, color, brandId, numberId, text);
}

void uiGame::ReqCheckTime(int32_t kind, int32_t value) {
    lobby().ReqCheckTime(kind, value);
}

void uiGame::ChangeSeat() {
    // The notice for the seat search is shown only outside matches. OnRespPlayerAct takes it down
    // when the seat change is answered, and OnRespStartGame does so when a room is entered
    // instead.
    if (model().GetMatchMode() == CGameData::kNoMatch) {
        showLoading(kSeatSearchSeconds, "正在寻找桌位中,请客官稍等.");
    }
    // A player who has already left has no seat to change, so the room on record is entered again,
    // with the button type set first. Only a player still in the room asks the lobby for another
    // seat.
    if (const int32_t left = model().GetHadLeaveRoom(); left != 0) {
        model().SetEnterRoomBtnType(kEnteredByChangingSeat);
        manager().EnterRoom(left);
    } else {
        lobby().ChangeSeat();
    }
}

bool uiGame::ExitRoom(int32_t code) {
    // True means that the manager was asked to leave and the scene change is still to come.
    // Without a login, without a room, or with the room already left, there is nothing to ask the
    // server for: the records are cleared, the lobby scene is entered at once and the result is
    // false.
    if (isLoggedIn() && lobby().GetRoomAppID() != 0 && model().GetHadLeaveRoom() == 0) {
        manager().ExitRoom(code);
        return true;
    }
    manager().ClearRoomInfo();
    model().SetHadLeaveRoom(0);
    ISceneFlow::goScene(SceneId::kVarious, SceneId::kLobby, 0);
    return false;
}

void uiGame::SendChildCommand(const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event || !isBuilt()) {
        return;
    }
    // The hint module hears every readable command first, including the OK that starts a
    // reconnect. That OK then stops at the branch below, so the table, the play-time limit and the
    // store don't hear it.
    GetHint()->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    if (event->command == Command::kButtonClick && event->key == std::string_view(store_keys::kRechargeButton)) {
        onRechargeButton();
    }
    if (event->command == Command::kBoxOk && event->wparam == RootBox::kReconnect) {
        showLoading(kReconnectSeconds, "正在努力重连中，请稍等");
        manager().EnterRoom(roomToReturnTo());
    } else {
        OnEventChildCommand(GetGameShell(), record, length);
        CDefend::sharedCDefend()->OnUICommand(event->key, event->command, event->wparam, event->lparam);
        CStore::ShareStore()->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    }
}

int uiGame::OnEventChildCommand(IClientUnknown*, const char* record, UINT length) {
    if (const auto event = readEvent<ChildCommand>(record, length); event && isBuilt()) {
        answerCommand(*event);
    }
    // Returned even when the command was answered, so the result doesn't tell a caller whether it
    // was.
    return ClientResult::kFailed;
}

void uiGame::onRechargeButton() {
    CStore::ShareStore()->OfferQuickRecharge(kQuickSceneTable);
}

// The sessions reach the play-time limit and the store from the table too: an hour of play ends at the table, and so
// does a purchase made there.
void uiGame::OnRespTempSession(bool success, int value, const std::string& session) {
    uiRoot::OnRespTempSession(success, value, session);
    CStore::ShareStore()->OnRespTempSession(success, value, session);
}

void uiGame::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiRoot::OnRespHttpResult(kind, status, text);
    CStore::ShareStore()->OnRespHttpResult(kind, status, text);
}

// The link.

int32_t uiGame::roomToReturnTo() {
    const int32_t left = model().GetHadLeaveRoom();
    // The room on record comes before the current one: with 12 left and 7 current the result is
    // 12, and with 0 left it is 7.
    return left != 0 ? left : model().GetRoomAppID();
}

void uiGame::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    manager().OnRespLinkStates(lobby, linkState);
    // The manager hears of every link change, but only a failure or a close at a table other than
    // the offline one goes on to a retry.
    if ((linkState != LS_FAILURE && linkState != LS_CLOSE) || scene_.GetSceneID() == SceneId::kOfflineTable) {
        return;
    }
    // When no further retry is allowed, the loading notice comes down and the player is asked. OK
    // in the reconnect box enters the room again through SendChildCommand.
    if (!mayRetryLink()) {
        hideLoading();
        askToReconnect();
        return;
    }
    const int32_t room = roomToReturnTo();
    manager().EnterRoom(room);
    WriteLog(0, "uiGame::OnRespLinkStates  EnterRoom  RoomAppID =%d ............", room);
}

void uiGame::OnPushPopupMsgBox(const TMSGBOX& box) {
    // The message is recognised by its whole text, so the constant must match the server's wording
    // exactly. Other messages are ignored here. The room is left before the error for a login
    // elsewhere is raised.
    if (box.text == kPushedOutText) {
        manager().ExitRoom(RoomExit::kAtOnce);
        OnRespSrsError(kSrsErrorLoggedInElsewhere, 0);
    }
}

// The room.

void uiGame::OnRespStartGame(uint8_t canStart) {
    uiRoot::OnRespStartGame(canStart);
    hideLoading();
    // A real game replaces the table that was waiting for a match. Clearing the flag also stops
    // OnRespSvrTime from setting the countdown, and the waiting panel is hidden before the shells
    // are told to enter.
    if (model().GetIsTempGameScene()) {
        model().SetTempGameSceneMatchID(0);
        model().SetIsTempGameScene(FALSE);
        ShowWaitMatchStartPancel(0, FALSE);
    }
    // The shells enter before the player is introduced to them.
    tellShells(&uiFramework::OnEnter);
    introducePlayer();
    lobby().ReqCheckClientVer(model().GetGameVersion());
}

void uiGame::OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) {
    model().SetPlayerInfo(areaId, numId, player);
}

void uiGame::OnRespPlayerAct(int action, int flag, const std::string& text) {
    uiRoot::OnRespPlayerAct(action, flag, text);
    answerPlayerAct(action, flag);
}

void uiGame::answerPlayerAct(int action, int flag) {
    // The answer to a seat change ends the wait whatever its flag says. Standing up leads on to
    // leaving the room only with flag 0; with another flag the player stays.
    if (action == kActChangeSeat) {
        hideLoading();
    } else if (action == kActStandUp && flag == 0) {
        manager().ExitRoom(RoomExit::kStandUpFirst);
    }
}

void uiGame::OnRespLeaveRoom(uint8_t type) {
    uiRoot::OnRespLeaveRoom(type);
    // With a left room on record the table stays on screen, so that the player can still change
    // seats or reconnect into that room from it.
    if (model().GetHadLeaveRoom() == 0) {
        ISceneFlow::goScene(SceneId::kOnlineTable, SceneId::kLobby, 0);
    }
}

// To the shells.

void uiGame::OnPacketFromServer(int id, const char* data, int length) {
    // The shells take the id and the length as 16-bit values, so both have to lie between 0 and
    // 65535 to arrive unchanged.
    tellShells(&uiFramework::OnPacketFromServer, static_cast<uint16_t>(id), data, static_cast<uint16_t>(length));
}

void uiGame::OnPushServerToClientMessage(int tableMessageId, const char* body, int length) {
    // Pushed table messages take the same path as packets, so the shells can't tell the two apart
    // and the 16-bit range holds here too.
    OnPacketFromServer(tableMessageId, body, length);
}

void uiGame::OnRespUserLeaveRoom(int areaId, int numId, int roomId) {
    uiRoot::OnRespUserLeaveRoom(areaId, numId, roomId);
    tellShells(&uiFramework::OnRespUserLeaveRoom, areaId, numId, roomId);
}

void uiGame::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    uiRoot::OnRespPlayerGameData(flag, value, data);
    tellShells(&uiFramework::OnRespPlayerGameData, flag, value, data);
}

void uiGame::OnPushPlayerLeaveEx(const std::string& text) {
    tellShells(&uiFramework::OnPushPlayerLeaveEx, text);
}

void uiGame::OnPacketChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                             const char* gb2312Text) {
    tellShells(&uiFramework::OnPacketChatMsg, channel, parameter, areaId, numId, gb2312Text);
}

void uiGame::OnRespBroadMsg(int first, int second, const std::string& text) {
    tellShells(&uiFramework::OnRespBroadMsg, first, second, text);
}

void uiGame::OnRespCheckTime(int kind, int value, int seconds) {
    tellShells(&uiFramework::OnRespCheckTime, kind, value, seconds);
}
