// The props package's screen: the props panel, which the process shares.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "lobby/services/props/prop_ui.h"

struct PackageScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kPackage;
    using Module = CPropUI;
    static CPropUI* make() { return CPropUI::SharePropUI(); }
    static constexpr bool kShared = true;
};

class uiPackage : public uiSubScreen<PackageScreen> {
public:
    // Only the panel hears these here.
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) override;

protected:
    void open() override;
};

class ScenePackage : public SubScene<ScenePackage, uiPackage> {};
