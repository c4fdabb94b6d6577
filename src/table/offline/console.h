// The offline table as the client's table shell sees it: a console that stands where a server connection would.
// Delivery is synchronous both ways, and either side may send, or release the console, from inside a delivery.
#pragma once

#include <cstdint>

class IConsoleClient;

// The shell's side. It must outlive its console.
class IConsoleSender {
public:
    virtual ~IConsoleSender() = default;

    virtual void OnConsoleMessage(int32_t id, const char* data, int32_t length) = 0;
    // Called with null when the console is about to be destroyed.
    virtual void SetConsole(IConsoleClient* console) = 0;
};

class IConsoleClient {
public:
    // A console for one seat, owned by the process's one host; null when the host is full. With robot the computer
    // plays the seat. Without keep the host is replaced by a new one, and its consoles are detached.
    static IConsoleClient* CreateConsoleClient(IConsoleSender* sender, int32_t seat, bool robot, bool keep);
    // Detaches all consoles and destroys the host; ignores a console that is not the host's. Always gives null.
    static IConsoleClient* ReleaseConsoleClient(IConsoleClient* console);

    virtual ~IConsoleClient() = default;

    // Sits down. Without multi, robots take the other seats first.
    virtual void UserEnter(bool multi) = 0;
    virtual int32_t GetMyBrandID() const = 0;
    virtual int32_t GetMyNumID() const = 0;
    // A message from the client to the table.
    virtual void ReceiveMessage(int32_t id, const char* data, int32_t length) = 0;
    // Once a second. Only the console of seat 0 drives the table.
    virtual void OnTimer() = 0;
};
