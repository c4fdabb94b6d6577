// The table screen's creation, its life in the scene and its work in each frame.
#include "client/screen/ui_framework.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/store/store.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "client/screen/screen_keys.h"
#include "client/shell/table_analytics.h"
#include "client/shell/table_root.h"
#include "engine/files/file_system.h"
#include "lobby/services/hint.h"
#include "lobby/services/match.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/set.h"
#include "platform/model/game_data.h"

namespace {

// Builds a table screen around one client view and three lobby modules. OnInit makes the modules,
// lets buildLayout create the view and the widgets, and only then hands the view to the modules
// and to the shared store and prop services; OnInitEnd fills the panels. In OnEnter and OnExit the
// derived game's hook decides whether the common steps follow. OnUpdate drives hints, indicators,
// card timers and the match, and the destructor undoes the links before it releases the view.
constexpr const char* kTableMusic = "Game.GameSound";
// Keeps the offline table's layout records apart from the online table's.
constexpr const char* kOfflineWindow = "Console";
constexpr uint32_t kIndicatorPeriod = 10000;
constexpr int kDefaultSignalLevels = 100;

}  // namespace

// Creation.

uiFramework* uiFramework::createScreen(LONG width, LONG height) {
    // Owns the screen until Create succeeds, so a failed Create deletes it and the caller gets
    // null.
    std::unique_ptr<uiFramework> screen(CreateFramework());
    return screen && screen->Create("uiFramework", width, height, nullptr, nullptr) ? screen.release() : nullptr;
}

uiFramework* uiFramework::createOnLine(LONG width, LONG height) {
    return createScreen(width, height);
}

uiFramework* uiFramework::createConsole(LONG width, LONG height) {
    uiFramework* screen = createScreen(width, height);
    if (screen) {
        screen->joinOfflineTable(0, false);
    }
    return screen;
}

uiFramework* uiFramework::createMutiConsole(LONG width, LONG height, int32_t seat) {
    uiFramework* screen = createScreen(width, height);
    if (screen) {
        screen->joinOfflineTable(seat, true);
    }
    return screen;
}

void uiFramework::ReleaseFramework(uiFramework* screen) {
    // An attached screen belongs to the widget tree and has to leave through RemoveSelf. One
    // without a parent is deleted directly, and null ends there too, where delete does nothing.
    if (screen && screen->GetParent()) {
        screen->RemoveSelf(TRUE);
    } else {
        delete screen;
    }
}

uiFramework::uiFramework() = default;

uiFramework::~uiFramework() {
    // The modules were given this screen and its view in OnInit, so they are released while both
    // still exist.
    settings_.reset();
    hints_.reset();
    match_.reset();
    // Before the widget goes, so that its children's last commands reach nobody.
    if (IGameView* view = GetGameView()) {
        CStore::ShareStore()->DetachView(view);
        CPropUI::SharePropUI()->UnbindView(view);
        SetShellView(nullptr, nullptr);
        view->Release();
    }
}

void uiFramework::ModuleRelease::operator()(CMatch* match) const {
    CMatch::ReleaseMatch(match);
}

void uiFramework::ModuleRelease::operator()(CSet* settings) const {
    CSet::ReleaseSet(settings);
}

void uiFramework::ModuleRelease::operator()(CHint* hints) const {
    CHint::ReleaseHint(hints);
}

// Life in the scene.

bool uiFramework::OnInit() {
    // Building the table screen and its panels is one build: each picture is looked for once.
    const engine::files::SameAnswers oneLookPerPicture;
    MainWnd::OnInit();
    // The modules exist even without a layout, since the root goes on passing messages to its table.
    match_.reset(CMatch::CreateMatch());
    settings_.reset(CSet::CreateSet());
    hints_.reset(CHint::CreateHint());
    if (!buildLayout()) {
        return false;
    }
    match_->SetShellView(this, GetGameView());
    settings_->SetShellView(this, GetGameView());
    hints_->SetShellView(this, GetGameView());
    CStore::ShareStore()->SetShellView(this, GetGameView());
    CPropUI::SharePropUI()->SetShellView(this, GetGameView());
    return true;
}

bool uiFramework::buildLayout() {
    IGameView* view = nullptr;
    if (CreateClientInterfaceEx(&view) != ClientResult::kOk || !view) {
        return false;
    }
    if (!view->Create(static_cast<GUI*>(this))) {
        view->Release();
        return false;
    }
    // From here the shell knows the view and the destructor releases it through GetGameView, so
    // the failure below returns without a Release, unlike the one above.
    SetShellView(this, view);

    std::string file;
    std::string node;
    std::string resolution;
    ISceneFlow::getSceneNode(sceneId(), file, node, resolution);
    if (!CreateCfgGui(file, node, IsOnlineGame() ? "" : kOfflineWindow)) {
        WriteLog(0, "[CreateCfgGui] Fail! File = %s, Node = %s", file.c_str(), node.c_str());
        return false;
    }
    UpdateCfgGui(file, node, resolution);
    return true;
}

bool uiFramework::OnInitEnd() {
    const engine::files::SameAnswers oneLookPerPicture;
    InitPlayerFace();
    OnFrameworkCreated();
    InitCommonPanel();
    InitEmotionPanel();
    InitWifiNetPanel();
    InitBatteryPanel();
    return true;
}

void uiFramework::OnEnter() {
    // Any answer but 0 from the game's hook skips all that follows: music, frame positions, the
    // match's entry and the allowance hint.
    if (OnSceneEnter() != 0) {
        return;
    }
    PlayBackGroundMusic(kTableMusic, TRUE);
    InitAllFramePos();
    if (match_->OnEnter() && GetScene()) {
        GetScene()->CalibrationMatchSvrTime();
    }
    CGameData& model = *CGameData::shareGameData();
    if (const std::string hint = model.GetMinimumLivingStandardHintMsg(); !hint.empty()) {
        hints_->ShowDialogHint(hint);
        model.ClearMinimumLivingStandardHintMsg();
        WriteLog(0, "低保统计");
        table_analytics::reportAllowance();
    }
}

void uiFramework::OnExit() {
    OnLeaveTable();
    if (OnSceneExit() == 0) {
        match_->OnExit();
    }
}

BOOL uiFramework::OnUpdate(FLOAT dt) {
    const uint32_t now = GetTickCount();
    hints_->OnUpdate(dt);
    refreshIndicators(now);
    for (size_t local = 0; local < cardTimers_.size(); ++local) {
        if (cardTimers_[local].IsTimeUp()) {
            hideCard(local);
        }
    }
    // The match is updated in every frame; rest time is asked for only when that update answers
    // false and IsShowRestTime holds.
    if (!match_->OnUpdate(dt) && match_->IsShowRestTime()) {
        askForRestTime();
    }
    askForMatchTimes(now);
    return MainWnd::OnUpdate(dt);
}

// Indicators.

void uiFramework::refreshIndicators(uint32_t now) {
    // The first call only notes the time, since OnInitEnd has filled both panels already. Later,
    // unsigned subtraction keeps the period right when the tick count wraps: from 4294967000 to
    // 9704 is 10000, so the panels are refreshed.
    if (!indicatorTick_) {
        indicatorTick_ = now;
    } else if (now - *indicatorTick_ >= kIndicatorPeriod) {
        indicatorTick_ = now;
        InitWifiNetPanel();
        InitBatteryPanel();
    }
}

void uiFramework::InitBatteryPanel() {
    tagSize panel;
    if (!LCCFunc::GetSize(TableKey::kBattery, panel)) {
        return;
    }
    // The width found first is kept as the full width, so every later level is measured against
    // the same length.
    batteryWidth_ = batteryWidth_.value_or(panel.width);
    int level = 0;
    int scale = 0;
    int status = 0;
    int plugged = 0;
    SysFunc::GetCurBattery(level, scale, status, plugged);
    tagSize crop;
    // A scale of 0 or less leaves the bar as it is and avoids the division. With a full width of
    // 40, level 75 of 100 gives 30, and level 0 gives the least width, 1.
    if (scale > 0 && LCCFunc::GetSize(TableKey::kBatteryLevel, crop)) {
        // A width of 0 would keep the old one.
        const FLOAT width = std::max(*batteryWidth_ * static_cast<FLOAT>(level) / static_cast<FLOAT>(scale), 1.0F);
        LCCFunc::SetSize(TableKey::kBatteryLevel, width, crop.height);
    }
}

void uiFramework::InitWifiNetPanel() {
    int type = SysFunc::kNoNetwork;
    int level = 0;
    int levels = kDefaultSignalLevels;
    SysFunc::GetCurNet(type, level, levels);
    if (type != SysFunc::kNoNetwork) {
        const int64_t lastFrame = std::max(LCCFunc::GetAniFrameTotal(TableKey::kNetwork) - 1, 0);
        // With 5 frames lastFrame is 4: level 0 of 100 gives frame 1, level 50 gives 3, and level
        // 100 gives 5, which the clamp brings back to 4. When levels is 0 the frame is 0, without
        // dividing.
        const int64_t frame = levels == 0 ? 0 : lastFrame * level / levels + 1;
        LCCFunc::GoAniFrame(TableKey::kNetwork, static_cast<int32_t>(std::clamp<int64_t>(frame, 0, lastFrame)));
    }
    SetRender(TableKey::kNetwork, type != SysFunc::kNoNetwork);
}
