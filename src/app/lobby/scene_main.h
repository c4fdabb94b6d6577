// The main lobby's layer.
#pragma once

#include "app/root/scene_common.h"
#include "engine/scene/scene.h"

class SceneMain : public SceneCommon {
public:
    // The release pool holds the result. Null when the lobby cannot be built.
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;

    bool IsShowAnnouncePanel() const;
    void SetRenderAnnouncePanel(BOOL render);
};
