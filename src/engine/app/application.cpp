/*
 * Passes the host's surface, frames and input on to the renderer, director, delegate and layers.
 * The first surfaceCreated() launches the app; renderFrame() then measures the time since the
 * previous frame and hands it to the director. Touches go through fingers_, which supplies each
 * finger's previous location and drops unknown ones. shutDown() puts the state back to where a
 * launch can happen again.
 */
#include "engine/app/application.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/notification_center.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {

// Takes off the margin, then scales. With a viewport 800 wide starting at 100 and a window 400
// wide, 500 becomes (500 - 100) * 0.5, or 200. The y still runs down from the top. An empty
// viewport would mean dividing by zero.
Point surfaceToView(Point location) {
    const Size window = Director::instance().windowSize();
    // The viewport is centred, so its margins are the same from the top as from the bottom.
    const Rect viewport = Renderer::instance().viewportFor(window);
    if (viewport.width <= 0 || viewport.height <= 0) {
        return location;
    }
    return {(location.x - viewport.x) * (window.width / viewport.width),
            (location.y - viewport.y) * (window.height / viewport.height)};
}

}  // namespace

Application& Application::instance() {
    static auto* const application = new Application;
    return *application;
}

void Application::surfaceCreated(int width, int height, const DelegateFactory& makeDelegate) {
    Renderer::instance().contextCreated();
    surfaceResized(width, height);
    // Set before the delegate runs and kept even if it refuses to launch, so a later surface does
    // not launch again until shutDown().
    if (std::exchange(launched_, true)) {
        NotificationCenter::instance().post(kCameToForegroundEvent);
        return;
    }

    Director& director = Director::instance();
    director.setDesignSize({static_cast<float>(width), static_cast<float>(height)});
    delegate_ = makeDelegate ? makeDelegate() : nullptr;
    if (!delegate_) {
        director.runWithScene(Scene::create());
    } else if (!delegate_->applicationDidFinishLaunching()) {
        director.end();
    }
}

void Application::surfaceResized(int width, int height) {
    Renderer::instance().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
}

void Application::renderFrame() {
    constexpr float kMillisecondsPerSecond = 1000;
    Director& director = Director::instance();
    const int64_t now = currentMilliseconds();
    // The time spent building a scene must not be taken out of its opening animation.
    const int64_t elapsed = director.isSceneChangePending() ? 0 : now - lastFrameMilliseconds_.value_or(now);
    // Set even when elapsed was held at 0, so the next frame counts from this one.
    lastFrameMilliseconds_ = now;
    director.runFrame(static_cast<float>(elapsed) / kMillisecondsPerSecond);
}

bool Application::hasEnded() const {
    return Director::instance().hasEnded();
}

void Application::enterBackground() {
    if (!std::exchange(inBackground_, true) && delegate_) {
        delegate_->applicationDidEnterBackground();
    }
}

void Application::enterForeground() {
    if (!std::exchange(inBackground_, false)) {
        return;
    }
    // Without a last time the next frame lasts 0, so animations resume where they stopped.
    lastFrameMilliseconds_.reset();
    if (delegate_) {
        delegate_->applicationWillEnterForeground();
    }
}

void Application::touch(TouchPhase phase, std::span<const SurfaceTouch> fingers) {
    Touches touches;
    for (const SurfaceTouch& finger : fingers) {
        const Point location = surfaceToView(finger.location);
        // Stored before the lookup, so a finger that begins has the same present and previous
        // location, and one that begins twice replaces its old entry.
        if (phase == TouchPhase::kBegan) {
            fingers_[finger.id] = location;
        }
        const auto known = fingers_.find(finger.id);
        if (known == fingers_.end()) {
            continue;
        }
        // exchange() hands over the old location while keeping the new one: a finger moved from 10
        // to 14 is sent as 14 with 10 before it.
        touches.push_back({finger.id, location, std::exchange(known->second, location)});
        if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) {
            fingers_.erase(known);
        }
    }
    if (!touches.empty()) {
        Layer::dispatchTouches(phase, touches);
    }
}

void Application::touch(TouchPhase phase, int id, Point location) {
    const SurfaceTouch finger{id, location};
    touch(phase, {&finger, 1});
}

void Application::keyDown(int key) {
    Layer::dispatchKey(key);
}

void Application::accelerate(const Acceleration& acceleration) {
    Layer::dispatchAcceleration(acceleration);
}

void Application::fail(const std::string& sentence) {
    // One lock spans the test and the write, so of two threads failing together just one is logged
    // and kept.
    const std::lock_guard lock(failureMutex_);
    if (!failure_) {
        WriteLog(0, "%s", sentence.c_str());
        failure_ = sentence;
    }
}

std::optional<std::string> Application::failure() const {
    const std::lock_guard lock(failureMutex_);
    return failure_;
}

// The order matters: scenes, delegate, textures, tasks and pooled objects are let go first, and
// the renderer gives up its context after them, while releasing GL objects still works.
void Application::shutDown() {
    Director::instance().reset();
    delegate_.reset();
    TextureCache::instance().clear();
    discardMainThreadTasks();
    drainReleasePool();
    Renderer::instance().contextDestroyed();
    fingers_.clear();
    lastFrameMilliseconds_.reset();
    launched_ = false;
    inBackground_ = false;
    const std::lock_guard lock(failureMutex_);
    failure_.reset();
}

}  // namespace engine
