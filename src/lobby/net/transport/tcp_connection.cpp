#include "lobby/net/transport/tcp_connection.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/main_thread.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

}  // namespace

BNL::ISocket* BNL::ISocket::CreateSocket() {
    return TCPConnectionWrap::sharedConnection();
}

void BNL::ISocket::ReleaseSocket(ISocket* socket) {
    if (socket) {
        socket->Release();
    }
}

TCPConnectionWrap* TCPConnectionWrap::sharedConnection() {
    static auto* const connection = new TCPConnectionWrap;
    return connection;
}

int TCPConnectionWrap::Connect(uint16_t port, const char* host) {
    Close();
    const bool connected = SocketInvoke::Connect(port, host);
    if (connected) {
        WriteLog(0, "连上咯");
    }
    if (listener_) {
        listener_->OnSocketConnect(this, connected ? kSucceeded : kFailed);
    }
    return connected;
}

void TCPConnectionWrap::Close() {
    SocketInvoke::Close();
    ++generation_;
}

int TCPConnectionWrap::Send(const char* bytes, int length, int /*flags*/) {
    return SocketInvoke::Send({bytes, static_cast<size_t>(std::max(length, 0))});
}

int TCPConnectionWrap::Recv(char* buffer, int length, int /*flags*/) {
    return SocketInvoke::Recv({buffer, static_cast<size_t>(std::max(length, 0))});
}

void TCPConnectionWrap::doOnSocketReceive(int code) {
    const uint32_t generation = generation_;
    const auto isCurrent = [this, generation] { return listener_ && generation == generation_; };
    if (code == SocketInvoke::kBytesWaiting) {
        char buffer[SocketInvoke::kReadSize];
        const int count = Recv(buffer, sizeof buffer, 0);
        engine::postToMainThread([this, isCurrent, bytes = std::string(buffer, static_cast<size_t>(count))] {
            if (isCurrent()) {
                listener_->onDataArrived(bytes.data(), static_cast<int>(bytes.size()), 0);
            }
        });
    } else if (code == SocketInvoke::kClosed) {
        engine::postToMainThread([this, isCurrent] {
            if (isCurrent()) {
                listener_->OnSocketClose(this, kFailed);
            }
        });
    }
}
