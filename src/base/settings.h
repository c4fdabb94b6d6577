// The deployment settings: the keys, salts and addresses of one operator's servers, read from one JSON file.
// Every entry is optional. Without any the game plays offline; whatever needs a missing entry says so and fails.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Setting {
    // The lobby link.
    kAesKey,
    kAesIv,
    kTripleDesKey,
    kDesIv,
    kMd5Salt,
    kPartnerPasswordIv,
    kBitPositions,
    kLoginDigestPrefix,
    // The web services.
    kPlatformApiUrl,
    kStatisticsUrl,
    kGameInfoUrl,
    kSmsServiceUrl,
    kStatisticsSigningText,
    kAreaKey30,
    kAreaKey31,
    kAreaKey10,
    kAreaKey1,
    kAreaKey8,
    kAreaKeyOther,
    kSmsAppId,
    kSmsMerchantName,
    kSmsSigningKey,
    kTokenAlphabet,
    kTokenFixedText,
    kTokenMask,
    // The account services.
    kGuestAccountUrl,
    kRegistrationUrl,
    kFamilyNicknameUrl,
    kFamilyNicknameSalt,
    kProductRegistrationUrl,
    kProductRegistrationSalt,
    kAccountApiUrl,
    kActivityServiceUrl,
    kAccountKey30,
    kAccountKey31,
    kAccountKey10,
    kAccountKey1,
    kAccountKeyOther,
    // Partners.
    kTtKeyword,
    kPushKey,
    // The table.
    kVideoAddress,
    kVideoPassword,
    // The lobby's own services.
    kOnlineTimeUrl,
    kRealNameUrl,
    kNpcKey1,
    kNpcKey10,
    // Payment: the platform's payment servers, the SMS payment provider and the payment partners' account data.
    kPaymentNotifyUrl,
    kPaymentStorePageUrl,
    kPaymentSmsProviderUrl,
    kPaymentSmsMerchantId,
    kPaymentSmsSigningKey,
    kPaymentAlipayPartnerId,
    kPaymentAlipayMd5Key,
    kPaymentAlipaySeller,
    kPaymentTvLogoUrl,
    kPayment360AppName,
    kPaymentVtionChannelKey,
    kPaymentTaishanGameKey,
    kPaymentUnipayCpCode,
    kPaymentUnipayCpId,
    kPaymentCmpayAppId,
    kPaymentCmpayAppKey,
    kPaymentPutaoDeveloperId,
    kPaymentYstServiceTel,
    kPaymentEgameGameId,
    kPaymentEgameGameName,
    kPaymentSkyworthAppCode,
    kPaymentVoginsChannelId,
    // The platform's web features.
    kFeatureUrl,
    kFeatureSigningKey,
    kSigninUrl,
    kRankUrl,
    kTaskApiUrl,
    kTaskAppKey,
    kTaskAppSecret,

    kCount
};

class DeploymentSettings {
public:
    // Nothing when the text is not a valid settings file; the error then names the entry, never its value.
    static std::optional<DeploymentSettings> parse(std::string_view json, std::string& error);

    // The entry's name in the file, such as "link.aesKey".
    static const char* nameOf(Setting setting);

    // Empty when the file does not give it. Binary entries, hexadecimal in the file, come decoded.
    const std::string& get(Setting setting) const { return values_[static_cast<size_t>(setting)]; }
    bool has(Setting setting) const { return !get(setting).empty(); }

private:
    std::array<std::string, static_cast<size_t>(Setting::kCount)> values_;
};

// The settings in force. They are set at start-up, before any other thread reads them.
const DeploymentSettings& deploymentSettings();
void setDeploymentSettings(DeploymentSettings settings);
