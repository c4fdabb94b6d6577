/*
 * Passes the host's reports on to the box that EditBox::edited() names at that moment, and keeps
 * the pointer to the keyboard that the host supplied. No box is remembered here between reports.
 */
#include "engine/text/keyboard.h"

#include "engine/text/edit_box.h"

namespace engine {

namespace {

Keyboard* suppliedKeyboard = nullptr;

template <typename Operation, typename... Arguments>
void tellEditedBox(Operation operation, Arguments... arguments) {
    if (EditBox* box = EditBox::edited()) {
        (box->*operation)(arguments...);
    }
}

}  // namespace

void setKeyboard(Keyboard* keyboard) {
    suppliedKeyboard = keyboard;
}

Keyboard* hostKeyboard() {
    return suppliedKeyboard;
}

namespace keyboard {

bool isEditing() {
    return EditBox::edited() != nullptr;
}

void type(std::string_view text) {
    tellEditedBox(&EditBox::type, text);
}

void compose(std::string_view text) {
    tellEditedBox(&EditBox::compose, text);
}

void eraseLast() {
    tellEditedBox(&EditBox::eraseLast);
}

void replace(std::string_view text) {
    // Emptying with setText and refilling through type puts the whole new text under the box's
    // mode and maximum length, which setText alone would pass over.
    tellEditedBox(&EditBox::setText, std::string());
    type(text);
}

void confirm() {
    tellEditedBox(&EditBox::endEditing, EditBox::Ending::kConfirmed);
}

void leave() {
    tellEditedBox(&EditBox::endEditing, EditBox::Ending::kLeft);
}

void cancel() {
    tellEditedBox(&EditBox::endEditing, EditBox::Ending::kCancelled);
}

}  // namespace keyboard

}  // namespace engine
