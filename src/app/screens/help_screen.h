// The help's screen: the help pages and the feedback form.
#pragma once

#include <memory>

#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"

class CHelp;

class SceneHelp : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;
    void onExit() override;
};

class uiHelp : public uiSubScreen {
public:
    uiHelp();
    ~uiHelp() override;

    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespSrsError(int flag, int messageId) override;

    CHelp& help() const { return *help_; }

protected:
    bool buildScreen() override;

private:
    std::unique_ptr<CHelp> help_;
};
