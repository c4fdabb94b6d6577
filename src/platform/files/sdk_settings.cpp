// The file of the payment partners' ids and keys.
#include "engine/files/xml.h"
#include "platform/files/file_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/files/xml_elements.h"
#include "platform/lookup.h"

namespace {

struct SettingRow {
    const char* key;
    std::string PaymentSettings::*field;
};

constexpr auto kSettings = std::to_array<SettingRow>({
    {"AB_APPID", &PaymentSettings::iapppayAppId},
    {"AB_APPKEY", &PaymentSettings::iapppayAppKey},
    {"WO_APPID", &PaymentSettings::woAppId},
    {"WO_GAMENAME", &PaymentSettings::woGameName},
    {"OPPO_KEY", &PaymentSettings::oppoKey},
    {"OPPO_SECRET", &PaymentSettings::oppoSecret},
    {"HISENSE_NAME", &PaymentSettings::hisenseName},
    {"HISENSE_KEY", &PaymentSettings::hisenseKey},
    {"ALIPAYTV_KEY", &PaymentSettings::aliPayTvKey},
    {"ALIPAYTV_SECRET", &PaymentSettings::aliPayTvSecret},
    {"PUTAO_SIGN_KEY", &PaymentSettings::puTaoSignKey},
    {"PUTAO_VERIFY_KEY", &PaymentSettings::puTaoVerifyKey},
    {"ATET_ID", &PaymentSettings::atetId},
    {"ATET_KEY", &PaymentSettings::atetKey},
    {"VOGINS_APP_ID", &PaymentSettings::voginsAppId},
    {"YST_NAME", &PaymentSettings::ystName},
    {"YST_GAME_ID", &PaymentSettings::ystGameId},
    {"YST_GAME_KEY", &PaymentSettings::ystGameKey},
    {"TAISHAN_GAME_ID", &PaymentSettings::taishanGameId},
});

}  // namespace

bool CFileManager::ParseSDKConfigData() {
    TiXmlDocument document;
    if (!engine::loadXml("SDKConfigData.xml", document)) {
        return false;
    }
    for (const TiXmlElement* entry : childrenOf(document)) {
        const SettingRow* row = findRecord(kSettings, &SettingRow::key, textOf(*entry, "key"));
        if (const char* value = entry->Attribute("value"); row && value) {
            paymentSettings().*row->field = value;
        }
    }
    return true;
}
