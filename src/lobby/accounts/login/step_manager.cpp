#include "lobby/accounts/login/step_manager.h"

#include "lobby/services/module_factory.h"

CStepManager* CStepManager::ShareStepManager() {
    static CStepManager* const manager = CreateStepManager();
    return manager;
}

CStepManager* CStepManager::CreateStepManager() {
    return ModuleFactory<CStepManager>::create();
}

bool CStepManager::JudgeSceneStepCanObtainLogin() {
    return step_ == SceneStep::kStart || step_ == SceneStep::kChoosing || step_ == SceneStep::kPlaying;
}

void CStepManager::OnRespPlayerData(int flag, const TLOBBYPLAYERDATA&) {
    if (flag == 0) {
        step_ = SceneStep::kLoggedIn;
    }
}
