/*
 * Creates a table's logic on first demand and routes its notifications: clicks on three buttons go
 * to named methods of the logic, while other messages go to its own OnNotifyMessage, whose answer
 * is returned.
 */
#include "client/logic/logic_switch.h"

#include "client/logic/logic_keys.h"
#include "gui/config/binder/commands.h"

bool CCMahLogicSwitch::CreateGameLogic() {
    if (!logic_) {
        // The downcast holds because create_mah_logic builds a CCMahLogicEx.
        logic_.reset(static_cast<CCMahLogicEx*>(CCMahLogic::create_mah_logic(GetFrameworkInterface())));
        logic_->set_max_player(static_cast<int16_t>(GetMaxPlayerCount()));
        logic_->init();
    }
    return true;
}

// The three clicks handled here answer 0, as does a call made while no logic exists.
int CCMahLogicSwitch::OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, std::string_view key) {
    if (!logic_) {
        return 0;
    }
    const bool isClick = command == Command::kButtonClick;
    if (isClick && key == TableKey::kDoubleButton) {
        logic_->OnBtnAddFanClick();
    } else if (isClick && key == TableKey::kStartButton) {
        logic_->OnEndBtnStartClick();
    } else if (isClick && key == TableKey::kChangeSeatButton) {
        logic_->ClearTable();
    } else {
        return logic_->OnNotifyMessage(command, wparam, lparam, key);
    }
    return 0;
}
