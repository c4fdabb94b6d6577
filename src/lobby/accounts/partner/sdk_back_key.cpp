#include "lobby/accounts/partner/sdk_back_key.h"

#include "base/log.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/services/module_factory.h"

namespace {

struct BackKeyRow {
    SDKID type;
    CThirdSDKManager::Plugin* (CThirdSDKManager::*plugin)();
    const char* noted;
    const char* function;
};

constexpr BackKeyRow kBackKeys[] = {
    {PartnerSdk::kGameBase, &CThirdSDKManager::GetIAPCmgame, "CTL:移动基地退出", "exitGame"},
    {PartnerSdk::k360, &CThirdSDKManager::GetIAP360, "CTL:360退出", "SDKQuit"},
};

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
    for (const BackKeyRow& row : kBackKeys) {
        if (row.type != manager.GetSDKType()) {
            continue;
        }
        engine::Plugin* const plugin = (manager.*row.plugin)();
        if (!plugin) {
            return false;
        }
        WriteLog(0, "%s", row.noted);
        plugin->callFuncWithParam(row.function);
        return true;
    }
    return false;
}
