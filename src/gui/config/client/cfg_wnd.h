// The window behind a game view: it owns the screen's container and answers the events that build and update it.
#pragma once

#include "gui/config/client/client_interface.h"

class CBinder;
class CCfgUI;
class GUI;

class CCfgWnd {
public:
    CCfgWnd();
    virtual ~CCfgWnd();
    CCfgWnd(const CCfgWnd&) = delete;
    CCfgWnd& operator=(const CCfgWnd&) = delete;

    void SetParent(GUI* parent) { parent_ = parent; }
    bool SetGameView(IGameView* view);
    IGameView* GetGameView() const { return view_; }
    // The root binding; null until a screen is built.
    virtual CBinder* GetBinder();

    // Events that the window does not know go to the container.
    virtual int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length);
    // These take a whole record and do not look at the length.
    virtual int OnEventLoadRes(IClientUnknown* sender, const char* data, UINT length);
    virtual int OnEventCreateCfgGui(IClientUnknown* sender, const char* data, UINT length);
    virtual int OnEventUpdateCfgGui(IClientUnknown* sender, const char* data, UINT length);
    virtual int OnEventGetCfgGui(IClientUnknown* sender, const char* data, UINT length);

private:
    bool learnShell(IClientUnknown* sender);

    GUI* parent_ = nullptr;
    IGameShell* shell_ = nullptr;
    IGameView* view_ = nullptr;
    CCfgUI* container_;
};
