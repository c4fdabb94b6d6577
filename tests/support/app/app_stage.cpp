/*
 * Runs the whole app inside a test: it starts the application on a TestDevice, steps it frame by
 * frame, and finds, reads and operates widgets by key, by touch or by remote. The state the game
 * keeps for the process is reset on construction, and the app starts with one of the launch
 * methods. After that the helpers work on the screen that is current at the time of the call, and
 * looking up a widget throws when there is no screen or no such key.
 */
#include "support/app/app_stage.h"

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/entry.h"
#include "app/flow/c_scene_flow.h"
#include "app/lobby/ui_main.h"
#include "app/root/scene_common.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/text/keyboard.h"
#include "gui/bindings/widgets/button.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/editor/shell/ui_pretty.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "support/gui/fresh_start.h"
#include "support/gui/number_digits.h"

using engine::Application;

namespace {

// Time given to a new scene or a box to finish moving before the test goes on.
constexpr double kSettleSeconds = 1;
constexpr int32_t kShippedOfflineGroup = 1;

// The search begins at the parent, so a widget does not count as its own ancestor.
bool isAncestorOf(const GUI& above, const GUI& widget) {
    for (const GUI* parent = widget.GetParent(); parent; parent = parent->GetParent()) {
        if (parent == &above) {
            return true;
        }
    }
    return false;
}

// What the game keeps for the life of the process, forgotten: each test starts where a new process starts. The
// modules that serve the process go through their release functions, and the next share makes new ones.
void forgetGameState() {
    forgetWidgetLibraryState();
    // The fresh data is copied over the shared object, not put in its place, so pointers to the
    // shared one stay valid.
    const std::unique_ptr<CGameData> fresh(CGameData::CreateGameData());
    *CGameData::shareGameData() = *fresh;
    CAnnounce::forgetLastRequest();
    uiPretty::forgetAddedNodes();
    CDefend::ReleaseDefend(CDefend::sharedCDefend());
    CPropUI::ReleasePropUI(CPropUI::SharePropUI());
    CStore::ReleaseStore(CStore::ShareStore());
    CRechargeLogic::ReleaseRechargeLogic(CRechargeLogic::ShareRechargeLogic());
    CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
    paymentSettings() = {};
}

}  // namespace

AppStage::AppStage(int width, int height, bool tv)
    : Stage(width, height), size_{static_cast<float>(width), static_cast<float>(height)}, device_(tv) {
    forgetGameState();
}

// While the device is still there. Its services take the plug-ins with them, so the manager that holds them goes
// first, as it would with the process.
void AppStage::endApp() {
    Application::instance().shutDown();
    CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
}

// The body runs before the members are destroyed, so device_ still exists while the app shuts
// down.
AppStage::~AppStage() {
    endApp();
}

// Also ends an app left from an earlier start, so a test can launch repeatedly on one stage and
// find what the device has stored.
void AppStage::startUp() {
    endApp();
    device_.restart();
    Application::instance().surfaceCreated(static_cast<int>(size_.width), static_cast<int>(size_.height),
                                           createAppDelegate);
    // There is none until something is drawn.
    engine::Renderer::instance().contextDestroyed();
    step();
}

bool AppStage::launch() {
    startUp();
    return runUntilScene(SceneId::kLobby);
}

bool AppStage::launchAt(int width, int height) {
    // The old app ends at its old size, and the new size is set before startUp passes it to the
    // surface.
    endApp();
    resize(width, height);
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    return launch();
}

// Unlike launch, this runs prepare as soon as the lobby is the current scene, before the settling
// second, so what it sets up is there while the lobby comes in.
bool AppStage::launchWith(const std::function<void()>& prepare) {
    startUp();
    if (!runUntil([] { return sceneId() == SceneId::kLobby; })) {
        return false;
    }
    prepare();
    stepSeconds(kSettleSeconds);
    return true;
}

// The time is counted in frames, not by the wall clock. The condition is tested before each step,
// so one that already holds costs no frame, and it is tested once more after the last step before
// giving up.
bool AppStage::runUntil(const std::function<bool()>& condition, double seconds) {
    for (double passed = 0; !condition(); passed += kFrameSeconds) {
        if (passed >= seconds) {
            return false;
        }
        step();
    }
    return true;
}

bool AppStage::runUntilScene(int32_t id) {
    if (!runUntil([id] { return sceneId() == id; })) {
        return false;
    }
    stepSeconds(kSettleSeconds);
    return true;
}

int32_t AppStage::sceneId() {
    const SceneCommon* scene = CSceneFlow::getCurScene();
    return scene ? scene->GetSceneID() : SceneId::kNone;
}

// A current scene is not enough: it must also take touches, have no scene change pending and have
// no action still running on its root.
bool AppStage::hasComeIn() {
    const SceneCommon* scene = CSceneFlow::getCurScene();
    const GUI* root = scene ? scene->GetRootGui() : nullptr;
    return root && scene->isTouchEnabled() && !engine::Director::instance().isSceneChangePending() &&
           root->GetNode()->runningActionCount() == 0;
}

bool AppStage::hasEnded() {
    return Application::instance().hasEnded();
}

uiRoot& AppStage::root() {
    uiRoot* current = CSceneFlow::getCurRoot();
    if (!current) {
        throw std::runtime_error("No screen is on stage");
    }
    return *current;
}

GUI& AppStage::widget(const std::string& key) {
    GUI* found = root().GetCfgGui(key);
    if (!found) {
        throw std::runtime_error("The screen has no widget " + key);
    }
    return *found;
}

// A widget shows when it and each parent above it are visible; the walk then runs off the top and
// ends at null.
bool AppStage::isShown(const std::string& key) {
    const GUI* link = &widget(key);
    while (link && link->IsVisible()) {
        link = link->GetParent();
    }
    return link == nullptr;
}

bool AppStage::isEnabled(const std::string& key) {
    return dynamic_cast<uiButton&>(widget(key)).IsEnabled();
}

std::string AppStage::textOf(const std::string& key) {
    // Called for its exception on an unknown key, which would otherwise read as empty text.
    widget(key);
    const char* text = root().LCCFunc::GetText(key);
    return text ? text : "";
}

std::string AppStage::boxText() {
    return isShown(HintKey::kMessageBox) ? textOf("KW_TEXT_HINT") : "";
}

std::string AppStage::offlineGroupKey() {
    // Works on the lobby screen; with any other root the cast throws.
    return dynamic_cast<uiMain&>(root()).site().GetGroupUIKeyword(kShippedOfflineGroup, "KW_GROUP_ITEM");
}

void AppStage::tapWidget(const GUI& target) {
    touchWidget(target);
    step();
}

// Taps the middle of the widget without running a frame, so the caller can look at the state
// before the app goes on. tapWidget adds the step.
void AppStage::touchWidget(const GUI& target) {
    tagRect box;
    target.GetWorldRectInScale(box);
    tap(box.left + box.width() / 2, box.top + box.height() / 2);
}

void AppStage::typeInto(const std::string& key, const std::string& text) {
    tapWidget(key);
    engine::keyboard::type(text);
    engine::keyboard::confirm();
    step();
}

void AppStage::answerBox(bool accept, const std::string& key) {
    stepSeconds(kSettleSeconds);
    // All boxes share their buttons' keys, so they are found by place: cancel and OK are a box's last children.
    const GUI& box = widget(key);
    GUI* cancel = nullptr;
    GUI* ok = nullptr;
    // The two pointers slide along the children: with A, B, C and D they end at C and D. The box
    // needs at least two children, or a pointer stays null.
    while (GUI* next = box.GetNextChild(ok)) {
        cancel = std::exchange(ok, next);
    }
    tapWidget(accept ? *ok : *cancel);
    stepSeconds(kSettleSeconds);
}

// The remote.

namespace {

// Searches depth first, and once a tool is found the remaining children are passed over.
const uiTVTool* remoteUnder(GUI& widget) {
    const auto* found = dynamic_cast<const uiTVTool*>(&widget);
    widget.GetAtr()->forEachChild([&](GUI& child) { found = found ? found : remoteUnder(child); });
    return found;
}

// Limits on key presses, so that a widget the remote cannot reach ends in false and not in an
// endless loop.
constexpr int kMostFocusMoves = 24;
constexpr int kMostRingMoves = 150;
constexpr int kRingRow = 15;
constexpr double kRemoteSettleSeconds = 0.5;

}  // namespace

const uiTVTool* AppStage::remote() {
    return remoteUnder(root());
}

GUI* AppStage::focused() {
    const uiTVTool* tool = remote();
    return tool ? tool->GetKeyFocusGui() : nullptr;
}

GUI* AppStage::ringed() {
    const uiTVTool* tool = remote();
    return tool ? tool->GetCircleFocusGui() : nullptr;
}

// Moves by key presses alone, as a player would. First it steers from the focused widget towards
// the target; if that does not arrive, it sweeps in rows and then in columns. The target counts as
// reached when it has either the focus or the ring.
bool AppStage::focusOn(const std::string& key) {
    const GUI& target = widget(key);
    if (!focused()) {
        // With no focus yet, one press brings it up. The parameter hides the method of the same
        // name, hence the explicit this.
        this->key(engine::Key::kDown);
        step();
    }
    const auto reached = [&] { return focused() == &target || ringed() == &target; };
    std::set<const GUI*> visited;
    bool stuck = false;
    for (int press = 0; press < kMostFocusMoves; ++press) {
        const GUI* now = focused();
        if (reached() || !now) {
            return reached();
        }
        // A focused list moves a choice of its own among its items, and hands the keys back at its ends.
        if (isAncestorOf(*now, target)) {
            // Ends as well when the list gives up the focus, since further presses would then move
            // something else.
            for (int move = 0; move < kMostRingMoves && !reached() && focused() == now; ++move) {
                this->key(engine::Key::kRight);
                step();
            }
            return reached();
        }
        Rect from;
        Rect to;
        now->GetWorldRect(from);
        target.GetWorldRect(to);
        // Distance between the two centres: from 0 to 100 and from 200 to 300 gives 200.
        const float dx = (to.left + to.right - from.left - from.right) / 2;
        const float dy = (to.top + to.bottom - from.top - from.bottom) / 2;
        // Takes the longer axis, or the other one when stuck. With dx 200 and dy 50 the key is
        // Right, and when stuck Down.
        const bool vertical = (std::abs(dy) > std::abs(dx)) != stuck;
        this->key(vertical ? (dy > 0 ? engine::Key::kDown : engine::Key::kUp)
                           : (dx > 0 ? engine::Key::kRight : engine::Key::kLeft));
        step();
        visited.insert(now);
        // Landing on a widget already visited, the current one included, means going round in
        // circles. The turn to the other axis lasts for one press, after which the longer axis is
        // tried again.
        stuck = visited.contains(focused()) && !stuck;
    }
    // Else along each row in turn, and then along each column, as the ring goes round them.
    for (const auto& [along, across] :
         {std::pair{engine::Key::kLeft, engine::Key::kUp}, std::pair{engine::Key::kUp, engine::Key::kLeft}}) {
        // Each 15th press goes across to the next row or column, at presses 15, 30 and so on up to
        // 135.
        for (int move = 1; !reached() && move < kMostRingMoves; ++move) {
            this->key(move % kRingRow == 0 ? across : along);
            step();
        }
    }
    return reached();
}

bool AppStage::pressByRemote(const std::string& key) {
    // Gives the screen half a second before the first key, and presses Enter only if the widget
    // was reached.
    stepSeconds(kRemoteSettleSeconds);
    if (!focusOn(key)) {
        return false;
    }
    this->key(engine::Key::kEnter);
    step();
    return true;
}

std::string AppStage::numberOf(const std::string& key) {
    return digitsShown(widget(key));
}
