#include "lobby/net/transport/srs_socket.h"

#include <cstring>
#include <utility>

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
    refusing_ = false;
    socket_->AttachListener(this);
    socket_->Connect(port, host);
    return true;
}

bool CSRSSocket30::ExitSocket() {
    received_.Clean();
    later_.clear();
    unreadableLength_ = 0;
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
    if (flags != 0 || length <= 0 || refusing_) {
        return;
    }
    if (dispatching_) {
        later_.append(data, static_cast<size_t>(length));
        return;
    }
    arrive({data, static_cast<size_t>(length)});
    while (!later_.empty()) {
        const std::string bytes = std::exchange(later_, {});
        arrive(bytes);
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

namespace {

uint16_t uint16At(const char* bytes) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
}

uint32_t uint32At(const char* bytes) {
    return uint16At(bytes) | static_cast<uint32_t>(uint16At(bytes + 2)) << 16;
}

// Steps through the packets that lie whole at the front of some bytes, without copying them.
class PacketWalk {
public:
    explicit PacketWalk(std::string_view bytes) : bytes_(bytes) {}

    // False at the first packet that the bytes cut, or whose header is unreadable; its header can still be whole.
    bool next() {
        at_ = end_;
        hasHeader_ = readHeader();
        if (!hasHeader_ || unreadable() || bytes_.size() - at_ - headerSize_ < length_) {
            return false;
        }
        end_ = at_ + headerSize_ + length_;
        return true;
    }

    bool hasHeader() const { return hasHeader_; }
    // A header that announces a body longer than a record holds, which no server sends: the bytes are not packets.
    bool unreadable() const { return hasHeader_ && length_ > PACKET::kBodySize; }
    uint16_t id() const { return id_; }
    uint32_t appId() const { return appId_; }
    uint16_t length() const { return length_; }
    const char* body() const { return bytes_.data() + at_ + headerSize_; }
    // The bytes of the whole packets so far.
    size_t used() const { return end_; }

    void copyTo(PACKET& packet) const {
        packet.id = id_;
        packet.length = length_;
        packet.appId = appId_;
        std::memcpy(packet.body, body(), length_);
    }

private:
    bool readHeader() {
        constexpr size_t kShort = CSRSSocket30::kHeaderSize;
        constexpr size_t kLong = kShort + sizeof(uint16_t);
        const size_t available = bytes_.size() - at_;
        if (available < kShort) {
            return false;
        }
        const char* header = bytes_.data() + at_;
        length_ = uint16At(header);
        headerSize_ = kShort;
        if (length_ == 0) {
            if (available < kLong) {
                return false;
            }
            header += sizeof(uint16_t);
            length_ = uint16At(header);
            headerSize_ = kLong;
        }
        id_ = uint16At(header + 2);
        appId_ = uint32At(header + 4);
        return true;
    }

    std::string_view bytes_;
    size_t at_ = 0;
    size_t end_ = 0;
    bool hasHeader_ = false;
    size_t headerSize_ = 0;
    uint16_t length_ = 0;
    uint16_t id_ = 0;
    uint32_t appId_ = 0;
};

}  // namespace

// Works the gate, and tells whether the packet passes it.
bool CSRSSocket30::Admission::admits(uint16_t id, uint32_t appId) {
    using namespace Protocol::V10::Game;
    if (id == RoomClient::CMDT_RESPJOINROOM || id == GameClient::CMDT_RESP_PLAYERCONNECT) {
        gateOpen = id == GameClient::CMDT_RESP_PLAYERCONNECT;
    }
    return id != GameClient::CMDT_GAME_TOCLIENT || (gateOpen && appId != 0 && appId == roomAppId);
}

void CSRSSocket30::arrive(std::string_view bytes) {
    arrived_ = bytes.substr(joinQueued(bytes));
    BuildReadyPackets();
    ParseReadyPackets();
    // The packets before the unreadable one are dispatched first. A handler that links again starts afresh.
    if (unreadableLength_ > 0) {
        closeUnreadableLink();
    }
}

// As the socket's own closing would: the layer above resets and decides whether to link again.
void CSRSSocket30::closeUnreadableLink() {
    WriteLog(0,
             "[Link SRS] Closing the link: its bytes are not packets, since a header announces a body of %zu bytes "
             "and a packet holds %d",
             std::exchange(unreadableLength_, 0), kMaxPacketSize);
    received_.Clean();
    later_.clear();
    refusing_ = true;
    if (socket_) {
        socket_->Close();
    }
    OnLinkStatus(LS_CLOSE);
}

// Moves to the receive queue as many of the bytes as the packet begun there still lacks, and returns how many.
size_t CSRSSocket30::joinQueued(std::string_view bytes) {
    size_t joined = 0;
    while (received_.GetBound() > 0 && joined < bytes.size()) {
        PacketWalk walk({received_.Front(), received_.GetBound()});
        if (walk.next() || walk.unreadable()) {
            break;
        }
        // Every packet is at least as long as its header, and a header of 10 bytes says so in its first 8.
        constexpr size_t kLongHeader = kHeaderSize + sizeof(uint16_t);
        const size_t wanted = walk.hasHeader() ? walk.length() + size_t(walk.body() - received_.Front())
                              : received_.GetBound() < kHeaderSize ? size_t{kHeaderSize}
                                                                   : kLongHeader;
        const size_t more = std::min(wanted - received_.GetBound(), bytes.size() - joined);
        received_.Insert(bytes.data() + joined, more);
        joined += more;
    }
    return joined;
}

void CSRSSocket30::BuildReadyPackets() {
    Admission admission{.gateOpen = gameGateOpen_,
                        .roomAppId = appIdOf(Protocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT)};
    const auto frame = [&](PacketWalk& walk, auto&& ready) {
        while (walk.next()) {
            if (walk.id() == Protocol::V20::Tool::CMDT_PLAYERDATA) {
                lobbyAppId_ = walk.appId();
            }
            if (admission.admits(walk.id(), walk.appId())) {
                ready(walk);
            }
        }
        // The lobby's app id is learnt as soon as the header of its packet is whole.
        if (walk.hasHeader() && !walk.unreadable() && walk.id() == Protocol::V20::Tool::CMDT_PLAYERDATA) {
            lobbyAppId_ = walk.appId();
        }
        if (walk.unreadable()) {
            unreadableLength_ = walk.length();
        }
    };
    // A packet completed in the queue leaves it as a record, and the queue takes what the arrival leaves cut.
    PacketWalk queued({received_.Front(), received_.GetBound()});
    frame(queued, [&](const PacketWalk& walk) {
        Packet packet = GetSleepPacket();
        walk.copyTo(*packet);
        PushReadyPacket(std::move(packet));
    });
    if (queued.used() > 0 || queued.unreadable()) {
        received_.Clean();
    }
    if (queued.unreadable()) {
        arrived_ = {};
        readyInArrival_ = 0;
        return;
    }
    arrivalAdmission_ = admission;
    readyInArrival_ = 0;
    PacketWalk arrival(arrived_);
    const bool logging = isLogEnabled();
    frame(arrival, [&](const PacketWalk& /*walk*/) {
        if (logging) {
            WriteLog(0, "PushReadyPacket Success");
        }
        ++readyInArrival_;
    });
    gameGateOpen_ = admission.gateOpen;
    if (!arrival.unreadable()) {
        received_.Insert(arrived_.data() + arrival.used(), arrived_.size() - arrival.used());
    }
    arrived_ = arrived_.substr(0, arrival.used());
}

void CSRSSocket30::ParseReadyPackets() {
    // A handler may reset the link, so the packet leaves the list before it is dispatched.
    while (!ready_.empty()) {
        Packet packet = std::move(ready_.front());
        ready_.pop_front();
        dispatch(*packet);
        RecycleSleepPacket(std::move(packet));
    }
    if (readyInArrival_ > 0) {
        // The packets of the arrival are told apart again as the first pass did; a reset leaves none ready. One
        // record of the pool holds each of them in turn.
        Packet packet = GetSleepPacket();
        Admission admission = arrivalAdmission_;
        PacketWalk walk(arrived_);
        while (readyInArrival_ > 0 && walk.next()) {
            if (admission.admits(walk.id(), walk.appId())) {
                --readyInArrival_;
                walk.copyTo(*packet);
                dispatch(*packet);
            }
        }
        RecycleSleepPacket(std::move(packet));
    }
    arrived_ = {};
    readyInArrival_ = 0;
}

void CSRSSocket30::dispatch(PACKET& packet) {
    const uint16_t length = packet.length;
    // Asked first, since a packet's lines are most often not logged and a call to log costs more than asking.
    if (isLogEnabled()) {
        WriteLog(0, "Receive << nXYID=%d nAppId=%d nHeadSize=%d", packet.id, packet.appId, length);
    }
    struct Dispatching {
        bool& flag;
        explicit Dispatching(bool& dispatching) : flag(dispatching) { flag = true; }
        ~Dispatching() { flag = false; }
    };
    const Dispatching dispatching(dispatching_);
    if (!tryStreaming([&] { OnReceivePacket(packet.id, packet.body, length); })) {
        WriteLog(0, "Dropped the malformed message %d", packet.id);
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
    readyInArrival_ = 0;
    WriteLog(0, "ClearReadyPackets Success");
}

void CSRSSocket30::ReleasePackets() {
    ready_.clear();
    sleeping_.clear();
}
