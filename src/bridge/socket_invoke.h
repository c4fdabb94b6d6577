// The one TCP socket, which the Java side owns.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Called on the socket's reader thread. Closing the socket may wait for such a call, so do not close it while
// holding a lock that the listener takes.
class SocketEventListener {
public:
    virtual ~SocketEventListener() = default;
    virtual void onBytesWaiting() = 0;
    virtual void onSocketClosed() = 0;
};

class SocketInvoke {
public:
    enum Event : int { kBytesWaiting = 0, kClosed = 1 };

    // The library reads at most this much for each kBytesWaiting.
    static constexpr int kReadSize = 2048;

    // Not owned. Waits for an event in progress, so the previous listener may be destroyed afterwards.
    static void setListener(SocketEventListener* listener);

    // Blocks until the attempt has ended.
    static bool Connect(uint16_t port, const std::string& host);
    static void Close();
    // Both return a count of bytes. Recv does not wait for any.
    static int Recv(std::span<char> buffer);
    static int Send(std::string_view bytes);

    // From the Java side. Kinds that are no Event are ignored.
    static void haveBytes(int kind);
};
