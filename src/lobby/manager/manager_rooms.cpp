// The way into a room, and out of it.
#include <algorithm>

#include "base/clock.h"
#include "base/random.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/model/game_data.h"

namespace {

constexpr DWORD kDispatchWaitMs = 9999;
constexpr int kDispatchRequestId = 13501;
// The refusal after which the rest of the server's choice is not tried.
constexpr int kChoiceOutdated = 24;

constexpr int kLastSittingAction = 1;
constexpr int kStandUpAction = 2;

}  // namespace

bool CLobbyManager::EnterRoom(int32_t roomAppId) {
    state_.pendingRoom = isLoggedIn() ? 0 : roomAppId;
    if (!isLoggedIn()) {
        return ReLogin();
    }
    lobby_->SetRoomAppID(roomAppId);
    lobby_->ReqRoomInfo(roomAppId);
    return true;
}

bool CLobbyManager::CancelEnterRoom() {
    return lobby_->CancelLinkSRS();
}

void CLobbyManager::ClearRoomInfo() {
    state_.pendingRoom = 0;
    state_.deferredCandidates.clear();
}

// Choosing a room.

bool CLobbyManager::QuickStart(Ids candidates) {
    state_.deferredCandidates = isLoggedIn() ? Ids() : candidates;
    state_.candidates = std::move(candidates);
    state_.quickStartTick = std::max<DWORD>(GetTickCount(), 1);
    if (isLoggedIn()) {
        lobby_->ReqDispatchRoom(state_.candidates);
    } else {
        ReLogin();
    }
    return true;
}

bool CLobbyManager::OnRespDispatchRoom(const Ids& roomAppIds) {
    state_.candidates.clear();
    state_.dispatchedRooms = roomAppIds;
    state_.quickStartTick = 0;
    const auto first = std::ranges::find_if(roomAppIds, [](int32_t room) { return room != 0; });
    if (first == roomAppIds.end()) {
        return false;
    }
    state_.dispatchPosition = static_cast<size_t>(first - roomAppIds.begin());
    EnterRoom(*first);
    return true;
}

void CLobbyManager::OnRespSrsError(int /*flag*/, int messageId) {
    if (messageId == kDispatchRequestId) {
        JudgeQuickStartEnterRoom();
    }
}

void CLobbyManager::OnUpdate(float /*dt*/) {
    if (state_.quickStartTick != 0 &&
        static_cast<int32_t>(GetTickCount() - state_.quickStartTick) > int32_t{kDispatchWaitMs}) {
        JudgeQuickStartEnterRoom();
    }
}

void CLobbyManager::JudgeQuickStartEnterRoom() {
    state_.quickStartTick = 0;
    if (const int32_t last = CGameData::shareGameData()->GetLastEnterRoomAppID(); last != CGameData::kNone) {
        EnterRoom(last);
    } else {
        PollingIntoTheRoom(state_.candidates);
    }
}

bool CLobbyManager::PollingIntoTheRoom(Ids rooms) {
    RandomStream random(GetTickCount());
    for (size_t swap = 0; swap < rooms.size() / 2; ++swap) {
        const size_t first = static_cast<size_t>(random.next()) % rooms.size();
        const size_t second = static_cast<size_t>(random.next()) % rooms.size();
        std::swap(rooms[first], rooms[second]);
    }
    state_.pollingRooms = std::move(rooms);
    if (!state_.pollingRooms.empty()) {
        const int32_t room = state_.pollingRooms.back();
        state_.pollingRooms.pop_back();
        EnterRoom(room);
    }
    return true;
}

// Entering.

void CLobbyManager::OnRespRoomInfo(int flag, const std::string& /*text*/, const TROOMINFO& room) {
    if (flag != 0) {
        return;
    }
    CGameData& data = *CGameData::shareGameData();
    data.SetRoomInfo(room);
    std::string clientName;
    data.GetComRoom(room.roomAppId, clientName);
    lobby_->SetRoomAppID(room.roomAppId);
    lobby_->ReqJoinRoom(room.roomAppId, data.GetRoomClientVersion(clientName));
}

void CLobbyManager::OnRespJoinRoom(int flag, const std::string& /*text*/, int roomAppId) {
    if (flag != 0) {
        tryNextRoom(flag);
        return;
    }
    state_.dispatchedRooms.clear();
    state_.dispatchPosition = 0;
    state_.pollingRooms.clear();
    CGameData& data = *CGameData::shareGameData();
    TMATCHINFO match;
    if (data.GetMatchMode() == CGameData::kPeriodicKindTwoMode &&
        data.GetMatchInfo(data.GetMatchIDByRoomAppID(roomAppId), match)) {
        lobby_->ReqEnterMatch(data.GetSelfData().areaid, data.GetSelfData().numid, match.matchid, match.baseTime);
    }
}

void CLobbyManager::tryNextRoom(int refusal) {
    if (refusal != kChoiceOutdated && !state_.dispatchedRooms.empty()) {
        if (state_.dispatchPosition + 1 < state_.dispatchedRooms.size()) {
            EnterRoom(state_.dispatchedRooms[++state_.dispatchPosition]);
        }
    } else if (!state_.pollingRooms.empty()) {
        PollingIntoTheRoom(state_.pollingRooms);
    } else if (refusal == kChoiceOutdated) {
        QuickStart({});
    }
}

void CLobbyManager::OnRespEnterRoomFinish(int /*roomId*/) {
    CGameData& data = *CGameData::shareGameData();
    TPLAYERINFO self;
    if (data.GetPlayerInfo(data.GetSelfData().areaid, data.GetSelfData().numid, self) &&
        data.GetMatchMode() == CGameData::kContinuousMode && !state_.gameStarted &&
        self.state != TPLAYERINFO::kPlaying) {
        lobby_->SitDown();
    }
}

void CLobbyManager::OnRespPlayerAct(int action, int flag, const std::string& /*text*/) {
    const bool sits = action >= 0 && action <= kLastSittingAction;
    if (flag == 0 && (sits || action == kStandUpAction)) {
        state_.stands = !sits;
    } else if (sits) {
        ExitRoom(RoomExit::kAtOnce);
    }
}

void CLobbyManager::OnRespCheckClientVer(int value, uint8_t flag, const std::string& /*text*/) {
    if (flag <= 1 && std::to_string(static_cast<uint32_t>(value)).front() == '1') {
        lobby_->ReqPlayerConnect(CGameData::shareGameData()->GetRoomAppID());
    }
}

// Leaving.

bool CLobbyManager::ExitRoom(int kind) {
    if (kind == RoomExit::kAtOnce) {
        lobby_->ReqLeaveGame();
        lobby_->ReqLeaveRoom();
    } else if (kind == RoomExit::kStandUpFirst) {
        state_.stands ? lobby_->ReqLeaveRoom() : lobby_->StandUp();
    }
    return true;
}

void CLobbyManager::OnRespLeaveRoom(uint8_t /*type*/) {
    CGameData& data = *CGameData::shareGameData();
    data.ClearRoomInfo();
    data.ClearPlayerInfos();
    data.ClearMatchPlayerInfos();
    data.ClearMatchRank();
    state_.gameStarted = false;
}

void CLobbyManager::OnRespUserLeaveRoom(int areaId, int numId, int /*roomId*/) {
    const CGameData& data = *CGameData::shareGameData();
    if (data.GetMatchMode() == CGameData::kPeriodicKindTwoMode) {
        unrank(data.GetCurMatchID(), areaId, numId);
    }
}
