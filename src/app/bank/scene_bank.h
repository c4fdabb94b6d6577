// The bank's screen, in the bank room: the player moves money between purse and bank, and leaves the room on the way
// back.
#pragma once

#include <memory>

#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"

class CBank;

class SceneBank : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();
    // Where the bank's way back leads.
    static void setFromScene(int32_t scene);

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;
};

class uiBank : public uiSubScreen {
public:
    uiBank();
    ~uiBank() override;

    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) override;
    void OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) override;
    void OnRespStartGame(uint8_t canStart) override;

    CBank& bank() const { return *bank_; }
    static void goBack();

    static inline int32_t ms_nFromScene = -1;

protected:
    bool buildScreen() override;

private:
    std::unique_ptr<CBank> bank_;
};
