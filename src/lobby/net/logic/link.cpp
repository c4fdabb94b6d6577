// The life of a link: connecting, the key handshake, login, the heartbeat, logout and loss.

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "lobby/net/logic/lobby_logic.h"
#include "lobby/net/protocol/tool.h"
#include "lobby/net/records/version_number.h"

using namespace Protocol;

namespace {

// Names the first that is missing in the log.
bool hasLinkSettings() {
    for (const Setting needed : {Setting::kAesKey, Setting::kAesIv, Setting::kLoginDigestPrefix}) {
        if (!deploymentSettings().has(needed)) {
            WriteLog(0, "[Link SRS] Cannot link: the setting \"%s\" is missing", DeploymentSettings::nameOf(needed));
            return false;
        }
    }
    return true;
}

}  // namespace

CLobbyLogic::~CLobbyLogic() {
    TimerInvoke::stopHeartBeat();
    TimerInvoke::setListerner(nullptr);
}

void CLobbyLogic::Reset() {
    transfers_.clear();
    fileListId_ = 0;
    guestAreaId_ = kDefaultGuestArea;
    listener_ = nullptr;
}

CLobbyListener30& CLobbyLogic::nobody() {
    static CLobbyListener30 ignoring;
    return ignoring;
}

bool CLobbyLogic::LinkSRS(const std::string& host, const std::string& port) {
    if (host.empty() || port.empty()) {
        WriteDebugMSG("[Link SRS] SRS_IP或SRS_PORT的值是空值");
        return false;
    }
    if (!hasLinkSettings()) {
        return false;
    }
    // The listener may link again from inside the call, and change what the arguments refer to.
    const std::string address = host;
    const auto portNumber = static_cast<uint16_t>(leadingInteger(port));
    cancelled_ = false;
    InitSocket();
    LinkSocket(portNumber, address.c_str());
    WriteDebugMSG(formatText("[Link SRS] SRS_IP:%s, SRS_PORT:%d", address.c_str(), portNumber).c_str());
    return true;
}

bool CLobbyLogic::CancelLinkSRS() {
    LoginOut();
    RestSocketData();
    SetLinkState(LS_CLOSE);
    SetLoginState(LoginState::kFailed);
    cancelled_ = true;
    return true;
}

void CLobbyLogic::RestSocketData() {
    ExitSocket();
    SetRoomAppID(0);
    SetGameID(0);
    SetMatchAppID(0);
    transfers_.clear();
}

void CLobbyLogic::OnLinkStatus(LinkStates state) {
    if (state == LS_SUCCESS) {
        WriteDebugMSG("[Link SRS STATE] LS_SUCCESS");
        ReqEncryptVer();
        return;
    }
    WriteDebugMSG(state == LS_FAILURE ? "[Link SRS STATE] LS_FAILURE" : "[Link SRS STATE] LS_CLOSE");
    SetLinkState(state);
    SetLoginState(LoginState::kFailed);
    TimerInvoke::stopHeartBeat();
    RestSocketData();
    listener().OnRespLinkStates(this, state);
}

void CLobbyLogic::ReqEncryptVer() {
    V10::EncryptVer request;
    OnEncryptVersion(request.m_dwVer);
    SetDefaultAesKey();
    Send(request);
    logSent("Protocol::V10::EncryptVer  m_dwVer=%d", request.m_dwVer);
}

void CLobbyLogic::onEncryptVer(const V10::EncryptVer& reply) {
    logReceived("Protocol::V10::EncryptVer  m_dwVer=%d", reply.m_dwVer);
    if (reply.m_dwVer != kEncryptVersion) {
        CancelLinkSRS();
        return;
    }
    Send(V10::Encrypt::ReqKey{});
    logSent("Protocol::V10::Encrypt::ReqKey");
}

void CLobbyLogic::onKey(const V10::Encrypt::RespKey& reply) {
    logReceived("Protocol::V10::Encrypt::RespKey");
    // A key of an impossible length leaves the default one in force, and the link counts as up all the same.
    SetAesKey(reply.key);
    SetLinkState(LS_SUCCESS);
    listener().OnRespLinkStates(this, LS_SUCCESS);
}

bool CLobbyLogic::LoginByUserID(const LoginClient& client, const std::string& account, const std::string& password,
                                uint32_t areaId) {
    return ReqLobbyPlayerConnect(LoginKind::kPlatformAccount, client, account, password, areaId);
}

bool CLobbyLogic::LoginByPTID(const LoginClient& client, const std::string& account, const std::string& password,
                              uint32_t areaId) {
    return ReqLobbyPlayerConnect(LoginKind::kPartnerAccount, client, account, password, areaId);
}

bool CLobbyLogic::LoginByAnonymity(const LoginClient& client, uint32_t guestAreaId) {
    guestAreaId_ = static_cast<int32_t>(guestAreaId);
    return ReqLobbyPlayerConnect(LoginKind::kGuest, client, "", "", kGuestAreaId);
}

bool CLobbyLogic::ReqLobbyPlayerConnect(LoginKind kind, const LoginClient& client, const std::string& account,
                                        const std::string& password, uint32_t areaId) {
    // In the guests' area only a guest's own name, which holds "yk", is sent, and never a password.
    const bool isGuest = areaId == kGuestAreaId;
    const bool sendsAccount = !isGuest || account.find("yk") != std::string::npos;
    Send(V20::Tool::LobbyPlayerConnect{.byUserType = static_cast<uint8_t>(kind),
                                       .areaid = areaId,
                                       .account = sendsAccount ? account : std::string_view(),
                                       .password = isGuest ? std::string_view() : password,
                                       .deviceIdentity = encryption().EncryptRC4(client.deviceIdentity),
                                       .osVersion = client.osVersion,
                                       .areaTypeId = client.areaTypeId,
                                       .screenWidth = SysFunc::GetScreenWidth(),
                                       .screenHeight = SysFunc::GetScreenHeight(),
                                       .version = static_cast<int32_t>(CVerNumber(client.version)),
                                       .data = client.data,
                                       .gameid = GetGameID(),
                                       .channelid = client.channelId});
    // The data can be a partner's token, which the log never holds.
    logSent("Protocol::V20::Tool::LobbyPlayerConnect areaid=%d byUserType=%d channelid=%d data=%s", areaId,
            static_cast<int>(kind), client.channelId, client.data.empty() ? "" : "***");
    return true;
}

void CLobbyLogic::onPlayerData(const V20::Tool::PlayerData& reply) {
    logReceived("Protocol::V20::Tool::PlayerData flag=%d areaid=%d numid=%d", reply.flag, reply.player.areaid,
                reply.player.numid);
    TLOBBYPLAYERDATA player = reply.player;
    if (!reply.hasPlusData) {
        player.plus = player_.plus;
    }
    player_ = player;
    SetLoginState(reply.flag == 0 ? LoginState::kLoggedIn : LoginState::kFailed);
    if (reply.flag == 0) {
        TimerInvoke::setListerner(this);
        TimerInvoke::startHeartBeat();
    }
    listener().OnRespPlayerData(reply.flag, reply.box.text, player);
}

void CLobbyLogic::onTempSession(const V20::Tool::RespTempSessionID& reply) {
    logReceived("Protocol::V20::Tool::RespTempSessionID flag=%d", reply.flag);
    const bool granted = reply.flag == 0;
    WriteLog(0, granted ? "onRespTempSessionID  SUCCESS" : "onRespTempSessionID UNSUCCESS");
    if (granted) {
        tempSession_ = CAgSessionID(reply.sessionId).StrID();
    }
    listener().OnRespTempSession(granted, reply.value, tempSession_);
}

void CLobbyLogic::sendHeartBeat() {
    Send(V10::CheckAct{});
    logSent("Protocol::V10::CheckAct");
}

bool CLobbyLogic::LoginOut() {
    ReqLobbyPlayerLeave();
    return true;
}

void CLobbyLogic::ReqLobbyPlayerLeave() {
    if (GetLoginState() != LoginState::kLoggedIn) {
        return;
    }
    WriteLog(0, "[Room] << 玩家请求离开");
    const V20::Tool::ReqLobbyPlayerLeave request{.sessionId = CAgSessionID(player_.sessionId).ID()};
    SetLoginState(LoginState::kLoggedOut);
    player_.Reset();
    TimerInvoke::stopHeartBeat();
    Send(request);
    logSent("Protocol::V20::Tool::ReqLobbyPlayerLeave");
}
