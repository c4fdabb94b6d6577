#include "lobby/services/payment/sdk_manager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/payment/sdk_ids.h"

namespace {

class SdkManager : public testing::Test {
protected:
    SdkManager() {
        data.Reset();
        paymentSettings() = {};
    }
    ~SdkManager() override { paymentSettings() = {}; }

    std::unique_ptr<CThirdSDKManager> managerFor(const std::string& ids) {
        data.SetSdkAndroidIDs(ids);
        return std::make_unique<CThirdSDKManager>();
    }
    std::unique_ptr<CThirdSDKManager> managerFor(SDKID type) { return managerFor(sdkIds({type})); }

    std::vector<std::string> textsOf(const std::string& method, size_t argument = 0) {
        std::vector<std::string> texts;
        for (const auto& call : device.callsOf(method)) {
            texts.push_back(std::get<std::string>(call.at(argument)));
        }
        return texts;
    }

    // "function values" of each call of the plug-ins.
    std::vector<std::string> pluginCalls() {
        std::vector<std::string> calls;
        for (const auto& call : device.callsOf("callPlugin")) {
            calls.push_back(std::get<std::string>(call[1]) + " " + std::get<std::string>(call[2]));
        }
        return calls;
    }

    LogCapture log;
    TestDevice device;
    CGameData& data = *CGameData::shareGameData();
};

// The ids as the lobby data write them.
TEST_F(SdkManager, TheTypeIsTheFirstConfiguredId) {
    for (const auto& [ids, type] : {std::pair{"13,25", SdkType::kPutao},
                                    {"", SdkType::kNone},
                                    {"25,14", SdkType::kSmsTV},
                                    {"1", SdkType::kIapppay}}) {
        EXPECT_EQ(managerFor(ids)->GetSDKType(), type) << ids;
    }
    EXPECT_TRUE(log.contains("CTM: InitSDKData..........."));
}

TEST_F(SdkManager, APlugInLoadsOnceInDebugModeWithItsDeveloperInformation) {
    paymentSettings().iapppayAppId = "ab-1";
    paymentSettings().iapppayAppKey = "ab-key";
    const auto manager = managerFor(SdkType::kIapppay);
    manager->LoadSDK();
    manager->LoadSDK();
    ASSERT_NE(manager->GetIAPIapppay(), nullptr);
    EXPECT_EQ(manager->GetIAPIapppay()->className(), "IAPIapppay");
    EXPECT_EQ(textsOf("loadPlugin"), std::vector<std::string>{"IAPIapppay"});
    EXPECT_EQ(pluginCalls(),
              (std::vector<std::string>{R"(setDebugMode {"on":"true"})",
                                        R"(setDeveloperInfo {"AB_appid":"ab-1","AB_appkey":"ab-key"})"}));
    // The stand-in takes the keys without writing them down.
    EXPECT_FALSE(log.contains("ab-key"));
}

TEST_F(SdkManager, DeveloperInformationMixesTextsKeysAndSettings) {
    paymentSettings().ystGameId = "g7";
    paymentSettings().ystName = "yst";
    const auto manager = managerFor(SdkType::kYst);
    manager->LoadSDK();
    EXPECT_EQ(
        pluginCalls().back(),
        R"(setDeveloperInfo {"flag":"1","gameId":"g7","gameName":"yst","provider":"岚舟电视游戏","serviceTel":""})");
    EXPECT_TRUE(log.contains("payment.ystServiceTel"));
}

TEST_F(SdkManager, AChosenTypeLastsUntilTheNextLoad) {
    const auto manager = managerFor(sdkIds({SdkType::kPutao, SdkType::kSmsTV}));
    manager->SetSDKType(SdkType::kSmsTV);
    EXPECT_EQ(manager->GetSDKType(), SdkType::kSmsTV);
    manager->LoadSDK();
    EXPECT_EQ(manager->GetSDKType(), SdkType::kPutao);
}

TEST_F(SdkManager, AnAccessorLoadsTheConfiguredPlugInAndAnswersOnlyItsOwn) {
    const auto manager = managerFor(SdkType::kPutao);
    EXPECT_EQ(manager->GetIAPYst(), nullptr);
    EXPECT_EQ(textsOf("loadPlugin"), std::vector<std::string>{"IAPPutaoTV"});
    EXPECT_NE(manager->GetIAPPutao(), nullptr);
    EXPECT_EQ(textsOf("loadPlugin").size(), 1U);
}

TEST_F(SdkManager, OldPlugInsStayLoadedUntilAllAreUnloaded) {
    const auto manager = managerFor(SdkType::kHisense);
    manager->LoadSDK();
    data.SetSdkAndroidIDs(sdkIds({SdkType::kPutao}));
    manager->LoadSDK();
    data.SetSdkAndroidIDs(sdkIds({SdkType::kSmsTV}));
    manager->LoadSDK();
    EXPECT_NE(manager->GetIAPHisense(), nullptr);
    manager->UnLoadSDK();
    EXPECT_EQ(textsOf("unloadPlugin"), (std::vector<std::string>{"IAPHisenseTV", "IAPPutaoTV"}));
    EXPECT_EQ(manager->GetIAPHisense(), nullptr);
}

TEST_F(SdkManager, EachProviderLoadsAndUnloadsItsOwnClass) {
    using Manager = CThirdSDKManager;
    struct Row {
        SDKID type;
        const char* className;
        Manager::Plugin* (Manager::*accessor)();
        void (Manager::*unload)();
    };
    // One for each provider of the list that has a plug-in.
    constexpr Row rows[] = {
        {SdkType::kIapppay, "IAPIapppay", &Manager::GetIAPIapppay, &Manager::UnLoadIAPIapppay},
        {SdkType::kUnipay, "IAPUnipay", &Manager::GetIAPUnipay, &Manager::UnLoadIAPUnipay},
        {SdkType::kCmpay, "IAPCmpay", &Manager::GetIAPCmpay, &Manager::UnLoadIAPCmpay},
        {SdkType::kCtcpay, "IAPCtcpay", &Manager::GetIAPCtcpay, &Manager::UnloadIAPCtcpay},
        {SdkType::kGameBase, "IAPCmgame", &Manager::GetIAPCmgame, &Manager::UnLoadGameBase},
        {SdkType::kAlipayTV, "IAPAlipay", &Manager::GetIAPAlipayTV, &Manager::UnloadIAPAlipayTV},
        {SdkType::kGameBaseChannel, "IAPCmgameCh", &Manager::GetIAPCmgameChannel, &Manager::UnLoadGameBaseChannel},
        {SdkType::kOppo, "IAPOppo", &Manager::GetIAPOppo, &Manager::UnloadIAPOppo},
        {SdkType::k360, "IAP360", &Manager::GetIAP360, &Manager::UnloadIAP360},
        {SdkType::kAtet, "IAPAtetTV", &Manager::GetIAPAtet, &Manager::UnloadIAPAtet},
        {SdkType::kHisense, "IAPHisenseTV", &Manager::GetIAPHisense, &Manager::UnloadIAPHisense},
        {SdkType::kPutao, "IAPPutaoTV", &Manager::GetIAPPutao, &Manager::UnloadIAPPutao},
        {SdkType::kAliScan, "IAPAliScanTV", &Manager::GetIAPAliScan, &Manager::UnloadIAPAliScan},
        {SdkType::kDrPeng, "IAPDrPengTV", &Manager::GetIAPDrPeng, &Manager::UnloadIAPDrPeng},
        {SdkType::kEgameTV, "IAPEgameTV", &Manager::GetIAPEgameTV, &Manager::UnloadIAPEgameTV},
        {SdkType::kSkyworth, "IAPSkyworthTV", &Manager::GetIAPSkyworth, &Manager::UnloadIAPSkyworth},
        {SdkType::kLeTV, "IAPLeTV", &Manager::GetIAPLeTV, &Manager::UnloadIAPLeTV},
        {SdkType::kVtion, "IAPVtionTV", &Manager::GetIAPVtion, &Manager::UnloadIAPVtion},
        {SdkType::kShafa, "IAPShafaTV", &Manager::GetIAPShafa, &Manager::UnloadIAPShafa},
        {SdkType::kXinyou, "IAPXinyouTV", &Manager::GetIAPXinyou, &Manager::UnloadIAPXinyou},
        {SdkType::kVogins, "IAPVoginsTV", &Manager::GetIAPVogins, &Manager::UnloadVogins},
        {SdkType::kYst, "IAPYstTV", &Manager::GetIAPYst, &Manager::UnloadYst},
        {SdkType::kTaishan, "IAPTaishanTV", &Manager::GetIAPTaishan, &Manager::UnloadTaishan},
        {SdkType::kHeMobile, "IAPHeyidongTV", &Manager::GetIAPHeMobile, &Manager::UnloadHeMobile},
        {SdkType::kCyberCloud, "IAPCyberCloudTV", &Manager::GetIAPCyberCloud, &Manager::UnloadCyberCloud},
        {SdkType::kAppStore, "IAPAppStore", &Manager::GetIAPAppStore, &Manager::UnLoadIAPAppStore},
    };
    static_assert(std::size(rows) == Manager::kSlotCount);
    for (const Row& row : rows) {
        device.forgetCalls();
        const auto manager = managerFor(row.type);
        Manager::Plugin* const plugin = ((*manager).*row.accessor)();
        ASSERT_NE(plugin, nullptr) << row.type;
        EXPECT_EQ(plugin->className(), row.className);
        ((*manager).*row.unload)();
        EXPECT_EQ(textsOf("unloadPlugin"), std::vector<std::string>{row.className}) << row.type;
    }
}

TEST_F(SdkManager, APlugInThatCannotLoadLeavesItsPlaceEmpty) {
    device.answerWith("loadPlugin", 0);
    for (const auto& [type, line] : {std::pair{SdkType::kAlipayTV, "CRL:IAPAlipay加载失败"},
                                     {SdkType::kCyberCloud, "CRL:IAPCyberCloud加载失败"}}) {
        const auto manager = managerFor(type);
        manager->LoadSDK();
        EXPECT_EQ(manager->GetIAPAlipayTV(), nullptr);
        EXPECT_EQ(manager->GetIAPCyberCloud(), nullptr);
        EXPECT_TRUE(log.contains(line));
    }
    EXPECT_TRUE(device.callsOf("callPlugin").empty());
}

TEST_F(SdkManager, KeysAreTheDataFilesOnesAndTheDrPengPairItsOwn) {
    paymentSettings().hisenseKey = "hk";
    const auto manager = managerFor(SdkType::kHisense);
    EXPECT_EQ(manager->GetHisenseKey(), "hk");
    manager->SetAtetKey("ak");
    EXPECT_EQ(paymentSettings().atetKey, "ak");
    manager->SetDrPengID("P1");
    EXPECT_EQ(manager->GetDrPengID(), "P1");
    EXPECT_EQ(managerFor(SdkType::kHisense)->GetDrPengID(), "");
}

TEST_F(SdkManager, TheSharedManagerIsMadeOnceAndForgottenOnRelease) {
    CThirdSDKManager* const first = CThirdSDKManager::ShareThirdSDKManager();
    EXPECT_EQ(CThirdSDKManager::ShareThirdSDKManager(), first);
    CThirdSDKManager::ReleaseThirdSDKManager(first);
    CThirdSDKManager::ReleaseThirdSDKManager(nullptr);
    CThirdSDKManager* const second = CThirdSDKManager::ShareThirdSDKManager();
    EXPECT_NE(second, nullptr);
    CThirdSDKManager::ReleaseThirdSDKManager(second);
}

}  // namespace
