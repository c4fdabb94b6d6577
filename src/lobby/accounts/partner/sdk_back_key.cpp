#include "lobby/accounts/partner/sdk_back_key.h"

#include "base/log.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/services/module_factory.h"

namespace {

CThirtSDKLogic*& shared() {
    static CThirtSDKLogic* logic = nullptr;
    return logic;
}

}  // namespace

CThirtSDKLogic* CThirtSDKLogic::ShareThirtSDKLogic() {
    if (!shared()) {
        shared() = CreateThirtSDKLogic();
    }
    return shared();
}

CThirtSDKLogic* CThirtSDKLogic::CreateThirtSDKLogic() {
    return ModuleFactory<CThirtSDKLogic>::create();
}

void CThirtSDKLogic::ReleaseThirtSDKLogic(CThirtSDKLogic* logic) {
    if (logic == shared()) {
        shared() = nullptr;
    }
    delete logic;
}

// The partner's SDK says goodbye in its own way, and ends the game itself.
bool CThirtSDKLogic::onKeyBackClicked() {
    CThirdSDKManager& manager = *CThirdSDKManager::ShareThirdSDKManager();
    switch (manager.GetSDKType()) {
        case PartnerSdk::kGameBase:
            if (engine::Plugin* const plugin = manager.GetIAPCmgame()) {
                WriteLog(0, "CTL:移动基地退出");
                plugin->callFuncWithParam("exitGame");
                return true;
            }
            return false;
        case PartnerSdk::k360:
            if (engine::Plugin* const plugin = manager.GetIAP360()) {
                WriteLog(0, "CTL:360退出");
                plugin->callFuncWithParam("SDKQuit");
                return true;
            }
            return false;
        default:
            return false;
    }
}
