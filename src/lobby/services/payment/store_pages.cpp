// The pay channel and the store's web pages.
#include <algorithm>
#include <array>

#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/model/game_data.h"

namespace {

struct ChannelRow {
    SDKID type;
    const char* channel;
};

constexpr auto kChannels = std::to_array<ChannelRow>({
    {2, "10029"},
    {3, "10030"},
    {4, "60023"},
    {5, "10093"},
    {6, "60029"},
    {7, "70015"},
    {8, "60037"},
});

constexpr const char* kStorePage = "/index.php?m=ipad";
constexpr const char* kTvPage = "/index.php/ipad/tvcomm";
constexpr const char* kAndroidPages = "&c=android";

struct PageRow {
    const char* channel;
    const char* pages;
};

constexpr PageRow kChannelPages[] = {{"60023", "&c=ctcom"}, {"10093", "&c=hlctcom"}};

std::string server() {
    return payment::requiredSetting(Setting::kPaymentStorePageUrl);
}

}  // namespace

void CRechargeLogic::GetPayChannelID(std::string& out) {
    out = CGameData::shareGameData()->GetGameChannelType();
    const SDKID type = CThirdSDKManager::ShareThirdSDKManager()->GetSDKType();
    if (const auto row = std::ranges::find(kChannels, type, &ChannelRow::type); row != kChannels.end()) {
        out = row->channel;
    }
}

void CRechargeLogic::GetPayProductsURL(std::string& out) {
    std::string channel;
    GetPayChannelID(channel);
    for (const PageRow& row : kChannelPages) {
        if (channel == row.channel) {
            out = server() + kStorePage + row.pages;
            return;
        }
    }
    if (CGameData::shareGameData()->IsTVMode()) {
        GetTVProductsListURL(out);
    } else {
        GetProductsListURL(out);
    }
}

int CRechargeLogic::GetProductsListURL(std::string& out) {
    out = server() + kStorePage + kAndroidPages;
    return 1;
}

int CRechargeLogic::GetTVProductsListURL(std::string& out) {
    out = server() + kTvPage;
    return 1;
}
