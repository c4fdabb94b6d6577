// The store's screen: the product list, the own score beside it, and a way back to where the player came from.
#pragma once

#include <memory>

#include "app/subscreens/sub_screen.h"
#include "lobby/services/store/store.h"

class CUserInfo;

struct StoreScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kStore;
    using Module = CStore;
    static CStore* make() { return CStore::ShareStore(); }
    static constexpr bool kShared = true;
    // Every root runs the store's frames already, for every screen draws it.
    static constexpr bool kRunsModuleFrames = false;
    static constexpr BackPress kBack = {Command::kButtonClick, {SharedKey::kBack, "KW_BTN_STORE_BACK"}};
};

class uiStore : public uiSubScreen<StoreScreen> {
public:
    uiStore();
    ~uiStore() override;

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;

protected:
    void open() override;

private:
    // Only for the own score.
    std::unique_ptr<CUserInfo> profile_;
};

class SceneStore : public SubScene<SceneStore, uiStore> {};
