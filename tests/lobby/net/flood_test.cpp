// A server that sends faster than the game handles: the socket's reader waits while the queue for the GL thread is
// full, and every byte still arrives, in order.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "bridge/socket_invoke.h"
#include "engine/core/main_thread.h"
#include "lobby/net/transport/tcp_connection.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr const char* kHolding = "reading waits while";
constexpr uint16_t kHeartbeat = 2;
constexpr uint32_t kLobbyAppId = 555;

// Many times what the queue, the desktop socket and the kernel's buffers hold together.
constexpr size_t kFloodSize = 24 * SocketInvoke::kMaxUnhandledBytes;

// Packets of a 4-byte body each, numbered, so that a byte lost or out of place shows.
std::string tinyPackets(size_t size) {
    std::string bytes;
    bytes.reserve(size);
    for (uint32_t number = 0; bytes.size() < size; ++number) {
        const auto put = [&bytes](uint64_t value, int width) {
            for (int at = 0; at < width; ++at) {
                bytes.push_back(static_cast<char>(value >> (8 * at)));
            }
        };
        put(4, 2);
        put(kHeartbeat, 2);
        put(kLobbyAppId, 4);
        put(number, 4);
    }
    return bytes;
}

// Accepts one client and sends it the bytes as fast as it takes them, then closes.
class FloodingServer {
public:
    explicit FloodingServer(std::string bytes) : bytes_(std::move(bytes)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 1);
        sender_ = std::thread([this] {
            const int client = accept(listener_, nullptr, nullptr);
            for (size_t sent = 0; client >= 0 && sent < bytes_.size();) {
                const ssize_t count = send(client, bytes_.data() + sent, bytes_.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) {
                    break;
                }
                sent += static_cast<size_t>(count);
            }
            close(client);
        });
    }
    ~FloodingServer() {
        shutdown(listener_, SHUT_RDWR);
        sender_.join();
        close(listener_);
    }

    uint16_t port() const { return port_; }
    const std::string& bytes() const { return bytes_; }

private:
    const std::string bytes_;
    const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    uint16_t port_ = 0;
    std::thread sender_;
};

class SocketFloodThreadTest : public testing::Test, protected BNL::ISocketListener {
protected:
    SocketFloodThreadTest() {
        device.emplace();
        link->AttachListener(this);
    }
    ~SocketFloodThreadTest() override {
        link->Close();
        link->AttachListener(nullptr);
        device.reset();
        engine::discardMainThreadTasks();
    }

    void onDataArrived(const char* data, int length, int /*flags*/) override { received.append(data, length); }
    void OnSocketClose(BNL::ISocket* /*socket*/, int /*code*/) override { closed = true; }

    // Until the reader is held back, or has read everything: the game handles nothing meanwhile.
    void floodWithoutHandling() {
        ASSERT_TRUE(link->Connect(server.port(), "127.0.0.1"));
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!log.contains(kHolding) && SocketInvoke::unhandledBytes() < kFloodSize) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::yield();
        }
    }

    LogCapture log;
    std::optional<TestDevice> device;
    FloodingServer server{tinyPackets(kFloodSize)};
    TCPConnectionWrap* const link = TCPConnectionWrap::sharedConnection();
    std::string received;
    bool closed = false;
};

TEST_F(SocketFloodThreadTest, TheReaderWaitsForTheGameAndEveryByteArrivesInOrder) {
    ASSERT_NO_FATAL_FAILURE(floodWithoutHandling());
    EXPECT_LE(SocketInvoke::unhandledBytes(), SocketInvoke::kMaxUnhandledBytes);

    // The GL thread handles what is queued, a frame at a time, while the server goes on.
    size_t peak = 0;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!closed) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        peak = std::max(peak, SocketInvoke::unhandledBytes());
        engine::runMainThreadTasks();
    }
    EXPECT_LE(peak, SocketInvoke::kMaxUnhandledBytes);
    EXPECT_EQ(SocketInvoke::unhandledBytes(), 0U);
    ASSERT_EQ(received.size(), server.bytes().size());
    EXPECT_TRUE(received == server.bytes());
}

// The GL thread may call the receive entry itself; it never waits for itself. Closing lets the reader go on, and what
// the closed link had queued is dropped.
TEST_F(SocketFloodThreadTest, ClosingOrTheGameItselfIsNeverHeldUp) {
    ASSERT_NO_FATAL_FAILURE(floodWithoutHandling());
    ASSERT_TRUE(log.contains(kHolding));
    SocketInvoke::haveBytes(SocketInvoke::kBytesWaiting);
    link->Close();
    engine::runMainThreadTasks();
    EXPECT_EQ(received, "");
    EXPECT_EQ(SocketInvoke::unhandledBytes(), 0U);
}

// As when the program quits with the link open: the desktop's services end their socket's reader.
TEST_F(SocketFloodThreadTest, TheJavaSideEndsAHeldReaderWhenItGoes) {
    ASSERT_NO_FATAL_FAILURE(floodWithoutHandling());
    ASSERT_TRUE(log.contains(kHolding));
    device.reset();
    engine::discardMainThreadTasks();
    EXPECT_EQ(SocketInvoke::unhandledBytes(), 0U);
}

}  // namespace
