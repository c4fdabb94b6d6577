/*
 * Runs the activities' screen, tying a CActivity module to the web page shown over it. Commands go
 * to the module and then to uiRoot, with the back button handled beforehand. Leaving the scene, a
 * change of link state or a server error cancels the web page before the usual handling goes on.
 */
#include "app/screens/activity_screen.h"

#include "app/flow/c_scene_flow.h"
#include "bridge/web_invoke.h"
#include "gui/core/widget/commands.h"
#include "lobby/net/lobby.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"

engine::Scene* SceneActivity::scene() {
    return sceneHolding(createLayer<SceneActivity>());
}

GUI* SceneActivity::CreateRootGui() {
    return new uiActivity();
}

int32_t SceneActivity::GetSceneID() const {
    return SceneId::kActivity;
}

void SceneActivity::onBackKey() {
    WebInvoke::cancelWebPage();
    SubScreen::onBackKey();
}

void SceneActivity::onExit() {
    // Covers the ways out that do not pass through onBackKey.
    WebInvoke::cancelWebPage();
    SubScreen::onExit();
}

uiActivity::uiActivity() : uiSubScreen(SceneId::kActivity) {}

uiActivity::~uiActivity() = default;

bool uiActivity::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    // The module is made only once the base has built the layout, and is connected to this screen
    // before its panel is set up.
    activity_ = connected(CActivity::CreateActivity());
    activity_->InitActivePanel();
    return true;
}

int uiActivity::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    // An unreadable record is refused, and so is a command before the screen is built, when
    // activity_ may still be null.
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    if (event->command == Command::kMouseLButton && event->wparam == PressState::kClick &&
        std::string_view(event->key) == ActivityKey::kBack) {
        onBackButton();
    }
    activity_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

void uiActivity::onBackButton() {
    // With one activity, back leaves the screen at once. With three, back from a page cancels it
    // and shows the list, and back from the list leaves.
    if (model().GetActivitiesSum() < 2 || activity_->ActivityPanelIsShow()) {
        goBack();
    } else {
        WebInvoke::cancelWebPage();
        activity_->ShowActivityPanel(TRUE, FALSE);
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

// A new login makes the page's session stale.
void uiActivity::OnRespPlayerData(int /*flag*/, const std::string& /*text*/, const TLOBBYPLAYERDATA& /*player*/) {
    // The answer comes back through OnRespTempSession, which hands it to the module before uiRoot.
    // The base's handling of player data does not run on this screen.
    lobby().ReqTempSessionID(CActivity::kPageSession);
}

void uiActivity::OnRespTempSession(bool success, int value, const std::string& session) {
    activity_->OnRespTempSession(success, value, session);
    uiRoot::OnRespTempSession(success, value, session);
}
