// The launch splash. It shows the start picture, paces itself by the launch pictures, runs the one-time
// initialisation and asks for the lobby.
#pragma once

#include <deque>

#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

class SceneTemp final : public engine::Layer {
public:
    // The release pool holds both.
    static SceneTemp* create();
    static engine::Scene* scene();
    // Lets go of the font page, which the splash keeps from being purged.
    static void releaseFontPage();

    bool init() override;
    void onEnterTransitionFinished() override;
    void update(float seconds) override;
    void menuCloseCallback(engine::Ref* sender);

private:
    void addStartPicture();
    void initLaunchTexture();
    // Each gets null for a damaged file.
    void textureLoaded(engine::Texture* texture);
    void defTextureLoaded(engine::Texture* texture);
    void fontsLoaded(engine::Texture* texture);
    // The launch pictures only set the pace: the screen stays as it is.
    void showLaunch(engine::Texture* texture);

    std::deque<engine::Texture*> waiting_;
    bool startPictureLoaded_ = false;
    bool firstPicture_ = true;
    uint32_t lastShown_ = 0;
    int requested_ = 0;
};
