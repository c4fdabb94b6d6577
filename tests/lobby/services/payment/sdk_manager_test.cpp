#include "lobby/services/payment/sdk_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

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

TEST_F(SdkManager, TheTypeIsTheFirstConfiguredId) {
    for (const auto& [ids, type] : {std::pair{"13,25", 13}, {"", 0}, {"25,14", 25}, {"1", 1}}) {
        EXPECT_EQ(managerFor(ids)->GetSDKType(), type) << ids;
    }
    EXPECT_TRUE(log.contains("CTM: InitSDKData..........."));
}

TEST_F(SdkManager, APlugInLoadsOnceInDebugModeWithItsDeveloperInformation) {
    paymentSettings().iapppayAppId = "ab-1";
    paymentSettings().iapppayAppKey = "ab-key";
    const auto manager = managerFor("1");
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
    const auto manager = managerFor("24");
    manager->LoadSDK();
    EXPECT_EQ(
        pluginCalls().back(),
        R"(setDeveloperInfo {"flag":"1","gameId":"g7","gameName":"yst","provider":"岚舟电视游戏","serviceTel":""})");
    EXPECT_TRUE(log.contains("payment.ystServiceTel"));
}

TEST_F(SdkManager, AChosenTypeLastsUntilTheNextLoad) {
    const auto manager = managerFor("13,25");
    manager->SetSDKType(25);
    EXPECT_EQ(manager->GetSDKType(), 25);
    manager->LoadSDK();
    EXPECT_EQ(manager->GetSDKType(), 13);
}

TEST_F(SdkManager, AnAccessorLoadsTheConfiguredPlugInAndAnswersOnlyItsOwn) {
    const auto manager = managerFor("13");
    EXPECT_EQ(manager->GetIAPYst(), nullptr);
    EXPECT_EQ(textsOf("loadPlugin"), std::vector<std::string>{"IAPPutaoTV"});
    EXPECT_NE(manager->GetIAPPutao(), nullptr);
    EXPECT_EQ(textsOf("loadPlugin").size(), 1U);
}

TEST_F(SdkManager, OldPlugInsStayLoadedUntilAllAreUnloaded) {
    const auto manager = managerFor("12");
    manager->LoadSDK();
    data.SetSdkAndroidIDs("13");
    manager->LoadSDK();
    data.SetSdkAndroidIDs("25");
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
    const Row rows[] = {
        {1, "IAPIapppay", &Manager::GetIAPIapppay, &Manager::UnLoadIAPIapppay},
        {2, "IAPUnipay", &Manager::GetIAPUnipay, &Manager::UnLoadIAPUnipay},
        {3, "IAPCmpay", &Manager::GetIAPCmpay, &Manager::UnLoadIAPCmpay},
        {4, "IAPCtcpay", &Manager::GetIAPCtcpay, &Manager::UnloadIAPCtcpay},
        {6, "IAPCmgame", &Manager::GetIAPCmgame, &Manager::UnLoadGameBase},
        {7, "IAPAlipay", &Manager::GetIAPAlipayTV, &Manager::UnloadIAPAlipayTV},
        {8, "IAPCmgameCh", &Manager::GetIAPCmgameChannel, &Manager::UnLoadGameBaseChannel},
        {9, "IAPOppo", &Manager::GetIAPOppo, &Manager::UnloadIAPOppo},
        {10, "IAP360", &Manager::GetIAP360, &Manager::UnloadIAP360},
        {11, "IAPAtetTV", &Manager::GetIAPAtet, &Manager::UnloadIAPAtet},
        {12, "IAPHisenseTV", &Manager::GetIAPHisense, &Manager::UnloadIAPHisense},
        {13, "IAPPutaoTV", &Manager::GetIAPPutao, &Manager::UnloadIAPPutao},
        {14, "IAPAliScanTV", &Manager::GetIAPAliScan, &Manager::UnloadIAPAliScan},
        {15, "IAPDrPengTV", &Manager::GetIAPDrPeng, &Manager::UnloadIAPDrPeng},
        {17, "IAPEgameTV", &Manager::GetIAPEgameTV, &Manager::UnloadIAPEgameTV},
        {18, "IAPSkyworthTV", &Manager::GetIAPSkyworth, &Manager::UnloadIAPSkyworth},
        {19, "IAPLeTV", &Manager::GetIAPLeTV, &Manager::UnloadIAPLeTV},
        {20, "IAPVtionTV", &Manager::GetIAPVtion, &Manager::UnloadIAPVtion},
        {21, "IAPShafaTV", &Manager::GetIAPShafa, &Manager::UnloadIAPShafa},
        {22, "IAPXinyouTV", &Manager::GetIAPXinyou, &Manager::UnloadIAPXinyou},
        {23, "IAPVoginsTV", &Manager::GetIAPVogins, &Manager::UnloadVogins},
        {24, "IAPYstTV", &Manager::GetIAPYst, &Manager::UnloadYst},
        {30, "IAPTaishanTV", &Manager::GetIAPTaishan, &Manager::UnloadTaishan},
        {31, "IAPHeyidongTV", &Manager::GetIAPHeMobile, &Manager::UnloadHeMobile},
        {33, "IAPCyberCloudTV", &Manager::GetIAPCyberCloud, &Manager::UnloadCyberCloud},
        {100, "IAPAppStore", &Manager::GetIAPAppStore, &Manager::UnLoadIAPAppStore},
    };
    for (const Row& row : rows) {
        device.forgetCalls();
        const auto manager = managerFor(std::to_string(row.type));
        Manager::Plugin* const plugin = ((*manager).*row.accessor)();
        ASSERT_NE(plugin, nullptr) << row.type;
        EXPECT_EQ(plugin->className(), row.className);
        ((*manager).*row.unload)();
        EXPECT_EQ(textsOf("unloadPlugin"), std::vector<std::string>{row.className}) << row.type;
    }
}

TEST_F(SdkManager, APlugInThatCannotLoadLeavesItsPlaceEmpty) {
    device.answerWith("loadPlugin", 0);
    for (const auto& [ids, line] : {std::pair{"7", "CRL:IAPAlipay加载失败"}, {"33", "CRL:IAPCyberCloud加载失败"}}) {
        const auto manager = managerFor(ids);
        manager->LoadSDK();
        EXPECT_EQ(manager->GetIAPAlipayTV(), nullptr);
        EXPECT_EQ(manager->GetIAPCyberCloud(), nullptr);
        EXPECT_TRUE(log.contains(line));
    }
    EXPECT_TRUE(device.callsOf("callPlugin").empty());
}

TEST_F(SdkManager, KeysAreTheDataFilesOnesAndTheDrPengPairItsOwn) {
    paymentSettings().hisenseKey = "hk";
    const auto manager = managerFor("12");
    EXPECT_EQ(manager->GetHisenseKey(), "hk");
    manager->SetAtetKey("ak");
    EXPECT_EQ(paymentSettings().atetKey, "ak");
    manager->SetDrPengID("P1");
    EXPECT_EQ(manager->GetDrPengID(), "P1");
    EXPECT_EQ(managerFor("12")->GetDrPengID(), "");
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
