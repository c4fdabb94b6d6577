/*
 * Shows the activities' list or one activity's page, and keeps the web page from outliving its
 * use. A lost link or an error closes the page before the root answers, and a new login leads to a
 * new session, which goes to the module.
 */
#include "app/subscreens/activity_screen.h"

#include "lobby/net/lobby.h"
#include "platform/model/game_data.h"

namespace {

constexpr int32_t kActivitiesWithAList = 2;

}  // namespace

void uiActivity::open() {
    module().InitActivePanel();
}

void uiActivity::onBackButton() {
    // With 0 or 1 activities there is no list to return to, so back leaves at once. With 3
    // activities and the list hidden, it closes the page and shows the list instead.
    if (model().GetActivitiesSum() < kActivitiesWithAList || module().ActivityPanelIsShow()) {
        goBack();
    } else {
        WebInvoke::cancelWebPage();
        module().ShowActivityPanel(TRUE, FALSE);
    }
}

void uiActivity::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    WebInvoke::cancelWebPage();
    uiRoot::OnRespLinkStates(lobby, linkState);
}

void uiActivity::OnRespSrsError(int flag, int messageId) {
    WebInvoke::cancelWebPage();
    uiRoot::OnRespSrsError(flag, messageId);
}

// A new login makes the page's session stale: the screen only asks for a new one.
void uiActivity::OnRespPlayerData(int /*flag*/, const std::string& /*text*/, const TLOBBYPLAYERDATA& /*player*/) {
    lobby().ReqTempSessionID(CActivity::kPageSession);
}

void uiActivity::OnRespTempSession(bool success, int value, const std::string& session) {
    module().OnRespTempSession(success, value, session);
}
