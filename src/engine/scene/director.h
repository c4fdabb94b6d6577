// Keeps the stack of scenes and runs the frame.
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Director {
public:
    enum class Drawing { kDraw, kSkip };

    static Director& instance();

    // Scenes. A change takes effect at the start of the next frame. A pushed-over scene keeps its actions, paused.

    void runWithScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    Scene* runningScene() const { return running_; }
    bool isSceneChangePending() const { return !stack_.empty() && stack_.back() != running_; }
    // Asks for the end of the application: the next frame releases every scene, and the host sees hasEnded().
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

    // The window: the design area, in the pixels that nodes, touches and scissor boxes count in.

    Size windowSize() const { return windowSize_; }
    // It is shown whole, letter-boxed where the surface has another shape. An empty size is ignored.
    void setDesignSize(Size size);
    // Between a location in view (y down) and world space (y up), either way.
    Point flipY(Point point) const { return {point.x, windowSize_.height - point.y}; }

    // Frames.

    // While the animation is stopped, a frame only runs the tasks posted to the GL thread and shows the scene.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // The seconds that a host should leave between frames.
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }

    // Posted tasks, a pending scene change, actions, updates, drawing, and the release pool.
    void runFrame(float seconds, Drawing drawing = Drawing::kDraw);
    // Draws the running scene as it stands.
    void drawScene();

    // Releases every scene and action at once, and is as new. Not from inside a frame.
    void reset();

private:
    static constexpr double kDefaultInterval = 1.0 / 60;

    void applySceneChange();
    void advanceFade(float seconds);
    void releaseScenes();

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<CrossFade> fade_;
    Size windowSize_;
    double animationInterval_ = kDefaultInterval;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
