/*
 * Connects the table's layer to its root widget. Scene events go down to the root or, through
 * tellShells, to every shell, and the static setters write flags that uiGame reads while building
 * and entering. CreateRootGui must come before those events, since they use game_ unchecked.
 */
#include "app/table/scene_game.h"

#include "app/flow/c_scene_flow.h"
#include "app/table/ui_game.h"
#include "client/screen/ui_framework.h"

SceneGame* SceneGame::create() {
    return createLayer<SceneGame>();
}

engine::Scene* SceneGame::scene() {
    return sceneHolding(create());
}

void SceneGame::setConsole(bool offline) {
    uiGame::ms_bConsole = offline;
}

void SceneGame::startOnLine() {
    uiGame::ms_bStartOnLine = true;
}

GUI* SceneGame::CreateRootGui() {
    return keepRoot(new uiGame(*this));
}

GUI* SceneGame::keepRoot(uiGame* game) {
    game_ = game;
    return game;
}

int32_t SceneGame::GetSceneID() const {
    // Read from the shared flag on each call, so setConsole also changes the id of a table already
    // up.
    return uiGame::ms_bConsole ? SceneId::kOfflineTable : SceneId::kOnlineTable;
}

bool SceneGame::init() {
    if (!SceneCommon::init()) {
        return false;
    }
    uiGame::ms_bInit = true;
    return true;
}

void SceneGame::onEnter() {
    SceneCommon::onEnter();
    game_->enterTable();
}

void SceneGame::onExit() {
    SceneCommon::onExit();
    game_->tellShells(&uiFramework::OnExit);
}

void SceneGame::onBackKey() {
    game_->tellShells(&uiFramework::OnKeyBackClickedInGame);
}

void SceneGame::onShake() {
    game_->tellShells(&uiFramework::OnShake);
}
