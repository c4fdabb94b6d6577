// Turns SDL's input into the finger, the remote and the keyboard. A message box hears first, then the edit box that
// is being edited, then the game.
#pragma once

#include <SDL_events.h>

#include <functional>

#include "engine/core/geometry.h"
#include "engine/text/keyboard.h"

namespace desktop {

class MessageBoxView;

// Is the engine's keyboard for as long as it lives.
class InputRouter final : private engine::Keyboard {
public:
    // The editor key, F12, runs `editorKey` when there is one.
    InputRouter(MessageBoxView& messageBoxes, std::function<void()> editorKey);
    ~InputRouter() override;

    // Ignores the events that are not input.
    void handle(const SDL_Event& event);

private:
    void show(const engine::KeyboardRequest& request) override;
    void hide() override;

    void press(engine::Point location);
    void lift(engine::Point location);
    void keyDown(const SDL_KeyboardEvent& event);
    // False for a key that the game is to hear as well.
    bool edit(const SDL_KeyboardEvent& event);
    void type(const char* text);
    void compose(const char* text);

    MessageBoxView& messageBoxes_;
    std::function<void()> editorKey_;
    bool composing_ = false;
};

}  // namespace desktop
