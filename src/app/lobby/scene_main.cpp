/*
 * Makes the main lobby's layer and answers its Back key in a fixed order: the partner SDK may take
 * the press, then an open announcement panel is closed, and only then does the common handling
 * run.
 */
#include "app/lobby/scene_main.h"

#include "app/flow/c_scene_flow.h"
#include "app/lobby/ui_main.h"
#include "base/log.h"
#include "bridge/web_invoke.h"
#include "lobby/accounts/partner/sdk_back_key.h"

namespace {

constexpr const char* kAnnouncePanelKey = "KW_MAIN_ANNOUNCE_BACK_EX";

}  // namespace

engine::Scene* SceneMain::scene() {
    return sceneHolding(createLayer<SceneMain>());
}

GUI* SceneMain::CreateRootGui() {
    return new uiMain();
}

int32_t SceneMain::GetSceneID() const {
    return SceneId::kLobby;
}

void SceneMain::onBackKey() {
    WriteLog(0, "SceneMain::keyBackClicked Enter......................");
    if (CThirtSDKLogic::ShareThirtSDKLogic()->onKeyBackClicked()) {
        return;
    }
    if (IsShowAnnouncePanel()) {
        SetRenderAnnouncePanel(FALSE);
    } else {
        SceneCommon::onBackKey();
    }
}

bool SceneMain::IsShowAnnouncePanel() const {
    return root()->LCCFunc::IsRender(kAnnouncePanelKey);
}

void SceneMain::SetRenderAnnouncePanel(BOOL render) {
    root()->LCCFunc::SetRender(kAnnouncePanelKey, render);
    // Hiding the panel also cancels its web page; showing it opens none here.
    if (!render) {
        WebInvoke::cancelWebPage();
    }
}
