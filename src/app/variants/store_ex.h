// The game's store: its product list lies in the lobby's recharge box, which a tap on the backdrop or the close button
// hides, and its busy hint turns a loading animation.
#pragma once

#include "lobby/services/store/store.h"

class CStoreEx : public CStore {
public:
    int OnCmdMouseLButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) override;
    int OnCmdButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) override;
    void ShowBackHint(signed char show, std::string text) override;
    void ShowProductsPanel(signed char show) override;
};
