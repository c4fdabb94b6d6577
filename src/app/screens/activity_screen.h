// The activities' screen: the list, and one activity's page.
#pragma once

#include <memory>

#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"

class CActivity;

class SceneActivity : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;
    void onExit() override;
};

class uiActivity : public uiSubScreen {
public:
    uiActivity();
    ~uiActivity() override;

    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespSrsError(int flag, int messageId) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

    CActivity& activity() const { return *activity_; }

protected:
    bool buildScreen() override;

private:
    // Back from a page leads to the list, when there is one; from the list, out.
    void onBackButton();

    std::unique_ptr<CActivity> activity_;
};
