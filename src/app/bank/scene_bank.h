// The bank's screen, in the bank room: the player moves money between purse and bank, and leaves the room on the way
// back.
#pragma once

#include <memory>

#include "app/screens/returning_screen.h"

class CBank;

class uiBank : public uiReturningScreen<SceneId::kBank> {
public:
    uiBank();
    ~uiBank() override;

    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) override;
    void OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) override;
    void OnRespStartGame(uint8_t canStart) override;

    CBank& bank() const { return *bank_; }

protected:
    bool buildScreen() override;

private:
    std::unique_ptr<CBank> bank_;
};

class SceneBank : public ReturningScreen<SceneBank, uiBank, SceneId::kBank> {};
