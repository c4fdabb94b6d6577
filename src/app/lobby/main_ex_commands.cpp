// The game's main lobby root: the player's commands, before the lobby's own.
#include <algorithm>

#include "app/lobby/lobby_keys.h"
#include "app/lobby/ui_main_ex.h"
#include "app/variants/login_ex.h"
#include "app/variants/panel_keys.h"
#include "app/variants/typed_replies.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "engine/scene/director.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/help.h"
#include "lobby/services/set.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"
#include "platform/stored_values.h"

namespace {

// What the lobby's root answers for a command that ends in the login panel.
constexpr int kCommandEnded = 1;
constexpr const char* kSavedName = "KW_ID";
constexpr const char* kSavedPassword = "KW_PASSWORD";
constexpr const char* kLoginGated[] = {ActivityKey::kButton, VelmoraArchiveKey::kButton, VelmoraRankKey::kButton,
                                       VelmoraSigninKey::kWebButton};

constexpr const char* kActivityGuide = "KW_GUIDE_ACT";
constexpr UINT kGuideAnimation = 141;
constexpr int kPlayed = 1;

bool loggedOut() {
    return CStore::ShareStore()->CanGoToRecharge() == CStore::kNotLoggedIn;
}

}  // namespace

bool uiMainEx::needsLogin(Key key, UINT command) {
    return command == Command::kButtonClick && std::ranges::find(kLoginGated, key) != std::end(kLoginGated) &&
           loggedOut();
}

// The avatar shows the saved account of the player. The password's widget is masked and takes no touches.
void uiMainEx::showSavedAccount() {
    std::string type;
    std::string name;
    if (!SysFunc::LoadStringData(stored::kAccountType, type) || !SysFunc::LoadStringData(stored::kAccountName, name)) {
        return;
    }
    if (std::string password; login().GetUserPassword(leadingInteger(type), name, password)) {
        LCCFunc::SetText(kSavedName, name);
        LCCFunc::SetText(kSavedPassword, password);
    }
}

void uiMainEx::onGuideEnd(Key key) {
    if (key == LobbyKey::kRegistrationGuide && SysFunc::LoadIntData(stored::kActivityGuidePlayed) != kPlayed) {
        WriteLog(0, "Playing the guide %s", kActivityGuide);
        LCCFunc::ReStartAniByID(kActivityGuide, kGuideAnimation);
        SysFunc::SaveIntData(stored::kActivityGuidePlayed, kPlayed);
    }
}

int uiMainEx::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    const Key key = event->key;
    if (needsLogin(key, event->command)) {
        login().ShowLoginPanel(TRUE);
        return kCommandEnded;
    }
    if (key == SharedKey::kPortrait) {
        showSavedAccount();
    }
    if (event->command == Command::kAniPlayFinish) {
        onGuideEnd(key);
    } else if (event->command == Command::kButtonClick && key == LoginKey::kChangeUser) {
        LCCFunc::SetRender(LobbyKey::kRegistrationGuide, FALSE);
    }
    const auto offer = [&event](auto&... modules) {
        (modules.OnUICommand(event->key, event->command, event->wparam, event->lparam), ...);
    };
    offer(*activity_, *help_, userInfo(), *rank_, *archive_, *signin_, *webSign_);
    return uiMain::OnEventChildCommand(sender, record, length);
}

bool uiMainEx::OnCmdMouseLButton(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (key != SharedKey::kPortrait) {
        return uiMain::OnCmdMouseLButton(key, command, wparam, lparam);
    }
    if (wparam == PressState::kClick && loggedOut()) {
        login().ShowLoginPanel(TRUE);
        return true;
    }
    // The profile module opens the player panel.
    return false;
}

bool uiMainEx::OnCmdButton(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (key == store_keys::kAddScoreButton) {
        LCCFunc::SetRender(TypedReplyKey::kGoStoreBox, FALSE);
        if (loggedOut()) {
            login().ShowLoginPanel(TRUE);
            return true;
        }
        CStore::ShareStore()->ReqShowProductsPanel(kListStore);
        LCCFunc::SetRender(PanelKey::kRechargeBox, TRUE);
    } else if (key == "KW_NOMONEY") {
        LCCFunc::SetRender(HintKey::kLoadingPanel, FALSE);
        LCCFunc::SetRender(TypedReplyKey::kGoStoreBox, FALSE);
    } else if (key == "KW_MSG_CLOSE") {
        LCCFunc::SetRender(HintKey::kLoadingPanel, FALSE);
        LCCFunc::SetRender(HintKey::kEntryFailedPanel, FALSE);
    } else if (key == "KW_EXIT_OK") {
        // The exit asked nothing of the services, so the application ends without its close report.
        LCCFunc::SetRender(LobbyKey::kExitBox, FALSE);
        engine::Director::instance().end();
    } else if (key == "KW_EXIT_CANCEL") {
        LCCFunc::SetRender(LobbyKey::kExitBox, FALSE);
    } else if (key == "KW_AWARD_OK") {
        LCCFunc::SetRender(LoginExKey::kFirstAward, FALSE);
    } else if (key == ActivityKey::kButton || key == HelpKey::kButton || key == SetKey::kButton) {
        // The modules have opened their panels.
        return false;
    }
    return uiMain::OnCmdButton(key, command, wparam, lparam);
}
