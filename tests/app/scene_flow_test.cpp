#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/flow/c_scene_flow.h"
#include "app/root/scene_common.h"
#include "app/subscreens/activity_screen.h"
#include "app/subscreens/bank_screen.h"
#include "app/subscreens/help_screen.h"
#include "app/subscreens/package_screen.h"
#include "app/subscreens/settings_screen.h"
#include "app/subscreens/store_screen.h"
#include "app/table/ui_game.h"
#include "app/userinfo/scene_user_info.h"
#include "engine/scene/director.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"

namespace {

bool switching() {
    return engine::Director::instance().isSceneChangePending();
}

class Flow : public testing::Test, public AppStage {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    CSceneFlow& flow = *CSceneFlow::sharedSceneFlow();
    LogCapture log;
};

// The preload and the lobby's out-animation report in later frames; the test reports before them, in both orders.
TEST_F(Flow, SwitchesOnlyOnceTheTexturesAndTheOutAnimationAreBothThrough) {
    for (const bool texturesFirst : {true, false}) {
        SCOPED_TRACE(texturesFirst ? "textures first" : "animation first");
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kOfflineTable, 0);
        flow.textureLoadedCallback(0.5F);
        flow.animationFinishCallback(TRUE);
        EXPECT_FALSE(switching());
        if (texturesFirst) {
            flow.textureLoadedCallback(1);
        } else {
            flow.animationFinishCallback(FALSE);
        }
        EXPECT_FALSE(switching());
        if (texturesFirst) {
            flow.animationFinishCallback(FALSE);
        } else {
            flow.textureLoadedCallback(1);
        }
        EXPECT_TRUE(switching());
        ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
        ISceneFlow::goScene(SceneId::kOfflineTable, SceneId::kLobby, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    }
}

using namespace SceneId;

// Every switch that the game's screens may ask for; nothing else moves.
constexpr std::pair<int32_t, int32_t> kAllowedPairs[] = {
    {kLobby, kHelp},     {kLobby, kActivity},      {kLobby, kSettings},
    {kLobby, kStore},    {kLobby, kPackage},       {kLobby, kUserInfo},
    {kLobby, kBank},     {kLobby, kOnlineTable},   {kLobby, kOfflineTable},
    {kHelp, kLobby},     {kActivity, kLobby},      {kSettings, kLobby},
    {kStore, kLobby},    {kPackage, kLobby},       {kOnlineTable, kLobby},
    {kBank, kLobby},     {kOfflineTable, kLobby},  {kOfflineTable, kOfflineTable},
    {kVarious, kLobby},  {kVarious, kOnlineTable}, {kUserInfo, kLobby},
    {kUserInfo, kStore},
};

// Where each sub-screen leads back to.
const std::pair<int32_t, int32_t*> kReturnScenes[] = {
    {kHelp, &uiHelp::ms_nFromScene},   {kActivity, &uiActivity::ms_nFromScene}, {kSettings, &uiSet::ms_nFromScene},
    {kStore, &uiStore::ms_nFromScene}, {kPackage, &uiPackage::ms_nFromScene},   {kUserInfo, &uiUserInfo::ms_nFromScene},
    {kBank, &uiBank::ms_nFromScene},
};

// A switch that starts takes the touches of the screen in front; each pair's actions set the return scene of a
// sub-screen to the lobby, and tell the table whether it is offline and whether it starts online.
TEST_F(Flow, SwitchesOnlyAlongItsTableOfPairsWithTheirActions) {
    SceneCommon& lobby = *CSceneFlow::getCurScene();
    for (int32_t from = kNone; from <= kDownloads; ++from) {
        // The splash's switch never takes touches; it is played at every launch.
        if (from == kSplash) {
            continue;
        }
        for (int32_t to = kNone; to <= kDownloads; ++to) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const bool allowed = std::ranges::find(kAllowedPairs, std::pair{from, to}) != std::end(kAllowedPairs);
            // Another target was asked for last, by a pair that moves nothing.
            ISceneFlow::goScene(kLogin, to == kVarious ? kRingTone : kVarious, 0);
            lobby.setTouchEnabled(true);
            int32_t* returnScene = nullptr;
            for (const auto& [scene, variable] : kReturnScenes) {
                *variable = -1;
                returnScene = scene == to ? variable : returnScene;
            }
            uiGame::ms_bConsole = to != kOfflineTable;
            uiGame::ms_bStartOnLine = false;

            ISceneFlow::goScene(from, to, 0);
            EXPECT_EQ(lobby.isTouchEnabled(), !allowed);
            if (returnScene) {
                EXPECT_EQ(*returnScene, allowed ? kLobby : -1);
            }
            if (to == kOnlineTable || to == kOfflineTable) {
                EXPECT_EQ(uiGame::ms_bConsole, (to == kOfflineTable) == allowed);
                EXPECT_EQ(uiGame::ms_bStartOnLine, to == kOnlineTable && allowed);
            }
        }
    }
    // The same target again leaves the touches as they are.
    ISceneFlow::goScene(kLobby, kStore, 0);
    lobby.setTouchEnabled(true);
    ISceneFlow::goScene(kLobby, kStore, 0);
    EXPECT_TRUE(lobby.isTouchEnabled());
}

// A switch to a screen whose textures are all loaded hears of them at the next frame. A restart before that frame
// releases the flow that waits, and the new one starts from the splash without hearing of the old switch.
TEST_F(Flow, ARestartBeforeAWaitingSwitchHearsOfItsTexturesStartsAnew) {
    ISceneFlow::goScene(SceneId::kStore, SceneId::kLobby, 0);
    ASSERT_TRUE(launch());
    EXPECT_EQ(sceneId(), SceneId::kLobby);
}

TEST(FlowOnTv, LeavingAnOnlineTableForTheLobbyEndsTheApplicationOnATvOnly) {
    for (const bool tv : {false, true}) {
        SCOPED_TRACE(tv ? "TV" : "phone");
        const LogCapture log;
        AppStage app(1280, 720, tv);
        ASSERT_TRUE(app.launch());
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kOnlineTable, 0);
        ASSERT_TRUE(app.runUntilScene(SceneId::kOnlineTable));
        ISceneFlow::goScene(SceneId::kOnlineTable, SceneId::kLobby, 0);
        app.step();
        EXPECT_EQ(AppStage::hasEnded(), tv);
        if (!tv) {
            EXPECT_TRUE(app.runUntilScene(SceneId::kLobby));
        }
    }
}

}  // namespace
