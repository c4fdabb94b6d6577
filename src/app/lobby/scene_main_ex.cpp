#include "app/lobby/scene_main_ex.h"

#include "app/flow/c_scene_flow.h"
#include "app/lobby/ui_main_ex.h"
#include "bridge/web_invoke.h"

namespace {

enum class BackAction : uint8_t { kClosePage, kHide, kAskToLeave };

// The first row whose panel is shown acts. A row that names a list acts only on a screen that has it.
struct BackRow {
    const char* shown;
    const char* needs;
    BackAction action;
};

constexpr BackRow kBackRows[] = {
    {"KW_GUI_WEBSIGN_BACK", nullptr, BackAction::kClosePage},
    {"KW_GUI_HELP_BACK", nullptr, BackAction::kClosePage},
    {"KW_GUI_ACTIVITY_BACK", "KW_ACTIVITY_PANEL", BackAction::kClosePage},
    {"KW_GUI_ANNOUNCE_BACK", nullptr, BackAction::kHide},
    {"KW_GUI_ARCHIVE_BACK", nullptr, BackAction::kHide},
    {"KW_GUI_RANK_BACK", nullptr, BackAction::kHide},
    {"KW_GUI_USEINFO_BACK", nullptr, BackAction::kHide},
    {"KW_GUI_LOGIN_BACK", nullptr, BackAction::kHide},
    {"KW_EXIT", nullptr, BackAction::kHide},
    {"KW_FIRSTAWARD", nullptr, BackAction::kHide},
    {"KW_GUI_STORE_HINT_BACK", nullptr, BackAction::kHide},
    {"KW_RECHARGE_BOX", nullptr, BackAction::kHide},
    {nullptr, nullptr, BackAction::kAskToLeave},
};

constexpr const char* kExit = "KW_EXIT";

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
                root->LCCFunc::SetRender(kExit, TRUE);
                break;
        }
        return;
    }
}
