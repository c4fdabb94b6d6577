/*
 * Runs the help screen around a CHelp module, which gets each frame update and command ahead of
 * uiRoot. Both the Back key and leaving the scene cancel the web page. Link changes and server
 * errors go to the lobby manager alone.
 */
#include "app/screens/help_screen.h"

#include "app/flow/c_scene_flow.h"
#include "bridge/web_invoke.h"
#include "gui/config/binder/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/info/help.h"
#include "lobby/services/scene_flow.h"

namespace {

constexpr const char* kBackButton = "KW_BTN_BACK";

}  // namespace

engine::Scene* SceneHelp::scene() {
    return sceneHolding(createLayer<SceneHelp>());
}

GUI* SceneHelp::CreateRootGui() {
    return new uiHelp();
}

int32_t SceneHelp::GetSceneID() const {
    return SceneId::kHelp;
}

void SceneHelp::onBackKey() {
    WebInvoke::cancelWebPage();
    SubScreen::onBackKey();
}

void SceneHelp::onExit() {
    WebInvoke::cancelWebPage();
    SubScreen::onExit();
}

uiHelp::uiHelp() : uiSubScreen(SceneId::kHelp) {}

uiHelp::~uiHelp() = default;

bool uiHelp::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    // Made after the base has built the layout, so help_ stays null when that fails.
    help_ = connected(CHelp::CreateHelp());
    help_->ShowHelp(TRUE);
    return true;
}

BOOL uiHelp::OnUpdate(FLOAT dt) {
    help_->OnUpdate(dt);
    return uiRoot::OnUpdate(dt);
}

int uiHelp::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    // Keeps commands away from help_ until the screen is built.
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    if (event->command == Command::kButtonClick && std::string_view(event->key) == kBackButton) {
        // The panel is hidden before the scene switch is requested; the module and uiRoot still
        // receive the same click afterwards.
        help_->ShowHelp(FALSE);
        goBack();
    }
    help_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

void uiHelp::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    // Bypasses uiRoot, so its own reaction to link states does not run while help is open.
    manager().OnRespLinkStates(lobby, linkState);
}

void uiHelp::OnRespSrsError(int flag, int messageId) {
    manager().OnRespSrsError(flag, messageId);
}
