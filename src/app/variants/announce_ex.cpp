/*
 * Closes the announcement on a left-button press on its backdrop, then hands the command to the
 * base.
 */
#include "app/variants/announce_ex.h"

#include "gui/bindings/widgets/commands.h"

int CAnnounceEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kMouseLButton && key == AnnounceKey::kPanelBack) {
        ShowAnnounce(FALSE);
    }
    return CAnnounce::OnUICommand(key, command, wparam, lparam);
}
