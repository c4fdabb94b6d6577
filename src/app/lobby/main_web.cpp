#include "app/lobby/main_web.h"

#include "app/lobby/ui_main.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/store/store.h"

#include "gui/bindings/widgets/commands.h"
#include "lobby/services/web/sign_in.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"

namespace {

template <typename Module>
std::unique_ptr<Module> connected(Module* module, IGameShell* shell, IGameView* view) {
    module->SetShellView(shell, view);
    return std::unique_ptr<Module>(module);
}

bool needsLogin(LCCFunc::Key key) {
    return key == VelmoraRankKey::kButton || key == VelmoraArchiveKey::kButton || key == VelmoraSigninKey::kWebButton;
}

}  // namespace

LobbyWebFeatures::LobbyWebFeatures(IGameShell* shell, IGameView* view)
    : rank_(connected(CVelmoraRank::CreateVelmoraRank(), shell, view)),
      archive_(connected(CVelmoraArchive::CreateVelmoraArchive(), shell, view)),
      webSignin_(connected(CVelmoraSignin::CreateVelmoraSignin(), shell, view)),
      webPage_(connected(CVelmoraWEBSign::CreateVelmoraWEBSign(), shell, view)),
      signIn_(connected(CSignIn::CreateSignIn(), shell, view)) {}

LobbyWebFeatures::~LobbyWebFeatures() = default;

void LobbyWebFeatures::OnUpdate(float dt) {
    signIn_->OnUpdate(dt);
    rank_->OnUpdate(dt);
    webSignin_->OnUpdate(dt);
    archive_->OnUpdate(dt);
}

bool LobbyWebFeatures::OnUICommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam,
                                   bool loggedIn) {
    if (command == Command::kButtonClick && !loggedIn && needsLogin(key)) {
        return false;
    }
    rank_->OnUICommand(key, command, wparam, lparam);
    archive_->OnUICommand(key, command, wparam, lparam);
    webSignin_->OnUICommand(key, command, wparam, lparam);
    webPage_->OnUICommand(key, command, wparam, lparam);
    return true;
}

void LobbyWebFeatures::OnSignInCommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    signIn_->OnUICommand(key, command, wparam, lparam);
}

void LobbyWebFeatures::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    rank_->OnRespHttpResult(kind, status, text);
    archive_->OnRespHttpResult(kind, status, text);
    webSignin_->OnRespHttpResult(kind, status, text);
}

void LobbyWebFeatures::OnSignInHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    signIn_->OnRespHttpResult(kind, status, text);
}

void LobbyWebFeatures::OnRespTempSession(bool granted, int kind, const std::string& session) {
    signIn_->OnRespTempSession(granted, kind, session);
}

void LobbyWebFeatures::OnLoggedIn() {
    webSignin_->OnRespPlayerDataSuccess();
}

void LobbyWebFeatures::RefreshFunctionBtns() {
    signIn_->InitSignin();
}

// The lobby's root.

void uiMain::OnRespTempSession(bool granted, int kind, const std::string& session) {
    if (web_) {
        web_->OnRespTempSession(granted, kind, session);
    }
    if (npc_) {
        npc_->OnRespTempSession(granted, kind, session);
    }
    CStore::ShareStore()->OnRespTempSession(granted, kind, session);
    uiRoot::OnRespTempSession(granted, kind, session);
}
