// What every screen but the splash shares as an engine layer: the Back key's question, shaking, the layout's in- and
// out-animations, and closing the application.
#pragma once

#include "gui/core/scene/base_scene.h"

class uiRoot;

class SceneCommon : public CBaseScene {
public:
    // False also when the root widget cannot build its screen.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onBackKey() override;
    void onAcceleration(const engine::Acceleration& reading) override;
    void OnCloseMenu(engine::Ref* sender) override { menuCloseCallback(sender); }

    virtual int32_t GetSceneID() const = 0;
    virtual void onShake() {}
    // Whether an animation started. The scene flow hears of its end.
    virtual bool StartSceneAni(BOOL in);
    // Ends the application.
    void menuCloseCallback(engine::Ref* sender);
    // After a switch that failed: takes touches again, and shows what the out-animation has hidden.
    void comeBack();

    // Null when the root widget is of another kind.
    uiRoot* root() const;

    // Set while the exit question is showing.
    static inline BOOL ms_bNotify = FALSE;

private:
    void noteAnimatedWidgets(GUI& parent);

    std::vector<GuiLink> animatedOut_;
    engine::Acceleration lastReading_;
    uint32_t lastReadingTick_ = 0;
};
