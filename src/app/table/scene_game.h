// The table's layer, online or offline.
#pragma once

#include "app/root/scene_common.h"
#include "engine/scene/scene.h"

class uiGame;

class SceneGame : public SceneCommon {
public:
    // The release pool holds both. Null when the table cannot be built.
    static SceneGame* create();
    static engine::Scene* scene();

    // These steer the next table.
    static void setConsole(bool offline);
    static void startOnLine();

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;
    void onShake() override;

protected:
    // The scene and its table root know each other.
    GUI* keepRoot(uiGame* game);

private:
    uiGame* game_ = nullptr;  // the root widget
};
