// What the data files say about payment. The store reads it from here, since the files are read before it exists.
#pragma once

#include <string>

struct PaymentSettings {
    // From the lobby data.
    std::string productKey;

    // From the SDK settings: the ids and keys of the payment partners.
    std::string iapppayAppId;
    std::string iapppayAppKey;
    std::string woAppId;
    std::string woGameName;
    std::string oppoKey;
    std::string oppoSecret;
    std::string hisenseName;
    std::string hisenseKey;
    std::string aliPayTvKey;
    std::string aliPayTvSecret;
    std::string puTaoSignKey;
    std::string puTaoVerifyKey;
    std::string atetId;
    std::string atetKey;
    std::string voginsAppId;
    std::string ystName;
    std::string ystGameId;
    std::string ystGameKey;
    std::string taishanGameId;
};

inline PaymentSettings& paymentSettings() {
    static PaymentSettings settings;
    return settings;
}
