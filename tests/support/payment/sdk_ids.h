// SDK types as the lobby data and the payment API write them, from the names of the providers' list.
//
//     data.SetSdkAndroidIDs(sdkIds({SdkType::kAliScan, SdkType::kSmsTV}));   // "14,25"
//     R"("ex":[)" + billingCodes(SdkType::kPutao, "a,b,c") + "]"           // {"sdkid":"13","ext":"a,b,c"}
#pragma once

#include <initializer_list>
#include <string>

#include "lobby/services/payment/provider_list.h"

// A type that the store's pay channels know and no provider of the list has.
constexpr SDKID kTypeWithoutProvider = 5;

// The lobby data's Android SDK ids: the first is the installation's type.
inline std::string sdkIds(std::initializer_list<SDKID> types) {
    std::string ids;
    for (const SDKID type : types) {
        ids += (ids.empty() ? "" : ",") + std::to_string(type);
    }
    return ids;
}

// An entry of the product list's billing codes, one for each product in order, under the type.
inline std::string billingCodes(SDKID type, const std::string& codes) {
    return R"({"sdkid":")" + std::to_string(type) + R"(","ext":")" + codes + R"("})";
}
