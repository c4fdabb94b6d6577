/*
 * Swaps in uiGameEx as the root; keepRoot stores it so that the inherited event handlers reach it.
 */
#include "app/table/scene_game_ex.h"

#include "app/flow/c_scene_flow.h"
#include "app/table/ui_game_ex.h"

SceneGameEx* SceneGameEx::create() {
    return createLayer<SceneGameEx>();
}

engine::Scene* SceneGameEx::scene() {
    return sceneHolding(create());
}

GUI* SceneGameEx::CreateRootGui() {
    return keepRoot(new uiGameEx(*this));
}
