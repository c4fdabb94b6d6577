// The way from a group or a room into a game room, and the checks of the player's money on it.
#include <limits>
#include <optional>

#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/deadline.h"
#include "lobby/services/model.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "platform/analytics/data_collect.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

// Serves both as the time given to the loading hint and as the wait before the cancel button
// appears.
constexpr LONG kEntrySeconds = 15;
constexpr LONG kMatchInfoSeconds = 60;

// A group's showSite.
constexpr int32_t kEntersDirectly = 0;
constexpr int32_t kShowsRooms = 1;

// After this refusal the lobby manager tries another room.
constexpr int kTryAnotherRoom = 24;

// Empty means that nothing is stored, which callers treat differently from a stored 0.
std::optional<int32_t> storedMoney() {
    std::string text;
    if (!SysFunc::LoadStringData(stored::kCurrentScore, text)) {
        return std::nullopt;
    }
    return leadingInteger(text);
}

// A rule without a bound becomes the largest int32_t, so callers can compare without a special
// case.
int32_t upperBound(const std::string& rule) {
    return rule == GroupRule::kNoBound ? std::numeric_limits<int32_t>::max() : leadingInteger(rule);
}

// The lower bound is included and the upper is not: with 1000 and 5000, money of 1000 suits and
// 5000 does not, so adjoining groups do not overlap. A group that lacks either rule never suits,
// nor does a match group.
bool suits(const TGROUPDATA& group, int32_t money) {
    const std::string* least = findValue(group.rules, GroupRule::kSuitableMinScore);
    const std::string* bound = findValue(group.rules, GroupRule::kSuitableMaxScore);
    return group.kind != TGROUPDATA::kMatchGroup && least && bound && leadingInteger(*least) <= money &&
           money < upperBound(*bound);
}

// Rooms without a match are left out, so the result can be shorter than the room list, or empty.
CSite::Ids matchesOf(const TGROUPDATA& group) {
    CSite::Ids matchIds;
    for (const int32_t roomAppId : group.roomAppIds) {
        if (const int32_t matchId = gameData().GetMatchIDByRoomAppID(roomAppId); matchId != CGameData::kNone) {
            matchIds.push_back(matchId);
        }
    }
    return matchIds;
}

TKSwitch::Fields groupFields(const TGROUPDATA& group) {
    return {{"房间组名称", group.name},
            {"分组标题", group.caption},
            {"是否联网房间", group.kind == TGROUPDATA::kOnlineGroup ? "联网房间" : "单机房间"},
            {"场景", CDataCollect::sharedData()->sceneName()}};
}

}  // namespace

// Choosing a group.

int CSite::OnBtnGroup(int32_t groupId) {
    TGROUPDATA group;
    if (!gameData().GetGroupData(groupId, group)) {
        return kHandled;
    }
    // Reported before the checks below, so a tap that is then refused is counted too.
    CollectOnBtnGroup(group);
    // Answered before the play time and login checks, so an offline group needs neither.
    if (group.kind == TGROUPDATA::kOfflineGroup) {
        return kGoOffline;
    }
    if (CDefend::sharedCDefend()->IsDefendOverTimes()) {
        return kHandled;
    }
    if (!lobby_ || lobby_->GetLoginState() == LoginState::kLoggedOut ||
        lobby_->GetLoginState() == LoginState::kFailed) {
        return kNeedsLogin;
    }

    // Set before anything is shown or entered, because the room panel and the overtime report work
    // on the current group.
    gameData().SetCurrentGroupID(groupId);
    if (group.showSite == kShowsRooms) {
        showRoomsOf(group);
    } else if (group.showSite == kEntersDirectly) {
        if (gameData().IsNewPlayer()) {
            OnBtnGroupNoShowNewPlayer(group);
        } else {
            OnBtnGroupNoShowOldPlayer(group);
        }
    }
    return kHandled;
}

void CSite::showRoomsOf(const TGROUPDATA& group) {
    const Ids matchIds = matchesOf(group);
    // A match group whose match details are not all here asks for them and does not open the room
    // panel in this call. If none of its rooms has a match, there is nothing to ask for and the
    // panel opens at once.
    if (group.kind == TGROUPDATA::kMatchGroup && !matchIds.empty() && !gameData().GetIsGetAllMatchInfo()) {
        hint().ShowLoading(TRUE, kMatchInfoSeconds, "正在获取比赛信息中，请稍等");
        CLobbyManager::shareLobbyManager()->ReqJoinMatch(matchIds, true);
    } else {
        ShowRoomPanel(TRUE);
    }
}

// Enters without the money check that other players go through.
void CSite::OnBtnGroupNoShowNewPlayer(TGROUPDATA group) {
    QuickStart(group.roomAppIds);
}

void CSite::OnBtnGroupNoShowOldPlayer(TGROUPDATA group) {
    switch (CheckSelfMoney(group.groupId)) {
        case kAllowed:
            QuickStart(group.roomAppIds);
            break;
        case kNoMoneyRules:
            MsgBoxInvoke::SysMessageBox("", "请配置mobilegamelist.xml内的货币上下限制");
            break;
        case kTooMuchMoney:
            // The OK of this box comes back to OnCmdMessageBoxOK under the same id, which finds a
            // suitable group and starts there.
            hint().ShowMessageBox("", "", FALSE, MoneyBox::kQuickStartId, MoneyBox::kQuickStartKey);
            break;
        case kTooLittleMoney:
            if (gameData().GetIsOpenStore()) {
                CStore::ShareStore()->SetRechargeGroupID(group.groupId);
                hint().ShowMessageBox("", "", FALSE, MoneyBox::kStoreId, MoneyBox::kStoreKey);
            } else {
                hint().ShowMessageBox("系统提示", "游戏币不够,无法进入该场", TRUE);
            }
            break;
        default:
            break;
    }
}

// Money.

int CSite::CheckSelfMoney(int32_t groupId) {
    const std::optional<int32_t> money = storedMoney();
    TGROUPDATA group;
    if (!money || !gameData().GetGroupData(groupId, group) || !group.rules.contains(GroupRule::kMinScore)) {
        return kNoMoneyRules;
    }
    if (const std::string* most = findValue(group.rules, GroupRule::kMaxScore); most && *money > upperBound(*most)) {
        return kTooMuchMoney;
    }
    return *money < leadingInteger(group.rules[GroupRule::kMinScore]) ? kTooLittleMoney : kAllowed;
}

// The first suitable group in list order wins. When none suits, the result is still true and the
// group recorded earlier stays.
bool CSite::UpdateGroupPosWithRule() {
    const std::optional<int32_t> money = storedMoney();
    if (!money) {
        return false;
    }
    for (const TGROUPDATA& group : gameData().GetGroupDatas()) {
        if (suits(group, *money)) {
            gameData().SetSuitableGroupID(group.groupId);
            ShowPanelDui(SiteKey::kGroupPanel, GetGroupDUIKey(group.groupId));
            break;
        }
    }
    return true;
}

// Entering.

void CSite::OnBtnQuickStart() {
    TGROUPDATA group;
    // If any of these conditions fails, the call ends without a message. The group is the one that
    // UpdateGroupPosWithRule recorded.
    if (!CDefend::sharedCDefend()->IsDefendOverTimes() && lobby_ && lobby_->GetLoginState() != LoginState::kLoggedOut &&
        gameData().GetGroupData(gameData().GetSuitableGroupID(), group)) {
        SetRender(HintKey::kLoadingPanel, TRUE);
        QuickStart(group.roomAppIds);
    }
}

void CSite::QuickStart(const Ids& rooms) {
    // Tells onGroupTap to leave the loading panel up.
    quickStarted_ = true;
    showEntering();
    ShowCancelEnteringBtn(FALSE);
    // Must follow ShowCancelEnteringBtn, which sets the deadline to 0. Once these 15 seconds have
    // passed, OnUpdate shows the cancel button and reports the overtime.
    cancelDeadline_ = deadlineIn(kEntrySeconds);
    CLobbyManager::shareLobbyManager()->QuickStart(rooms);
}

// True means that the room is known, not that it is being entered: an online room without a login
// also gives true.
bool CSite::OnBtnRoom(int32_t roomAppId) {
    TROOMDATA room;
    if (!gameData().GetRoomData(roomAppId, room)) {
        return false;
    }
    if (room.kind == TROOMDATA::kMatchRoom) {
        EnterMatch(gameData().GetMatchIDByRoomAppID(roomAppId));
    } else if (room.kind == TROOMDATA::kOnlineRoom && isLoggedIn()) {
        showEntering();
        CLobbyManager::shareLobbyManager()->EnterRoom(roomAppId);
    }
    return true;
}

void CSite::showEntering() {
    hint().ShowLoading(TRUE, kEntrySeconds, "正在努力进入，请稍候");
}

void CSite::ShowCancelEnteringBtn(BOOL show) {
    SetRender(SiteKey::kCancelEntering, show);
    // Cleared for showing and hiding alike, so a caller that wants a deadline sets it after this
    // call.
    cancelDeadline_ = 0;
}

void CSite::OnBtnCancelEnterRoom() {
    hint().ShowLoading(FALSE);
    SetRender(HintKey::kLoadingPanel, FALSE);
    CLobbyManager::shareLobbyManager()->CancelEnterRoom();
}

// Replies.

bool CSite::CheckDispatchRoom(const Ids& rooms) {
    // Ids of 0 stand for no room: {0, 0} and an empty list give false, {0, 7} gives true.
    return std::any_of(rooms.begin(), rooms.end(), [](int32_t roomAppId) { return roomAppId != 0; });
}

// A usable answer changes nothing here, so the loading hint stays up.
void CSite::OnRespDispatchRoom(const Ids& rooms) {
    if (!CheckDispatchRoom(rooms)) {
        showEntryFailure("没有满足房间要求");
    }
}

void CSite::OnRespJoinRoom(int code, const std::string& message, int /*roomAppId*/) {
    // Code 24 with no message closes the hint without an error box, as another room is being
    // tried; with a message it is shown as a failure.
    if (code == 0 || (code == kTryAnotherRoom && message.empty())) {
        hint().ShowLoading(FALSE);
    } else {
        showEntryFailure(message.empty() ? "进入房间失败,发生未知错误." : message);
    }
}

// A flag of 0 leaves the screen as it is, and any other value shows the text as a failed entry.
void CSite::OnRespPlayerAct(int /*action*/, int flag, const std::string& text) {
    if (flag != 0) {
        showEntryFailure(text);
    }
}

void CSite::showEntryFailure(Text text) {
    hint().ShowLoading(FALSE);
    hint().ShowMessageBox(CHint::kEntryFailedTitle, text, TRUE);
}

// Analytics.

void CSite::CollectOnBtnGroup(const TGROUPDATA& group) {
    constexpr const char* kEvent = "进入房间事件";
    CDataCollect* collector = CDataCollect::sharedData();
    collector->onCustomTimesEveVQ("80200", kEvent, groupFields(group));
    collector->pushDatas_Range(collector->sceneName(), kEvent, CDataCollect::kButtonRanges, group.name + ":");
}

// Called from OnUpdate when the entry deadline passes. It reports the current group, and without
// one it sends nothing.
void CSite::CollectEnterRoomOvertime() {
    TGROUPDATA group;
    if (!gameData().GetCurrentGroupData(group)) {
        return;
    }
    constexpr const char* kEvent = "进入房间组返回事件";
    TKSwitch::Fields fields = groupFields(group);
    // Added to the fields that the group event also sends, so both events describe the group in
    // the same way.
    fields["返回事件"] = "进入超时";
    CDataCollect* collector = CDataCollect::sharedData();
    collector->onCustomTimesEveVQ("80201", kEvent, fields);
    collector->pushDatas(collector->sceneName(), {{kEvent, "进入超时:" + group.name}});
}
