// The store's screen: the product list, with a way back to where the player came from.
#pragma once

#include "app/screens/returning_screen.h"

class uiStore : public uiReturningScreen<SceneId::kStore> {
public:
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

protected:
    bool buildScreen() override;
};

class SceneStore : public ReturningScreen<SceneStore, uiStore, SceneId::kStore> {};
