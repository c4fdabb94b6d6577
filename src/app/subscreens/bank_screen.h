// The bank's screen, in the bank room: the player moves money between purse and bank, and leaves the room on the
// way back.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "lobby/services/bank/bank.h"

struct BankScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kBank;
    using Module = CBank;
    static CBank* make() { return CBank::CreateBank(); }
};

class uiBank : public uiSubScreen<BankScreen> {
public:
    void OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) override;
    void OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) override;
    void OnRespStartGame(uint8_t canStart) override;

protected:
    bool buildScreen() override;
    void open() override;
    void onBackButton() override;
    void onCommand(const ChildCommand& event) override;
};

class SceneBank : public SubScene<SceneBank, uiBank> {};
