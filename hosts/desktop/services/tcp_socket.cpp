#include "desktop/services/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>

#include "base/log.h"
#include "bridge/socket_invoke.h"

namespace desktop {
namespace {

// Bounds connecting as well as sending. Both hold up the frame.
constexpr timeval kTimeout{.tv_sec = 3};
// What arrived and was not taken yet. Past it the reader stops reading, and the socket's window slows the server down.
// The library takes a whole block for each announcement, so this is reached only while nothing takes the bytes.
constexpr size_t kMaxHeldBytes = 16 * SocketInvoke::kReadSize;

// A connected descriptor, or -1.
int openConnection(const std::string& host, uint16_t port) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found); error != 0) {
        WriteLog(0, "Cannot find %s: %s", host.c_str(), gai_strerror(error));
        return -1;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (descriptor < 0) {
            continue;
        }
        const int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kTimeout, sizeof kTimeout);
        if (::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0) {
            return descriptor;
        }
        WriteLog(0, "Cannot connect to %s:%d: %s", host.c_str(), port,
                 std::strerror(errno == EINPROGRESS ? ETIMEDOUT : errno));
        ::close(descriptor);
    }
    return -1;
}

}  // namespace

// Shared by whoever is using the descriptor, so that its number is not reused under a read or a write.
class TcpSocket::Connection {
public:
    explicit Connection(int descriptor) : descriptor_(descriptor) {}
    ~Connection() { ::close(descriptor_); }

    void readUntilClosed() {
        // One announcement for each block, since the library reads no more than that for one.
        std::array<char, SocketInvoke::kReadSize> block;
        while (true) {
            const size_t room = waitForRoom();
            const ssize_t count = room > 0 ? recv(descriptor_, block.data(), std::min(block.size(), room), 0) : 0;
            if (abandoned_) {
                return;
            }
            if (count > 0) {
                store({block.data(), static_cast<size_t>(count)});
                SocketInvoke::haveBytes(SocketInvoke::kBytesWaiting);
            } else if (count == 0 || errno != EINTR) {
                SocketInvoke::haveBytes(SocketInvoke::kClosed);
                return;
            }
        }
    }

    std::string take(size_t maxBytes) {
        std::string bytes;
        {
            const std::lock_guard lock(receivedMutex_);
            bytes = received_.substr(0, maxBytes);
            received_.erase(0, bytes.size());
        }
        roomMade_.notify_all();
        return bytes;
    }

    size_t send(std::string_view bytes) {
        const std::lock_guard lock(sendMutex_);
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = ::send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count >= 0) {
                sent += count;
            } else if (errno != EINTR) {
                shutdown(descriptor_, SHUT_RDWR);
                break;
            }
        }
        return sent;
    }

    void abandon() {
        {
            const std::lock_guard lock(receivedMutex_);
            abandoned_ = true;
        }
        roomMade_.notify_all();
        shutdown(descriptor_, SHUT_RDWR);
    }

private:
    // What may still be held: nothing once abandoned.
    size_t waitForRoom() {
        std::unique_lock lock(receivedMutex_);
        roomMade_.wait(lock, [this] { return abandoned_ || received_.size() < kMaxHeldBytes; });
        return abandoned_ ? 0 : kMaxHeldBytes - received_.size();
    }

    void store(std::string_view bytes) {
        const std::lock_guard lock(receivedMutex_);
        received_ += bytes;
    }

    const int descriptor_;
    std::atomic<bool> abandoned_ = false;
    std::mutex sendMutex_;
    std::mutex receivedMutex_;
    std::condition_variable roomMade_;
    std::string received_;
};

bool TcpSocket::connect(const std::string& host, uint16_t port) {
    close();
    const int descriptor = openConnection(host, port);
    if (descriptor >= 0) {
        replace(std::make_shared<Connection>(descriptor));
    }
    return descriptor >= 0;
}

void TcpSocket::close() {
    replace(nullptr);
}

std::string TcpSocket::receive(size_t maxBytes) {
    const std::shared_ptr<Connection> connection = current();
    return connection ? connection->take(maxBytes) : "";
}

size_t TcpSocket::send(std::string_view bytes) {
    const std::shared_ptr<Connection> connection = current();
    return connection ? connection->send(bytes) : 0;
}

std::shared_ptr<TcpSocket::Connection> TcpSocket::current() {
    const std::lock_guard lock(mutex_);
    return connection_;
}

void TcpSocket::replace(std::shared_ptr<Connection> connection) {
    // The previous reader may be held back until the game has handled what it read: it goes on, and so ends.
    const SocketInvoke::Closing closing;
    std::thread previousReader;
    {
        const std::lock_guard lock(mutex_);
        if (connection_) {
            connection_->abandon();
        }
        previousReader = std::move(reader_);
        connection_ = std::move(connection);
        if (connection_) {
            reader_ = std::thread(&Connection::readUntilClosed, connection_);
        }
    }
    if (previousReader.get_id() == std::this_thread::get_id()) {
        previousReader.detach();
    } else if (previousReader.joinable()) {
        previousReader.join();
    }
}

}  // namespace desktop
