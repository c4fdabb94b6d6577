// The boundary between the logic of a screen (the shell) and its configured view. Both sides talk only through
// Invoke, with an event id and the event's record (events.h).
#pragma once

#include "base/types.h"

namespace ClientResult {
constexpr int kOk = 0;
constexpr int kFailed = -1;
constexpr int kNoObject = -2;
constexpr int kNullArgument = -4;
}  // namespace ClientResult

class IClientUnknown {
public:
    // Adds a reference and stores the object, as the IGameView or IGameShell that it is.
    virtual int QueryInterface(void** out) = 0;
    // Both return the new count.
    virtual int Release() = 0;
    virtual int AddRef() = 0;

protected:
    ~IClientUnknown() = default;
};

class IGameView : public IClientUnknown {
public:
    // `parent` is a GUI*, converted to that very type: the widget below which the screen is built, and its owner.
    virtual bool Create(void* parent) = 0;
    virtual int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) = 0;

protected:
    ~IGameView() = default;
};

// The view never releases its shell. The shell releases the view before it goes, and hears nothing afterwards.
class IGameShell : public IClientUnknown {
public:
    virtual int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) = 0;

protected:
    ~IGameShell() = default;
};

// Makes a view that holds one reference.
extern "C" [[gnu::visibility("default")]] int CreateClientInterfaceEx(IGameView** out);
