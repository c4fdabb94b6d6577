// The framing layer: packet headers, the packet cipher, and joining received bytes into packets.
//
// A header is the body's length, the message id and the id of the application addressed: 16, 16 and 32 bits. Servers
// put two zero bytes before it when they like, and must when the body is empty.
//
// The packets of an arrival are framed where they lie, in two passes over it: the first reads their headers, works the
// gate and says which are ready, the second dispatches those, a copy of each body in the one record of the pool at a
// time. Only a packet that the arrival leaves cut waits in the receive queue, joined with the bytes that complete it.
//
// A header that announces a body longer than a record holds means that the bytes are not this protocol's packets, and
// nothing behind it could be framed: the link closes as if the socket had, and the layer above links again or not.
//
// Everything runs on the GL thread, except that the heartbeat also sends. One lock covers sending and changing the key.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/net/crypto/encryption.h"
#include "lobby/net/lobby.h"
#include "lobby/net/protocol/wire.h"
#include "lobby/net/transport/buffer_block.h"
#include "lobby/net/transport/socket.h"

// A record of the pool: a packet that is ready for dispatch, with room for the longest body.
struct PACKET {
    static constexpr int kBodySize = 16384;
    uint16_t id = 0;
    uint16_t length = 0;
    uint32_t appId = 0;
    char body[kBodySize];  // still encrypted
};

class CSRSSocket30 : public BNL::ISocketListener {
public:
    static constexpr int kHeaderSize = 8;
    static constexpr int kMaxPacketSize = PACKET::kBodySize;
    static constexpr uint32_t kEncryptVersion = 1;

    ~CSRSSocket30() override;

    bool InitSocket();
    // False without a socket. The outcome reaches OnLinkStatus before this returns.
    bool LinkSocket(uint16_t port, const char* host);
    // Drops whatever was received and restores the default key. The socket stays open.
    bool ExitSocket();
    // Whose ids address the packets. Not owned.
    void SetLobby30Listener(const CLobby30* lobby) { lobby_ = lobby; }

    // Sending. What does not fit is not sent.

    void Send(int id, const char* body, int length);
    void SendPacketWithEncrypt(char* packet, int length);

    template <Protocol::Sent Message>
    bool Send(const Message& message) {
        char body[Message::kEnvelope.bodyLimit] = {};
        bostream stream(body, sizeof body);
        const bool fits = tryStreaming([&] { stream << message; });
        if (fits) {
            Send(Message::kEnvelope.id, body, stream.length());
        }
        return fits;
    }

    void OnPacketEncrypt(const char* in, char* out, int length) const;
    void OnPacketDecrypt(const char* in, char* out, int length) const;

    // The socket's events.

    void onDataArrived(const char* data, int length, int flags) override;
    void OnSocketReceive(BNL::ISocket* socket, int code) override;
    void OnSocketConnect(BNL::ISocket* socket, int code) override;
    void OnSocketClose(BNL::ISocket* socket, int code) override;

    // What the layer above hears.

    virtual void OnLinkStatus(LinkStates /*state*/) {}
    virtual void OnEncryptVersion(uint32_t& version) { version = kEncryptVersion; }
    virtual void OnPrintProtocol(const char* /*name*/, int16_t /*id*/, const char* /*body*/, int /*length*/) {}
    // The body is still encrypted, since the packet before it may have changed the key.
    virtual void OnReceivePacket(uint16_t /*id*/, char* /*body*/, uint16_t /*length*/) {}
    virtual void OnPacketDefault(int16_t /*id*/, const char* /*body*/, int /*length*/) {}

protected:
    const CAGEncryption& encryption() const { return encryption_; }
    void SetAesKey(std::string_view key);
    void SetDefaultAesKey();

private:
    using Packet = std::unique_ptr<PACKET>;

    // Which framed packets are delivered: the gate, and the room that table messages must come from, both as they stand
    // when an arrival is framed. The gate opens and closes with the packets framed.
    struct Admission {
        bool gateOpen = false;
        uint32_t roomAppId = 0;
        bool admits(uint16_t id, uint32_t appId);
    };

    uint32_t appIdOf(int id) const;
    void arrive(std::string_view bytes);
    void closeUnreadableLink();
    size_t joinQueued(std::string_view bytes);
    void BuildReadyPackets();
    void ParseReadyPackets();
    void dispatch(PACKET& packet);

    Packet GetSleepPacket();
    void RecycleSleepPacket(Packet packet) { sleeping_.push_back(std::move(packet)); }
    void PushReadyPacket(Packet packet);
    void ClearReadyPackets();
    void ReleasePackets();

    BNL::ISocket* socket_ = nullptr;
    const CLobby30* lobby_ = nullptr;

    std::recursive_mutex sendMutex_;
    CAGEncryption encryption_;
    char sendBuffer_[kMaxPacketSize] = {};

    // At most one packet, begun by an earlier arrival.
    BufferBlock<2048> received_;
    // The whole packets of the present arrival that are not dispatched yet, how many of them are ready, and how they
    // are told from those that are not.
    std::string_view arrived_;
    size_t readyInArrival_ = 0;
    Admission arrivalAdmission_;
    // Bytes that arrive while a packet is dispatched, which wait for the packets before them.
    bool dispatching_ = false;
    std::string later_;
    // Only a packet completed from the receive queue is ready as a record of its own.
    std::deque<Packet> ready_;
    std::vector<Packet> sleeping_;
    // The body length of a header that no packet can have, which ends the link once the packets before it are
    // dispatched; and, after that, until the next link, what the closed socket still delivers is not read.
    size_t unreadableLength_ = 0;
    bool refusing_ = false;
    // Learnt from the header of the login reply, and kept across links.
    uint32_t lobbyAppId_ = 0;
    // Table messages pass only between connecting to the game and joining the next room.
    bool gameGateOpen_ = false;
};
