/*
 * Ties the game to the life of the application: it registers widgets, starts the first scene, and
 * pauses and resumes with the window. The constructor must run before
 * applicationDidFinishLaunching(), which sets up the director and then hands over to CSceneFlow.
 * Going to the background stops the animation and sets reminders for matches; coming back removes
 * them and starts the animation again. The object is also the offline game's storage and passes
 * its loads and saves on to the stored values.
 */
#include "app/app_delegate.h"

#include "app/flow/c_scene_flow.h"
#include "app/flow/scene_temp.h"
#include "app/root/scene_common.h"
#include "app/variants/game_variants.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "client/cards/registry.h"
#include "client/tiles/registry.h"
#include "engine/audio/audio.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "gui/bindings/registry/registry.h"
#include "gui/config/load/layout_cache.h"
#include "gui/core/widget/gui_atr.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"
#include "platform/partners/partner_bridges.h"
#include "platform/stored_values.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Below the assets: the layouts that are steered with a remote.
constexpr const char* kTvFolder = "TV";

// Adds to the paths already set instead of replacing them, so a layout without a TV form can still
// be found.
void preferTvLayouts() {
    std::vector<std::string> paths = engine::files::searchPaths();
    paths.emplace_back(kTvFolder);
    engine::files::setSearchPaths(std::move(paths));
}

// Sets local notifications for the matches that are open for signing up and that the player has
// reserved, one for each push time still ahead.
void scheduleMatchReminders(const CGameData& model) {
    CGameData::Ids matchIds;
    model.GetAllMatchIDs(matchIds);
    for (const int32_t id : matchIds) {
        TMATCHINFO match;
        // GetMatchInfo has to come first, as it fills in the state and the base time that the
        // other two tests read.
        if (!model.GetMatchInfo(id, match) || match.state != MatchState::kSigningUp ||
            !model.GetIsYuYueMatch(id, match.baseTime)) {
            continue;
        }
        TROOMDATA room;
        if (!model.GetRoomData(model.GetRoomAppIdByMatchID(id), room)) {
            return;  // the game list is not to be trusted for the others either
        }
        const std::string text = formatText("您预约的%s比赛开始报名啦，赶紧去参加吧!", room.name.c_str());
        CGameData::Ids offsets;
        model.GetMatchPushTime(id, offsets);
        for (const int32_t offset : offsets) {
            // Measured against the server's clock and not the device's. With a start at 10000, an
            // offset of 600 and a server time of 9000 the delay is 400; an offset of 1200 gives
            // -200, a moment already past, and is skipped.
            const int64_t delay = match.matchStartTime - offset - model.GetMatchSvrTime();
            if (delay > 0) {
                SysFunc::CreateLocalNotification(static_cast<int32_t>(delay), text.c_str(), match.baseTime);
            }
        }
    }
}

}  // namespace

AppDelegate::AppDelegate() {
    registerGenericWidgets();
    registerTileWidgets();
    registerCardWidgets();
    useGameVariants();
    // Lends out a plain pointer to this object, which the destructor has to take back.
    setOfflineStorage(this);
}

AppDelegate::~AppDelegate() {
    CGAtr::releaseRemovedWidgets();
    GUIConfigRemoveCache();
    SceneTemp::releaseFontPage();
    CSceneFlow::releaseSceneFlow();
    // Comes last, so that the storage is still in place while the scenes and caches above are
    // released. Without it the pointer would outlive the object.
    setOfflineStorage(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching() {
    WriteLog(0, "applicationDidFinishLaunching..................");
    engine::Director& director = engine::Director::instance();
    director.setDesignSize(
        {static_cast<float>(SysFunc::GetScreenWidth()), static_cast<float>(SysFunc::GetScreenHeight())});
    director.setAnimationInterval(kFrameSeconds);
    // Done before the first scene runs, so that its layouts are already looked up with the TV
    // folder among the paths.
    if (ITV::isTV()) {
        preferTvLayouts();
    }
    CSceneFlow::run();
    // Reminders left from an earlier run are out of place once the game is open.
    SysFunc::RemoveAllLocalNotifications();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    WriteLog(0, "applicationDidEnterBackground..................");
    CGameData& model = *CGameData::shareGameData();
    model.SetIsAppEnterBackground(TRUE);
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
    engine::Director::instance().stopAnimation();
    WriteLog(0, "TCAgent: 0");
    CDataCollect::sharedData()->onAppClose();
    // Needs the model as it stands at this moment, since nothing recomputes the reminders while
    // the game is away.
    scheduleMatchReminders(model);
}

void AppDelegate::applicationWillEnterForeground() {
    WriteLog(0, "applicationWillEnterForeground..................");
    // Besides silencing reminders during play, this keeps them from piling up, as the next move to
    // the background sets the whole lot again.
    SysFunc::RemoveAllLocalNotifications();
    CGameData::shareGameData()->SetIsAppEnterBackground(FALSE);
    CDataCollect::sharedData()->resetOpenGameTimeCount();
    engine::Director::instance().startAnimation();
    // There may be no scene yet. Music is resumed for the two table scenes alone; in other scenes
    // this method leaves it paused.
    const SceneCommon* scene = CSceneFlow::getCurScene();
    if (scene && (scene->GetSceneID() == SceneId::kOnlineTable || scene->GetSceneID() == SceneId::kOfflineTable)) {
        engine::audio::resumeMusic();
    }
}

std::string AppDelegate::load(const std::string& key) {
    return stored::load(key);
}

void AppDelegate::save(const std::string& key, const std::string& value) {
    stored::save(key, value);
}
