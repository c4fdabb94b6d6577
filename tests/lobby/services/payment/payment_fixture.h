// The purchase logic against the loopback payment API, with the desktop's payment stand-in as the plug-ins.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "base/format.h"
#include "base/settings.h"
#include "engine/core/main_thread.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/http/http_manager.h"
#include "platform/model/game_data.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/payment/sdk_ids.h"
#include "support/web/payment_api.h"

// The two products of the API's list, and their billing codes under the SDK type.
inline std::string twoProducts(SDKID type) {
    const std::string products = R"({"code":0,"data":{
    "props":[{"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"p201"},
             {"id":202,"name":"大袋金币","desc":"12000金币","parprice":"12.6","pic":"p202"}],
    "ex":[)";
    return products + billingCodes(type, "C3,C12") + "]}}";
}
inline const std::string kTwoProducts = twoProducts(SdkType::kIapppay);

// The device of a test that has no other; it comes before the fixture.
struct PaymentDevice {
    LogCapture log;
    TestDevice device;
    CGameData& data = *CGameData::shareGameData();
};

// Settings, the model's player and the web's replies; the test brings the device.
class PaymentFixture : public ISceneListener {
public:
    struct Reply {
        HTTPREQTYPES kind = 0;
        LONG status = 0;
        std::string text;
        HttpManager::AnsweredRequest answered;
    };

    explicit PaymentFixture(const std::string& moreSettings = "") { startSettings(moreSettings); }

    // The payment entries of the settings, without their braces.
    std::string paymentEntries() const {
        return formatText(R"("web.platformApiUrl": "%s", "payment.notifyUrl": "https://notify.test",
                             "payment.storePageUrl": "https://pages.test", "payment.smsProviderUrl": "%s",
                             "payment.smsMerchantId": "m1", "payment.smsSigningKey": "k3y")",
                          api.apiUrl().c_str(), api.root().c_str());
    }

    void startSettings(const std::string& moreSettings) {
        std::string error;
        setDeploymentSettings(DeploymentSettings::parse("{" + paymentEntries() + moreSettings + "}", error).value());
        CGameData& data = *CGameData::shareGameData();
        data.Reset();
        data.SetDefAreaID(1);
        data.SetGameID(77);
        data.SetHttpSecretToken("tok9");
        data.SetSdkAndroidIDs(sdkIds({SdkType::kIapppay}));
        TLOBBYPLAYERDATA self;
        self.areaid = 1;
        self.numid = 1000;
        self.plus.userName = "tester";
        self.plus.passportAccount = "tester";
        data.SetSelfData(self);
        paymentSettings() = {};
        paymentSettings().productKey = "k7";
        paymentSettings().iapppayAppId = "ab-1";
        paymentSettings().iapppayAppKey = "ab-key";
        HttpManager::sharedHttpManager()->SetListener(this);
    }
    ~PaymentFixture() override {
        HttpManager::sharedHttpManager()->SetListener(nullptr);
        CRechargeLogic::ReleaseRechargeLogic(CRechargeLogic::ShareRechargeLogic());
        CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
        paymentSettings() = {};
        setDeploymentSettings({});
    }

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        replies.push_back({kind, status, text ? text : "", HttpManager::sharedHttpManager()->Answered()});
    }

    // The next reply, waited for. Until the next one is taken, it is the answer that the manager hands out, as it is
    // to a screen that hands it on within its call.
    Reply next() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (replies.empty() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::runMainThreadTasks();
        }
        if (replies.empty()) {
            ADD_FAILURE() << "no reply";
            return {};
        }
        Reply reply = replies.front();
        replies.erase(replies.begin());
        answering.reset();
        answering.emplace(*HttpManager::sharedHttpManager(), reply.answered);
        return reply;
    }

    CRechargeLogic& logic() { return *CRechargeLogic::ShareRechargeLogic(); }
    CThirdSDKManager& manager() { return *CThirdSDKManager::ShareThirdSDKManager(); }

    // Fetches the list from a standing reply; answers what the logic made of it.
    int fetchList(const std::string& json, std::string* error = nullptr) {
        api.answerOnce(PaymentApi::kProducts, json);
        if (logic().ObtainProductsList() != 0) {
            return -1;
        }
        const Reply reply = next();
        std::string text;
        const int result = logic().OnRespProductsList(reply.status, reply.text.c_str(), text);
        if (error) {
            *error = text;
        }
        return result;
    }

    // Orders a product of the list; answers what the order reply made of it.
    int order(int productId, const std::string& json, std::string* error = nullptr) {
        api.answerOnce(PaymentApi::kOrder, json);
        logic().ObtainBuyProduct(productId);
        const Reply reply = next();
        std::string text;
        const int result = logic().OnRespProductSubmitLog(reply.status, reply.text.c_str(), text, nullptr);
        if (error) {
            *error = text;
        }
        return result;
    }

    PaymentApi api{"tok9", "1-77"};
    std::vector<Reply> replies;
    std::optional<HttpManager::Answering> answering;
};
