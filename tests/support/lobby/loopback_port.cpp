#include "support/lobby/loopback_port.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace {

// Binds a new socket to the port, or to a free one for 0, and tells which it was. A shared port can be bound by others
// that share it too; one that is not is the socket's alone. Either can be bound again while the links of the last
// listener there are closing.
int boundSocket(int& port, bool shared) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (shared) {
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(descriptor, generic, length) != 0 || getsockname(descriptor, generic, &length) != 0) {
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(),
                                port == 0 ? "no loopback port" : "cannot listen on port " + std::to_string(port));
    }
    port = ntohs(address.sin_port);
    return descriptor;
}

}  // namespace

LoopbackPort::LoopbackPort(int port) : number_(port) {
    if (port != 0) {
        listener_ = boundSocket(number_, false);
    } else {
        // A port that the system chose is given up when listening stops; one that was asked for by number is not.
        const int chooser = boundSocket(number_, true);
        listener_ = boundSocket(number_, true);
        close(chooser);
    }
    if (listen(listener_, SOMAXCONN) != 0) {
        const int error = errno;
        close(listener_);
        throw std::system_error(error, std::generic_category(), "cannot listen on port " + number());
    }
}

LoopbackPort::~LoopbackPort() {
    dropClient();
    close(listener_);
}

void LoopbackPort::refuseClients() const {
    shutdown(listener_, SHUT_RDWR);
}

bool LoopbackPort::acceptClient() {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return false;
    }
    dropClient();
    client_ = client;
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void LoopbackPort::dropClient() {
    if (hasClient()) {
        close(std::exchange(client_, -1));
    }
}

std::string LoopbackPort::receive() {
    std::string bytes;
    while (hasClient()) {
        char block[4096];
        const ssize_t count = recv(client_, block, sizeof block, MSG_DONTWAIT);
        if (count > 0) {
            bytes.append(block, static_cast<size_t>(count));
        } else if (count < 0 && errno == EAGAIN) {
            break;
        } else {
            dropClient();
        }
    }
    return bytes;
}

void LoopbackPort::send(std::string_view bytes) const {
    if (hasClient()) {
        ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}
