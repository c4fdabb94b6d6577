/*
 * Picks the payment provider from the configured SDK ids and keeps one plug-in pointer per
 * provider slot, filled on demand. An accessor goes through pluginOf, which on an empty slot calls
 * LoadSDK; that reads the type again, finds the provider's row and has load fetch the plug-in and
 * pass it its developer information. A slot is either null or holds a plug-in that the engine has
 * loaded. The key accessors from SetIapppayAppID on work on the same payment settings from which
 * load takes that information, so a key must be set before its plug-in is loaded.
 */
#include "lobby/services/payment/sdk_manager.h"

#include <vector>

#include "base/base_func.h"
#include "base/log.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/model/game_data.h"

CThirdSDKManager* CThirdSDKManager::ShareThirdSDKManager() {
    return SharedModule<CThirdSDKManager>::share<&CThirdSDKManager::CreateThirdSDKManager>();
}

CThirdSDKManager* CThirdSDKManager::CreateThirdSDKManager() {
    return ModuleFactory<CThirdSDKManager>::create();
}

void CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager* manager) {
    SharedModule<CThirdSDKManager>::release(manager);
}

// Construction and destruction run the manager's own operations: no subclass is built yet, or any longer.
CThirdSDKManager::CThirdSDKManager() {
    // Only the type is read here; a plug-in is loaded when LoadSDK, an accessor or one of the
    // loaders asks for it.
    CThirdSDKManager::InitSDKData();
}

CThirdSDKManager::~CThirdSDKManager() {
    CThirdSDKManager::UnLoadSDK();
}

void CThirdSDKManager::InitSDKData() {
    WriteLog(0, "CTM: InitSDKData...........");
    std::vector<SDKID> ids;
    CBaseFunc::stovn(CGameData::shareGameData()->GetSdkAndroidIDs(), ",", ids);
    // Ids 7 and 3 give type 7. An empty list gives kNone, so a type from an earlier read or from
    // SetSDKType does not survive.
    sdkType_ = ids.empty() ? SdkType::kNone : ids.front();
}

void CThirdSDKManager::LoadSDK() {
    InitSDKData();
    // A type without a row changes no slot. A plug-in loaded earlier for another type stays loaded
    // too, as nothing is unloaded here.
    if (const payment::ProviderRow* provider = payment::providerOfType(sdkType_)) {
        load(provider->slot);
    }
}

void CThirdSDKManager::UnLoadSDK() {
    // Goes through all the slots, not just the current type's: plug-ins of an earlier type or from
    // a provider's own loader may still be there.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        unload(static_cast<Slot>(slot));
    }
}

void CThirdSDKManager::load(Slot slot) {
    if (plugins_[slot]) {
        return;
    }
    const payment::ProviderRow& provider = payment::providerOfSlot(slot);
    // The cast also gives null when the loaded class is no payment plug-in. The slot then stays
    // null, so the next accessor call tries again.
    auto* const plugin = dynamic_cast<Plugin*>(engine::plugins::load(provider.className));
    if (!plugin) {
        // Two providers have a log line for a failed load; for the others a null from the accessor
        // is the only sign here.
        if (slot == kCyberCloudSlot) {
            WriteLog(0, "CRL:IAPCyberCloud加载失败");
        } else if (slot == kAlipayTVSlot) {
            WriteLog(0, "CRL:IAPAlipay加载失败");
        }
        return;
    }
    plugins_[slot] = plugin;
    // The values are read at this moment. A key set later is passed on by the manager only after
    // an unload and a new load, since a filled slot returns early above.
    const engine::PluginValues info = payment::developerInfoOf(provider);
    plugin->setDebugMode(true);
    plugin->setDeveloperInfo(info);
    if (slot == kAlipayTVSlot) {
        WriteLog(0, "CRL:IAPAlipay加载成功");
    }
}

void CThirdSDKManager::unload(Slot slot) {
    if (plugins_[slot]) {
        engine::plugins::unload(payment::providerOfSlot(slot).className);
        // The engine owns the plug-in, so the pointer must not outlive the unload; the null also
        // lets the next accessor load it again.
        plugins_[slot] = nullptr;
    }
}

CThirdSDKManager::Plugin* CThirdSDKManager::pluginOf(Slot slot) {
    // When Atet is configured and the Hisense accessor is called, LoadSDK fills the Atet slot and
    // this one stays null, which is what the caller gets.
    if (!plugins_[slot]) {
        LoadSDK();
    }
    return plugins_[slot];
}

// The keys.

void CThirdSDKManager::SetIapppayAppID(const std::string& text) {
    // This and the setters below write the payment settings, not the manager, so the keys outlast
    // a released manager.
    paymentSettings().iapppayAppId = text;
}
// The reference points into the settings: a later set shows through it, so copy the text to keep
// the old value.
const std::string& CThirdSDKManager::GetIapppayAppID() {
    return paymentSettings().iapppayAppId;
}
void CThirdSDKManager::SetIapppayAppKey(const std::string& text) {
    paymentSettings().iapppayAppKey = text;
}
const std::string& CThirdSDKManager::GetIapppayAppKey() {
    return paymentSettings().iapppayAppKey;
}
// The two WO values go to the Unipay plug-in, as Unipay_appId and Unipay_gameName.
void CThirdSDKManager::SetWOAppID(const std::string& text) {
    paymentSettings().woAppId = text;
}
const std::string& CThirdSDKManager::GetWOAppID() {
    return paymentSettings().woAppId;
}
void CThirdSDKManager::SetWOGameName(const std::string& text) {
    paymentSettings().woGameName = text;
}
const std::string& CThirdSDKManager::GetWOGameName() {
    return paymentSettings().woGameName;
}
// No developer information table names the Oppo pair; it can be had only from the settings or
// these getters.
void CThirdSDKManager::SetOppoKey(const std::string& text) {
    paymentSettings().oppoKey = text;
}
const std::string& CThirdSDKManager::GetOppoKey() {
    return paymentSettings().oppoKey;
}
void CThirdSDKManager::SetOppoSecret(const std::string& text) {
    paymentSettings().oppoSecret = text;
}
const std::string& CThirdSDKManager::GetOppoSecret() {
    return paymentSettings().oppoSecret;
}
void CThirdSDKManager::SetHisenseName(const std::string& text) {
    paymentSettings().hisenseName = text;
}
const std::string& CThirdSDKManager::GetHisenseName() {
    return paymentSettings().hisenseName;
}
void CThirdSDKManager::SetHisenseKey(const std::string& text) {
    paymentSettings().hisenseKey = text;
}
const std::string& CThirdSDKManager::GetHisenseKey() {
    return paymentSettings().hisenseKey;
}
void CThirdSDKManager::SetAliPayTVKey(const std::string& text) {
    paymentSettings().aliPayTvKey = text;
}
const std::string& CThirdSDKManager::GetAliPayTVKey() {
    return paymentSettings().aliPayTvKey;
}
void CThirdSDKManager::SetAliPayTVSecret(const std::string& text) {
    paymentSettings().aliPayTvSecret = text;
}
const std::string& CThirdSDKManager::GetAliPayTVSecret() {
    return paymentSettings().aliPayTvSecret;
}
void CThirdSDKManager::SetPuTaoSignKey(const std::string& text) {
    paymentSettings().puTaoSignKey = text;
}
const std::string& CThirdSDKManager::GetPuTaoSignKey() {
    return paymentSettings().puTaoSignKey;
}
void CThirdSDKManager::SetPuTaoVerifyKey(const std::string& text) {
    paymentSettings().puTaoVerifyKey = text;
}
const std::string& CThirdSDKManager::GetPuTaoVerifyKey() {
    return paymentSettings().puTaoVerifyKey;
}
void CThirdSDKManager::SetAtetID(const std::string& text) {
    paymentSettings().atetId = text;
}
const std::string& CThirdSDKManager::GetAtetID() {
    return paymentSettings().atetId;
}
// The Atet developer information carries the id but not this key.
void CThirdSDKManager::SetAtetKey(const std::string& text) {
    paymentSettings().atetKey = text;
}
const std::string& CThirdSDKManager::GetAtetKey() {
    return paymentSettings().atetKey;
}
void CThirdSDKManager::SetVoginsAppID(const std::string& text) {
    paymentSettings().voginsAppId = text;
}
const std::string& CThirdSDKManager::GetVoginsAppID() {
    return paymentSettings().voginsAppId;
}
void CThirdSDKManager::SetYstName(const std::string& text) {
    paymentSettings().ystName = text;
}
const std::string& CThirdSDKManager::GetYstName() {
    return paymentSettings().ystName;
}
void CThirdSDKManager::SetYstGameID(const std::string& text) {
    paymentSettings().ystGameId = text;
}
const std::string& CThirdSDKManager::GetYstGameID() {
    return paymentSettings().ystGameId;
}
// The Yst developer information has the game id and name, while this key is left out of it.
void CThirdSDKManager::SetYstGameKey(const std::string& text) {
    paymentSettings().ystGameKey = text;
}
const std::string& CThirdSDKManager::GetYstGameKey() {
    return paymentSettings().ystGameKey;
}
void CThirdSDKManager::SetTaishanGameID(const std::string& text) {
    paymentSettings().taishanGameId = text;
}
const std::string& CThirdSDKManager::GetTaishanGameID() {
    return paymentSettings().taishanGameId;
}
