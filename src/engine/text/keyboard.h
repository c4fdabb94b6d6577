// Text entry between the edit boxes and the host. The engine keeps and edits the text; the host only shows its
// keyboard or input method and reports what the player does. One box is edited at a time. GL thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class InputMode { kAny, kEmailAddress, kNumeric, kPhoneNumber, kUrl, kDecimal, kSingleLine };

struct KeyboardRequest {
    std::string text;
    std::string placeholder;
    InputMode mode = InputMode::kAny;
    bool masked = false;
    int maxLength = 0;  // in characters; 0 or less is no limit

    // The box in the surface's pixels from its top left, for placing an input method's list of candidates.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    } area;
};

// What a host supplies. It reports later, never from inside these calls.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual void show(const KeyboardRequest& request) = 0;
    // The editing is over, however it ended.
    virtual void hide() = 0;
};

// The host keeps the keyboard alive until it sets another, or null.
void setKeyboard(Keyboard* keyboard);
Keyboard* hostKeyboard();

// What a host reports. Each is ignored while no box is being edited. Characters that the box's mode or length does
// not allow are dropped.
namespace keyboard {

bool isEditing();

// Appends typed or pasted text, or what an input method has committed.
void type(std::string_view text);
// Shows an input method's unfinished characters after the text; an empty text takes them away.
void compose(std::string_view text);
void eraseLast();
// For a host that edits in a dialog of its own: the whole new text.
void replace(std::string_view text);

// Return: the box hears editing-ended, Return and keyboard-hidden, in that order.
void confirm();
// The player turned to something else, as by a tap: the text stays, and the box hears editing-ended alone.
void leave();
// Escape: like leave, but the box gets back the text it had.
void cancel();

}  // namespace keyboard

}  // namespace engine
