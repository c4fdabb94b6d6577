// The link, the login, and the lobby's files that follow it.
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// The login is not refused, but the player must first choose a nickname.
constexpr int kLoginIncomplete = 2;

}  // namespace

CLobbyManager* CLobbyManager::shareLobbyManager() {
    static CLobbyManager* const manager = CreateLobbyManager();
    return manager;
}

CLobbyManager* CLobbyManager::CreateLobbyManager() {
    auto* manager = new CLobbyManager;
    manager->OnCreate();
    return manager;
}

bool CLobbyManager::OnCreate() {
    lobby_ = CLobby30::CreateLobby();
    return true;
}

// The link.

bool CLobbyManager::LinkSRS() {
    TSRSDATA server;
    if (!CGameData::shareGameData()->GetSRSData(s_nSrsDataIndex, server)) {
        s_nSrsDataIndex = 0;
        CGameData::shareGameData()->GetSRSData(s_nSrsDataIndex, server);
    }
    if (lobby_->GetLinkState() == LS_SUCCESS) {
        lobby_->CancelLinkSRS();
    }
    lobby_->Reset();
    return lobby_->LinkSRS(server.ip, server.port);
}

bool CLobbyManager::CancelLinkSRS() {
    ClearRoomInfo();
    return lobby_->CancelLinkSRS();
}

void CLobbyManager::OnRespLinkStates(const CLobby30* /*lobby*/, int16_t linkState) {
    CGameData& data = *CGameData::shareGameData();
    if (linkState == LS_FAILURE || linkState == LS_CLOSE) {
        ++s_nSrsDataIndex;
        data.SetIsGetAllMatchInfo(false);
    } else if (linkState == LS_SUCCESS) {
        s_nSrsDataIndex = std::max(s_nSrsDataIndex, 0);
        if (TSRSDATA server; data.GetSRSData(s_nSrsDataIndex, server)) {
            stored::saveServer(0, server);
        }
        // So that a server that worked gets a second try before the next is asked.
        --s_nSrsDataIndex;
        if (std::exchange(state_.loginAfterLink, false)) {
            ReLogin();
        }
    }
}

// The login.

bool CLobbyManager::Login(std::string account, std::string password, int32_t areaId, LOGIN_TYPE type,
                          std::string data) {
    state_.login = {std::move(account), std::move(password), areaId, type, std::move(data)};
    if (lobby_->GetLinkState() != LS_SUCCESS) {
        state_.loginAfterLink = true;
        LinkSRS();
        return false;
    }
    if (isLoggedIn()) {
        state_.loginAfterLogout = true;
        lobby_->LoginOut();
        return false;
    }
    sendLogin();
    return true;
}

void CLobbyManager::sendLogin() {
    CGameData& data = *CGameData::shareGameData();
    const Credentials& login = state_.login;
    LoginClient client{
        .deviceIdentity = {},
        .areaTypeId = data.GetDefAreaTypeID(),
        .version = data.GetLobbyVersion(),
        .osVersion = data.GetOSVersion(),
        .channelId = leadingInteger(data.GetGameChannelType()),
        .data = login.data,
    };
    data.Identify(client.deviceIdentity);
    lobby_->SetGameID(data.GetGameID());

    const auto areaId = static_cast<uint32_t>(login.areaId);
    switch (login.type) {
        case LOGIN_BY_USER_ID:
            lobby_->LoginByUserID(client, login.account, login.password, areaId);
            break;
        case LOGIN_BY_PLATFORM_ID:
            // The data is a partner's token.
            WriteLog(0, "nChannelID=%d  strData=%s1111111111111111111111111111111111", client.channelId, "***");
            lobby_->LoginByPTID(client, login.account, login.password, areaId);
            break;
        case LOGIN_AS_GUEST:
            lobby_->LoginByAnonymity(client, areaId);
            break;
    }
}

bool CLobbyManager::ReLogin() {
    const Credentials& login = state_.login;
    return Login(login.account, login.password, login.areaId, login.type, login.data);
}

void CLobbyManager::ChangeRememberedPassword(const std::string& account, const std::string& password) {
    if (state_.login.account == account) {
        state_.login.password = password;
    }
}

bool CLobbyManager::CancelLogin() {
    state_.loginAfterLogout = false;
    return lobby_->LoginOut();
}

void CLobbyManager::RespEAuth(int32_t askId, int32_t subAskId, const std::string& answer, int32_t timeTerminal) {
    lobby_->RespEAuth(askId, subAskId, answer, timeTerminal);
}

void CLobbyManager::RespAuthMobileCode(int32_t askId, int32_t subAskId, const std::string& code) {
    lobby_->RespAuthMobileCode(askId, subAskId, code);
}

void CLobbyManager::ReqMobileCode(const std::string& sessionId) {
    lobby_->ReqMobileCode(sessionId);
}

void CLobbyManager::ReqMobileCode2(int32_t askId, int32_t subAskId) {
    lobby_->ReqMobileCode2(askId, subAskId);
}

void CLobbyManager::OnRespPlayerData(int flag, const std::string& /*text*/, const TLOBBYPLAYERDATA& player) {
    if (flag != 0 && flag != kLoginIncomplete) {
        state_.pendingRoom = 0;
        state_.deferredCandidates.clear();
        state_.matches.clear();
        return;
    }
    CGameData::shareGameData()->SetSelfData(player);
    if (flag == 0) {
        state_.filesListedAgain = false;
        lobby_->ReqPlayerGameData();
        listFiles();
    }
}

void CLobbyManager::OnRespPlayerGameData(int /*flag*/, int /*value*/, const TPLAYERGAMEDATA& standing) {
    CGameData& data = *CGameData::shareGameData();
    if (standing.areaid == data.GetSelfData().areaid && standing.numid == data.GetSelfData().numid) {
        data.SetSelfGameData(standing);
    }
}

void CLobbyManager::OnRespLobbyPlayerLeave() {
    CGameData::shareGameData()->SetIsGetAllMatchInfo(false);
    if (std::exchange(state_.loginAfterLogout, false)) {
        state_.login.data.clear();
        ReLogin();
    }
}

// The lobby's files.

void CLobbyManager::listFiles() {
    const TLOBBYPLAYERDATA& self = CGameData::shareGameData()->GetSelfData();
    lobby_->ReqFileVer(self.areaid, self.areaTypeId);
}

void CLobbyManager::OnRespFileVer(const std::vector<TFILERECORD>& files) {
    state_.filesAwaited = 0;
    state_.awaitedDigests.clear();
    if (files.empty()) {
        resumePendingWork();
    }
    for (const TFILERECORD& file : files) {
        if (!CFileManager::sharedFileManager()->HaveSameFile(file.name, file.digest)) {
            state_.awaitedDigests[file.name] = file.digest;
            ++state_.filesAwaited;
            lobby_->ReqFile(static_cast<int16_t>(file.index));
        } else if (CLobbyListener30* listener = lobby_->GetLobbyListener30()) {
            listener->OnRespFile(FileOutcome::kCurrent, file.name, nullptr, 0);
        }
    }
}

void CLobbyManager::OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) {
    if (flag == FileOutcome::kCurrent) {
        resumePendingWork();
        return;
    }
    if (flag == FileOutcome::kArrived) {
        CFileManager& files = *CFileManager::sharedFileManager();
        const auto awaited = state_.awaitedDigests.extract(name);
        if (files.SaveFile(name, reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)) && awaited) {
            files.SaveFileMD5(name, awaited.mapped());
        }
    } else if (flag != FileOutcome::kFailed) {
        return;
    } else if (!std::exchange(state_.filesListedAgain, true)) {
        // Once a login: after that the file counts as finished.
        listFiles();
        return;
    }
    if (state_.filesAwaited > 0 && --state_.filesAwaited == 0) {
        resumePendingWork();
    }
}

void CLobbyManager::resumePendingWork() {
    if (state_.pendingRoom != 0) {
        EnterRoom(state_.pendingRoom);
    }
    if (!state_.deferredCandidates.empty()) {
        QuickStart(state_.deferredCandidates);
    }
    if (!state_.matches.empty()) {
        ReqJoinMatch(state_.matches, true);
    }
    if (!state_.pollingRooms.empty()) {
        PollingIntoTheRoom(state_.pollingRooms);
    }
}
