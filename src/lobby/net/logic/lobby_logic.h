// The one implementation of the lobby connection. link.cpp holds its life (handshake, login, heartbeat), requests.cpp
// what it asks, files.cpp the file transfer, and the *_replies.cpp files what becomes of each received message.
#pragma once

#include <cstdarg>
#include <map>

#include "bridge/timer_invoke.h"
#include "lobby/net/lobby.h"
#include "lobby/net/lobby_listener.h"
#include "lobby/net/transport/srs_socket.h"

namespace Protocol::V10 {
struct EncryptVer;
}
namespace Protocol::V10::Encrypt {
struct RespKey;
}
namespace Protocol::V20::Tool {
struct PlayerData;
struct RespTempSessionID;
struct RespFileVer;
struct RespFile;
}  // namespace Protocol::V20::Tool

class CLobbyLogic : public CLobby30, public CSRSSocket30, public TimerListern {
public:
    CLobbyLogic() { SetLobby30Listener(this); }
    ~CLobbyLogic() override;

    // Forgets the file transfers, the guest's area and the listener.
    void Reset();

    void SetLobbyListener30(CLobbyListener30* listener) override { listener_ = listener; }
    CLobbyListener30* GetLobbyListener30() const override { return listener_; }

    // The requests.
    bool LinkSRS(const std::string& host, const std::string& port) override;
    bool CancelLinkSRS() override;
    bool LoginByUserID(const LoginClient& client, const std::string& account, const std::string& password,
                       uint32_t areaId) override;
    bool LoginByPTID(const LoginClient& client, const std::string& account, const std::string& password,
                     uint32_t areaId) override;
    bool LoginByAnonymity(const LoginClient& client, uint32_t guestAreaId) override;
    bool LoginOut() override;
    void RespEAuth(int32_t askId, int32_t subAskId, const std::string& answer, int32_t timeTerminal) override;
    void RespAuthMobileCode(int32_t askId, int32_t subAskId, const std::string& code) override;
    void ReqMobileCode(const std::string& sessionId) override;
    void ReqMobileCode2(int32_t askId, int32_t subAskId) override;
    void ReqFileVer(int32_t areaId, int32_t areaTypeId) override;
    void ReqFile(int16_t fileIndex) override;
    void ReqPlayerCnt(const std::vector<int32_t>& roomIds) override;
    void ReqTempSessionID(int32_t requestValue) override;
    void ReqPlayerGameData() override;
    void ReqPlayerPropsData() override;
    void ReqDispatchRoom(const std::vector<int32_t>& roomAppIds) override;
    void ReqRoomInfo(int32_t roomAppId) override;
    void ReqJoinRoom(int32_t roomAppId, int32_t version) override;
    void ReqLeaveRoom() override;
    void SitDown() override;
    void StandUp() override;
    void ChangeSeat() override;
    void SendRoomHeartBeat() override;
    void ReqCheckTime(int32_t kind, int32_t value) override;
    void ReqPlayerPropsDataOnRoom() override;
    void SendChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                     const std::string& text) override;
    void ReqSR() override;
    void ReqHZ(uint8_t type, int32_t amount, const std::string& password) override;
    void ReqRemit(int32_t toNumId, int32_t toAreaId, int32_t amount, const std::string& password) override;
    void ReqSetBankPwd(const std::string& oldPassword, const std::string& newPassword) override;
    void ReqCheckClientVer(int32_t version) override;
    void ReqPlayerConnect(int32_t roomAppId) override;
    void ReqLeaveGame() override;
    void ClientToServerMessage(int32_t tableMessageId, const char* body, int32_t length) override;
    void SendXY(int32_t id, const char* body, int32_t length) override;
    void ReqJoinMatch() override;
    void ReqGetMatchList(int32_t matchId) override;
    void ReqUserMatchInfo(int32_t matchId) override;
    void ReqSignupPlayerInfo(int32_t matchId, int32_t subId) override;
    void ReqSignup(int32_t matchId, int32_t subId) override;
    void ReqCancelSignup(int32_t matchId, int32_t subId) override;
    void SvrTime() override;
    void ReqEnterMatch(int32_t areaId, int32_t numId, int32_t matchId, int32_t subId) override;

    // The link's events.
    void sendHeartBeat() override;
    void OnLinkStatus(LinkStates state) override;
    void OnReceivePacket(uint16_t id, char* body, uint16_t length) override;
    void OnPacketDefault(int16_t id, const char* body, int length) override;
    virtual void RestSocketData();
    virtual void WriteDebugMSG(const char* text);

    // The replies that change the connection's own state.
    void onEncryptVer(const Protocol::V10::EncryptVer& reply);
    void onKey(const Protocol::V10::Encrypt::RespKey& reply);
    void onPlayerData(const Protocol::V20::Tool::PlayerData& reply);
    void onTempSession(const Protocol::V20::Tool::RespTempSessionID& reply);
    void onFileList(const Protocol::V20::Tool::RespFileVer& reply);
    void onFileChunk(const Protocol::V20::Tool::RespFile& reply);

    // The registered listener, or one that ignores everything.
    CLobbyListener30& listener() const { return listener_ ? *listener_ : nobody(); }
    [[gnu::format(printf, 2, 3)]] void logReceived(const char* format, ...);

private:
    enum class LoginKind : uint8_t { kPlatformAccount = 0, kPartnerAccount = 1, kGuest = 3 };
    static constexpr int32_t kDefaultGuestArea = 10;

    void ReqEncryptVer();
    bool ReqLobbyPlayerConnect(LoginKind kind, const LoginClient& client, const std::string& account,
                               const std::string& password, uint32_t areaId);
    void ReqLobbyPlayerLeave();
    void ReqPlayerAct(uint8_t action);
    int32_t realAreaOf(int32_t areaId) const { return areaId == kGuestAreaId ? guestAreaId_ : areaId; }

    static CLobbyListener30& nobody();
    [[gnu::format(printf, 2, 3)]] void logSent(const char* format, ...);
    [[gnu::format(printf, 3, 0)]] void logTraffic(const char* direction, const char* format, va_list arguments);

    CLobbyListener30* listener_ = nullptr;
    // From a cancel until the next link: the socket is open, but the key of what arrives is gone.
    bool cancelled_ = false;
    int32_t guestAreaId_ = kDefaultGuestArea;
    int32_t fileListId_ = 0;
    // What has arrived of each unfinished file, by name.
    std::map<std::string, std::string> transfers_;
};
