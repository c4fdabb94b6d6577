/*
 * Opens the settings from the lobby's button and closes them on a press on the panel's backdrop or
 * close button. The command reaches CSet afterwards in either case.
 */
#include "app/variants/set_ex.h"

#include "gui/bindings/widgets/commands.h"

namespace {

constexpr const char* kLobbyButton = "KW_BTN_SET_MAIN";
constexpr const char* kClose = "KW_BTN_SET_CLOSE";

}  // namespace

int CSetEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && key == kLobbyButton) {
        ShowSet(TRUE);
    } else if (command == Command::kMouseLButton && (key == SetKey::kPanel || key == kClose)) {
        ShowSet(FALSE);
    }
    return CSet::OnUICommand(key, command, wparam, lparam);
}
