// The socket as the framing layer sees it. Only connecting, closing, sending and receiving mean anything on the one
// socket that exists, the Java side's; the other operations answer 0.
#pragma once

#include <cstdint>

namespace BNL {

class ISocket;

// Every call comes on the GL thread. A code of 0 means success.
class ISocketListener {
public:
    virtual ~ISocketListener() = default;

    virtual void onDataArrived(const char* /*data*/, int /*length*/, int /*flags*/) {}
    virtual void OnSocketReceive(ISocket* /*socket*/, int /*code*/) {}
    virtual void OnSocketSend(ISocket* /*socket*/, int /*code*/) {}
    virtual void OnSocketAccept(ISocket* /*socket*/, int /*code*/) {}
    virtual void OnSocketConnect(ISocket* /*socket*/, int /*code*/) {}
    virtual void OnSocketClose(ISocket* /*socket*/, int /*code*/) {}
};

class ISocket {
public:
    // The process's one socket. Releasing closes it; the object stays.
    static ISocket* CreateSocket();
    static void ReleaseSocket(ISocket* socket);

    virtual ~ISocket() = default;

    virtual void Release() = 0;
    // Not owned.
    virtual void AttachListener(ISocketListener* listener) = 0;
    // The listener hears the outcome before this returns.
    virtual int Connect(uint16_t port, const char* host) = 0;
    virtual void Close() = 0;
    virtual int Send(const char* bytes, int length, int flags) = 0;
    virtual int Recv(char* buffer, int length, int flags) = 0;

    virtual int GetPeerIP(uint32_t& /*address*/) { return 0; }
    virtual int GetSockIP(uint32_t& /*address*/) { return 0; }
    virtual int GetPeerName(char* /*host*/, uint16_t* /*port*/) { return 0; }
    virtual int GetSockName(char* /*host*/, uint16_t* /*port*/) { return 0; }
    virtual int IsValid() { return 0; }
    virtual int IsConnected() { return 0; }
    virtual int Bind(uint16_t /*port*/, const char* /*host*/) { return 0; }
    virtual int Listen(int /*backlog*/) { return 0; }
    virtual int Accept(ISocket** /*accepted*/) { return 0; }
    virtual int SendEx(const char* /*bytes*/, int /*length*/, int /*flags*/) { return 0; }
    virtual int RecvEx(char* /*buffer*/, int /*length*/, int /*flags*/) { return 0; }
    virtual int SetOption(int /*option*/, const char* /*value*/, int /*length*/) { return 0; }
    virtual int GetOption(int /*option*/, char* /*value*/, int* /*length*/) { return 0; }
    virtual int GetHandle() { return 0; }
    virtual int GetLastError() { return 0; }
    virtual int SetProxy(int /*type*/, uint16_t /*port*/, const char* /*host*/, const char* /*user*/,
                         const char* /*password*/) {
        return 0;
    }
    virtual int GetProxyType() { return 0; }
    virtual int GetProxyState() { return 0; }
    virtual int GetProxyError() { return 0; }
    virtual int GetProxyPeerName(char* /*host*/, uint16_t* /*port*/) { return 0; }
};

}  // namespace BNL
