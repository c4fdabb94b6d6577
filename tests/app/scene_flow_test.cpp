#include <gtest/gtest.h>

#include "app/flow/c_scene_flow.h"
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
