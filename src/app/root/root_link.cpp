/*
 * Takes the lobby's replies for a screen's root: lost links, server errors, the player's data,
 * files and rooms. Most handlers pass the reply to the lobby manager, and some go on to read the
 * model, show a box or tell the props and playtime modules. lostLinks_ and kicked_ together decide
 * whether a lost link is retried silently or ends in a question. An override has to call the
 * handler here, or the manager itself, or the manager never gets the reply.
 */
#include "app/root/ui_root.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "platform/analytics/data_collect.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Where the props are asked for: outside a room.
constexpr int kOutsideRoom = 1;

constexpr int kSilentRetries = 3;
// The flags of server errors that mean maintenance, unless they concern the one message that may fail.
constexpr int kServiceDown = 7;
// Together with kServiceDown this makes 7, 11 and everything above 11 mean maintenance, while 8, 9
// and 10 do not.
constexpr int kLastOrdinaryError = 10;
constexpr int kOptionalMessage = 13501;
constexpr int32_t kPopupActionDrop = 0;
constexpr int kActFlagWithNotice = 1;

}  // namespace

// The link.

bool uiRoot::mayRetryLink() {
    // With a network and no kick, the first three losses are retried. The fourth raises lostLinks_
    // to 4, fails the test and sets the count back to 0, so the next loss after the question
    // starts a new round. The increment stands first so that a loss without network counts too.
    if (++lostLinks_ <= kSilentRetries && hasNetwork() && !kicked_) {
        return true;
    }
    kicked_ = false;
    lostLinks_ = 0;
    return false;
}

void uiRoot::askToReconnect(int box) {
    ask("网络异常", "与服务器的连接断开，请检查你的网络是否正常！是否重连？", box);
}

// A refused connection reports before ReLogin returns, so this calls itself. A link that succeeds does not start the
// count anew: one that keeps breaking ends at the question, too.
void uiRoot::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    manager().OnRespLinkStates(lobby, linkState);
    if (linkState != LS_FAILURE && linkState != LS_CLOSE) {
        return;
    }
    // The nested calls come to an end because mayRetryLink refuses once the count passes
    // kSilentRetries.
    if (mayRetryLink()) {
        manager().ReLogin();
    } else {
        askToReconnect();
    }
}

void uiRoot::OnRespSrsError(int flag, int messageId) {
    manager().OnRespSrsError(flag, messageId);
    if (flag == kSrsErrorLoggedInElsewhere && messageId == 0) {
        // Set before the link is cancelled: if cancelling reports a closed link, mayRetryLink
        // refuses the silent retry, which would otherwise log straight back in.
        kicked_ = true;
        tell("账号异常", "你的账号在别的游戏登入,你已掉线!", RootBox::kLoggedInElsewhere);
        manager().CancelLinkSRS();
        askToReconnect();
    } else if ((flag == kServiceDown || flag > kLastOrdinaryError) && messageId != kOptionalMessage) {
        tell("服务异常", "系统维护中，请稍后再试");
        manager().CancelLinkSRS();
    }
}

void uiRoot::OnPushPopupMsgBox(const TMSGBOX& box) {
    if (box.Action == kPopupActionDrop) {
        // Message 0 selects the branch for a login elsewhere, so the push ends in the same notice,
        // cancelled link and question. The text of the pushed box is not used.
        OnRespSrsError(kSrsErrorLoggedInElsewhere, 0);
    }
}

// The player.

void uiRoot::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    if (flag == 0 && model().GetisOpenProp()) {
        CPropUI::SharePropUI()->ReqPlayerPropsData(kOutsideRoom);
        CPropUI::SharePropUI()->ReqPropListConfigFile();
    }
    manager().OnRespPlayerData(flag, text, player);
    CDefend::sharedCDefend()->SetDefend(flag, player);
    // The report takes name, ids and standing from the model, not from the reply, so after a
    // failed reply it carries what the model holds.
    const TLOBBYPLAYERDATA& self = model().GetSelfData();
    const TPLAYERGAMEDATA& standing = model().GetSelfGameData();
    // Widening the first term makes the whole sum 64-bit, so the additions cannot overflow on the
    // way; only the total is narrowed for the report.
    const int64_t games = int64_t{standing.wins} + standing.losses + standing.draws + standing.escapes;
    CDataCollect::sharedData()->onPlayerInfo(flag, self.plus.userName, self.plus.sex, self.areaid, self.numid,
                                             static_cast<int32_t>(games));
}

void uiRoot::OnRespTempSession(bool success, int value, const std::string& session) {
    CDefend::sharedCDefend()->OnRespTempSession(success, value, session);
}

void uiRoot::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    CPropUI::SharePropUI()->OnRespHttpResult(kind, status, text);
    CDefend::sharedCDefend()->OnRespHttpResult(kind, status, text);
}

void uiRoot::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    manager().OnRespPlayerGameData(flag, value, data);
}

void uiRoot::OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {
    manager().OnRespPlayerPropsData(flag, props);
    CPropUI::SharePropUI()->OnRespPlayerPropsData(flag, props);
}

void uiRoot::OnRespLobbyPlayerLeave() {
    manager().OnRespLobbyPlayerLeave();
}

void uiRoot::OnRespAwardInfo(int areaId, int numId, int, int, const std::string&) {
    // Both the area and the number must match for the award to be the player's own. Its details
    // are ignored, and the game data are asked for afresh instead.
    if (const TLOBBYPLAYERDATA& self = model().GetSelfData(); self.areaid == areaId && self.numid == numId) {
        lobby().ReqPlayerGameData();
    }
}

void uiRoot::OnRespUserInfoEx(int flag, const std::string&, const std::string& numberId, const std::string& province,
                              const std::string& city) {
    // A reply lacking either part is dropped whole, so it cannot overwrite a stored place with
    // half of one.
    if (flag != 0 || province.empty() || city.empty()) {
        return;
    }
    // The player's own place is stored twice. For number 42, province A and city B, the first
    // entry holds "A|B", which can be split again, and the one below holds "AB", as for any other
    // player.
    if (numberId == std::to_string(model().GetSelfData().numid)) {
        stored::save(std::string(stored::kCurrentCity) + "_" + numberId, province + "|" + city);
    }
    stored::save(stored::kProvinceCityPrefix + numberId, province + city);
}

// The lobby's files.

void uiRoot::OnRespFileVer(const std::vector<TFILERECORD>& files) {
    manager().OnRespFileVer(files);
}

void uiRoot::OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) {
    // The manager comes first because it gets the bytes; the parsers below are given only the
    // file's name.
    manager().OnRespFile(flag, name, bytes, length);
    if (name == kGameListFile) {
        readGameList(name);
    } else if (name == kLobbyDataFile) {
        CFileManager::sharedFileManager()->ParseLobbyData(name);
    }
}

void uiRoot::readGameList(const std::string& name) {
    if (!CFileManager::sharedFileManager()->ParseMobileGameList(name)) {
        // The version is fetched just for the notice. Returning afterwards keeps a match request
        // from going out on a list that could not be read.
        std::string version;
        SysFunc::GetBundleVersion(version);
        tell("mobilegamelist配置有误", formatText("未找到%s或者0.0.0版本的配置信息", version.c_str()));
        return;
    }
    CGameData::Ids matchIds;
    model().GetAllMatchIDs(matchIds);
    if (!matchIds.empty()) {
        manager().ReqJoinMatch(matchIds, false);
    }
}

// Rooms.

void uiRoot::OnRespDispatchRoom(const std::vector<int32_t>& roomAppIds) {
    manager().OnRespDispatchRoom(roomAppIds);
}

void uiRoot::OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room) {
    manager().OnRespRoomInfo(flag, text, room);
}

void uiRoot::OnRespJoinRoom(int flag, const std::string& text, int roomAppId) {
    manager().OnRespJoinRoom(flag, text, roomAppId);
}

void uiRoot::OnRespEnterRoomFinish(int roomId) {
    // uiMainEx calls this before it tells its site, so the manager hears of the room first.
    manager().OnRespEnterRoomFinish(roomId);
}

void uiRoot::OnRespLeaveRoom(uint8_t type) {
    manager().OnRespLeaveRoom(type);
}

void uiRoot::OnRespUserLeaveRoom(int areaId, int numId, int roomId) {
    manager().OnRespUserLeaveRoom(areaId, numId, roomId);
}

void uiRoot::OnRespPlayerAct(int action, int flag, const std::string& text) {
    // uiMainEx shows such a text in its own way and calls the manager itself; if it called this as
    // well, the manager would get the reply twice.
    if (flag == kActFlagWithNotice) {
        tell("系统提示", text);
    }
    manager().OnRespPlayerAct(action, flag, text);
}

void uiRoot::OnRespStartGame(uint8_t canStart) {
    manager().OnRespStartGame(canStart);
}

void uiRoot::OnRespCheckClientVer(int value, uint8_t flag, const std::string& text) {
    manager().OnRespCheckClientVer(value, flag, text);
}
