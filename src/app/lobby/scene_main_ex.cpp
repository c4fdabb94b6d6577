/*
 * Answers the lobby's Back key from an ordered table. Each press walks the rows, acts on the first
 * one that matches and stops there. Some panels are merely hidden, while others also have the web
 * page cancelled. The last row always matches, so a press with no listed panel open brings up the
 * exit box.
 */
#include "app/lobby/scene_main_ex.h"

#include "app/flow/c_scene_flow.h"
#include "app/lobby/lobby_keys.h"
#include "app/lobby/ui_main_ex.h"
#include "app/variants/login_ex.h"
#include "app/variants/panel_keys.h"
#include "bridge/web_invoke.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/store/store_keys.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"

namespace {

enum class BackAction : uint8_t { kClosePage, kHide, kAskToLeave };

// The first row whose panel is shown acts. A row that names a list acts only on a screen that has it.
struct BackRow {
    const char* shown;
    const char* needs;
    BackAction action;
};

// The order is the priority when several panels are shown. The exit box has a row of its own, so a
// second press hides the box that the first one opened. The row without a panel must stay last, or
// it would cut off those below it.
constexpr BackRow kBackRows[] = {
    {VelmoraSigninKey::kWebPanel, nullptr, BackAction::kClosePage},
    {PanelKey::kHelpBack, nullptr, BackAction::kClosePage},
    {PanelKey::kActivityBack, ActivityKey::kPanel, BackAction::kClosePage},
    {AnnounceKey::kPanelBack, nullptr, BackAction::kHide},
    {VelmoraArchiveKey::kPanel, nullptr, BackAction::kHide},
    {VelmoraRankKey::kPanel, nullptr, BackAction::kHide},
    {PanelKey::kUserInfoBack, nullptr, BackAction::kHide},
    {LoginKey::kBackdrop, nullptr, BackAction::kHide},
    {LobbyKey::kExitBox, nullptr, BackAction::kHide},
    {LoginExKey::kFirstAward, nullptr, BackAction::kHide},
    {store_keys::kBusyHint, nullptr, BackAction::kHide},
    {PanelKey::kRechargeBox, nullptr, BackAction::kHide},
    {nullptr, nullptr, BackAction::kAskToLeave},
};

bool matches(uiRoot& root, const BackRow& row) {
    return !row.shown || ((!row.needs || root.GetCfgGui(row.needs)) && root.LCCFunc::IsRender(row.shown));
}

}  // namespace

engine::Scene* SceneMainEx::scene() {
    return sceneHolding(createLayer<SceneMainEx>());
}

GUI* SceneMainEx::CreateRootGui() {
    return new uiMainEx();
}

void SceneMainEx::onBackKey() {
    uiRoot* root = CSceneFlow::getCurRoot();
    if (!root) {
        return;
    }
    for (const BackRow& row : kBackRows) {
        if (!matches(*root, row)) {
            continue;
        }
        switch (row.action) {
            case BackAction::kClosePage:
                WebInvoke::cancelWebPage();
                root->LCCFunc::SetRender(row.shown, FALSE);
                break;
            case BackAction::kHide:
                root->LCCFunc::SetRender(row.shown, FALSE);
                break;
            case BackAction::kAskToLeave:
                root->LCCFunc::SetRender(LobbyKey::kExitBox, TRUE);
                break;
        }
        // Without this return the last row would match as well, and the exit box would open on top
        // of the panel just closed.
        return;
    }
}
