/*
 * Builds the bank's screen and links it to the CBank it owns. Commands from the widgets, replies
 * from the lobby and the frame time all pass through here to that object, which does the banking
 * itself. The screen adds what concerns the room: leaving it on the way back and entering it again
 * after a lost connection. bank_ is null until buildScreen() has made it, so whatever uses it,
 * bank() included, needs a built screen.
 */
#include "app/bank/scene_bank.h"

#include "app/flow/c_scene_flow.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/bank/bank.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"

namespace {

constexpr int kEnterSeconds = 15;
constexpr const char* kAmountEdits[] = {"KW_EDIT_WALLET_NUM", "KW_EDIT_BANK_NUM"};

}  // namespace

uiBank::uiBank() = default;

uiBank::~uiBank() = default;

bool uiBank::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    for (const char* key : kAmountEdits) {
        if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui(key))) {
            edit->SetInputMode(EditCtrlInputMode::kNumeric);
        }
    }
    bank_ = connected(CBank::CreateBank());
    // The balance may come back before this screen has entered, while the lobby's root still listens.
    lobby().SetLobbyListener30(this);
    bank_->ShowBank(TRUE);
    return true;
}

BOOL uiBank::OnUpdate(FLOAT dt) {
    if (bank_) {
        bank_->OnUpdate(dt);
    }
    return uiRoot::OnUpdate(dt);
}

int uiBank::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    // Refuses an unreadable record, and a command that comes before the screen is built, when
    // bank_ may still be null.
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    const std::string_view key = event->key;
    if (event->command == Command::kButtonClick && key == "KW_BTN_BACK") {
        // The bank closes and the room is left before the screen changes. The command still goes
        // to bank_ and the root below, so goBack() must leave this object alive until the handler
        // returns.
        bank_->ShowBank(FALSE);
        manager().ExitRoom(RoomExit::kAtOnce);
        goBack();
    } else if (event->command == Command::kBoxOk && event->wparam == RootBox::kReconnect) {
        showLoading(kEnterSeconds, nullptr);
        manager().EnterRoom(model().GetRoomAppID());
    }
    bank_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

void uiBank::OnRespSR(uint8_t flag, int64_t purse, int64_t bank, uint8_t value) {
    bank_->OnRespSR(flag, purse, bank, value);
}

void uiBank::OnRespHZ(uint8_t flag, int64_t purse, int64_t bank) {
    bank_->OnRespHZ(flag, purse, bank);
}

void uiBank::OnRespStartGame(uint8_t canStart) {
    uiRoot::OnRespStartGame(canStart);
    // Ends the wait that the reconnect began with showLoading(), which otherwise has kEnterSeconds
    // to run.
    hideLoading();
    lobby().StandUp();
}
