/*
 * Pushing, replacing and popping scenes only edit a stack or ask for the end; runFrame() carries
 * it out. Each frame it compares the top of the stack with the running scene, swaps the two
 * through exit and enter, and moves on the fade, actions and updates before drawing. Once the end
 * is requested, it releases the scenes instead.
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "engine/actions/action_manager.h"
#include "engine/core/main_thread.h"
#include "engine/render/renderer.h"

namespace engine {

Director& Director::instance() {
    static auto* const director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene) {
    if (scene && !stack_.empty()) {
        stack_.back() = scene;
    } else {
        // With an empty stack this is a plain push; a null scene is ignored there.
        pushScene(scene);
    }
}

void Director::pushScene(Scene* scene) {
    if (scene) {
        stack_.emplace_back(scene);
    }
}

void Director::popScene() {
    if (stack_.size() > 1) {
        stack_.pop_back();
    } else {
        // The last scene stays on the stack until the next frame releases it.
        end();
    }
}

void Director::setDesignSize(Size size) {
    if (size.width > 0 && size.height > 0) {
        windowSize_ = size;
    }
}

void Director::runFrame(float seconds, Drawing drawing) {
    runMainThreadTasks();
    if (endRequested_) {
        releaseScenes();
        ended_ = true;
    } else if (animating_) {
        applySceneChange();
        advanceFade(seconds);
        ActionManager::instance().update(seconds);
        Scheduler::instance().update(seconds);
    }
    if (drawing == Drawing::kDraw) {
        drawScene();
    }
    drainReleasePool();
}

void Director::drawScene() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(windowSize_);
    if (running_) {
        running_->visit();
    }
    if (fade_) {
        fade_->visit();
    }
    renderer.endFrame();
}

void Director::reset() {
    releaseScenes();
    drainReleasePool();
    *this = Director();
}

void Director::applySceneChange() {
    if (!isSceneChangePending()) {
        return;
    }
    fade_ = dynamic_cast<CrossFade*>(stack_.back().get());
    if (fade_) {
        // The fade gives up its place to the scene it leads to; otherwise the top would never
        // equal running_ and the change would stay pending.
        stack_.back() = fade_->incoming();
    }
    const RefPtr<Scene> incoming = stack_.back();

    // The outgoing scene is gone before the next enters, so that its destructors undo nothing of the newcomer's.
    if (running_) {
        if (fade_) {
            fade_->captureOutgoing(*running_);
        }
        running_->onExit();
        // A scene still on the stack was only pushed over, so it keeps its actions for its return.
        if (std::find(stack_.begin(), stack_.end(), running_) == stack_.end()) {
            running_->stopActivity();
        }
        running_ = nullptr;
    }

    running_ = incoming;
    running_->onEnter();
    // Under a fade, advanceFade() sends this call when the fade is over.
    if (!fade_) {
        running_->onEnterTransitionFinished();
    }
}

void Director::advanceFade(float seconds) {
    if (fade_ && !fade_->advance(seconds)) {
        fade_ = nullptr;
        running_->onEnterTransitionFinished();
    }
}

void Director::releaseScenes() {
    if (running_) {
        running_->onExit();
    }
    ActionManager::instance().stopAll();
    fade_ = nullptr;
    running_ = nullptr;
    while (!stack_.empty()) {
        // Taken off the stack first, so that a scene destroyed here is no longer on it.
        const RefPtr<Scene> top = std::move(stack_.back());
        stack_.pop_back();
    }
}

}  // namespace engine
