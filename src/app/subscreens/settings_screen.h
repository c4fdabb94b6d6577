// The settings' screen: the lobby's settings dialog on a screen of its own.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "lobby/services/set.h"

struct SettingsScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kSettings;
    using Module = CSet;
    static CSet* make() { return CSet::CreateSet(); }
    // The dialog has no frames to run.
    static constexpr bool kRunsModuleFrames = false;
};

class uiSet : public uiSubScreen<SettingsScreen> {
protected:
    void open() override;
    void onBackButton() override;
};

class SceneSet : public SubScene<SceneSet, uiSet> {};
