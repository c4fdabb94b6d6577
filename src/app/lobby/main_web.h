// The platform's web features of the main lobby: the rank panel, the achievements, the two daily sign-ins and the
// web-page sign-in. The lobby's root owns one and hands it, in its own places of the root's orders, the frames, the
// commands, the replies, the temporary sessions and the logins.
#pragma once

#include <memory>
#include <string>

#include "gui/bindings/events/lcc_func.h"
#include "platform/http/request_kinds.h"

class CSignIn;
class CVelmoraArchive;
class CVelmoraRank;
class CVelmoraSignin;
class CVelmoraWEBSign;
class IGameShell;
class IGameView;

class LobbyWebFeatures {
public:
    LobbyWebFeatures(IGameShell* shell, IGameView* view);
    ~LobbyWebFeatures();

    void OnUpdate(float dt);
    // Before the lobby's own steps. False when the command ends here: these panels wait for a login.
    bool OnUICommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam, bool loggedIn);
    // After the room list.
    void OnSignInCommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // Before the lobby's own.
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    // After the lobby's own.
    void OnSignInHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    void OnRespTempSession(bool granted, int kind, const std::string& session);
    void OnLoggedIn();
    void RefreshFunctionBtns();

private:
    std::unique_ptr<CVelmoraRank> rank_;
    std::unique_ptr<CVelmoraArchive> archive_;
    std::unique_ptr<CVelmoraSignin> webSignin_;
    std::unique_ptr<CVelmoraWEBSign> webPage_;
    std::unique_ptr<CSignIn> signIn_;
};
