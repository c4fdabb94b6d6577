// Which payment SDK this installation uses, and the payment plug-ins it has loaded.
//
// The SDK type is the first of the lobby data's Android SDK ids. At most one plug-in per provider is loaded, on
// demand, through the engine's plug-in framework, which owns them; the manager keeps where each one is and the
// partners' keys that the payment builders read. The keys live in the payment settings of the data files, which are
// read before the manager exists. GL thread only.
#pragma once

#include <array>
#include <string>

#include "engine/plugins/plugin.h"
#include "lobby/services/payment/provider_list.h"

// The manager's parts that each provider of the list has.
#define VELMORA_SLOT(name, ...) k##name##Slot,
// An accessor's name is no expression. NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMORA_ACCESSOR(name, type, className, accessor, ...) \
    virtual Plugin* accessor() {                               \
        return pluginOf(k##name##Slot);                        \
    }
// NOLINTEND(bugprone-macro-parentheses)
#define VELMORA_LOADER(name, type, className, accessor, loader, unloader, ...) \
    void loader() {                                                            \
        load(k##name##Slot);                                                   \
    }                                                                          \
    void unloader() {                                                          \
        unload(k##name##Slot);                                                 \
    }

class CThirdSDKManager {
public:
    using Plugin = engine::PaymentPlugin;

    // One place for each provider's plug-in, in the order of the providers' list.
    enum Slot : int { VELMORA_PAYMENT_PROVIDERS(VELMORA_SLOT, VELMORA_PAYMENT_SKIP) kSlotCount };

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

    VELMORA_PAYMENT_PROVIDERS(VELMORA_ACCESSOR, VELMORA_PAYMENT_SKIP)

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

    VELMORA_PAYMENT_PROVIDERS(VELMORA_LOADER, VELMORA_PAYMENT_SKIP)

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

#undef VELMORA_SLOT
#undef VELMORA_ACCESSOR
#undef VELMORA_LOADER
