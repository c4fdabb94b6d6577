// The payment providers that have a plug-in: their SDK type, plug-in class and developer information; and what the
// purchase logic's parts share.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/settings.h"
#include "base/types.h"
#include "engine/plugins/plugin.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/lenient_json.h"

namespace payment {

// One entry of a provider's developer information: a fixed text, a partner key of the SDK settings, or a deployment
// setting.
struct InfoRow {
    const char* name;
    const char* text = nullptr;
    std::string PaymentSettings::*key = nullptr;
    Setting setting = Setting::kCount;
};

struct ProviderRow {
    SDKID type;
    CThirdSDKManager::Slot slot;
    const char* className;
    std::span<const InfoRow> developerInfo;
};

// The row of that type or that slot; null for a type without a plug-in.
const ProviderRow* providerOfType(SDKID type);
const ProviderRow& providerOfSlot(CThirdSDKManager::Slot slot);

// A deployment setting that a payment needs; a missing one is logged by name and reads empty.
std::string requiredSetting(Setting setting);

engine::PluginValues developerInfoOf(const ProviderRow& provider);

// A reply of the payment API as a JSON object; null, with the matching line logged, when the request failed or the
// text is no JSON object.
std::optional<LenientJson> readReply(LONG result, const char* text, const char* failedLine, const char* unreadableLine);

}  // namespace payment
