/*
 * Runs the launch splash, from the start picture to the request for the lobby. When the scene has
 * entered, the pictures are requested in the background, and each one that arrives either starts
 * the clock or joins waiting_. update() takes the queue down at a fixed pace, and once it is empty
 * and the start picture has been settled, it runs CSceneFlow::init() and asks for the lobby. The
 * screen shows the start picture throughout.
 */
#include "app/flow/scene_temp.h"

#include <algorithm>

#include "app/flow/c_scene_flow.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "engine/nodes/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace {

constexpr const char* kLaunchPictures[] = {"LaunchPicOne.png", "LaunchPicTwo.png", "LaunchPicThree.png",
                                           "LaunchPicFour.png", "LaunchPicFive.png"};
constexpr const char* kStartPicture = "Default@2x.png";
constexpr const char* kFontPage = "Fonts/font.png";
constexpr float kFontPageSide = 2048;

constexpr int kPictureZOrder = 1;
constexpr float kPortraitToLandscape = 270;
constexpr int kUpdatePriority = -10;
constexpr uint32_t kPictureHold = 1500;
constexpr uint32_t kFinalHold = 100;

engine::RefPtr<engine::Texture>& fontPage() {
    // The holder is never destroyed, so no static destructor releases the texture at exit:
    // releaseFontPage() has to do it.
    static auto* page = new engine::RefPtr<engine::Texture>();
    return *page;
}

}  // namespace

SceneTemp* SceneTemp::create() {
    return createLayer<SceneTemp>();
}

engine::Scene* SceneTemp::scene() {
    return sceneHolding(create());
}

void SceneTemp::releaseFontPage() {
    fontPage() = nullptr;
}

bool SceneTemp::init() {
    if (!Layer::init()) {
        return false;
    }
    addStartPicture();
    scheduleUpdate(kUpdatePriority);
    return true;
}

void SceneTemp::addStartPicture() {
    engine::Sprite* picture = engine::Sprite::create(kStartPicture);
    if (!picture) {
        return;
    }
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Size size = picture->contentSize();
    addChild(picture, kPictureZOrder);
    picture->setPosition({window.width / 2, window.height / 2});
    picture->setRotation(kPortraitToLandscape);
    // After the quarter turn the picture's height lies along the window's width. The larger ratio
    // covers the whole window: a 640 by 960 picture in a window of 1280 by 720 has ratios of 1.33
    // and 1.125, is drawn about 1280 by 853, and loses the excess above and below.
    picture->setScale(std::max(window.width / size.height, window.height / size.width));
}

void SceneTemp::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    initLaunchTexture();
}

void SceneTemp::initLaunchTexture() {
    const auto request = [this](const char* file, void (SceneTemp::*loaded)(engine::Texture*)) {
        if (!engine::files::exists(file)) {
            return false;
        }
        // The reference in the callback keeps the splash alive until the picture has been
        // reported, even if the scene has gone by then.
        engine::TextureCache::instance().loadAsync(
            file, [self = engine::RefPtr<SceneTemp>(this), loaded](engine::Texture* texture) {
                (self.get()->*loaded)(texture);
            });
        return true;
    };
    for (const char* file : kLaunchPictures) {
        requested_ += request(file, &SceneTemp::textureLoaded) ? 1 : 0;
    }
    if (request(kStartPicture, &SceneTemp::defTextureLoaded)) {
        ++requested_;
    } else {
        WriteLog(0, "The start picture %s is missing", kStartPicture);
        // A missing picture counts as settled, or update() would wait for it for ever. A damaged
        // one is settled in defTextureLoaded().
        startPictureLoaded_ = true;
    }
    request(kFontPage, &SceneTemp::fontsLoaded);
    waiting_.clear();
}

void SceneTemp::textureLoaded(engine::Texture* texture) {
    if (std::exchange(firstPicture_, false)) {
        showLaunch(texture);
    } else {
        // The queue does not hold the textures, and an entry can be null. Only the number of
        // entries matters, so they must not be dereferenced.
        waiting_.push_back(texture);
    }
}

void SceneTemp::defTextureLoaded(engine::Texture* texture) {
    startPictureLoaded_ = true;
    if (!texture) {
        WriteLog(0, "The start picture %s is damaged", kStartPicture);
    }
    // With no launch picture on disk the start picture is the only one counted, and so it starts
    // the clock itself.
    if (requested_ == 1) {
        showLaunch(texture);
    } else if (texture) {
        waiting_.push_back(texture);
    }
}

void SceneTemp::fontsLoaded(engine::Texture* texture) {
    // A page of any other size is not kept, nor is a damaged one.
    if (texture && texture->size().width == kFontPageSide && texture->size().height == kFontPageSide) {
        fontPage() = texture;
    }
}

void SceneTemp::showLaunch(engine::Texture*) {
    lastShown_ = GetTickCount();
    WriteLog(0, "%d--------------------2", static_cast<int>(lastShown_));
}

void SceneTemp::update(float) {
    // Each queued entry costs one kPictureHold. If three pictures have queued behind the first by
    // 1500 ms, they come at 1500, 3000 and 4500 ms, and the lobby is requested at about 4600.
    if (!waiting_.empty() && GetTickCount() - lastShown_ >= kPictureHold) {
        showLaunch(waiting_.front());
        waiting_.pop_front();
    }
    if (startPictureLoaded_ && waiting_.empty() && GetTickCount() - lastShown_ >= kFinalHold) {
        // Clearing the flag makes this block run once, though update() may go on until the lobby
        // replaces the splash.
        startPictureLoaded_ = false;
        CSceneFlow::init();
        ISceneFlow::goScene(SceneId::kSplash, SceneId::kLobby, 0);
    }
}

void SceneTemp::menuCloseCallback(engine::Ref*) {
    engine::Director::instance().end();
}
