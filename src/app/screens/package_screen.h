// The props package's screen: the props panel, which the process shares.
#pragma once

#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"

class ScenePackage : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
};

class uiPackage : public uiSubScreen {
public:
    uiPackage();

    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) override;

protected:
    bool buildScreen() override;
};
