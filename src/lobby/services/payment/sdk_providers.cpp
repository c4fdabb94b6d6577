/*
 * Joins the provider list with each provider's developer information into one constant table, and
 * looks rows up by SDK type or by slot. The information tables hold no partner key or setting,
 * only where to find it; developerInfoOf reads the values when a plug-in is loaded. The table and
 * the Slot enum are expanded from the same list, which is what lets a slot serve as an index.
 * Apart from that, readReply turns an answer of the payment API into JSON or a logged failure.
 */
#include "lobby/services/payment/sdk_providers.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "platform/http/request_kinds.h"

namespace payment {
namespace {

using Slot = CThirdSDKManager::Slot;
using P = PaymentSettings;

constexpr InfoRow kFlag[] = {{"flag", "1"}};
// The columns are name, fixed text, settings member and deployment setting. A null text passes the
// choice on to the member, so AB_appid gets whatever iapppayAppId holds at load time.
constexpr InfoRow kIapppayInfo[] = {{"AB_appid", nullptr, &P::iapppayAppId}, {"AB_appkey", nullptr, &P::iapppayAppKey}};
// Mixes two sources: an empty deployment setting is logged by name, an empty settings member is
// passed on without a log line.
constexpr InfoRow kUnipayInfo[] = {
    {"Unipay_appId", nullptr, &P::woAppId},
    {"Unipay_cpCode", nullptr, nullptr, Setting::kPaymentUnipayCpCode},
    {"Unipay_cpId", nullptr, nullptr, Setting::kPaymentUnipayCpId},
    {"Unipay_gameName", nullptr, &P::woGameName},
};
constexpr InfoRow kCmpayInfo[] = {
    {"Cmpay_appId", nullptr, nullptr, Setting::kPaymentCmpayAppId},
    {"Cmpay_appKey", nullptr, nullptr, Setting::kPaymentCmpayAppKey},
};
// Own rows replace the default instead of adding to it, so "flag" has to be repeated here.
constexpr InfoRow kAlipayTVInfo[] = {
    {"flag", "1"}, {"AliPayTV_key", nullptr, &P::aliPayTvKey}, {"AliPayTV_secret", nullptr, &P::aliPayTvSecret}};
constexpr InfoRow kAtetInfo[] = {{"Atet_appID", nullptr, &P::atetId}};
constexpr InfoRow kHisenseInfo[] = {
    {"flag", "1"}, {"Hisense_name", nullptr, &P::hisenseName}, {"Hisense_key", nullptr, &P::hisenseKey}};
constexpr InfoRow kPutaoInfo[] = {
    {"developerID", nullptr, nullptr, Setting::kPaymentPutaoDeveloperId},
    {"signKey", nullptr, &P::puTaoSignKey},
    {"verifyKey", nullptr, &P::puTaoVerifyKey},
};
constexpr InfoRow kYstInfo[] = {
    {"flag", "1"},
    {"gameId", nullptr, &P::ystGameId},
    {"gameName", nullptr, &P::ystName},
    {"provider", "岚舟电视游戏"},
    {"serviceTel", nullptr, nullptr, Setting::kPaymentYstServiceTel},
};

// Each provider's developer information: "flag" = "1" unless it has its own rows.
template <SDKID type>
constexpr std::span<const InfoRow> kDeveloperInfo = kFlag;
// The specializations must stay above kProviders: its rows use these variables, and C++ requires a
// specialization to be declared before the first use that would instantiate the default.
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kIapppay> = kIapppayInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kUnipay> = kUnipayInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kCmpay> = kCmpayInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kAlipayTV> = kAlipayTVInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kAtet> = kAtetInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kHisense> = kHisenseInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kPutao> = kPutaoInfo;
template <>
constexpr std::span<const InfoRow> kDeveloperInfo<SdkType::kYst> = kYstInfo;

// Everything hangs on the name: Atet gives SdkType::kAtet, kAtetSlot and the information of kAtet.
// The list's type argument is not used.
#define VELMORA_PROVIDER_ROW(name, type, className, ...) \
    ProviderRow{SdkType::k##name, Slot::k##name##Slot, className, kDeveloperInfo<SdkType::k##name>},
constexpr auto kProviders =
    std::to_array<ProviderRow>({VELMORA_PAYMENT_PROVIDERS(VELMORA_PROVIDER_ROW, VELMORA_PAYMENT_SKIP)});
#undef VELMORA_PROVIDER_ROW
// Guards the indexing in providerOfSlot; the matching order comes from the shared list.
static_assert(kProviders.size() == Slot::kSlotCount);

}  // namespace

const ProviderRow* providerOfType(SDKID type) {
    // The pointer leads into the constant table, so it stays valid and needs no release.
    const auto found = std::ranges::find(kProviders, type, &ProviderRow::type);
    return found == kProviders.end() ? nullptr : &*found;
}

const ProviderRow& providerOfSlot(Slot slot) {
    // The slot must be below kSlotCount, which is itself a count and has no row.
    return kProviders[slot];
}

std::string requiredSetting(Setting setting) {
    const std::string& value = deploymentSettings().get(setting);
    if (value.empty()) {
        WriteLog(0, "CRL:the payment needs the setting %s, which is missing", DeploymentSettings::nameOf(setting));
    }
    return value;
}

engine::PluginValues developerInfoOf(const ProviderRow& provider) {
    engine::PluginValues info;
    for (const InfoRow& row : provider.developerInfo) {
        // The first filled column wins: text, then member, then setting. A row with neither of the
        // first two must therefore name a setting, as the default kCount is only the end mark.
        if (row.text) {
            info[row.name] = row.text;
        } else if (row.key) {
            info[row.name] = paymentSettings().*row.key;
        } else {
            info[row.name] = requiredSetting(row.setting);
        }
    }
    return info;
}

std::optional<LenientJson> readReply(LONG result, const char* text, const char* failedLine,
                                     const char* unreadableLine) {
    // The body of a failed request is not parsed, so the two log lines tell a transport failure
    // from an unreadable answer.
    if (result != kHttpSucceeded) {
        WriteLog(0, "%s", failedLine);
        return std::nullopt;
    }
    std::optional<LenientJson> reply = LenientJson::reply(result, text);
    if (!reply) {
        WriteLog(0, "%s", unreadableLine);
    }
    return reply;
}

}  // namespace payment
