// A sub-screen that leads back through its root's class-wide return scene, which the scene flow writes as it switches
// into the screen (so the store leads back to the lobby even when the user centre opened it).
#pragma once

#include "app/flow/c_scene_flow.h"
#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"
#include "lobby/services/scene_flow.h"

template <int32_t kScreen>
class uiReturningScreen : public uiSubScreen {
public:
    uiReturningScreen() : uiSubScreen(kScreen) {}

    // Leaves for the scene that the screen was entered from.
    static void goBack() { ISceneFlow::goScene(kScreen, ms_nFromScene, 0); }

    static inline int32_t ms_nFromScene = -1;
};

template <typename Scene, typename Root, int32_t kScreen>
class ReturningScreen : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene() { return sceneHolding(createLayer<Scene>()); }
    // Where the way back leads.
    static void setFromScene(int32_t scene) { Root::ms_nFromScene = scene; }

    GUI* CreateRootGui() override { return new Root(); }
    int32_t GetSceneID() const override { return kScreen; }
    void onBackKey() override { Root::goBack(); }
};
