// The game's main lobby layer: its root is the game's, and its Back key closes the topmost open panel, one a press,
// before it asks whether to leave.
#pragma once

#include "app/lobby/scene_main.h"

class SceneMainEx : public SceneMain {
public:
    // The release pool holds the result. Null when the lobby cannot be built.
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
    void onBackKey() override;
};
