/*
 * Shows the process-wide props panel as a screen of its own. buildScreen binds the panel to this
 * root and opens it; from then on updates and commands reach the panel first and uiRoot second,
 * while web answers and props data stop at the panel.
 */
#include "app/screens/package_screen.h"

#include "app/flow/c_scene_flow.h"
#include "gui/config/binder/commands.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/scene_flow.h"

namespace {

constexpr const char* kBackButton = "KW_BTN_BACK";

// Fetched anew on each call and not owned here: the panel is shared, so this screen must not
// delete it.
CPropUI& panel() {
    return *CPropUI::SharePropUI();
}

}  // namespace

engine::Scene* ScenePackage::scene() {
    return sceneHolding(createLayer<ScenePackage>());
}

GUI* ScenePackage::CreateRootGui() {
    return new uiPackage();
}

int32_t ScenePackage::GetSceneID() const {
    return SceneId::kPackage;
}

uiPackage::uiPackage() : uiSubScreen(SceneId::kPackage) {}

bool uiPackage::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    // Bound before it is shown, so that the panel opens already attached to this screen.
    bindProps();
    panel().ShowPropPancel(TRUE);
    return true;
}

BOOL uiPackage::OnUpdate(FLOAT dt) {
    panel().OnUpdate(dt);
    return uiRoot::OnUpdate(dt);
}

int uiPackage::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    // Stops unreadable records, and commands that arrive before the panel has been bound.
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    // The click is not consumed: the panel and uiRoot still get it after goBack.
    if (event->command == Command::kButtonClick && std::string_view(event->key) == kBackButton) {
        goBack();
    }
    panel().OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

// Only the panel hears these here.

void uiPackage::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    panel().OnRespHttpResult(kind, status, text);
}

void uiPackage::OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {
    panel().OnRespPlayerPropsData(flag, props);
}
