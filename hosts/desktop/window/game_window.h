// The window with its OpenGL ES context, and the loop that gives the engine its frames.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <functional>
#include <memory>

#include "desktop/window/message_box_view.h"
#include "engine/app/application.h"

namespace desktop {

class GameWindow {
public:
    // Throws std::runtime_error when there is no display or no OpenGL ES 2.
    GameWindow(int width, int height);

    MessageBoxView& messageBoxes() { return messageBoxes_; }

    // Launches the app and returns, with the engine shut down, once the window is closed or the app has ended. When the
    // app fails, the player is told why, on standard error and in a box, and the window closes once he has answered it:
    // then false.
    bool run(const engine::Application::DelegateFactory& makeDelegate);
    // What F12 does while the game runs; nothing until it is set.
    void setEditorKey(std::function<void()> editorKey) { editorKey_ = std::move(editorKey); }

private:
    struct Video {
        Video();
        ~Video();
    };

    void handleWindowEvent(const SDL_WindowEvent& event);
    void tellFailure(const std::string& sentence);
    void fitSurface();
    void showFrame();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
    MessageBoxView messageBoxes_;
    std::function<void()> editorKey_;
    // What the game is laid out for, whatever size a window manager then gives.
    int designWidth_;
    int designHeight_;
    bool minimised_ = false;
};

}  // namespace desktop
