/*
 * Shows the help module on opening and hides it before going back, while link changes and errors
 * go straight to the lobby manager.
 */
#include "app/subscreens/help_screen.h"

#include "lobby/manager/lobby_manager.h"

void uiHelp::open() {
    module().ShowHelp(TRUE);
}

void uiHelp::onBackButton() {
    module().ShowHelp(FALSE);
    goBack();
}

void uiHelp::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    manager().OnRespLinkStates(lobby, linkState);
}

void uiHelp::OnRespSrsError(int flag, int messageId) {
    manager().OnRespSrsError(flag, messageId);
}
