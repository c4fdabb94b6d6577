// The layer under every screen. It holds the root widget, updates its tree once a frame and feeds it touches and
// keys. As on any layer, input arrives only once the screen has switched it on.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/types.h"
#include "engine/scene/layer.h"
#include "gui/core/scene/scene_callbacks.h"
#include "gui/core/widget/gui_link.h"

namespace engine {
class SystemLabel;
}

class CBaseScene : public engine::Layer {
public:
    // One step of a direction sequence.
    enum class CONTROL_TYPE : int32_t { kUp = 10000, kDown, kLeft, kRight };

    // The release pool holds the result. Null when the root widget cannot be made.
    static CBaseScene* create();
    CBaseScene();
    ~CBaseScene() override;

    bool init() override;
    void update(float seconds) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;

    // A new widget that has not been created yet. The layer takes it over.
    virtual GUI* CreateRootGui();
    GUI* GetRootGui() const { return root_.get(); }

    // Input.

    void TouchesBegan(const engine::Touches& touches) override;
    void TouchesMoved(const engine::Touches& touches) override;
    void TouchesEnded(const engine::Touches& touches) override;
    void TouchesCancelled(const engine::Touches& touches) override;
    void onKeyDown(int key, int argument) override;
    virtual void onKeyUp(int key, int argument);
    virtual void onChar(int key, int argument);
    // The widget that gets the keys, until it is destroyed. May be null.
    void SetKeyFocus(GUI* widget) { keyFocus_ = widget; }
    GUI* GetKeyFocus() const { return keyFocus_.get(); }
    // Ends the application.
    virtual void OnCloseMenu(engine::Ref* sender);

    // Resources and scene animations. The callbacks are not owned, and must live until they have been told.

    // TRUE whatever the reading gave; FALSE only without a name.
    static BOOL LoadRes(LPCSTR file);
    static void PreloadRes(const std::set<std::string>& names, ILoadedTextureAsync* callback);
    // Never reports inside the call: with nothing to load, it reports at the next update of a scene.
    static void PreloadResAsync(const std::set<std::string>& names, ILoadedTextureAsync* callback);
    // For a callback that goes before it has been told: nothing reports to it from now on.
    static void forgetPreloadCallback(const ILoadedTextureAsync* callback);
    // Reports shortly after an animation of that length would have ended.
    void SceneAniTiming(BOOL in, UINT milliseconds, ISceneAnimation* callback);

    // Direction sequences. While the switch is off, as it is at first, these do nothing and no hint is shown.

    static void setNotifyControl(BOOL on) { ms_bNotifyControl = on; }
    static BOOL isNotifyControl() { return ms_bNotifyControl; }
    static UINT AddControlList(const std::vector<CONTROL_TYPE>& sequence);
    static void RemoveControlList(UINT id);
    virtual void controlSuccessCallback(UINT /*id*/) {}
    // Near the top left of the window.
    static void placeHint(engine::Node& hint);

private:
    bool createRoot();
    void createHint();

    static inline BOOL ms_bNotifyControl = FALSE;
    static inline ILoadedTextureAsync* pendingPreload_ = nullptr;

    GuiLink keyFocus_;
    GuiLink root_;
    bool purgePending_ = false;
    engine::SystemLabel* hint_ = nullptr;  // a child of the layer
};
