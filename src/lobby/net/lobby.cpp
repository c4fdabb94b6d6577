#include "lobby/net/lobby.h"

#include "lobby/net/logic/lobby_logic.h"

namespace {

CLobby30* sharedLobby = nullptr;

}  // namespace

CLobby30* CLobby30::CreateLobby() {
    if (!sharedLobby) {
        sharedLobby = new CLobbyLogic;
    }
    return sharedLobby;
}

void CLobby30::ReleaseLobby(CLobby30* lobby) {
    if (lobby == sharedLobby) {
        sharedLobby = nullptr;
    }
    delete lobby;
}

void CLobby30::Reset() {
    linkState_ = LS_CLOSE;
    loginState_ = LoginState::kLoggedOut;
    tempSession_.clear();
    gameId_ = 0;
    roomAppId_ = 0;
    matchAppId_ = 0;
}
