#include "bridge/socket_invoke.h"

#include "base/log.h"
#include "bridge/java_methods.h"
#include "bridge/listener_slot.h"

namespace {

ListenerSlot<SocketEventListener> socketListener;

}  // namespace

void SocketInvoke::setListener(SocketEventListener* listener) {
    socketListener.set(listener);
}

bool SocketInvoke::Connect(uint16_t port, const std::string& host) {
    WriteLog(0, "Connect");
    const bool connected = java::kConnect(static_cast<int16_t>(port), host);
    WriteLog(0, connected ? "返回 true" : "返回 false");
    return connected;
}

void SocketInvoke::Close() {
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
    socketListener.with([kind](SocketEventListener& listener) {
        if (kind == kBytesWaiting) {
            listener.onBytesWaiting();
        } else if (kind == kClosed) {
            listener.onSocketClosed();
        }
    });
}
