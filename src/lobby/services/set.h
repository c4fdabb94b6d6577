// The settings panel: two volumes and six switches. All live in the key/value store, so every screen's panel shows the
// same, and other modules can read them.
#pragma once

#include "gui/bindings/events/lcc_func.h"

namespace SetKey {

constexpr const char* kPanel = "KW_SET_BACK";
constexpr const char* kButton = "KW_BTN_SET";

}  // namespace SetKey

// The analytics events of the panel.
namespace SetEvent {

constexpr const char* kButton = "80612";
constexpr const char* kMusicVolume = "80700";
constexpr const char* kEffectVolume = "80701";
// Plus the stored switch: 0 for off, 1 for on.
constexpr int64_t kAnimationSwitch = 80702;

}  // namespace SetEvent

class CSet : public LCCFunc {
public:
    static CSet* CreateSet();
    static void ReleaseSet(CSet* module);

    // Shows the stored settings and applies the volumes.
    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // Hiding reports the settings to analytics.
    virtual bool ShowSet(BOOL show);

    virtual void InitPushBtn();
    // Stores the default when nothing is stored.
    virtual void InitDatePushBtn(Key button, const char* dataKey, const char* defaultValue);

    // Restores the stored levels, or silence while power is saved.
    virtual void ReSetSrollBarPos();
    // Applies one volume and draws its level, without storing it.
    virtual void SetSrollBarPos(Key scrollBar, int32_t position);

private:
    void onScroll(Key scrollBar, int32_t position);
    void onSwitch(Key button);
};
