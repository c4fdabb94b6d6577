/*
 * Gives a scene its shared behaviour by forwarding engine callbacks to the root widget.
 * StartSceneAni starts the layout's animation and hands its length to the scene flow; before an
 * out-animation it also lists the widgets involved, which comeBack later shows again if the switch
 * fails. Accelerometer readings are compared pairwise to detect a shake.
 */
#include "app/root/scene_common.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/flow/c_scene_flow.h"
#include "app/root/ui_root.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/director.h"
#include "platform/analytics/data_collect.h"

namespace {

constexpr double kSpeedScale = 10000;
constexpr double kShakeSpeed = 2400;

}  // namespace

uiRoot* SceneCommon::root() const {
    return dynamic_cast<uiRoot*>(GetRootGui());
}

bool SceneCommon::init() {
    // A root of another kind gives null here and passes; only a uiRoot that is not built makes
    // init fail.
    if (!CBaseScene::init() || (root() && !root()->isBuilt())) {
        return false;
    }
    setKeypadEnabled(true);
    return true;
}

void SceneCommon::onEnter() {
    CBaseScene::onEnter();
    if (uiRoot* widget = root()) {
        widget->OnEnter();
    }
}

void SceneCommon::onEnterTransitionFinished() {
    CBaseScene::onEnterTransitionFinished();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    StartSceneAni(TRUE);
}

void SceneCommon::comeBack() {
    setTouchEnabled(true);
    // The exchange empties the list as it is read, so the next out-animation starts with a fresh
    // one.
    for (const GuiLink& widget : std::exchange(animatedOut_, {})) {
        if (widget) {
            widget->SetRender(TRUE);
        }
    }
}

// Walks the tree depth first and skips invisible branches, so comeBack does not reveal widgets
// that were hidden before the animation.
void SceneCommon::noteAnimatedWidgets(GUI& parent) {
    for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        if (child->IsVisible()) {
            if (child->GetOutAnimation()) {
                animatedOut_.emplace_back(child);
            }
            noteAnimatedWidgets(*child);
        }
    }
}

bool SceneCommon::StartSceneAni(BOOL in) {
    uiRoot* widget = root();
    if (!widget) {
        return false;
    }
    if (!in) {
        noteAnimatedWidgets(*widget);
    }
    // Clamped before the cast: -1 would otherwise turn into a huge unsigned duration.
    const int milliseconds = std::max(widget->StartCfgAni(in), 0);
    SceneAniTiming(in, static_cast<UINT>(milliseconds), CSceneFlow::sharedSceneFlow());
    return milliseconds != 0;
}

void SceneCommon::onBackKey() {
    ms_bNotify = TRUE;
    if (uiRoot* widget = root()) {
        widget->ask("", "确定退出游戏?", RootBox::kExit);
    }
}

void SceneCommon::menuCloseCallback(engine::Ref*) {
    WriteLog(0, "TCAgent: 1");
    CDataCollect::sharedData()->onAppClose();
    engine::Director::instance().end();
}

void SceneCommon::onAcceleration(const engine::Acceleration& reading) {
    const uint32_t now = GetTickCount();
    // Two readings in one tick would divide by zero below.
    if (now == lastReadingTick_) {
        return;
    }
    const double distance =
        std::hypot(reading.x - lastReading_.x, reading.y - lastReading_.y, reading.z - lastReading_.z);
    // Moving by 24 within 100 ms gives 24 / 100 * 10000 = 2400, which just counts as a shake.
    if (distance / (now - lastReadingTick_) * kSpeedScale >= kShakeSpeed) {
        onShake();
    }
    lastReading_ = reading;
    lastReadingTick_ = now;
}
