// The queries of the game list: rooms, groups and activities.
#include "platform/lookup.h"
#include "platform/model/game_data.h"

namespace {

template <typename Record>
bool appendIds(const std::vector<Record>& records, int32_t Record::*field, CGameData::Ids& ids) {
    for (const Record& record : records) {
        ids.push_back(record.*field);
    }
    return true;
}

template <typename Record, typename Value>
bool copyField(const Record* record, Value Record::*field, Value& out) {
    return copyFound(record ? &(record->*field) : nullptr, out);
}

}  // namespace

void CGameData::SetGameData(const TGAMEDATA& game) {
    game_ = game;
    SetHideGui();
}

bool CGameData::GetGameExts(TextMap& extensions) const {
    extensions = game_.extensions;
    return true;
}

const TROOMDATA* CGameData::findRoom(int32_t appId) const {
    return findRecord(game_.rooms, &TROOMDATA::roomAppId, appId);
}

bool CGameData::GetRoomData(int32_t appId, TROOMDATA& room) const {
    return copyFound(findRoom(appId), room);
}

bool CGameData::GetRoomID(int32_t appId, int32_t& roomId) const {
    return copyField(findRoom(appId), &TROOMDATA::roomId, roomId);
}

bool CGameData::SetRoomOnlineCount(int32_t roomId, int32_t count) {
    TROOMDATA* room = findRecord(game_.rooms, &TROOMDATA::roomId, roomId);
    if (room) {
        room->onlineCount = count;
    }
    return room != nullptr;
}

int32_t CGameData::GetRoomOnlineCount(int32_t roomId) const {
    const TROOMDATA* room = findRecord(game_.rooms, &TROOMDATA::roomId, roomId);
    return room ? room->onlineCount : 0;
}

bool CGameData::GetRoomExts(int32_t appId, TextMap& extensions) const {
    return copyField(findRoom(appId), &TROOMDATA::extensions, extensions);
}

bool CGameData::GetAllRoomIDs(Ids& roomIds) const {
    return appendIds(game_.rooms, &TROOMDATA::roomId, roomIds);
}

bool CGameData::GetAllRoomAppIDs(Ids& appIds) const {
    return appendIds(game_.rooms, &TROOMDATA::roomAppId, appIds);
}

const TGROUPDATA* CGameData::findGroup(int32_t groupId) const {
    return findRecord(game_.groups, &TGROUPDATA::groupId, groupId);
}

std::vector<const TROOMDATA*> CGameData::roomsOf(const TGROUPDATA& group) const {
    std::vector<const TROOMDATA*> rooms;
    for (const int32_t appId : group.roomAppIds) {
        if (const TROOMDATA* room = findRoom(appId)) {
            rooms.push_back(room);
        }
    }
    return rooms;
}

bool CGameData::GetGroupIDs(Ids& groupIds) const {
    return appendIds(game_.groups, &TGROUPDATA::groupId, groupIds);
}

bool CGameData::GetGroupData(int32_t groupId, TGROUPDATA& group) const {
    return copyFound(findGroup(groupId), group);
}

int32_t CGameData::GetGroupIDByRoomAppID(int32_t appId) const {
    for (const TGROUPDATA& group : game_.groups) {
        if (std::find(group.roomAppIds.begin(), group.roomAppIds.end(), appId) != group.roomAppIds.end()) {
            return group.groupId;
        }
    }
    return kNone;
}

bool CGameData::GetGroupRoomAppIDs(int32_t groupId, Ids& appIds) const {
    appIds.clear();
    return copyField(findGroup(groupId), &TGROUPDATA::roomAppIds, appIds);
}

bool CGameData::GetGroupRoomIDs(int32_t groupId, Ids& roomIds) const {
    roomIds.clear();
    const TGROUPDATA* group = findGroup(groupId);
    if (!group) {
        return false;
    }
    for (const TROOMDATA* room : roomsOf(*group)) {
        roomIds.push_back(room->roomId);
    }
    return true;
}

int32_t CGameData::GetGroupOnlineCount(int32_t groupId) const {
    Ids roomIds;
    GetGroupRoomIDs(groupId, roomIds);
    int64_t count = 0;
    for (const int32_t roomId : roomIds) {
        count += GetRoomOnlineCount(roomId);
    }
    return static_cast<int32_t>(count);
}

bool CGameData::GetGroupRoomDatas(int32_t groupId, std::vector<TROOMDATA>& rooms) const {
    const TGROUPDATA* group = findGroup(groupId);
    if (!group) {
        return false;
    }
    rooms.clear();
    for (const TROOMDATA* room : roomsOf(*group)) {
        rooms.push_back(*room);
    }
    return true;
}

bool CGameData::GetGroupExts(int32_t groupId, TextMap& rules) const {
    return copyField(findGroup(groupId), &TGROUPDATA::rules, rules);
}

bool CGameData::GetGroupRoomExts(int32_t groupId, std::vector<TextMap>& extensions) const {
    std::vector<TROOMDATA> rooms;
    if (!GetGroupRoomDatas(groupId, rooms)) {
        return false;
    }
    extensions.clear();
    for (TROOMDATA& room : rooms) {
        extensions.push_back(std::move(room.extensions));
    }
    return true;
}

void CGameData::GetComRoom(int32_t appId, std::string& text) const {
    const std::string* found = findValue(values_.comRooms, appId);
    text = found ? *found : "";
}

bool CGameData::GetActivityInfo(int32_t index, TACTIVITYDATA& activity) const {
    if (index < 0 || index >= GetActivitiesSum()) {
        return false;
    }
    activity = activities_[static_cast<size_t>(index)];
    return true;
}
