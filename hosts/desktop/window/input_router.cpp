/*
 * Sorts SDL's events by who may hear them and converts positions on the way: message boxes take
 * design coordinates, the engine's touches take window coordinates. The mouse acts as one finger;
 * keys go through keyDown, which tries the editor key, then the edit box, then the table of remote
 * keys. Text and compositions go to the engine's keyboard functions, and the engine calls show and
 * hide to switch SDL's text entry. While composing_ is set, edit leaves the keys it gets to the
 * input method.
 */
#include "desktop/window/input_router.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "desktop/window/message_box_view.h"
#include "engine/app/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace desktop {
namespace {

using namespace engine;

using SdlText = std::unique_ptr<char, void (*)(void*)>;

constexpr int kMouseFinger = 0;

struct RemoteKey {
    // The last field tells whether a key held down counts again: a held Up passes each time, a
    // held Enter only once.
    SDL_Keycode key;
    int code;
    bool repeats;
};

constexpr RemoteKey kRemote[] = {
    {SDLK_UP, Key::kUp, true},        {SDLK_DOWN, Key::kDown, true},     {SDLK_LEFT, Key::kLeft, true},
    {SDLK_RIGHT, Key::kRight, true},  {SDLK_RETURN, Key::kEnter, false}, {SDLK_KP_ENTER, Key::kEnter, false},
    {SDLK_ESCAPE, Key::kBack, false}, {SDLK_MENU, Key::kMenu, false},    {SDLK_APPLICATION, Key::kMenu, false},
};

// From the design area to the window. The area is centred, so this holds with y downwards too.
Transform letterBox() {
    // A viewport of 1920x1080 at (0, 60) for a 1280x720 design gives a scale of 1.5, so the design
    // point (100, 100) lands at (150, 210).
    const Size design = Director::instance().windowSize();
    const Rect viewport = Renderer::instance().viewportFor(design);
    return {
        .a = viewport.width / design.width, .d = viewport.height / design.height, .tx = viewport.x, .ty = viewport.y};
}

Point pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

InputRouter::InputRouter(MessageBoxView& messageBoxes, std::function<void()> editorKey)
    : messageBoxes_(messageBoxes), editorKey_(std::move(editorKey)) {
    // SDL starts with text entry on, and an input method would swallow the remote's keys.
    SDL_StopTextInput();
    setKeyboard(this);
}

InputRouter::~InputRouter() {
    setKeyboard(nullptr);
}

void InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                press(pointAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                lift(pointAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Application::instance().touch(TouchPhase::kMoved, kMouseFinger, pointAt(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            keyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            compose(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // SDL hands over this event's text, so it must be freed here; SdlText does so once
            // compose has returned.
            compose(SdlText(event.editExt.text, SDL_free).get());
            break;
        default:
            break;
    }
}

void InputRouter::show(const KeyboardRequest& request) {
    const Point corner = letterBox().apply(pointAt(request.area.x, request.area.y));
    const Point size = pointAt(request.area.width, request.area.height) * letterBox().a;
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void InputRouter::hide() {
    // Left set, it would make edit swallow the first keys of the next edit box.
    composing_ = false;
    SDL_StopTextInput();
}

void InputRouter::press(Point location) {
    if (messageBoxes_.isShowing()) {
        messageBoxes_.press(letterBox().inverse().apply(location));
    } else {
        // Comes before the touch, so that an edit box which this touch opens is not left again at
        // once.
        keyboard::leave();
        Application::instance().touch(TouchPhase::kBegan, kMouseFinger, location);
    }
}

// A finger that was down when a box appeared must not click what lies behind it.
void InputRouter::lift(Point location) {
    // Read before the box hears the lift, which may close it: read afterwards, the same lift could
    // end as a click on what lies behind.
    const TouchPhase phase = messageBoxes_.isShowing() ? TouchPhase::kCancelled : TouchPhase::kEnded;
    messageBoxes_.lift(letterBox().inverse().apply(location));
    Application::instance().touch(phase, kMouseFinger, location);
}

void InputRouter::keyDown(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_F12) {
        if (event.repeat) {
            return;
        }
        if (!editorKey_) {
            WriteLog(0, "F12 does nothing without --layout-editor");
        } else if (messageBoxes_.isShowing()) {
            WriteLog(0, "F12 does nothing while a box is showing");
        } else {
            editorKey_();
        }
        return;
    }
    if (!messageBoxes_.isShowing() && keyboard::isEditing() && edit(event)) {
        return;
    }
    for (const RemoteKey& remote : kRemote) {
        if (remote.key != event.keysym.sym || (event.repeat && !remote.repeats)) {
            continue;
        }
        if (messageBoxes_.isShowing()) {
            messageBoxes_.keyDown(remote.code);
        } else {
            Application::instance().keyDown(remote.code);
        }
    }
}

bool InputRouter::edit(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (composing_) {
        return true;  // The keys are the input method's.
    }
    // Leaves the edit box and returns false, so that keyDown goes on to the remote's table and the
    // game hears the arrow too.
    if (key == SDLK_UP || key == SDLK_DOWN) {
        keyboard::leave();
        return false;
    }
    if (key == SDLK_BACKSPACE) {
        keyboard::eraseLast();
    } else if (key == SDLK_ESCAPE) {
        keyboard::cancel();
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat) {
        keyboard::confirm();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        type(SdlText(SDL_GetClipboardText(), SDL_free).get());
    }
    // Other keys are swallowed as well, such as Left or a repeated Enter, so the game does not act
    // on them; printable ones arrive separately as SDL_TEXTINPUT.
    return true;
}

void InputRouter::type(const char* text) {
    // Committed text or a paste ends the composition. Without this, composing_ could stay true and
    // edit would go on swallowing Backspace and Enter.
    compose("");
    if (!messageBoxes_.isShowing()) {
        keyboard::type(textOrEmpty(text));
    }
}

void InputRouter::compose(const char* text) {
    composing_ = keyboard::isEditing() && !textOrEmpty(text).empty();
    keyboard::compose(textOrEmpty(text));
}

}  // namespace desktop
