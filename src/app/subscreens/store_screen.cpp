/*
 * Opens the shared store beside a profile module that shows the player's own money. The profile
 * belongs to this screen and is made in open, while the store outlives it. Game data goes to the
 * profile, and HTTP answers go to the root and then the store.
 */
#include "app/subscreens/store_screen.h"

#include "lobby/accounts/profile/user_info.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/analytics/data_collect.h"

namespace {

constexpr int kLoadingEvent = 80801;

}  // namespace

uiStore::uiStore() = default;

// Defined here because unique_ptr needs the complete CUserInfo to delete it, and the header only
// declares the class.
uiStore::~uiStore() = default;

void uiStore::open() {
    profile_ = connected(CUserInfo::CreateUserInfo());
    module().ReqShowProductsPanel(kListStore);
    profile_->ShowSelfMoney(TRUE);
    CDataCollect::sharedData()->SendSceneLoadingTimes(kLoadingEvent);
}

void uiStore::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiRoot::OnRespHttpResult(kind, status, text);
    module().OnRespHttpResult(kind, status, text);
}

// A lost link is the lobby manager's alone here: the store waits on its own.
void uiStore::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    manager().OnRespLinkStates(lobby, linkState);
}

void uiStore::OnRespTempSession(bool success, int value, const std::string& session) {
    module().OnRespTempSession(success, value, session);
}

void uiStore::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    if (profile_) {
        profile_->OnRespPlayerGameData(flag, value, data);
    }
}
