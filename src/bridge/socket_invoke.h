// The one TCP socket, which the Java side owns.
#pragma once

#include <cstddef>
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
    // What the listener may have read and not yet handled. A server can send faster than the GL thread handles its
    // packets: past this, haveBytes waits before it announces more, the reader stops reading, and the socket's own
    // window slows the server down.
    static constexpr size_t kMaxUnhandledBytes = size_t{1} << 20;

    // Not owned. Waits for an event in progress, so the previous listener may be destroyed afterwards.
    static void setListener(SocketEventListener* listener);

    // Blocks until the attempt has ended. The calling thread is taken for the one that handles what arrives.
    static bool Connect(uint16_t port, const std::string& host);
    static void Close();
    // Both return a count of bytes. Recv does not wait for any.
    static int Recv(std::span<char> buffer);
    static int Send(std::string_view bytes);

    // From the Java side. Kinds that are no Event are ignored. Bytes waiting are announced only once there is room
    // for a read below kMaxUnhandledBytes, except on the thread that handles them, which has nobody to wait for.
    static void haveBytes(int kind);

    // The listener's count of what it has read and not yet handled. Bytes dropped unhandled count as handled.
    static void bytesRead(size_t count);
    // Marks the calling thread as the one that handles what arrives.
    static void bytesHandled(size_t count);
    static size_t unhandledBytes();

    // While one lives, haveBytes does not wait, so that a reader can end while its socket closes. Whoever closes the
    // socket holds one, the Java side when it closes by itself too.
    class Closing {
    public:
        Closing();
        ~Closing();
        Closing(const Closing&) = delete;
        Closing& operator=(const Closing&) = delete;
    };
};
