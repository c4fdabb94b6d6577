/*
 * Passes the table's traffic to the task panel and the handbook, and holds the table root's HTTP
 * relay. Commands reach both modules, while frames and replies go to the task panel alone. The
 * root's base hears a reply first, then the web features if they exist, then the store.
 */
#include "app/table/game_web.h"

#include "app/table/ui_game.h"
#include "lobby/services/store/store.h"

#include "lobby/services/web/velmora_baodian.h"
#include "lobby/services/web/velmora_task.h"

TableWebFeatures::TableWebFeatures(IGameShell* shell, IGameView* view)
    : task_(CVelmoraTask::CreateVelmoraTask()), handbook_(CVelmoraBaoDian::CreateVelmoraBaoDian()) {
    task_->SetShellView(shell, view);
    handbook_->SetShellView(shell, view);
}

// Defined here because the header only declares the two modules, and unique_ptr needs their full
// types to delete them.
TableWebFeatures::~TableWebFeatures() = default;

void TableWebFeatures::OnUpdate(float dt) {
    task_->OnUpdate(dt);
}

void TableWebFeatures::OnUICommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    task_->OnUICommand(key, command, wparam, lparam);
    handbook_->OnUICommand(key, command, wparam, lparam);
}

void TableWebFeatures::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    task_->OnRespHttpResult(kind, status, text);
}

// The table's root.

uiGame::uiGame(SceneGame& scene) : scene_(scene) {}

uiGame::~uiGame() = default;

void uiGame::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    uiRoot::OnRespHttpResult(kind, status, text);
    if (web_) {
        web_->OnRespHttpResult(kind, status, text);
    }
    CStore::ShareStore()->OnRespHttpResult(kind, status, text);
}
