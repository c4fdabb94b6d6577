#include "lobby/net/transport/tcp_connection.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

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

// Bytes read, on their way to the GL thread. Handled, or dropped unhandled, they make room for the reader.
class TCPConnectionWrap::Arrival {
public:
    Arrival(TCPConnectionWrap& link, std::string bytes, uint32_t generation)
        : link_(link), bytes_(std::move(bytes)), generation_(generation) {}
    ~Arrival() { release(); }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    // Unless the link has been closed since.
    void deliver() {
        if (link_.listener_ && generation_ == link_.generation_) {
            link_.listener_->onDataArrived(bytes_.data(), static_cast<int>(bytes_.size()), 0);
        }
        release();
    }

private:
    void release() {
        if (!released_) {
            released_ = true;
            SocketInvoke::bytesHandled(bytes_.size());
        }
    }

    TCPConnectionWrap& link_;
    const std::string bytes_;
    const uint32_t generation_;
    bool released_ = false;
};

void TCPConnectionWrap::doOnSocketReceive(int code) {
    const uint32_t generation = generation_;
    if (code == SocketInvoke::kBytesWaiting) {
        const std::lock_guard lock(readMutex_);
        char buffer[SocketInvoke::kReadSize];
        const int count = Recv(buffer, sizeof buffer, 0);
        if (count <= 0) {
            return;
        }
        SocketInvoke::bytesRead(static_cast<size_t>(count));
        const auto arrival =
            std::make_shared<Arrival>(*this, std::string(buffer, static_cast<size_t>(count)), generation);
        engine::postToMainThread([arrival] { arrival->deliver(); });
    } else if (code == SocketInvoke::kClosed) {
        engine::postToMainThread([this, generation] {
            if (listener_ && generation == generation_) {
                listener_->OnSocketClose(this, kFailed);
            }
        });
    }
}
