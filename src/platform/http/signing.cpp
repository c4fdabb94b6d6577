// The two signed styles of request, and the building blocks of the features' own signatures.
#include "base/format.h"
#include "platform/device.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr size_t kTokenBase = 36;
constexpr size_t kTokenDeviceIdLength = 6;
constexpr size_t kTokenSeedLength = 23;
constexpr size_t kTokenLength = 32;

struct AreaKey {
    int32_t areaId;
    Setting key;
};

constexpr auto kAreaKeys = std::to_array<AreaKey>({
    {30, Setting::kAreaKey30},
    {31, Setting::kAreaKey31},
    {10, Setting::kAreaKey10},
    {1, Setting::kAreaKey1},
    {8, Setting::kAreaKey8},
});

const std::string& setting(Setting which) {
    return deploymentSettings().get(which);
}

std::string formText(const HttpManager::Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        text += (text.empty() ? "" : "&") + key + "=" + url_encode(value);
    }
    return text;
}

std::string tokenSeed(int64_t now) {
    const std::string seed = setting(Setting::kTokenFixedText) +
                             deviceText(SysFunc::GetUniqueIdentifier).substr(0, kTokenDeviceIdLength) +
                             std::to_string(now);
    if (seed.size() >= kTokenSeedLength) {
        return seed.substr(0, kTokenSeedLength);
    }
    const auto shortfall = static_cast<int32_t>(kTokenSeedLength - 1 - seed.size());
    return seed + std::to_string(shortfall ^ leadingInteger(setting(Setting::kTokenMask)));
}

}  // namespace

std::string HttpManager::signedApiUrl(const char* method, const std::string& path, const Parameters& parameters) {
    const CGameData& data = *CGameData::shareGameData();
    std::string signedText = "v1&" + path + "&" + method + "&" + data.GetHttpSecretToken();
    for (const auto& [key, value] : parameters) {
        signedText += key + url_encode(value);
    }
    return formatText("%sv1%s?app_key=%d-%d&_signature=%s", setting(Setting::kPlatformApiUrl).c_str(), path.c_str(),
                      data.GetDefAreaID(), data.GetGameID(), ToUpperCase(md5_encode(signedText)).c_str());
}

void HttpManager::HttpRequestGet(HTTPREQTYPES kind, const std::string& path, const Parameters& parameters) {
    if (requireSettings(kind, {Setting::kPlatformApiUrl})) {
        RequestGet(kind, signedApiUrl("GET", path, parameters) + (parameters.empty() ? "" : "&") + formText(parameters),
                   parameters);
    }
}

void HttpManager::HttpRequestPost(HTTPREQTYPES kind, const std::string& path, const Parameters& parameters) {
    if (requireSettings(kind, {Setting::kPlatformApiUrl})) {
        RequestPost(kind, signedApiUrl("POST", path, parameters), formText(parameters), parameters);
    }
}

void HttpManager::HttpRequestByShangHai(HTTPREQTYPES kind, const std::string& baseUrl, const std::string& path,
                                        Parameters parameters) {
    if (!requireSettings(kind, {Setting::kSmsAppId, Setting::kSmsMerchantName, Setting::kSmsSigningKey})) {
        return;
    }
    parameters["clientIp"] = deviceText(SysFunc::GetIPAddress);
    parameters["appId"] = setting(Setting::kSmsAppId);
    parameters["merchant_name"] = setting(Setting::kSmsMerchantName);
    parameters["timestamp"] = std::to_string(GetTickCount());
    parameters["signature_method"] = "MD5";
    std::string signedText;
    for (const auto& [key, value] : parameters) {
        signedText += key + "=" + value;
    }
    parameters["signature"] = md5_encode(signedText + setting(Setting::kSmsSigningKey));
    RequestGet(kind, baseUrl + path + formText(parameters));
}

std::string HttpManager::GetSecretKey() {
    const AreaKey* row = findRecord(kAreaKeys, &AreaKey::areaId, CGameData::shareGameData()->GetDefAreaID());
    return setting(row ? row->key : Setting::kAreaKeyOther);
}

// Without a key the text goes as it is, in Base64.
std::string HttpManager::SecretKeyEncode(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return base64_encode(text.data(), text.size());
    }
    std::string bytes(text);
    for (size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = static_cast<char>(bytes[at] + key[at % key.size()]);
    }
    return base64_encode(bytes.data(), bytes.size());
}

std::string HttpManager::Token() {
    const std::string& alphabet = setting(Setting::kTokenAlphabet);
    if (alphabet.size() != kTokenBase) {
        return {};
    }
    const int64_t now = currentSeconds();
    const auto day = static_cast<size_t>((now + kSecondsPerDay - 1) / kSecondsPerDay);
    const std::string digits = {alphabet[day / (kTokenBase * kTokenBase) % kTokenBase],
                                alphabet[day / kTokenBase % kTokenBase], alphabet[day % kTokenBase]};
    return ToUpperCase((digits + md5_encode(tokenSeed(now))).substr(0, kTokenLength));
}

std::string HttpManager::ToUpperCase(std::string text) {
    for (char& letter : text) {
        if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) {
            letter ^= 'a' - 'A';
        }
    }
    return text;
}
