/*
 * Runs the bank module inside the bank room and ties the screen's life to that room. Building the
 * screen opens the module and makes the screen the lobby's listener, so the balance answers are
 * passed straight to the module. The back button closes the bank and leaves the room before the
 * scene changes.
 */
#include "app/subscreens/bank_screen.h"

#include "gui/bindings/widgets/commands.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "platform/model/game_data.h"

namespace {

constexpr int kEnterSeconds = 15;
constexpr const char* kAmountEdits[] = {BankKey::kWalletEdit, BankKey::kBankEdit};

}  // namespace

bool uiBank::buildScreen() {
    if (!uiSubScreen::buildScreen()) {
        return false;
    }
    for (const char* key : kAmountEdits) {
        // A key without a control, or with one of another type, gives null here and is skipped.
        if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui(key))) {
            edit->SetInputMode(EditCtrlInputMode::kNumeric);
        }
    }
    // The balance may come back before this screen has entered, while the lobby's root still listens.
    lobby().SetLobbyListener30(this);
    return true;
}

void uiBank::open() {
    module().ShowBank(TRUE);
}

void uiBank::onBackButton() {
    module().ShowBank(FALSE);
    manager().ExitRoom(RoomExit::kAtOnce);
    goBack();
}

void uiBank::onCommand(const ChildCommand& event) {
    // OK in the reconnect box enters the model's room again; OnRespStartGame takes the loading
    // notice down.
    if (event.command == Command::kBoxOk && event.wparam == RootBox::kReconnect) {
        showLoading(kEnterSeconds, nullptr);
        manager().EnterRoom(model().GetRoomAppID());
    }
}

void uiBank::OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) {
    module().OnRespSR(flag, purse, bank, value);
}

void uiBank::OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) {
    module().OnRespHZ(flag, purse, bank);
}

void uiBank::OnRespStartGame(uint8_t canStart) {
    uiRoot::OnRespStartGame(canStart);
    hideLoading();
    lobby().StandUp();
}
