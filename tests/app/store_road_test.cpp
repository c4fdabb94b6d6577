#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/lobby/ui_main.h"
#include "app/store/scene_store.h"
#include "base/format.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/store/store.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"
#include "support/lobby/lobby_server.h"
#include "support/web/payment_api.h"

namespace {

constexpr const char* kProducts = R"({"code":0,"data":{
    "props":[{"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"%s"},
             {"id":202,"name":"大袋金币","desc":"12000金币","parprice":"12.6","pic":"%s"}],
    "ex":[{"sdkid":"1","ext":"C3,C12"}]}})";

class StoreRoad : public testing::Test, public AppStage {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(R"("web.platformApiUrl": "%s")", api.apiUrl().c_str()));
        ASSERT_TRUE(launch());
        data.SetHttpSecretToken("tok9");
        data.SetSdkAndroidIDs("1");
        // The lobby's start has read the shipped channel already.
        CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
        data.SetDefAreaID(1);
        data.SetGameID(77);
        data.SetIsOpenStore(true);
        paymentSettings().productKey = "k7";
        paymentSettings().iapppayAppId = "ab-1";
        paymentSettings().iapppayAppKey = "ab-key";
        api.answer(PaymentApi::kProducts,
                   formatText(kProducts, api.servePicture("201.png").c_str(), api.servePicture("202.png").c_str()));
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
    }
    void TearDown() override {
        manager.CancelLinkSRS();
        paymentSettings() = {};
    }

    // Web replies take real time, and the stage's frames would let the game's clock run far ahead of it.
    bool serveUntil(const std::function<bool()>& condition) {
        return server.serveUntil(condition, [this] {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    void logIn() {
        // The game data that the screens ask for store the server's amounts as the player's money.
        server.world.player.score = 3000;
        server.world.player.wealth = 3000;
        manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(serveUntil([&] { return manager.GetLobby()->GetLoginState() == LoginState::kLoggedIn; }));
        data.GetSelfData().plus.passportAccount = "tester";
        stored::save(stored::kCurrentScore, "3000");
    }

    LobbyServer server;
    PaymentApi api{"tok9", "1-77"};
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CGameData& data = *CGameData::shareGameData();
    LogCapture log;
};

std::vector<std::string> boxesOf(TestDevice& device) {
    std::vector<std::string> shown;
    for (const desktop::MessageBox& box : device.boxes()) {
        shown.push_back(box.title + "/" + box.text);
    }
    return shown;
}

TEST_F(StoreRoad, ThePlayerBuysCoinsByTouchAndIsCredited) {
    logIn();
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); }));
    const WebRequest list = api.requestsTo(PaymentApi::kProducts).at(0);
    EXPECT_EQ(list.field("_signature"), "175997F0346F0F299298AA5F7FF7C54A");
    EXPECT_EQ(textOf("KW_PRODUCT_201/KW_PRODUCT_PRICE"), "￥3.00");
    EXPECT_EQ(textOf("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "￥12.60");
    stepSeconds(1);
    saveScreenshot("/tmp/store_store.png");

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-88"}})");
    tapWidget("KW_PRODUCT_202/KW_PURCHASE_BTN");
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "正在请求订单，请稍候...");
    ASSERT_TRUE(serveUntil([this] { return !device().payments().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).body,
              "areaid=1&numid=1000&productkey=k7&propid=202&ptid=tester&sdk_id=1");
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "支付中，请稍候...");
    std::string paid;
    for (const auto& [name, value] : device().payments().at(0).parameters) {
        paid += name + "=" + value + " ";
    }
    EXPECT_EQ(paid, "orderId=R-88 price=13 productId=C12 productName=大袋金币 quantity=1 ");

    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":"9","depValue":"12000"}})");
    server.forgetRequests();
    device().answerPayment(0);
    step();
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "支付验证成功！请稍等...如果等待时间过长请重新进入游戏");
    // The fresh game data that follow overwrite the stored score with the server's.
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrderStatus).at(0).field("_signature"), "438A1FAA885E13B28F4362A95A30DA7B");
    EXPECT_FALSE(isShown("KW_GUI_STORE_HINT_BACK"));
    EXPECT_EQ(boxesOf(device()), std::vector<std::string>{"购买成功/请查看分值变化"});
    EXPECT_TRUE(serveUntil([&] { return !server.requests(LobbyMsg::kAskStanding).empty(); }));

    tapWidget("KW_BTN_STORE_BACK");
    EXPECT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
}

TEST_F(StoreRoad, AClosedRechargeKeepsThePlayerInTheLobby) {
    logIn();
    data.SetGameData({.extensions = {{"RechargeClose", "T"}}});
    tapWidget("KW_BTN_STORE");
    stepSeconds(1);
    EXPECT_EQ(sceneId(), SceneId::kLobby);
    EXPECT_EQ(boxesOf(device()), std::vector<std::string>{"/暂未开通充值功能,敬请期待."});
    EXPECT_EQ(api.countTo(PaymentApi::kProducts), 0U);
}

}  // namespace

namespace {

class BankRoad : public StoreRoad {};

TEST_F(BankRoad, ThePlayerMovesMoneyBetweenPurseAndBankByTouch) {
    logIn();
    constexpr int32_t kBankRoom = 8;
    data.SetGameData(
        {.rooms = {{.roomId = 80, .roomAppId = kBankRoom, .name = "银行"}}, .extensions = {{"bankid", "8"}}});
    data.SetBankMinimumNumber(1000);
    data.SetBankFineTuneNumber(1000);
    server.world.rooms = {{kBankRoom, {}}};
    tapWidget("KW_BTN_BANK");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在努力进入，请稍候");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kBank; }));
    ASSERT_TRUE(serveUntil([] { return textOf("KW_WALLET_NUM") == "5000"; }));
    EXPECT_EQ(textOf("KW_BANK_NUM"), "0");
    stepSeconds(1);
    saveScreenshot("/tmp/store_bank.png");

    root().LCCFunc::SetText("KW_EDIT_WALLET_NUM", "2000");
    tapWidget("KW_BTN_DEPOSIT");
    ASSERT_TRUE(serveUntil([] { return textOf("KW_BANK_NUM") == "2000"; }));
    EXPECT_EQ(textOf("KW_WALLET_NUM"), "3000");
    EXPECT_EQ(server.world.player.bank, 2000);
    EXPECT_EQ(boxText(), "划账成功");
    answerBox(true);

    tapWidget("KW_BTN_BACK");
    EXPECT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
}

}  // namespace

namespace {

// The store's and the bank's screens at the sizes that the game is shown at, as pictures to look at.
class StoreLook : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StoreLook, TheStoreAndTheBankShowTheirControls) {
    const auto [width, height] = GetParam();
    AppStage app(width, height);
    const LogCapture quiet;
    PaymentApi api{"tok9", "1-77"};
    server_wire::useSettings(formatText(R"("web.platformApiUrl": "%s")", api.apiUrl().c_str()));
    ASSERT_TRUE(app.launch());
    CGameData& data = *CGameData::shareGameData();
    data.SetHttpSecretToken("tok9");
    data.SetSdkAndroidIDs("1");
    CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
    data.SetDefAreaID(1);
    data.SetGameID(77);
    data.SetIsOpenStore(true);
    paymentSettings().productKey = "k7";
    api.answer(PaymentApi::kProducts,
               formatText(kProducts, api.servePicture("201.png").c_str(), api.servePicture("202.png").c_str()));
    const std::string size = formatText("%dx%d", width, height);
    app.saveScreenshot("/tmp/look_lobby_" + size + ".png");
    EXPECT_TRUE(AppStage::isShown("KW_BTN_STORE"));

    SceneStore::setFromScene(SceneId::kLobby);
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kStore, 0);
    ASSERT_TRUE(app.runUntilScene(SceneId::kStore));
    const auto listed = [] { return AppStage::root().LCCFunc::IsRender("KW_PRODUCT_202"); };
    for (int frame = 0; frame < 3000 && !listed(); ++frame) {
        app.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(listed());
    app.stepSeconds(1);
    app.saveScreenshot("/tmp/look_store_" + size + ".png");
    EXPECT_TRUE(AppStage::isShown("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    EXPECT_TRUE(AppStage::isShown("KW_BTN_STORE_BACK"));
    paymentSettings() = {};
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoreLook,
                         testing::Values(std::pair{960, 640}, std::pair{1280, 720}, std::pair{1024, 768},
                                         std::pair{800, 480}));

}  // namespace
