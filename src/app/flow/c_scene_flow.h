// The scene flow: which screen is shown. It switches only along its table of allowed pairs, once the target's
// textures have loaded and the current screen's out-animation has ended.
#pragma once

#include <initializer_list>

#include "engine/scene/scene.h"
#include "gui/core/scene/scene_callbacks.h"
#include "lobby/services/scene_flow.h"

class SceneCommon;
class uiRoot;

class CSceneFlow final : public ISceneFlow, public ILoadedTextureAsync, public ISceneAnimation {
public:
    enum class GoSceneType : int8_t { kReplace, kPush, kPop };

    // Made on first use; ISceneFlow's requests then come here.
    static CSceneFlow* sharedSceneFlow();
    static void releaseSceneFlow();
    // A preload that has not reported yet reports to no one.
    ~CSceneFlow();

    // Shows the splash.
    static void run();
    // Loads the data files, animations, layouts and resource lists, and starts analytics and the push service.
    static void init();
    // A new scene that the release pool holds. Null for an id without a screen, and when the screen fails to build.
    static engine::Scene* getScenePtr(int32_t id);
    // From now on these scenes are built so: the game's own screens take the place of the plain ones.
    using SceneBuilder = engine::Scene* (*)();
    static void useScreen(std::initializer_list<int32_t> ids, SceneBuilder build);

    // Null while the splash runs.
    static SceneCommon* getCurScene();
    static uiRoot* getCurRoot();

    void initGoScene(int32_t target, GoSceneType type);
    // Switches when both waits are over. If the target cannot be built, the current screen comes back.
    void checkANDgoScene();

    void textureLoadedCallback(float progress) override;
    void animationFinishCallback(BOOL in) override;

private:
    struct Switch {
        bool waiting = false;
        int32_t target = SceneId::kNone;
        GoSceneType type = GoSceneType::kReplace;
        bool texturesReady = false;
        bool animationDone = false;
    };

    void requestScene(int32_t current, int32_t target);
    static void describeScene(int32_t id, std::string& file, std::string& node, std::string& folder);
    static void show(int32_t target, GoSceneType type);

    Switch switch_;
    int32_t lastTarget_ = SceneId::kNone;
};

// A short cross-fade to the scene on platform 1; elsewhere the scene itself.
engine::Scene* TransitionWithPlatform(engine::Scene* scene, int platform);

// Null for a null layer.
engine::Scene* sceneHolding(engine::Node* layer);

// The release pool holds the result. Null when its initialisation fails.
template <typename Layer>
Layer* createLayer() {
    return engine::makeInitialised<Layer>([](Layer& layer) { return layer.init(); });
}
