/*
 * Opens an OpenGL ES 2 window through SDL and drives the engine from one loop on the calling
 * thread. Each round of run drains SDL's events, looks for a failure of the app, shows a frame and
 * sleeps until the next is due. Window events change the surface size or the minimised flag, which
 * decides whether a round draws and how long it lasts; other events go to the input router. After
 * the loop the app is sent to the background before the engine shuts down.
 */
#include "desktop/window/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "desktop/window/input_router.h"
#include "engine/audio/audio.h"
#include "engine/core/main_thread.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "engine/text/system_font.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Velmora Mahjong";
constexpr std::chrono::milliseconds kMinimisedInterval{50};
// No listener hears its answer: the window closes.
constexpr int kFailureBox = -1;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Without a display SDL falls back on a driver that shows nothing. That is only right when it was asked for.
bool isInvisibleByAccident() {
    const std::string_view driver = textOrEmpty(SDL_GetCurrentVideoDriver());
    return (driver == "offscreen" || driver == "dummy") && textOrEmpty(SDL_getenv("SDL_VIDEODRIVER")).empty();
}

Clock::duration frameInterval() {
    const std::chrono::duration<double> seconds(engine::Director::instance().animationInterval());
    return std::chrono::duration_cast<Clock::duration>(seconds);
}

}  // namespace

// The hints come before SDL_Init, since SDL reads some of them as it starts. As GameWindow's first
// member, this starts SDL before the window and context exist and quits it after both are
// destroyed.
GameWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("no display");
    }
}

GameWindow::Video::~Video() {
    SDL_Quit();
}

GameWindow::GameWindow(int width, int height) : designWidth_(width), designHeight_(height) {
    if (isInvisibleByAccident()) {
        throw std::runtime_error("no display to open a window on");
    }
    // SDL applies these attributes to windows and contexts made later, so they must precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    context_.reset(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr);
    if (!context_) {
        fail("cannot open a window with OpenGL ES 2");
    }
    SDL_GL_SetSwapInterval(1);
    WriteLog(0, "Opened a window of %dx%d through %s", width, height, SDL_GetCurrentVideoDriver());
}

bool GameWindow::run(const engine::Application::DelegateFactory& makeDelegate) {
    engine::Application& application = engine::Application::instance();
    // Takes its own copy of the editor key here, so a key set after run has begun has no effect.
    InputRouter input(messageBoxes_, editorKey_);
    application.surfaceCreated(designWidth_, designHeight_, makeDelegate);
    // The engine starts with the design size; this then gives it the size the window really got.
    fitSurface();

    bool closed = false;
    std::optional<std::string> failure;
    for (Clock::time_point due = Clock::now(); !closed && !application.hasEnded();) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                closed = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                handleWindowEvent(event.window);
            } else {
                input.handle(event);
            }
        }
        if (!failure && (failure = application.failure())) {
            tellFailure(*failure);
        }
        // The game's box keeps the loop going until it is answered. The desktop's own box has
        // already blocked inside tellFailure, so with no game box open the loop ends at once.
        if (failure && !messageBoxes_.isShowing()) {
            break;
        }
        showFrame();
        // A late frame moves the schedule instead of being caught up. With a 16 ms interval and a
        // frame due at 100, work that ends at 140 gives max(116, 140), so the next round starts at
        // once and the one after counts from 140.
        due = std::max(due + (minimised_ ? kMinimisedInterval : frameInterval()), Clock::now());
        std::this_thread::sleep_until(due);
    }

    // As on a phone, going to the background is the app's last chance to save.
    application.enterBackground();
    messageBoxes_.clear();
    application.shutDown();
    engine::audio::shutDown();
    WriteLog(0, "Closed the window");
    return !failure;
}

// The game's box needs the game's font. Without it the desktop's own box says it.
void GameWindow::tellFailure(const std::string& sentence) {
    std::fprintf(stderr, "velmora-mahjong: %s\n", sentence.c_str());
    if (engine::files::exists(engine::SystemFont::kFile)) {
        messageBoxes_.show({.text = sentence, .buttons = {"OK"}, .notifyId = kFailureBox, .logged = true});
        return;
    }
    WriteLog(0, "Showing the desktop's box: %s", sentence.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, sentence.c_str(), window_.get());
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitSurface();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            engine::Application::instance().enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Also comes when the window first opens, so enterForeground can run without an
        // enterBackground before it.
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            engine::Application::instance().enterForeground();
            break;
        default:
            break;
    }
}

void GameWindow::fitSurface() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    engine::Application::instance().surfaceResized(width, height);
}

void GameWindow::showFrame() {
    // Nothing is drawn or swapped while minimised, but tasks handed to the main thread still run,
    // or they would pile up until the window came back.
    if (minimised_) {
        engine::runMainThreadTasks();
        return;
    }
    engine::Application::instance().renderFrame();
    messageBoxes_.draw();
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
