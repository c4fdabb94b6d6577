// The lobby's TCP socket. A reader thread collects what arrives and announces it through SocketInvoke::haveBytes,
// which holds it back while the game is behind; it holds a few blocks at most. Any thread may call, the reader's
// included.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace desktop {

class TcpSocket {
public:
    ~TcpSocket() { close(); }

    // Closes any earlier connection. Gives up after a few seconds.
    bool connect(const std::string& host, uint16_t port);
    // Nothing is announced afterwards, not even this closing.
    void close();

    // What has arrived, without waiting.
    std::string receive(size_t maxBytes);
    // The count sent. A short count ends the connection, since the peer would lose the framing.
    size_t send(std::string_view bytes);

private:
    class Connection;

    std::shared_ptr<Connection> current();
    void replace(std::shared_ptr<Connection> connection);

    std::mutex mutex_;
    std::shared_ptr<Connection> connection_;
    std::thread reader_;
};

}  // namespace desktop
