// Where the player is on the way into the lobby: before the login, logged in, or at a later step in which a new
// login may start too. One for the process.
#pragma once

#include <cstdint>

#include "lobby/net/records/player_records.h"

using SCENE_STEP = int32_t;

namespace SceneStep {

constexpr SCENE_STEP kStart = 0;
constexpr SCENE_STEP kLoggedIn = 1;
// Further steps, in which a new login may start as well.
constexpr SCENE_STEP kChoosing = 2;
constexpr SCENE_STEP kPlaying = 3;

}  // namespace SceneStep

class CStepManager {
public:
    static CStepManager* ShareStepManager();
    // The caller owns the result.
    static CStepManager* CreateStepManager();

    virtual ~CStepManager() = default;
    virtual bool JudgeSceneStepCanObtainLogin();
    virtual void OnRespPlayerData(int flag, const TLOBBYPLAYERDATA& player);

    void SetSceneStep(SCENE_STEP step) { step_ = step; }
    SCENE_STEP GetSceneStep() const { return step_; }

private:
    SCENE_STEP step_ = SceneStep::kStart;
};
