#include "bridge/socket_invoke.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "base/log.h"
#include "bridge/java_methods.h"
#include "bridge/listener_slot.h"

namespace {

ListenerSlot<SocketEventListener> socketListener;

// What the listener holds unhandled, and the closings under way, for which no reader waits.
struct Backlog {
    std::mutex mutex;
    std::condition_variable changed;
    size_t unhandled = 0;
    int closings = 0;
    // Said once for each link, since a flood would hold the reader back many times a second.
    bool toldOfHolding = false;
};

// Never destroyed: a reader may still announce while the process exits.
Backlog& backlog() {
    static auto* const instance = new Backlog;
    return *instance;
}

// The thread that connects is the GL thread, which handles what arrives: the reader waits for it, and it must never
// wait for itself.
thread_local bool handlesBytes = false;

void waitForRoom() {
    if (handlesBytes) {
        return;
    }
    Backlog& state = backlog();
    std::unique_lock lock(state.mutex);
    const auto mayRead = [&state] {
        return state.unhandled + SocketInvoke::kReadSize <= SocketInvoke::kMaxUnhandledBytes || state.closings > 0;
    };
    if (!mayRead() && !std::exchange(state.toldOfHolding, true)) {
        WriteLog(0,
                 "[Link SRS] The server sends faster than the game handles: reading waits while %zu bytes are not "
                 "handled yet",
                 state.unhandled);
    }
    state.changed.wait(lock, mayRead);
}

}  // namespace

void SocketInvoke::setListener(SocketEventListener* listener) {
    socketListener.set(listener);
}

bool SocketInvoke::Connect(uint16_t port, const std::string& host) {
    handlesBytes = true;
    {
        const std::lock_guard lock(backlog().mutex);
        backlog().toldOfHolding = false;
    }
    WriteLog(0, "Connect");
    bool connected = false;
    {
        // Connecting closes the socket of the last link first.
        const Closing closing;
        connected = java::kConnect(static_cast<int16_t>(port), host);
    }
    WriteLog(0, connected ? "返回 true" : "返回 false");
    return connected;
}

void SocketInvoke::Close() {
    const Closing closing;
    java::kClose();
}

int SocketInvoke::Recv(std::span<char> buffer) {
    const java::ByteArray received = java::kRecv(static_cast<int32_t>(buffer.size()));
    return static_cast<int>(received.bytes.copy(buffer.data(), buffer.size()));
}

int SocketInvoke::Send(std::string_view bytes) {
    return java::kSend({std::string(bytes)}, static_cast<int32_t>(bytes.size()));
}

void SocketInvoke::haveBytes(int kind) {
    if (kind == kBytesWaiting) {
        waitForRoom();
    }
    socketListener.with([kind](SocketEventListener& listener) {
        if (kind == kBytesWaiting) {
            listener.onBytesWaiting();
        } else if (kind == kClosed) {
            listener.onSocketClosed();
        }
    });
}

void SocketInvoke::bytesRead(size_t count) {
    Backlog& state = backlog();
    const std::lock_guard lock(state.mutex);
    state.unhandled += count;
}

void SocketInvoke::bytesHandled(size_t count) {
    handlesBytes = true;
    Backlog& state = backlog();
    {
        const std::lock_guard lock(state.mutex);
        state.unhandled -= std::min(count, state.unhandled);
    }
    state.changed.notify_all();
}

size_t SocketInvoke::unhandledBytes() {
    Backlog& state = backlog();
    const std::lock_guard lock(state.mutex);
    return state.unhandled;
}

SocketInvoke::Closing::Closing() {
    Backlog& state = backlog();
    {
        const std::lock_guard lock(state.mutex);
        ++state.closings;
    }
    state.changed.notify_all();
}

SocketInvoke::Closing::~Closing() {
    Backlog& state = backlog();
    const std::lock_guard lock(state.mutex);
    --state.closings;
}
