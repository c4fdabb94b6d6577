// The store on the shipped screens: a player logged in on the loopback lobby, the platform's payment API on loopback
// with two products, and the desktop's payment stand-in, which the test answers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/format.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/store/store.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/online_app.h"
#include "support/common/log_capture.h"

// "%s" twice: the pictures' addresses; "%d" the SDK type of the billing codes.
constexpr const char* kStoreProducts = R"({"code":0,"data":{
    "props":[{"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"%s"},
             {"id":202,"name":"大袋金币","desc":"12000金币","parprice":"12.6","pic":"%s"}],
    "ex":[{"sdkid":"%d","ext":"C3,C12"}]}})";
constexpr const char* kOrderR88 = R"({"code":0,"data":{"orderid":"R-88"}})";
constexpr const char* kCreditedWealth = R"({"code":0,"data":{"depDesType":"9","depValue":"12000"}})";

// The API's standing list: two products, with a billing code for each under the SDK type.
inline std::string storeProducts(PaymentApi& api, SDKID type) {
    return formatText(kStoreProducts, api.servePicture("201.png").c_str(), api.servePicture("202.png").c_str(), type);
}

// The store switched on in the lobby data, with the API's two products under SDK id 1.
inline void openStoreFor(PaymentApi& api) {
    CGameData& data = *CGameData::shareGameData();
    data.SetDefAreaID(1);
    data.SetIsOpenStore(true);
    api.answer(PaymentApi::kProducts, storeProducts(api, SdkType::kIapppay));
}

class StoreRoad : public testing::Test, public OnlineApp {
protected:
    explicit StoreRoad(int width = 960, int height = 640, bool tv = false) : OnlineApp(width, height, tv) {
        pace.pause = std::chrono::milliseconds(2);
    }

    void SetUp() override {
        ASSERT_TRUE(launchWithPayments(moreSettings()));
        openStoreFor(api);
        paymentSettings().iapppayAppId = "ab-1";
        paymentSettings().iapppayAppKey = "ab-key";
    }

    // Deployment settings beside the payment API's address.
    virtual std::string moreSettings() const { return ""; }

    // The standing list, with every product's billing code under that SDK type.
    void answerProducts(SDKID type) { api.answer(PaymentApi::kProducts, productsFor(type)); }
    std::string productsFor(SDKID type) { return storeProducts(api, type); }

    // Logs in with 3000 as the player's money.
    void logInWithMoney() {
        // The game data that the screens ask for store the server's amounts as the player's money.
        server.world.player.score = 3000;
        server.world.player.wealth = 3000;
        ASSERT_TRUE(logInAsTester());
        data.GetSelfData().plus.passportAccount = "tester";
        stored::save(stored::kCurrentScore, "3000");
    }

    // From the lobby's store button to the store's full panel.
    void openStore() {
        tapWidget("KW_BTN_STORE");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
        ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); }));
    }
    // The product's buy button, and the order's reply.
    void buy(int productId, const std::string& order = kOrderR88) {
        const size_t before = api.countTo(PaymentApi::kOrder);
        api.answerOnce(PaymentApi::kOrder, order);
        tapWidget(formatText("KW_PRODUCT_%d/KW_PURCHASE_BTN", productId));
        ASSERT_TRUE(serveUntil([&] { return api.countTo(PaymentApi::kOrder) > before; }));
        ASSERT_NO_FATAL_FAILURE(awaitOrder());
    }
    // Until the order's reply has reached the store.
    void awaitOrder() {
        ASSERT_TRUE(serveUntil([] { return !busy() || textOf("KW_TEXT_STORE_HINT") != "正在请求订单，请稍候..."; }));
    }
    // The stand-in's answer to the oldest payment, and the frame in which the game hears of it.
    void pay(int code, const std::string& message = "") {
        device().answerPayment(code, message);
        step(2);
    }
    // The replies to order deletions that the purchase logic has read so far.
    size_t repliesToDeletions() const {
        constexpr std::string_view kRead = "回复请求删除商品订单";
        const std::string text = log.text();
        size_t count = 0;
        for (size_t at = text.find(kRead); at != std::string::npos; at = text.find(kRead, at + 1)) {
            ++count;
        }
        return count;
    }
    // Cancels every payment under way, and waits for the deletion of each order: its reply hides the busy hint, and
    // would hide the next purchase's.
    void cancelPayments() {
        while (!device().payments().empty()) {
            const size_t replies = repliesToDeletions();
            pay(2);
            ASSERT_TRUE(serveUntil([&] { return repliesToDeletions() > replies; }));
        }
    }
    // A purchase of the second product that the server credits, from its buy button on.
    void buyAndBeCredited() {
        ASSERT_NO_FATAL_FAILURE(buy(202));
        ASSERT_EQ(device().payments().size(), 1U);
        api.answerOnce(PaymentApi::kOrderStatus, kCreditedWealth);
        const size_t statuses = api.countTo(PaymentApi::kOrderStatus);
        pay(0);
        ASSERT_TRUE(
            serveUntil([&] { return api.countTo(PaymentApi::kOrderStatus) > statuses && !device().boxes().empty(); }));
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
    }

    // The calls of one function of the plug-ins, as "class parameters".
    std::vector<std::string> pluginCalls(const std::string& function) {
        std::vector<std::string> calls;
        for (const auto& call : device().callsOf("callPlugin")) {
            if (std::get<std::string>(call[1]) == function) {
                calls.push_back(std::get<std::string>(call[0]) + " " + std::get<std::string>(call[2]));
            }
        }
        return calls;
    }
    // The analytics events so far, as "id fields".
    std::vector<std::string> events() {
        std::vector<std::string> sent;
        for (const auto& call : device().callsOf("onEventMapVQData")) {
            sent.push_back(std::get<std::string>(call[0]) + " " + std::get<std::string>(call[2]));
        }
        return sent;
    }
    // The system boxes shown so far, as "title/text"; each is answered, so the next call starts afresh.
    std::vector<std::string> takeBoxes() {
        const std::vector<std::string> shown = boxesOf(device());
        while (!device().boxes().empty()) {
            device().pressButton(0);
        }
        step();
        return shown;
    }
    static bool busy() { return isShown("KW_GUI_STORE_HINT_BACK"); }

    LogCapture log;
};
