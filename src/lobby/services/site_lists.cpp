// The items of the group panel and of the room panel, with their online counts.
#include <array>

#include "base/format.h"
#include "base/random.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/site.h"

namespace {

// Indexed by kind.
constexpr std::array kGroupTemplates = {"DGroupConsole", "DGroupOnline", "DGroupMatch"};
constexpr std::array kRoomTemplates = {"DRoomOnline", "DRoomMatch"};

constexpr const char* kOfflineLogo = "KW_GROUP_CONSOLE_LOGO";
constexpr const char* kMatchLogo = "KW_GROUP_MATCH_LOGO";
constexpr const char* kOnlineLogo = "KW_GROUP_ONLINE_LOGO";
constexpr const char* kGroupName = "KW_GROUP_ONLINE_NAME";
constexpr const char* kGroupCaption = "KW_GROUP_ONLINE_CAPTION";
constexpr const char* kGroupInfo = "KW_GROUP_ONLINE_INFO";
constexpr const char* kGroupLimit = "KW_GROUP_ONLINE_LIMIT";
constexpr const char* kGroupCount = "KW_GROUP_ONLINE_COUNT";

constexpr const char* kRoomName = "KW_ROOM_ONLINE_NAME";
constexpr const char* kRoomCaption = "KW_ROOM_ONLINE_CAPTION";
constexpr const char* kRoomCount = "KW_ROOM_ONLINE_COUNT";
constexpr const char* kRoomFullBadge = "KW_ROOM_ONLINE_MAX_LOGO";
constexpr const char* kMatchFullBadge = "KW_MATCH_ONLINE_MAX_LOGO";

// The lobby shows more players than there are, and never quite the same number twice.
int64_t shownCount(int32_t onlineCount) {
    constexpr int64_t kFactor = 2;
    constexpr int64_t kExtra = 110;
    constexpr int32_t kJitter = 20;
    return kFactor * onlineCount + kExtra - clientRandom().next() % kJitter;
}

CSite::Ids groupIds() {
    CSite::Ids ids;
    gameData().GetGroupIDs(ids);
    return ids;
}

CSite::Ids currentGroupRooms() {
    CSite::Ids rooms;
    gameData().GetGroupRoomAppIDs(gameData().GetCurrentGroupID(), rooms);
    return rooms;
}

CSite::Ids allRooms() {
    CSite::Ids rooms;
    gameData().GetAllRoomAppIDs(rooms);
    return rooms;
}

}  // namespace

// The group panel.

bool CSite::ShowGroupPanel(BOOL show) {
    if (show) {
        ShowRoomPanel(FALSE);
        if (CheckGroupDatas()) {
            SetGroupDatasByLocal();
        }
        ClearGroups();
        AppendGroups();
        UpdateGroups();
        UpdateGroupPosWithRule();
    }
    SetRender(SiteKey::kGroupPanel, show);
    return true;
}

bool CSite::CheckGroupDatas() {
    return gameData().GetGroupDatas().empty();
}

void CSite::SetGroupDatasByLocal() {
    TGAMEDATA game;
    for (const TLOCALGROUPINFO& local : gameData().GetLocalGroupInfos()) {
        TGROUPDATA& group = game.groups.emplace_back();
        group.groupId = local.groupId;
        group.name = local.name;
        group.caption = local.caption;
        group.info = local.info;
        group.base = local.base;
        group.limit = local.limit;
        group.kind = local.kind;
        group.subKind = local.subKind;
    }
    gameData().SetGameData(game);
}

std::string CSite::GetGroupDUIKey(int32_t groupId) {
    return formatText("KW_GROUP_%d", groupId);
}

std::string CSite::GetGroupUIKeyword(int32_t groupId, Key child) {
    return GetGroupDUIKey(groupId).append("/").append(child);
}

void CSite::ClearGroups() {
    ClearDuis(SiteKey::kGroupPanel);
}

void CSite::AppendGroups() {
    for (const int32_t groupId : groupIds()) {
        AppendGroup(groupId);
    }
}

bool CSite::AppendGroup(int32_t groupId) {
    TGROUPDATA group;
    return gameData().GetGroupData(groupId, group) && static_cast<size_t>(group.kind) < kGroupTemplates.size() &&
           AppendDui(SiteKey::kGroupPanel, kGroupTemplates[group.kind], GetGroupDUIKey(groupId), groupId);
}

void CSite::UpdateGroups() {
    for (const int32_t groupId : groupIds()) {
        UpdateGroup(groupId);
    }
}

void CSite::UpdateGroup(int32_t groupId) {
    TGROUPDATA group;
    if (!gameData().GetGroupData(groupId, group)) {
        return;
    }
    if (group.kind == TGROUPDATA::kOfflineGroup) {
        UpdateGroupConsole(group);
    } else if (group.kind == TGROUPDATA::kOnlineGroup) {
        UpdateGroupOnline(group);
    } else if (group.kind == TGROUPDATA::kMatchGroup) {
        UpdateGroupMatch(group);
    }
}

bool CSite::UpdateGroupConsole(const TGROUPDATA& group) {
    if (group.kind != TGROUPDATA::kOfflineGroup) {
        return false;
    }
    GoAniFrame(GetGroupUIKeyword(group.groupId, kOfflineLogo), group.subKind);
    return true;
}

bool CSite::UpdateGroupMatch(const TGROUPDATA& group) {
    if (group.kind != TGROUPDATA::kMatchGroup) {
        return false;
    }
    GoAniFrame(GetGroupUIKeyword(group.groupId, kMatchLogo), group.subKind);
    return true;
}

bool CSite::UpdateGroupOnline(const TGROUPDATA& group) {
    if (group.kind != TGROUPDATA::kOnlineGroup) {
        return false;
    }
    const auto child = [&](Key key) { return GetGroupUIKeyword(group.groupId, key); };
    GoAniFrame(child(kOnlineLogo), group.subKind);
    SetText(child(kGroupLimit), group.limit);
    SetText(child(SiteKey::kGroupBase), group.base);
    SetText(child(kGroupName), group.name);
    SetText(child(kGroupCaption), group.caption);
    SetText(child(kGroupInfo), group.info);
    UpdateGroupOnlineCount(group.groupId);
    return true;
}

void CSite::UpdateGroupOnlineCounts() {
    for (const int32_t groupId : groupIds()) {
        UpdateGroupOnlineCount(groupId);
    }
}

void CSite::UpdateGroupOnlineCount(int32_t groupId) {
    Ids roomIds;
    gameData().GetGroupRoomIDs(groupId, roomIds);
    int64_t total = 0;
    for (const int32_t roomId : roomIds) {
        total += shownCount(gameData().GetRoomOnlineCount(roomId));
    }
    SetText(GetGroupUIKeyword(groupId, kGroupCount), formatText("同时在线:%d人", static_cast<int32_t>(total)));
}

// The room panel.

bool CSite::ShowRoomPanel(BOOL show) {
    hint().ShowLoading(FALSE);
    if (gameData().GetCurrentGroupID() == CGameData::kNone) {
        return false;
    }
    if (show) {
        ClearRooms();
        AppendRooms();
        UpdateRooms();
        if (matchGroupOpen_) {
            return true;
        }
    }
    SetRender(SiteKey::kRoomBack, show);
    SetRender(SiteKey::kRoomBackEx, show);
    TGROUPDATA group;
    matchGroupOpen_ = show && gameData().GetCurrentGroupData(group) && group.kind == TGROUPDATA::kMatchGroup;
    return true;
}

std::string CSite::GetRoomDUIKey(int32_t roomAppId) {
    return formatText("KW_ROOM_%d", roomAppId);
}

std::string CSite::GetRoomUIKeyword(int32_t roomAppId, Key child) {
    return GetRoomDUIKey(roomAppId).append("/").append(child);
}

void CSite::ClearRooms() {
    ClearDuis(SiteKey::kRoomPanel);
}

void CSite::AppendRooms() {
    for (const int32_t roomAppId : currentGroupRooms()) {
        AppendRoom(roomAppId);
    }
}

bool CSite::AppendRoom(int32_t roomAppId) {
    TROOMDATA room;
    return gameData().GetRoomData(roomAppId, room) && static_cast<size_t>(room.kind) < kRoomTemplates.size() &&
           AppendDui(SiteKey::kRoomPanel, kRoomTemplates[room.kind], GetRoomDUIKey(roomAppId), roomAppId);
}

void CSite::UpdateRooms() {
    for (const int32_t roomAppId : currentGroupRooms()) {
        UpdateRoom(roomAppId);
    }
}

void CSite::UpdateRoom(int32_t roomAppId) {
    TROOMDATA room;
    if (!gameData().GetRoomData(roomAppId, room)) {
        return;
    }
    if (room.kind == TROOMDATA::kOnlineRoom) {
        UpdateRoomOnline(room);
    } else if (room.kind == TROOMDATA::kMatchRoom) {
        UpdateRoomMatch(room);
    }
}

bool CSite::UpdateRoomOnline(const TROOMDATA& room) {
    if (room.kind != TROOMDATA::kOnlineRoom) {
        return false;
    }
    SetText(GetRoomUIKeyword(room.roomAppId, kRoomCaption), room.caption);
    SetText(GetRoomUIKeyword(room.roomAppId, kRoomName), room.name);
    UpdateRoomOnlineCount(room.roomAppId);
    UpdateRoomOnlineMaxLogo(room.roomAppId);
    return true;
}

bool CSite::UpdateRoomMatch(const TROOMDATA& room) {
    if (room.kind != TROOMDATA::kMatchRoom) {
        return false;
    }
    UpdateRoomMatchInfo(room.roomAppId, gameData().GetMatchIDByRoomAppID(room.roomAppId));
    UpdateRoomOnlineMaxLogo(room.roomAppId);
    return true;
}

void CSite::UpdateRoomOnlineCounts() {
    for (const int32_t roomAppId : allRooms()) {
        UpdateRoomOnlineCount(roomAppId);
    }
}

void CSite::UpdateRoomOnlineCount(int32_t roomAppId) {
    int32_t roomId = 0;
    if (gameData().GetRoomID(roomAppId, roomId)) {
        const auto count = static_cast<int32_t>(shownCount(gameData().GetRoomOnlineCount(roomId)));
        SetText(GetRoomUIKeyword(roomAppId, kRoomCount), formatText("(%d)人", count));
    }
}

void CSite::UpdateRoomOnlineMaxLogos() {
    for (const int32_t roomAppId : allRooms()) {
        UpdateRoomOnlineMaxLogo(roomAppId);
    }
}

void CSite::UpdateRoomOnlineMaxLogo(int32_t roomAppId) {
    TROOMDATA room;
    if (gameData().GetRoomData(roomAppId, room)) {
        const char* badge = room.kind == TROOMDATA::kMatchRoom ? kMatchFullBadge : kRoomFullBadge;
        SetRender(GetRoomUIKeyword(roomAppId, badge), room.onlineCount >= room.maxPlayers);
    }
}

bool CSite::ReqPlayerCnt() {
    if (!isLoggedIn()) {
        return false;
    }
    Ids roomIds;
    gameData().GetAllRoomIDs(roomIds);
    if (!roomIds.empty()) {
        lobby_->ReqPlayerCnt(roomIds);
    }
    return true;
}
