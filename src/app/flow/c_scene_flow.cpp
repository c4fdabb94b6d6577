/*
 * Decides which scene runs and carries out each switch. A request from ISceneFlow is looked up in
 * kTransitions, then waits in switch_ for two events, the textures' loading and the end of the
 * out-animation. Each event calls checkANDgoScene(), and the one that completes the pair makes the
 * switch through show(). kScenes gives each id its layout node and builder, and useScreen() can
 * put another builder in front of it. run() starts the splash, and init() must have read the
 * layouts before the first real screen is requested.
 */
#include "app/flow/c_scene_flow.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/flow/scene_temp.h"
#include "app/lobby/scene_main.h"
#include "app/root/ui_root.h"
#include "app/subscreens/activity_screen.h"
#include "app/subscreens/bank_screen.h"
#include "app/subscreens/help_screen.h"
#include "app/subscreens/package_screen.h"
#include "app/subscreens/settings_screen.h"
#include "app/subscreens/store_screen.h"
#include "app/table/scene_game.h"
#include "app/userinfo/scene_user_info.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "client/screen/screen_keys.h"
#include "engine/app/application.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "engine/text/bitmap_font.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/scene/base_scene.h"
#include "platform/analytics/data_collect.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/partners/partner_bridges.h"
#include "platform/partners/push_logic.h"

namespace {

using namespace SceneId;

constexpr const char* kLayoutFile = "FrameworkConfig.xml";
constexpr const char* kAnimationFile = "GUIAnimation.xml";
constexpr const char* kFontFile = "Fonts/font.fnt";
// A switch is reported under this number plus the target's id: a target with id 3 would give
// 80153.
constexpr int32_t kFirstSwitchEvent = 80150;
constexpr const char* kSwitchLabel = "切换场景事件";
constexpr int kFadingPlatform = 1;
constexpr float kFadeSeconds = 0.1f;

struct SceneRow {
    int32_t id;
    const char* name;  // for analytics
    const char* node = nullptr;
    engine::Scene* (*build)() = nullptr;
};

// A row without a builder has no screen unless useScreen() supplies one. A row without a node has
// no layout, so nothing is preloaded for it.
constexpr SceneRow kScenes[] = {
    {kNone, ""},
    {kLobby, "大厅", "KW_MAINMENU", SceneMain::scene},
    {kLogin, "登录"},
    {kHelp, "帮助", "KW_HELP", SceneHelp::scene},
    {kActivity, "活动", "KW_ACTIVITY", SceneActivity::scene},
    {kSettings, "设置", "KW_SET", SceneSet::scene},
    {kPrizes, "兑换", "KW_PRIZES"},
    {kSite, "站点大厅", "KW_SITE"},
    {kRoomList, "房间列表"},
    {kStore, "商城", "KW_STORE", SceneStore::scene},
    {kPackage, "包裹", "KW_PACKAGE", ScenePackage::scene},
    {kOnlineTable, "联网游戏", TableKey::kScreen, SceneGame::scene},
    {kOfflineTable, "单机游戏", TableKey::kScreen, SceneGame::scene},
    {kSplash, "启动", nullptr, SceneTemp::scene},
    {kVarious, "各种"},
    {kUserInfo, "用户中心", "KW_USERINFO", SceneUserInfo::scene},
    {kBank, "银行信息", "KW_BANK", SceneBank::scene},
    {kRingTone, "设置铃声"},
    {kDownloads, "资源下载"},
};

// Each id here needs a node in kScenes, because readLayouts() makes a string of it. Ids that have
// no builder when init() runs are skipped.
constexpr int32_t kScenesReadAtStart[] = {kLobby,    kHelp,     kActivity,    kStore,        kPackage, kBank,
                                          kSettings, kUserInfo, kOnlineTable, kOfflineTable, kSite,    kPrizes};

// The allowed switches, each with what is done before and after its start. A switch to the scene that is showing
// replaces it at once, without waiting.
struct Transition {
    int32_t from;
    int32_t to;
    void (*before)() = nullptr;
    void (*after)() = nullptr;
};

void toOnlineTable() {
    SceneGame::setConsole(false);
}

void toOfflineTable() {
    SceneGame::setConsole(true);
}

template <typename Scene>
void fromLobby() {
    Scene::setFromScene(kLobby);
}

// A pair that is missing here is refused. The lobby is the hub: apart from the offline table's
// restart, the user centre's store and the way from kVarious to the online table, each switch
// starts or ends there.
constexpr Transition kTransitions[] = {
    {kLobby, kHelp, nullptr, fromLobby<SceneHelp>},
    {kLobby, kActivity, fromLobby<SceneActivity>},
    {kLobby, kSettings, fromLobby<SceneSet>},
    {kLobby, kStore, fromLobby<SceneStore>},
    {kLobby, kPackage, fromLobby<ScenePackage>},
    {kLobby, kUserInfo, fromLobby<SceneUserInfo>},
    {kLobby, kBank, fromLobby<SceneBank>},
    {kLobby, kOnlineTable, toOnlineTable, SceneGame::startOnLine},
    {kLobby, kOfflineTable, toOfflineTable},
    {kHelp, kLobby},
    {kActivity, kLobby},
    {kSettings, kLobby},
    {kStore, kLobby},
    {kPackage, kLobby},
    {kOnlineTable, kLobby},
    {kBank, kLobby},
    {kOfflineTable, kLobby},
    {kOfflineTable, kOfflineTable, toOfflineTable},
    {kSplash, kLobby},
    {kVarious, kLobby},
    {kVarious, kOnlineTable, toOnlineTable, SceneGame::startOnLine},
    {kUserInfo, kLobby},
    // The user centre's store leads back to the lobby.
    {kUserInfo, kStore, fromLobby<SceneStore>},
};

// The first that the screen reaches counts.
struct Resolution {
    int width;
    int height;
    const char* folder;
};

// The order matters, from wide to narrow and, at equal width, the row with a height first. A
// height of 0 accepts any. A screen of 1024 by 700 fails the first two rows, the second by its
// height, and gets "1024-600"; one of 1024 by 768 gets "1024-768".
constexpr Resolution kResolutions[] = {
    {1280, 0, "1280-800"}, {1024, 768, "1024-768"}, {1024, 0, "1024-600"}, {960, 640, "960-640"},
    {960, 0, "960-540"},   {854, 0, "854-480"},     {800, 0, "800-480"},
};
constexpr const char* kSmallestFolder = "480-320";

std::unique_ptr<CSceneFlow> sharedFlow;

const SceneRow& rowOf(int32_t id) {
    const SceneRow* row = std::ranges::find(kScenes, id, &SceneRow::id);
    // An unknown id gets the row of kNone, with an empty name and neither node nor builder. The id
    // serves as the index here, so that row must keep its place in kScenes.
    return row != std::end(kScenes) ? *row : kScenes[kNone];
}

std::map<int32_t, CSceneFlow::SceneBuilder>& variantScreens() {
    static std::map<int32_t, CSceneFlow::SceneBuilder> screens;
    return screens;
}

// A registered builder wins over the one in kScenes, even a null one, which leaves the scene
// without a screen.
CSceneFlow::SceneBuilder builderOf(int32_t id) {
    const auto variant = variantScreens().find(id);
    return variant != variantScreens().end() ? variant->second : rowOf(id).build;
}

const char* folderForScreen() {
    const int width = SysFunc::GetScreenWidth();
    const int height = SysFunc::GetScreenHeight();
    for (const Resolution& resolution : kResolutions) {
        if (width >= resolution.width && height >= resolution.height) {
            return resolution.folder;
        }
    }
    return kSmallestFolder;
}

void readDataFiles() {
    CFileManager& files = *CFileManager::sharedFileManager();
    files.ParseLobbyData(kLobbyDataFile);
    files.ParseSRSData();
    files.ParseSceneData();
    files.ParseSDKConfigData();
    files.ParseStorageData();
}

void readLayouts() {
    std::vector<std::string> nodes;
    for (const int32_t id : kScenesReadAtStart) {
        if (builderOf(id)) {
            nodes.emplace_back(rowOf(id).node);
        }
    }
    // Without its screens the game cannot leave the splash.
    if (!GUIConfigLoadFile(kLayoutFile, nodes)) {
        engine::Application::instance().fail(engine::files::fullPath(kLayoutFile) + " is damaged: reinstall the game");
    }
}

void reportSwitch(int32_t current, int32_t target) {
    const char* from = rowOf(current).name;
    const char* to = rowOf(target).name;
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ(std::to_string(kFirstSwitchEvent + target), kSwitchLabel,
                                 {{"现在场景", from}, {"目标场景", to}});
    analytics.SaveScene(to);
    analytics.pushDatas_Range("整体统计", kSwitchLabel, CDataCollect::kButtonRanges, formatText("%s->%s", from, to));
    analytics.SaveSceneLoadingTimes();
    // Leaving the online table also ends the game for the analytics, whatever the target is.
    if (current == kOnlineTable) {
        analytics.SendGameOver();
    }
}

}  // namespace

CSceneFlow* CSceneFlow::sharedSceneFlow() {
    if (!sharedFlow) {
        sharedFlow = std::make_unique<CSceneFlow>();
        // The hook uses sharedFlow without a check, so it may stay registered only while the flow
        // exists.
        supply({.goScene = [](int32_t current, int32_t target, int32_t) { sharedFlow->requestScene(current, target); },
                .getSceneNode = describeScene});
    }
    return sharedFlow.get();
}

CSceneFlow::~CSceneFlow() {
    CBaseScene::forgetPreloadCallback(this);
}

void CSceneFlow::releaseSceneFlow() {
    // The hooks go first: a request that came after the reset would reach a null flow.
    supply({});
    sharedFlow.reset();
}

void CSceneFlow::run() {
    // Makes the flow before the splash runs, because the splash ends with a request through
    // ISceneFlow, which needs the hooks.
    sharedSceneFlow();
    engine::Director::instance().runWithScene(getScenePtr(kSplash));
}

// The splash calls this just before it asks for the lobby, so the whole load happens within one
// update.
void CSceneFlow::init() {
    readDataFiles();
    GUIAnimation::InitAnimationMap(kAnimationFile);
    engine::BitmapFont::load(kFontFile);
    readLayouts();
    const CGameData& model = *CGameData::shareGameData();
    for (const std::string& list : model.GetResNames()) {
        CBaseScene::LoadRes(list.c_str());
    }
    CDataCollect::sharedData()->onAppStart(model.GetTalkingDataID(), model.GetVQTalkingDataID(),
                                           model.GetVQTalkingDataGroupID(), model.GetGameChannelType(),
                                           model.GetGameKeyword());
    PushLogic::sharedPushLogic()->loadPushBaidu();
    WriteLog(0, "ntfalm cpp SceneFlow::init");
}

engine::Scene* CSceneFlow::getScenePtr(int32_t id) {
    const SceneBuilder build = builderOf(id);
    return build ? build() : nullptr;
}

void CSceneFlow::useScreen(std::initializer_list<int32_t> ids, SceneBuilder build) {
    for (const int32_t id : ids) {
        // A later call for the same id replaces the earlier one. To have its layout read at the
        // start, a scene that has no builder of its own must be registered before init().
        variantScreens()[id] = build;
    }
}

SceneCommon* CSceneFlow::getCurScene() {
    const engine::Scene* running = engine::Director::instance().runningScene();
    if (!running || running->children().empty()) {
        return nullptr;
    }
    // The screen must be the first child of its scene, as sceneHolding() places it. The splash's
    // layer is no SceneCommon, so the cast gives null for it.
    engine::Node* layer = running->children().front();
    return dynamic_cast<SceneCommon*>(layer);
}

uiRoot* CSceneFlow::getCurRoot() {
    const SceneCommon* scene = getCurScene();
    return scene ? scene->root() : nullptr;
}

void CSceneFlow::describeScene(int32_t id, std::string& file, std::string& node, std::string& folder) {
    file = kLayoutFile;
    folder = folderForScreen();
    if (const char* name = rowOf(id).node) {
        // A scene without a layout node leaves the caller's string as it was.
        node = name;
    }
}

// Looks the pair up, runs its steps around the switch, and records the request. The switch itself
// may finish much later, from one of the two callbacks.
void CSceneFlow::requestScene(int32_t current, int32_t target) {
    const Transition* pair = std::ranges::find_if(
        kTransitions, [&](const Transition& row) { return row.from == current && row.to == target; });
    const bool allowed = pair != std::end(kTransitions);
    SceneCommon* scene = getCurScene();
    // Skipped for the splash and for a request that repeats the last target, so a second tap on
    // the same button does not act on the leaving screen again.
    if (current != kSplash && scene && lastTarget_ != kNone && lastTarget_ != target) {
        if (allowed) {
            // The leaving screen stays visible while the textures load and its animation runs, and
            // must not take further taps meanwhile.
            scene->setTouchEnabled(false);
        }
        // A TV's launcher leads straight to the table, so leaving the table leaves the game.
        if (current == kOnlineTable && (target == kLobby || target == kSite || target == kRoomList) && ITV::isTV()) {
            // Needs no allowed pair: from the online table neither kSite nor kRoomList is in
            // kTransitions, yet on a TV both close the game.
            scene->menuCloseCallback(nullptr);
        }
    }
    if (allowed) {
        if (pair->before) {
            pair->before();
        }
        // The offline table's restart is the one such pair. It takes neither the preload nor the
        // out-animation, since show() is called directly.
        if (current == target) {
            switch_.type = GoSceneType::kReplace;
            show(target, GoSceneType::kReplace);
        } else {
            initGoScene(target, GoSceneType::kReplace);
        }
        if (pair->after) {
            // Runs once the switch has been started. If it still waits for textures or the
            // animation, the new scene does not exist yet.
            pair->after();
        }
    }
    // Refused requests are remembered and reported as well.
    lastTarget_ = target;
    reportSwitch(current, target);
}

void CSceneFlow::initGoScene(int32_t target, GoSceneType type) {
    // Set before anything can report, because both callbacks ignore what arrives while no switch
    // is waiting.
    switch_.waiting = true;
    switch_.type = type;
    if (type == GoSceneType::kPop) {
        // The scene to return to is already on the director's stack, so there is nothing to
        // preload.
        switch_.texturesReady = true;
    } else {
        NameSet resources;
        if (const char* node = rowOf(target).node) {
            CCfg::GetResSet(node, resources);
        }
        // The target must be in place before the preload starts, as its report can lead straight
        // to the switch.
        switch_.target = target;
        CBaseScene::PreloadResAsync(resources, this);
    }
    SceneCommon* scene = getCurScene();
    // A push leaves the current scene on the stack and so plays no out-animation. Without a
    // current screen, as after the splash, or when the screen starts no animation, no end would be
    // reported, so that wait counts as over.
    if (type == GoSceneType::kPush || !scene || !scene->StartSceneAni(FALSE)) {
        switch_.animationDone = true;
    }
    // Both waits may be over already, as for a pop without an animation, and then no callback
    // would come to make the switch.
    checkANDgoScene();
}

void CSceneFlow::checkANDgoScene() {
    if (!switch_.texturesReady || !switch_.animationDone) {
        return;
    }
    // The state is emptied before the switch is made. Late reports then find nothing waiting, and
    // a request made while the new scene is being built keeps its own state.
    const Switch due = std::exchange(switch_, {});
    if (due.type == GoSceneType::kPop) {
        engine::Director::instance().popScene();
    } else if (due.target != kNone) {
        show(due.target, due.type);
    }
}

void CSceneFlow::show(int32_t target, GoSceneType type) {
    // The scene is built before the old one is given up, so after a failure the current screen is
    // still there to come back.
    engine::Scene* next = getScenePtr(target);
    if (!next) {
        WriteLog(0, "Scene %d could not be built", target);
        if (SceneCommon* scene = getCurScene()) {
            scene->comeBack();
        }
    } else if (type == GoSceneType::kPush) {
        engine::Director::instance().pushScene(next);
    } else {
        engine::Director::instance().replaceScene(next);
    }
}

// A request that was repeated reports twice. The late report must not count for the next switch.

void CSceneFlow::textureLoadedCallback(float progress) {
    // Progress below 1 is only a partial report: 0.5 changes nothing, and 1 ends the wait.
    if (switch_.waiting && progress >= 1) {
        switch_.texturesReady = true;
        checkANDgoScene();
    }
}

void CSceneFlow::animationFinishCallback(BOOL in) {
    // The end of an in-animation belongs to a screen that has just arrived and must not release
    // the next switch.
    if (switch_.waiting && !in) {
        switch_.animationDone = true;
        checkANDgoScene();
    }
}

engine::Scene* TransitionWithPlatform(engine::Scene* scene, int platform) {
    return platform == kFadingPlatform ? engine::CrossFade::create(kFadeSeconds, scene) : scene;
}

engine::Scene* sceneHolding(engine::Node* layer) {
    // A layer whose initialisation failed comes here as null. Passing the null on lets show()
    // treat it as a screen that could not be built.
    if (!layer) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}
