// A running engine for a test: an empty scene on stage, a supplied clock, input, and pixels on demand.
// The offscreen GL context is made only when something is first drawn. One stage at a time.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "base/clock.h"
#include "engine/render/image.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

class OffscreenContext;

class Stage {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    explicit Stage(int width = 960, int height = 640);
    // Shuts the engine down: every scene, action, texture and waiting task goes.
    ~Stage();

    // The running scene.
    engine::Scene* scene() const;
    // Replaces the running scene with a new one that holds the node, and runs a frame of no duration.
    void show(engine::Node* node);
    // Adds the node to the running scene.
    template <typename NodeType>
    NodeType* add(NodeType* node) {
        scene()->addChild(node);
        return node;
    }

    // Time. Each frame advances the clock by 1/60 s, and first waits for the textures being loaded.

    ManualClock& clock() { return clock_; }
    void step(int frames = 1);
    void stepSeconds(double seconds);
    void stepAndDraw(int frames = 1);
    // Waits until the GL driver has drawn all that it was given.
    void finishDrawing();
    // Waits in real time, without a frame, until every web request sent so far has been answered and its reply
    // handed over, and so have the requests that those replies send. False when one is still out after longer than
    // any request may take.
    bool takeWebReplies();

    // Input, in window pixels from the top left. No frame runs.

    void press(float x, float y);
    void moveTo(float x, float y);
    void lift(float x, float y);
    void cancelTouch(float x, float y);
    void tap(float x, float y);
    void drag(engine::Point from, engine::Point to, int moves = 4);
    void key(int code);

    // Pixels, from the top left. Each call draws the scene as it stands; no time passes.

    engine::Image screenshot();
    engine::Color4 pixel(int x, int y);
    void saveScreenshot(const std::string& path);
    // Keeps a picture named so in the folder that VELMORA_SCREENSHOTS names; nothing without it.
    void keepPicture(const std::string& name);
    // For code that draws outside a frame, such as into a render target.
    void needContext();
    // Destroys the GL context and makes another, as a device does in the background.
    void recreateContext();
    // The window has another size from now on; a context made for the old one goes with it. For a stage whose engine
    // is shut down, to be started again.
    void resize(int width, int height);

private:
    void runFrames(int frames, bool draw);

    ManualClock clock_;
    int width_;
    int height_;
    int64_t frames_ = 0;
    std::unique_ptr<OffscreenContext> context_;
};

// Writes a picture file, with the folders above it, and returns the path.
std::string writePng(const std::string& path, const engine::Image& image);
std::string writePng(const std::string& path, int width, int height, engine::Color4 color);

// Whether red, green and blue each differ by no more than the tolerance.
bool isNear(engine::Color4 actual, engine::Color3 expected, int tolerance = 2);

namespace engine {
std::ostream& operator<<(std::ostream& stream, const Color4& color);
std::ostream& operator<<(std::ostream& stream, const Point& point);
std::ostream& operator<<(std::ostream& stream, const Size& size);
}  // namespace engine
