// A TCP port on the loopback interface that serves one client at a time, and never waits for it.
#pragma once

#include <string>
#include <string_view>

class LoopbackPort {
public:
    // On a free port, or on the one asked for, which no other socket may share: a port that is taken throws.
    explicit LoopbackPort(int port = 0);
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    std::string number() const { return std::to_string(number_); }
    // Connecting fails from now on. The number stays taken, so that no other test gets it.
    void refuseClients() const;

    // True when a client has connected; it replaces the previous one.
    bool acceptClient();
    bool hasClient() const { return client_ >= 0; }
    void dropClient();

    // What has arrived. A client that has closed is dropped.
    std::string receive();
    void send(std::string_view bytes) const;

private:
    int listener_;
    int client_ = -1;
    int number_ = 0;
};
