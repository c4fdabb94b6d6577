/*
 * Extends the plain table with a task panel, a handbook and the store's product list. buildScreen
 * creates both modules once the base screen stands. Frames and replies go to the base first,
 * whereas commands go to the modules first and then to the base.
 */
#include "app/table/ui_game_ex.h"

#include "app/variants/typed_replies.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "lobby/services/web/velmora_baodian.h"
#include "lobby/services/web/velmora_task.h"

namespace {

constexpr const char* kActTitle = "系统提示";
constexpr int kActFailed = 1;

}  // namespace

uiGameEx::uiGameEx(SceneGame& scene) : uiGame(scene) {}

uiGameEx::~uiGameEx() = default;

bool uiGameEx::buildScreen() {
    if (!uiGame::buildScreen()) {
        return false;
    }
    task_ = connected(CVelmoraTask::CreateVelmoraTask());
    handbook_ = connected(CVelmoraBaoDian::CreateVelmoraBaoDian());
    return true;
}

BOOL uiGameEx::OnUpdate(FLOAT dt) {
    uiGame::OnUpdate(dt);
    // Null until buildScreen has succeeded, so an earlier frame passes by.
    if (task_) {
        task_->OnUpdate(dt);
    }
    return TRUE;
}

int uiGameEx::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    // An unreadable record or an unbuilt screen ends here, and the base does not hear of it. The
    // modules below are used without a null test on the strength of this check.
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    // The string_view makes this compare characters, not addresses. The click is not used up: the
    // modules and the base still get it.
    if (event->command == Command::kButtonClick && std::string_view(event->key) == store_keys::kAddScoreButton) {
        CStore::ShareStore()->ReqShowProductsPanel(kListStore);
    }
    task_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    handbook_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiGame::OnEventChildCommand(sender, record, length);
}

void uiGameEx::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiGame::OnRespHttpResult(kind, status, text);
    if (task_) {
        task_->OnRespHttpResult(kind, status, text);
    }
}

// In place of the root's plain box, the text is read by its kinds.
void uiGameEx::OnRespPlayerAct(int action, int flag, const std::string& text) {
    // Only flag 1 shows the text. Whatever the flag, the manager is told before answerPlayerAct
    // runs; both calls are needed here because uiGame's own handler is not called.
    if (flag == kActFailed && GetHint()) {
        showTypedReply(text, kActTitle, *GetHint());
    }
    manager().OnRespPlayerAct(action, flag, text);
    answerPlayerAct(action, flag);
}
