/*
 * Carries a screen's root from its creation to its end: it builds the widgets from the layout,
 * binds shared modules to them, drives the frames and answers the message boxes. OnCreate runs
 * buildScreen and keeps the outcome in built_, which holds back commands until the screen stands.
 * OnEnter claims the lobby's and the web's replies, and OnUpdate relies on the hint_ that
 * buildScreen makes. The listeners belong to one screen at a time, so the destructor clears them
 * only while they still point at this root. A box's answer comes either as a command or through
 * OnMessageBoxNotify.
 */
#include <algorithm>

#include "app/flow/c_scene_flow.h"
#include "app/root/scene_common.h"
#include "app/root/ui_root.h"
#include "base/clock.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/store/store.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"

namespace {

constexpr int kFirstButton = 0;

}  // namespace

uiRoot::uiRoot() {
    // Answering the exit box clears this flag. While it is still set, a new root registers itself
    // for that box's answer.
    if (SceneCommon::ms_bNotify) {
        MsgBoxInvoke::AttachListener(this, RootBox::kExit);
    }
}

uiRoot::~uiRoot() {
    // The order matters: the shared modules let go of the view and hint_ is destroyed before
    // ownView_ is released below.
    unbindSingletons();
    hint_.reset();
    // The next screen has attached the store already, unless this one was the last.
    CStore::ShareStore()->DetachView(GetGameView());
    if (ownView_) {
        ownView_->Release();
    }
    // The next screen's root may have taken over already.
    if (HttpManager& web = *HttpManager::sharedHttpManager(); web.GetListener() == this) {
        web.SetListener(nullptr);
    }
    if (lobby().GetLobbyListener30() == this) {
        lobby().SetLobbyListener30(nullptr);
    }
    MsgBoxInvoke::ReleaseListener(this);
}

CGameData& uiRoot::model() {
    return *CGameData::shareGameData();
}

CLobbyManager& uiRoot::manager() {
    return *CLobbyManager::shareLobbyManager();
}

CLobby30& uiRoot::lobby() {
    return *manager().GetLobby();
}

bool uiRoot::isLoggedIn() {
    return lobby().GetLoginState() == LoginState::kLoggedIn;
}

bool uiRoot::hasNetwork() {
    // Starts as "no network", so a query that leaves the type untouched counts as offline.
    int type = SysFunc::kNoNetwork;
    int level = 0;
    int levels = 0;
    SysFunc::GetCurNet(type, level, levels);
    return type != SysFunc::kNoNetwork;
}

// Life in the scene.

BOOL uiRoot::OnCreate(LONG, LONG) {
    built_ = buildScreen();
    return built_;
}

bool uiRoot::buildScreen() {
    if (CreateClientInterfaceEx(&ownView_) != ClientResult::kOk) {
        return false;
    }
    // The shell and the view have to be set before createHint and bindSingletons, which pass them
    // on to the modules.
    if (ownView_->Create(static_cast<GUI*>(this))) {
        SetShellView(this, ownView_);
    }
    std::string file;
    std::string node;
    std::string folder;
    // A virtual call: each screen names its own layout file, node and folder here.
    getSceneNode(file, node, folder);
    if (!CreateCfgGui(file, node, "")) {
        WriteLog(0, "[CreateCfgGui] Fail! File = %s, Node = %s", file.c_str(), node.c_str());
        return false;
    }
    UpdateCfgGui(file, node, folder);
    createHint();
    bindSingletons();
    return true;
}

// The store is the process's, and draws on the screen that attached it last.
void uiRoot::createHint() {
    hint_ = connected(CHint::CreateHint());
    CStore::ShareStore()->SetShellView(GetGameShell(), GetGameView());
}

// The singletons draw on the screen that bound them last.
void uiRoot::bindSingletons() {
    CDefend::sharedCDefend()->SetShellView(GetGameShell(), GetGameView());
}

// A screen that goes takes its view along: a singleton still bound to it would draw on freed widgets.
void uiRoot::unbindSingletons() {
    CDefend::sharedCDefend()->UnbindView(GetGameView());
    CPropUI::SharePropUI()->UnbindView(GetGameView());
}

// Not part of bindSingletons, so building the screen does not bind the props by itself;
// unbindSingletons lets go of them for every root all the same.
void uiRoot::bindProps() {
    CPropUI::SharePropUI()->SetShellView(GetGameShell(), GetGameView());
}

void uiRoot::OnEnter() {
    // Claimed on entering, not on building: the screen that entered last gets the replies, and an
    // older root's destructor then finds another listener and leaves it alone.
    lobby().SetLobbyListener30(this);
    HttpManager::sharedHttpManager()->SetListener(this);
    if (const SceneCommon* scene = CSceneFlow::getCurScene()) {
        model().SetCurSceneID(scene->GetSceneID());
    }
}

BOOL uiRoot::OnUpdate(FLOAT dt) {
    if (CDataCollect* analytics = CDataCollect::sharedData("", true)) {
        analytics->onUpdate();
    }
    // Unsigned subtraction keeps the span right when the tick count wraps: from 0xFFFFFF00 to
    // 0x00000100 it gives 512. At most one second is counted in a frame, however long the frame
    // was.
    if (const uint32_t now = GetTickCount(); now - secondTick_ >= kSecond) {
        JudgeNeedBroadMatchStateInfo();
        model().SetMatchSvrTime(++matchServerTime_);
        ++seconds_;
        secondTick_ = now;
    }
    manager().OnUpdate(dt);
    CDefend::sharedCDefend()->OnUpdate(dt);
    hint_->OnUpdate(dt);
    // Every screen draws the store, so the root gives it its frame.
    CStore::ShareStore()->OnUpdate(dt);
    return TRUE;
}

void uiRoot::OnSize(LONG, LONG) {
    ArrangeCfgGui("");
}

// Commands.

int uiRoot::QueryInterface(void** out) {
    if (!out) {
        return ClientResult::kNullArgument;
    }
    *out = static_cast<IGameShell*>(this);
    return ClientResult::kOk;
}

int uiRoot::Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) {
    return id == EventId::kChildCmd && data ? OnEventChildCommand(sender, data, length) : ClientResult::kFailed;
}

int uiRoot::OnEventChildCommand(IClientUnknown*, const char* record, UINT length) {
    // The layout sends commands while it is being built, before there is a module to take them.
    if (const auto event = readEvent<ChildCommand>(record, length); event && built_) {
        answerCommand(*event);
        hint_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    }
    return ClientResult::kFailed;
}

void uiRoot::answerCommand(const ChildCommand& event) {
    if (event.command == Command::kBoxOk) {
        onBoxAccepted(static_cast<int>(event.wparam));
    }
}

// Boxes.

void uiRoot::ask(const std::string& title, const std::string& text, int box) {
    hint_->ShowMessageBox(title, text, false, box);
}

void uiRoot::tell(const std::string& title, const std::string& text, int box) {
    hint_->ShowMessageBox(title, text, true, box);
}

void uiRoot::showLoading(int seconds, const char* tip) {
    hint_->ShowLoading(true, seconds, tip);
}

void uiRoot::hideLoading() {
    hint_->ShowLoading(false);
}

// The first row with the flag wins, so a duplicate further down is never reached. An unlisted flag
// gives back the caller's own text.
const char* uiRoot::textOf(std::span<const Refusal> refusals, int flag, const char* otherwise) {
    const auto found = std::ranges::find(refusals, flag, &Refusal::flag);
    return found != refusals.end() ? found->text : otherwise;
}

void uiRoot::onBoxAccepted(int box) {
    if (box == RootBox::kReconnect) {
        manager().ReLogin();
    } else if (box == RootBox::kExit) {
        SceneCommon::ms_bNotify = FALSE;
        closeApplication();
    } else if (reminderBoxes_.contains(box)) {
        // A reminder's box number carries its match: kFirstReminder + 12 signs up for match 12.
        // Only numbers held in reminderBoxes_ are read this way, so other boxes do not turn into
        // sign-ups.
        LCCFunc::SetRender(HintKey::kMessageBox, FALSE);
        manager().SignupMatch(box - RootBox::kFirstReminder);
    }
}

// Reconnecting from here clears the open widgets and changes the scene, whereas onBoxAccepted logs
// in again on the present screen. Any button on the exit box clears ms_bNotify, but only the first
// one closes the application.
void uiRoot::OnMessageBoxNotify(int box, int button) {
    if (box == RootBox::kReconnect && button == kFirstButton) {
        ClearAllDui();
        ISceneFlow::goScene(SceneId::kVarious, SceneId::kLobby, 0);
    } else if (box == RootBox::kExit) {
        SceneCommon::ms_bNotify = FALSE;
        if (button == kFirstButton) {
            closeApplication();
        }
    }
}

void uiRoot::closeApplication() {
    // Between scenes there is nothing to close, and the request is dropped.
    if (SceneCommon* scene = CSceneFlow::getCurScene()) {
        scene->menuCloseCallback(nullptr);
    }
}
