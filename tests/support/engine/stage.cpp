/*
 * Drives the engine from a test, with frames, touches and keys in place of a window and its
 * events. Time moves only as frames are run, by a fixed step each, so runs can be repeated. An
 * OpenGL context is made when something is first drawn, and tests that never draw do without one.
 * Screenshots are read back from that context and can be saved as PNG files.
 */
#include "support/engine/stage.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "engine/app/application.h"
#include "engine/core/main_thread.h"
#include "engine/http/http_client.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "support/engine/offscreen_context.h"

using engine::Application;
using engine::Director;
using engine::Renderer;
using engine::TouchPhase;

namespace {

constexpr int64_t kFramesPerSecond = 60;
constexpr int kFinger = 0;
// Longer than the game's web requests may take, after which each has its reply or its failure.
constexpr auto kWebPatience = std::chrono::seconds(45);

int64_t millisecondsAfter(int64_t frames) {
    // Multiplied before dividing, so the rounding happens once, on the total: 1, 2 and 3 frames
    // give 16, 33 and 50.
    return frames * 1000 / kFramesPerSecond;
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {
    Application::instance().surfaceCreated(width, height, {});
    // There is none until something is drawn.
    Renderer::instance().contextDestroyed();
    Director::instance().runFrame(0, Director::Drawing::kSkip);
}

Stage::~Stage() {
    Application::instance().shutDown();
}

engine::Scene* Stage::scene() const {
    return Director::instance().runningScene();
}

void Stage::show(engine::Node* node) {
    engine::Scene* next = engine::Scene::create();
    next->addChild(node);
    Director::instance().replaceScene(next);
    // This frame has no length and is not counted, so showing a node takes no time on the stage's
    // clock.
    Director::instance().runFrame(0, Director::Drawing::kSkip);
}

void Stage::step(int frames) {
    runFrames(frames, false);
}

void Stage::stepSeconds(double seconds) {
    // Rounded to the nearest frame: 0.02 seconds is 1.2 frames and runs one, while 0.008 is 0.48
    // and runs none.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Stage::stepAndDraw(int frames) {
    needContext();
    runFrames(frames, true);
}

void Stage::finishDrawing() {
    if (context_) {
        glFinish();
    }
}

// The replies' handlers may send further requests, and so may the failures that the game decides without a server,
// which wait among the tasks too, posted by a handler as often as not: the tasks run until a round finds none.
bool Stage::takeWebReplies() {
    // The limit is in real time, since the stage's clock stands still while no frames run.
    for (const auto giveUp = std::chrono::steady_clock::now() + kWebPatience;
         std::chrono::steady_clock::now() < giveUp;) {
        if (engine::HttpClient::requestsInFlight() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (engine::runMainThreadTasks() == 0 && engine::HttpClient::requestsInFlight() == 0) {
            return true;
        }
    }
    return false;
}

void Stage::runFrames(int frames, bool draw) {
    for (int frame = 0; frame < frames; ++frame) {
        // Waiting here keeps a frame's result from depending on how fast textures load.
        engine::TextureCache::instance().waitForLoads();
        // The difference of two rounded totals makes steps of 16, 17 and 17 milliseconds, which
        // add up to 50. A constant 16 would lose 40 milliseconds in each second.
        clock_.advanceMilliseconds(millisecondsAfter(frames_ + 1) - millisecondsAfter(frames_));
        ++frames_;
        Director::instance().runFrame(kFrameSeconds, draw ? Director::Drawing::kDraw : Director::Drawing::kSkip);
    }
}

void Stage::press(float x, float y) {
    Application::instance().touch(TouchPhase::kBegan, kFinger, {x, y});
}

void Stage::moveTo(float x, float y) {
    Application::instance().touch(TouchPhase::kMoved, kFinger, {x, y});
}

void Stage::lift(float x, float y) {
    Application::instance().touch(TouchPhase::kEnded, kFinger, {x, y});
}

void Stage::cancelTouch(float x, float y) {
    Application::instance().touch(TouchPhase::kCancelled, kFinger, {x, y});
}

void Stage::tap(float x, float y) {
    // No frame runs between the two, so the touch begins and ends at the same moment of the
    // stage's clock.
    press(x, y);
    lift(x, y);
}

void Stage::drag(engine::Point from, engine::Point to, int moves) {
    press(from.x, from.y);
    for (int move = 1; move <= moves; ++move) {
        // Four moves from 0 to 100 touch 25, 50, 75 and 100, so the last one is already where the
        // finger lifts. With no moves the loop is skipped and nothing is divided by zero.
        const engine::Point at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
        moveTo(at.x, at.y);
    }
    lift(to.x, to.y);
}

void Stage::key(int code) {
    Application::instance().keyDown(code);
}

engine::Image Stage::screenshot() {
    needContext();
    // Draws the scene as it stands, without moving time on.
    Director::instance().drawScene();
    return Renderer::instance().readPixels();
}

engine::Color4 Stage::pixel(int x, int y) {
    // Each call draws and reads the whole picture; to check many points, take one screenshot and
    // ask that.
    return screenshot().at(x, y);
}

void Stage::saveScreenshot(const std::string& path) {
    writePng(path, screenshot());
}

void Stage::keepPicture(const std::string& name) {
    // Nothing is written unless the variable names a folder; an empty value counts as unset.
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS"); folder != nullptr && *folder != '\0') {
        saveScreenshot(std::string(folder) + "/" + name + ".png");
    }
}

void Stage::needContext() {
    if (!context_) {
        context_ = std::make_unique<OffscreenContext>(width_, height_);
        Renderer::instance().contextCreated();
    }
}

void Stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The next drawing makes a context in the new size.
    context_.reset();
}

void Stage::recreateContext() {
    // The old context must go first: its destructor leaves no context current, which would undo
    // the new one's claim if it ran afterwards.
    context_.reset();
    context_ = std::make_unique<OffscreenContext>(width_, height_);
    Application::instance().surfaceCreated(width_, height_, {});
}

std::string writePng(const std::string& path, const engine::Image& image) {
    // Without a slash, npos + 1 wraps to 0 and the folder part is empty.
    makeFolders(path.substr(0, path.rfind('/') + 1));
    if (!replaceFile(path, image.encode(engine::ImageFormat::kPng))) {
        throw std::runtime_error("Cannot write " + path);
    }
    return path;
}

std::string writePng(const std::string& path, int width, int height, engine::Color4 color) {
    return writePng(path, engine::Image(width, height, color));
}

bool isNear(engine::Color4 actual, engine::Color3 expected, int tolerance) {
    // The tolerance is inclusive and applies to each channel by itself: 250 against 255 passes
    // with 5. Alpha is not compared.
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

namespace engine {

// These operators stand in the types' own namespace, where argument-dependent lookup finds them
// when a test prints a value.
std::ostream& operator<<(std::ostream& stream, const Color4& color) {
    return stream << formatText("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& stream, const Point& point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, const Size& size) {
    return stream << size.width << " x " << size.height;
}

}  // namespace engine
