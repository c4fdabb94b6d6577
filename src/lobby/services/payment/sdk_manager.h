// Which payment SDK this installation uses, and the payment plug-ins it has loaded.
//
// The SDK type is the first of the lobby data's Android SDK ids. At most one plug-in per provider is loaded, on
// demand, through the engine's plug-in framework, which owns them; the manager keeps where each one is and the
// partners' keys that the payment builders read. The keys live in the payment settings of the data files, which are
// read before the manager exists. GL thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/plugins/plugin.h"

using SDKID = int32_t;

namespace SdkType {
constexpr SDKID kNone = 0;
constexpr SDKID kIapppay = 1;
constexpr SDKID kCtcpay = 4;
constexpr SDKID kAlipayTV = 7;
constexpr SDKID kPutao = 13;
constexpr SDKID kAliScan = 14;
constexpr SDKID kDrPeng = 15;
// The SMS payment of TV boxes, which has no plug-in.
constexpr SDKID kSmsTV = 25;
constexpr SDKID kHeMobile = 31;
constexpr SDKID kCyberCloud = 33;
}  // namespace SdkType

class CThirdSDKManager {
public:
    using Plugin = engine::PaymentPlugin;

    // One place for each provider's plug-in, in this order.
    enum Slot : int {
        kIapppaySlot,
        kUnipaySlot,
        kCmpaySlot,
        kCtcpaySlot,
        kGameBaseSlot,
        kGameBaseChannelSlot,
        kAppStoreSlot,
        kAlipayTVSlot,
        kOppoSlot,
        k360Slot,
        kAtetSlot,
        kHisenseSlot,
        kPutaoSlot,
        kAliScanSlot,
        kDrPengSlot,
        kEgameTVSlot,
        kSkyworthSlot,
        kLeTVSlot,
        kVtionSlot,
        kShafaSlot,
        kXinyouSlot,
        kVoginsSlot,
        kYstSlot,
        kTaishanSlot,
        kHeMobileSlot,
        kCyberCloudSlot,
        kSlotCount
    };

    // Made on the first call, and kept until the process ends.
    static CThirdSDKManager* ShareThirdSDKManager();
    // The caller owns the result.
    static CThirdSDKManager* CreateThirdSDKManager();
    // Destroys it; when it is the shared one, the next share makes another.
    static void ReleaseThirdSDKManager(CThirdSDKManager* manager);

    CThirdSDKManager();
    virtual ~CThirdSDKManager();
    CThirdSDKManager(const CThirdSDKManager&) = delete;
    CThirdSDKManager& operator=(const CThirdSDKManager&) = delete;

    // The SDK type.

    // From the configured ids.
    virtual void InitSDKData();
    // Reads the configured type again and loads its plug-in; a type set by SetSDKType lasts only until here.
    virtual void LoadSDK();
    // Unloads every loaded plug-in.
    virtual void UnLoadSDK();
    void SetSDKType(SDKID type) { sdkType_ = type; }
    SDKID GetSDKType() const { return sdkType_; }

    // The plug-ins. Each loads the configured plug-in first when its own is not loaded; null when the configured
    // type is another provider's, or the host has no such plug-in.

    virtual Plugin* GetIAPIapppay() { return pluginOf(kIapppaySlot); }
    virtual Plugin* GetIAPUnipay() { return pluginOf(kUnipaySlot); }
    virtual Plugin* GetIAPCmpay() { return pluginOf(kCmpaySlot); }
    virtual Plugin* GetIAPCtcpay() { return pluginOf(kCtcpaySlot); }
    virtual Plugin* GetIAPCmgame() { return pluginOf(kGameBaseSlot); }
    virtual Plugin* GetIAPCmgameChannel() { return pluginOf(kGameBaseChannelSlot); }
    virtual Plugin* GetIAPAppStore() { return pluginOf(kAppStoreSlot); }
    virtual Plugin* GetIAPAlipayTV() { return pluginOf(kAlipayTVSlot); }
    virtual Plugin* GetIAPOppo() { return pluginOf(kOppoSlot); }
    virtual Plugin* GetIAP360() { return pluginOf(k360Slot); }
    virtual Plugin* GetIAPAtet() { return pluginOf(kAtetSlot); }
    virtual Plugin* GetIAPHisense() { return pluginOf(kHisenseSlot); }
    virtual Plugin* GetIAPPutao() { return pluginOf(kPutaoSlot); }
    virtual Plugin* GetIAPAliScan() { return pluginOf(kAliScanSlot); }
    virtual Plugin* GetIAPDrPeng() { return pluginOf(kDrPengSlot); }
    virtual Plugin* GetIAPEgameTV() { return pluginOf(kEgameTVSlot); }
    virtual Plugin* GetIAPSkyworth() { return pluginOf(kSkyworthSlot); }
    virtual Plugin* GetIAPLeTV() { return pluginOf(kLeTVSlot); }
    virtual Plugin* GetIAPVtion() { return pluginOf(kVtionSlot); }
    virtual Plugin* GetIAPShafa() { return pluginOf(kShafaSlot); }
    virtual Plugin* GetIAPXinyou() { return pluginOf(kXinyouSlot); }
    virtual Plugin* GetIAPVogins() { return pluginOf(kVoginsSlot); }
    virtual Plugin* GetIAPYst() { return pluginOf(kYstSlot); }
    virtual Plugin* GetIAPTaishan() { return pluginOf(kTaishanSlot); }
    virtual Plugin* GetIAPHeMobile() { return pluginOf(kHeMobileSlot); }
    virtual Plugin* GetIAPCyberCloud() { return pluginOf(kCyberCloudSlot); }

    // The partners' keys, from the SDK settings; the two Dr.Peng keys come with the product list.

    virtual void SetIapppayAppID(const std::string& text);
    virtual const std::string& GetIapppayAppID();
    virtual void SetIapppayAppKey(const std::string& text);
    virtual const std::string& GetIapppayAppKey();
    virtual void SetWOAppID(const std::string& text);
    virtual const std::string& GetWOAppID();
    virtual void SetWOGameName(const std::string& text);
    virtual const std::string& GetWOGameName();
    virtual void SetOppoKey(const std::string& text);
    virtual const std::string& GetOppoKey();
    virtual void SetOppoSecret(const std::string& text);
    virtual const std::string& GetOppoSecret();
    virtual void SetHisenseName(const std::string& text);
    virtual const std::string& GetHisenseName();
    virtual void SetHisenseKey(const std::string& text);
    virtual const std::string& GetHisenseKey();
    virtual void SetDrPengID(const std::string& text) { drPengId_ = text; }
    virtual const std::string& GetDrPengID() { return drPengId_; }
    virtual void SetDrPengKey(const std::string& text) { drPengKey_ = text; }
    virtual const std::string& GetDrPengKey() { return drPengKey_; }
    virtual void SetAliPayTVKey(const std::string& text);
    virtual const std::string& GetAliPayTVKey();
    virtual void SetAliPayTVSecret(const std::string& text);
    virtual const std::string& GetAliPayTVSecret();
    virtual void SetPuTaoSignKey(const std::string& text);
    virtual const std::string& GetPuTaoSignKey();
    virtual void SetPuTaoVerifyKey(const std::string& text);
    virtual const std::string& GetPuTaoVerifyKey();
    virtual void SetAtetID(const std::string& text);
    virtual const std::string& GetAtetID();
    virtual void SetAtetKey(const std::string& text);
    virtual const std::string& GetAtetKey();
    virtual void SetVoginsAppID(const std::string& text);
    virtual const std::string& GetVoginsAppID();
    virtual void SetYstName(const std::string& text);
    virtual const std::string& GetYstName();
    virtual void SetYstGameID(const std::string& text);
    virtual const std::string& GetYstGameID();
    virtual void SetYstGameKey(const std::string& text);
    virtual const std::string& GetYstGameKey();
    virtual void SetTaishanGameID(const std::string& text);
    virtual const std::string& GetTaishanGameID();

    // Loading and unloading each provider's plug-in. A load does nothing when it is loaded already; after a load the
    // plug-in is in debug mode and has the provider's developer information.

    void LoadIAPIapppay() { load(kIapppaySlot); }
    void UnLoadIAPIapppay() { unload(kIapppaySlot); }
    void LoadIAPUnipay() { load(kUnipaySlot); }
    void UnLoadIAPUnipay() { unload(kUnipaySlot); }
    void LoadIAPCmpay() { load(kCmpaySlot); }
    void UnLoadIAPCmpay() { unload(kCmpaySlot); }
    void LoadIAPCtcpay() { load(kCtcpaySlot); }
    void UnloadIAPCtcpay() { unload(kCtcpaySlot); }
    void LoadGameBase() { load(kGameBaseSlot); }
    void UnLoadGameBase() { unload(kGameBaseSlot); }
    void LoadGameBaseChannel() { load(kGameBaseChannelSlot); }
    void UnLoadGameBaseChannel() { unload(kGameBaseChannelSlot); }
    void LoadIAPAppStore() { load(kAppStoreSlot); }
    void UnLoadIAPAppStore() { unload(kAppStoreSlot); }
    void LoadIAPAPAlipayTV() { load(kAlipayTVSlot); }
    void UnloadIAPAlipayTV() { unload(kAlipayTVSlot); }
    void LoadIAPOppo() { load(kOppoSlot); }
    void UnloadIAPOppo() { unload(kOppoSlot); }
    void LoadIAP360() { load(k360Slot); }
    void UnloadIAP360() { unload(k360Slot); }
    void LoadIAPAtet() { load(kAtetSlot); }
    void UnloadIAPAtet() { unload(kAtetSlot); }
    void LoadIAPHisense() { load(kHisenseSlot); }
    void UnloadIAPHisense() { unload(kHisenseSlot); }
    void LoadIAPPutao() { load(kPutaoSlot); }
    void UnloadIAPPutao() { unload(kPutaoSlot); }
    void LoadIAPAliScan() { load(kAliScanSlot); }
    void UnloadIAPAliScan() { unload(kAliScanSlot); }
    void LoadIAPDrPeng() { load(kDrPengSlot); }
    void UnloadIAPDrPeng() { unload(kDrPengSlot); }
    void LoadIAPEgameTV() { load(kEgameTVSlot); }
    void UnloadIAPEgameTV() { unload(kEgameTVSlot); }
    void LoadIAPSkyworth() { load(kSkyworthSlot); }
    void UnloadIAPSkyworth() { unload(kSkyworthSlot); }
    void LoadIAPLeTV() { load(kLeTVSlot); }
    void UnloadIAPLeTV() { unload(kLeTVSlot); }
    void LoadIAPVtion() { load(kVtionSlot); }
    void UnloadIAPVtion() { unload(kVtionSlot); }
    void LoadIAPShafa() { load(kShafaSlot); }
    void UnloadIAPShafa() { unload(kShafaSlot); }
    void LoadIAPXinyou() { load(kXinyouSlot); }
    void UnloadIAPXinyou() { unload(kXinyouSlot); }
    void LoadVogins() { load(kVoginsSlot); }
    void UnloadVogins() { unload(kVoginsSlot); }
    void LoadYst() { load(kYstSlot); }
    void UnloadYst() { unload(kYstSlot); }
    void LoadTaishan() { load(kTaishanSlot); }
    void UnloadTaishan() { unload(kTaishanSlot); }
    void LoadHeMobile() { load(kHeMobileSlot); }
    void UnloadHeMobile() { unload(kHeMobileSlot); }
    void LoadCyberCloud() { load(kCyberCloudSlot); }
    void UnloadCyberCloud() { unload(kCyberCloudSlot); }

private:
    void load(Slot slot);
    void unload(Slot slot);
    Plugin* pluginOf(Slot slot);

    SDKID sdkType_ = SdkType::kNone;
    std::array<Plugin*, kSlotCount> plugins_{};
    // The product list's: the only keys that no data file gives.
    std::string drPengId_;
    std::string drPengKey_;
};
