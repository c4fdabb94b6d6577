/*
 * Shows the store on a screen of its own and relays what reaches the screen to the store module
 * that ShareStore hands out. Building the screen asks the module for its product panel. From then
 * on commands and HTTP answers reach both the module and the root, sessions go to the module, and
 * link changes go to the lobby manager alone.
 */
#include "app/store/scene_store.h"

#include "gui/config/binder/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/store/store.h"
#include "platform/analytics/data_collect.h"

namespace {

constexpr int kLoadingEvent = 80801;

CStore& store() {
    return *CStore::ShareStore();
}

}  // namespace

bool uiStore::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    store().ReqShowProductsPanel(kListStore);
    CDataCollect::sharedData()->SendSceneLoadingTimes(kLoadingEvent);
    return true;
}

int uiStore::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    const std::string_view key = event->key;
    // Either back key leads back, and the press still goes on to the store and the root below, so
    // both receive it after goBack has run.
    if (event->command == Command::kButtonClick && (key == "KW_BTN_BACK" || key == "KW_BTN_STORE_BACK")) {
        goBack();
    }
    store().OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

void uiStore::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiRoot::OnRespHttpResult(kind, status, text);
    store().OnRespHttpResult(kind, status, text);
}

void uiStore::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    manager().OnRespLinkStates(lobby, linkState);
}

void uiStore::OnRespTempSession(bool success, int value, const std::string& session) {
    store().OnRespTempSession(success, value, session);
}
