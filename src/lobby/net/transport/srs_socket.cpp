#include "lobby/net/transport/srs_socket.h"

#include "base/log.h"
#include "bridge/socket_invoke.h"
#include "lobby/net/protocol/game_client.h"
#include "lobby/net/protocol/room_client.h"
#include "lobby/net/protocol/tool.h"

CSRSSocket30::~CSRSSocket30() {
    if (socket_) {
        socket_->AttachListener(nullptr);
    }
    BNL::ISocket::ReleaseSocket(socket_);
}

bool CSRSSocket30::InitSocket() {
    const std::lock_guard lock(sendMutex_);
    socket_ = BNL::ISocket::CreateSocket();
    return socket_ != nullptr;
}

bool CSRSSocket30::LinkSocket(uint16_t port, const char* host) {
    if (!socket_) {
        return false;
    }
    // Half a packet of the last link must not be joined with the first bytes of this one.
    ExitSocket();
    socket_->AttachListener(this);
    socket_->Connect(port, host);
    return true;
}

bool CSRSSocket30::ExitSocket() {
    received_.Clean();
    ClearReadyPackets();
    ReleasePackets();
    const std::lock_guard lock(sendMutex_);
    encryption_.Reset();
    return true;
}

void CSRSSocket30::SetAesKey(std::string_view key) {
    const std::lock_guard lock(sendMutex_);
    encryption_.SetAesKey(key);
}

void CSRSSocket30::SetDefaultAesKey() {
    const std::lock_guard lock(sendMutex_);
    encryption_.SetDefaultAesKey();
}

void CSRSSocket30::OnPacketEncrypt(const char* in, char* out, int length) const {
    encryption_.Encrypt(in, out, static_cast<size_t>(length), CAGEncryption::_gAesIV());
}

void CSRSSocket30::OnPacketDecrypt(const char* in, char* out, int length) const {
    encryption_.Decrypt(in, out, static_cast<size_t>(length), CAGEncryption::_gAesIV());
}

uint32_t CSRSSocket30::appIdOf(int id) const {
    static constexpr struct {
        int first;
        int last;
        int32_t (CLobby30::*appId)() const;
    } kAddressees[] = {
        {0, 999, &CLobby30::GetRoomAppID},
        {11000, 11999, &CLobby30::GetRoomAppID},
        {13100, 13199, &CLobby30::GetMatchAppID},
        {13500, 13599, &CLobby30::GetGameID},
    };
    for (const auto& addressee : kAddressees) {
        if (id >= addressee.first && id <= addressee.last) {
            return lobby_ ? static_cast<uint32_t>((lobby_->*addressee.appId)()) : 0;
        }
    }
    return lobbyAppId_;
}

void CSRSSocket30::Send(int id, const char* body, int length) {
    if (length < 0 || length > kMaxPacketSize - kHeaderSize || (length > 0 && !body)) {
        return;
    }
    const std::lock_guard lock(sendMutex_);
    const uint32_t appId = appIdOf(id);
    bostream packet(sendBuffer_, sizeof sendBuffer_);
    packet << static_cast<uint16_t>(length) << static_cast<uint16_t>(id) << appId;
    packet.write(body, static_cast<uint32_t>(length));
    WriteLog(0, "Send >> nXYID=%d nAppId=%d nHeadSize=%d", id, appId, packet.length());
    SendPacketWithEncrypt(sendBuffer_, packet.length());
}

void CSRSSocket30::SendPacketWithEncrypt(char* packet, int length) {
    const std::lock_guard lock(sendMutex_);
    if (socket_ && length >= kHeaderSize) {
        OnPacketEncrypt(packet + kHeaderSize, packet + kHeaderSize, length - kHeaderSize);
        socket_->Send(packet, length, 0);
    }
}

void CSRSSocket30::onDataArrived(const char* data, int length, int flags) {
    if (flags == 0 && length > 0) {
        received_.Insert(data, static_cast<size_t>(length));
        BuildReadyPackets();
        ParseReadyPackets();
    }
}

void CSRSSocket30::OnSocketReceive(BNL::ISocket* socket, int code) {
    if (code == 0 && socket) {
        char buffer[SocketInvoke::kReadSize];
        onDataArrived(buffer, socket->Recv(buffer, sizeof buffer, 0), 0);
    }
}

void CSRSSocket30::OnSocketConnect(BNL::ISocket* /*socket*/, int code) {
    OnLinkStatus(code == 0 ? LS_SUCCESS : LS_FAILURE);
}

void CSRSSocket30::OnSocketClose(BNL::ISocket* /*socket*/, int /*code*/) {
    OnLinkStatus(LS_CLOSE);
}

// Works the gate, and tells whether the packet passes it.
bool CSRSSocket30::admits(uint16_t id, uint32_t appId) {
    using namespace Protocol::V10::Game;
    if (id == RoomClient::CMDT_RESPJOINROOM || id == GameClient::CMDT_RESP_PLAYERCONNECT) {
        gameGateOpen_ = id == GameClient::CMDT_RESP_PLAYERCONNECT;
    }
    return id != GameClient::CMDT_GAME_TOCLIENT || (gameGateOpen_ && appId != 0 && appId == appIdOf(id));
}

void CSRSSocket30::BuildReadyPackets() {
    while (received_.GetBound() >= kHeaderSize) {
        bistream stream(received_.Front(), received_.GetBound());
        auto length = stream.get<uint16_t>();
        if (length == 0) {
            if (stream.avail() < kHeaderSize) {
                return;
            }
            stream >> length;
        }
        const auto id = stream.get<uint16_t>();
        const auto appId = stream.get<uint32_t>();
        if (id == Protocol::V20::Tool::CMDT_PLAYERDATA) {
            lobbyAppId_ = appId;
        }
        if (stream.avail() < length) {
            return;
        }
        const std::string_view body = stream.readView(length);
        if (length <= kMaxPacketSize && admits(id, appId)) {
            Packet packet = GetSleepPacket();
            packet->id = id;
            packet->appId = appId;
            packet->body = body;
            PushReadyPacket(std::move(packet));
        }
        received_.Shift(static_cast<size_t>(stream.length()));
    }
}

void CSRSSocket30::ParseReadyPackets() {
    // A handler may reset the link, so the packet leaves the list before it is dispatched.
    while (!ready_.empty()) {
        Packet packet = std::move(ready_.front());
        ready_.pop_front();
        const auto length = static_cast<uint16_t>(packet->body.size());
        WriteLog(0, "Receive << nXYID=%d nAppId=%d nHeadSize=%d", packet->id, packet->appId, length);
        if (!tryStreaming([&] { OnReceivePacket(packet->id, packet->body.data(), length); })) {
            WriteLog(0, "Dropped the malformed message %d", packet->id);
        }
        RecycleSleepPacket(std::move(packet));
    }
}

CSRSSocket30::Packet CSRSSocket30::GetSleepPacket() {
    if (sleeping_.empty()) {
        return std::make_unique<PACKET>();
    }
    Packet packet = std::move(sleeping_.back());
    sleeping_.pop_back();
    return packet;
}

void CSRSSocket30::PushReadyPacket(Packet packet) {
    WriteLog(0, "PushReadyPacket Success");
    ready_.push_back(std::move(packet));
}

void CSRSSocket30::ClearReadyPackets() {
    for (Packet& packet : ready_) {
        RecycleSleepPacket(std::move(packet));
    }
    ready_.clear();
    WriteLog(0, "ClearReadyPackets Success");
}

void CSRSSocket30::ReleasePackets() {
    ready_.clear();
    sleeping_.clear();
}
