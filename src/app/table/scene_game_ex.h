// The game's own table layer: the plain one, with the game's table root.
#pragma once

#include "app/table/scene_game.h"

class SceneGameEx : public SceneGame {
public:
    // The release pool holds both. Null when the table cannot be built.
    static SceneGameEx* create();
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
};
