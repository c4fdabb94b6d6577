// The socket and the heartbeat timer.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <future>

#include "bridge/socket_invoke.h"
#include "desktop/services/repeating_timer.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

class SocketThreadTest : public testing::Test, protected SocketEventListener {
protected:
    SocketThreadTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        SocketInvoke::setListener(this);
    }
    ~SocketThreadTest() override {
        SocketInvoke::setListener(nullptr);
        close(server);
    }

    // The server's end of a new connection.
    int connectToServer() {
        listen(server, 1);
        return SocketInvoke::Connect(port, "127.0.0.1") ? accept(server, nullptr, nullptr) : -1;
    }

    // Reads once for each announcement, as the lobby link does.
    void onBytesWaiting() override {
        std::array<char, SocketInvoke::kReadSize> buffer;
        received.append(buffer.data(), SocketInvoke::Recv(buffer));
    }
    void onSocketClosed() override {
        SocketInvoke::Close();
        ++closings;
        closed.set_value();
    }

    LogCapture log;
    TestDevice device;
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    uint16_t port = 0;
    std::string received;
    std::atomic<int> closings = 0;
    std::promise<void> closed;
};

TEST_F(SocketThreadTest, EveryByteArrivesBeforeTheClosing) {
    const int peer = connectToServer();
    ASSERT_GE(peer, 0);
    EXPECT_EQ(SocketInvoke::Send({"a\0b", 3}), 3);
    std::string request(3, ' ');
    EXPECT_EQ(recv(peer, request.data(), request.size(), MSG_WAITALL), 3);
    EXPECT_EQ(request, std::string("a\0b", 3));

    std::string reply;
    while (reply.size() < 100000) {
        reply += std::to_string(reply.size());
    }
    EXPECT_EQ(send(peer, reply.data(), reply.size(), 0), std::ssize(reply));
    close(peer);
    ASSERT_EQ(closed.get_future().wait_for(kPatience), std::future_status::ready);
    EXPECT_TRUE(received == reply);
    EXPECT_EQ(SocketInvoke::Send("late"), 0);
}

TEST_F(SocketThreadTest, RefusalsAndOwnClosingsAreNotAnnounced) {
    EXPECT_FALSE(SocketInvoke::Connect(port, "127.0.0.1"));
    EXPECT_TRUE(log.contains("返回 false"));
    const std::array peers{connectToServer(), connectToServer()};
    SocketInvoke::Close();
    for (const int peer : peers) {
        char byte = 0;
        EXPECT_EQ(recv(peer, &byte, 1, 0), 0);
        close(peer);
    }
    EXPECT_EQ(closings, 0);
}

TEST(RepeatingTimerThreadTest, TicksUntilItsOwnCallStopsIt) {
    std::atomic<int> ticks = 0;
    std::promise<void> stopped;
    desktop::RepeatingTimer timer([&] {
        if (++ticks == 3) {
            timer.setPeriod(std::nullopt);
            stopped.set_value();
        }
    });
    timer.setPeriod(1h);
    timer.setPeriod(1ms);
    ASSERT_EQ(stopped.get_future().wait_for(kPatience), std::future_status::ready);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
