// The way of a widget's command to the shell.
#include "base/text.h"
#include "gui/config/binder/commands.h"
#include "gui/config/client/client_interface.h"
#include "gui/config/client/events.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/core/widget/gui.h"

using ClientInterface::EVENT::BASIC::EventChildCmd;

namespace {

constexpr char kEditModeButton[] = "KW_BTN_EDIT_MODE";

}  // namespace

LONG CBinder::OnChildCommand(GUI* child, UINT command, CommandParam wparam, CommandParam lparam) {
    if (!child) {
        return 0;
    }
    const std::string_view key = child->GetKey();
    if (command == Command::kButtonClick && key == kEditModeButton) {
        if (GUI* button = FindGuiFromRoot(kEditModeButton)) {
            button->SetRender(FALSE);
        }
    } else if (command == Command::kVisible && static_cast<BYTE>(wparam) == 0 && container_) {
        container_->AutoReleaseSelf(std::string(key));
    } else {
        // On the stack, because the shell may cause further commands while it reads this one.
        EventChildCmd event{.command = command, .wparam = wparam, .lparam = lparam};
        copyToField(event.key, key);
        Invoke(event);
    }
    return 0;
}

int CBinder::Invoke(const EventChildCmd& event) {
    return shell_ ? shell_->Invoke(view_, EventChildCmd::kId, reinterpret_cast<const char*>(&event), sizeof event) : 0;
}
