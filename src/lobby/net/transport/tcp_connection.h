// The Java side's socket. Bytes and the close are taken on the Java side's thread and queued, in order, for the GL
// thread, because listeners build widgets and switch scenes. The bridge holds the reader back while the queue is full.
#pragma once

#include <atomic>
#include <mutex>

#include "bridge/socket_invoke.h"
#include "lobby/net/transport/socket.h"

class TCPConnectionWrap final : public BNL::ISocket, private SocketEventListener {
public:
    // Lives until the process ends.
    static TCPConnectionWrap* sharedConnection();

    void Release() override { Close(); }
    void AttachListener(BNL::ISocketListener* listener) override { listener_ = listener; }
    int Connect(uint16_t port, const char* host) override;
    void Close() override;
    int Send(const char* bytes, int length, int flags) override;
    int Recv(char* buffer, int length, int flags) override;

    // On the Java side's thread, with a SocketInvoke::Event.
    void doOnSocketReceive(int code);

private:
    class Arrival;

    TCPConnectionWrap() { SocketInvoke::setListener(this); }

    void onBytesWaiting() override { doOnSocketReceive(SocketInvoke::kBytesWaiting); }
    void onSocketClosed() override { doOnSocketReceive(SocketInvoke::kClosed); }

    BNL::ISocketListener* listener_ = nullptr;
    // Raised by each close, so that what an earlier link left in the queue is dropped.
    std::atomic<uint32_t> generation_ = 0;
    // A read and its place in the queue go together, so that the bytes keep their order whichever thread reads.
    std::mutex readMutex_;
};
