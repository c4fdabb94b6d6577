// The store's screen: the product list, with a way back to where the player came from.
#pragma once

#include "app/screens/sub_screen.h"
#include "engine/scene/scene.h"

class SceneStore : public SubScreen {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();
    // Where the store's way back leads: from the user centre too, the lobby.
    static void setFromScene(int32_t scene);

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;
};

class uiStore : public uiSubScreen {
public:
    uiStore();

    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

    // Leaves for the scene that the store was entered from.
    static void goBack();

    static inline int32_t ms_nFromScene = -1;

protected:
    bool buildScreen() override;
};
