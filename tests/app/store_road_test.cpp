/*
 * Drives purchases, a bank transfer and repeated trips through the shipped screens against
 * loopback servers, and checks what the player sees, what the servers were asked and what was
 * stored. A purchase runs in a fixed order: the order request, the platform's payment, the
 * session, the order status, and only then the credit. Replies are queued before the touch or the
 * payment that makes the game ask for them. BankRoad uses the store's set-up for the bank, while
 * StoreLook starts an app of its own for each screen size.
 */
#include "store_road.h"

#include <algorithm>
#include <cstdio>

#include "app/lobby/ui_main.h"
#include "app/subscreens/store_screen.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "support/gui/footprint.h"
#include "support/payment/sdk_ids.h"

namespace {

TEST_F(StoreRoad, ThePlayerBuysCoinsByTouchAndIsCredited) {
    logInWithMoney();
    data.SetVQTalkingDataID("vq");
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); }));
    const WebRequest list = api.requestsTo(PaymentApi::kProducts).at(0);
    EXPECT_EQ(list.field("_signature"), "175997F0346F0F299298AA5F7FF7C54A");
    EXPECT_EQ(textOf("KW_PRODUCT_201/KW_PRODUCT_PRICE"), "￥3.00");
    EXPECT_EQ(textOf("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "￥12.60");
    EXPECT_EQ(pluginCalls("setDebugMode"), std::vector<std::string>{R"(IAPIapppay {"on":"true"})"});
    EXPECT_EQ(pluginCalls("setDeveloperInfo"),
              std::vector<std::string>{R"(IAPIapppay {"AB_appid":"ab-1","AB_appkey":"ab-key"})"});
    stepSeconds(1);
    keepPicture("store_store");

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-88"}})");
    // Before any frame: the next one may already bring the order's reply.
    touchWidget(widget("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "正在请求订单，请稍候...");
    ASSERT_TRUE(serveUntil([this] { return !device().payments().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).body,
              "areaid=1&numid=1000&productkey=k7&propid=202&ptid=tester&sdk_id=1");
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "支付中，请稍候...");
    std::string paid;
    for (const auto& [name, value] : device().payments().at(0).parameters) {
        paid += name + "=" + value + " ";
    }
    // The list's price of 12.6 is shown as 12.60 but reaches the payment as the whole number 13.
    // The product id is the billing code at the product's place in the list: 202 is the second
    // product, so it gets C12 out of "C3,C12".
    EXPECT_EQ(paid, "orderId=R-88 price=13 productId=C12 productName=大袋金币 quantity=1 ");

    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":"9","depValue":"12000"}})");
    // Forgotten before the payment is answered, so that the kAskStanding found further down can
    // only have been sent after it.
    server.forgetRequests();
    device().answerPayment(0);
    // A single frame, so that the hint between the payment's answer and the status reply can still
    // be read.
    step();
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "支付验证成功！请稍等...如果等待时间过长请重新进入游戏");
    // The fresh game data that follow overwrite the stored score with the server's.
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    // The 3000 stored at the login plus the 12000 of depValue. It is read as soon as the box
    // appears, before more frames are served.
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrderStatus).at(0).field("_signature"), "438A1FAA885E13B28F4362A95A30DA7B");
    EXPECT_FALSE(isShown("KW_GUI_STORE_HINT_BACK"));
    EXPECT_EQ(boxesOf(device()), std::vector<std::string>{"购买成功/请查看分值变化"});
    const std::vector<std::string> sent = events();
    // events() puts a space between the id and the fields; with it in the prefix, a longer id that
    // begins with 80002 does not match.
    const auto result =
        std::ranges::find_if(sent, [](const std::string& event) { return event.starts_with("80002 "); });
    ASSERT_NE(result, sent.end());
    EXPECT_NE(result->find("购买结果,成功"), std::string::npos) << *result;
    EXPECT_NE(result->find("商品价格,12.60"), std::string::npos) << *result;
    EXPECT_TRUE(serveUntil([&] { return !server.requests(LobbyMsg::kAskStanding).empty(); }));

    tapWidget("KW_BTN_STORE_BACK");
    EXPECT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
}

TEST_F(StoreRoad, AClosedRechargeKeepsThePlayerInTheLobby) {
    logInWithMoney();
    data.SetGameData({.extensions = {{"RechargeClose", "T"}}});
    tapWidget("KW_BTN_STORE");
    stepSeconds(1);
    EXPECT_EQ(sceneId(), SceneId::kLobby);
    EXPECT_EQ(boxesOf(device()), std::vector<std::string>{"/暂未开通充值功能,敬请期待."});
    // The refusal comes before any request: the closed recharge stops the touch in the lobby, and
    // the product list is not asked for.
    EXPECT_EQ(api.countTo(PaymentApi::kProducts), 0U);
}

// Each failure on the way from the store button to the credited score hides the busy hint, credits nothing and leaves
// the next purchase free to start.
TEST_F(StoreRoad, FailuresOnTheWayLoseNothing) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    // A standing reply, not a single one, because several rows below end with an order being
    // deleted.
    api.answer(PaymentApi::kRemoveOrder, R"({"code":0})");
    // Call it only once the failure has been handled and its replies have come; earlier, the busy
    // hint may still be up. The 3000 is the score that logInWithMoney() stored.
    const auto nothingLost = [&](const std::string& row) {
        EXPECT_FALSE(busy()) << row;
        EXPECT_EQ(stored::load(stored::kCurrentScore), "3000") << row;
        EXPECT_EQ(CStore::ShareStore()->CanGoToRecharge(), CStore::kMayRecharge) << row;
    };

    // The first list is refused by its code, and its message becomes the text of the box. The
    // second has code 0 but two products and only one billing code, C3; the box then has no text,
    // and the reason is found only in the log.
    const struct {
        std::string list;
        const char* box;
    } refusedLists[] = {
        {R"({"code":5,"message":"维护中"})", "商城获取错误/维护中"},
        {R"({"code":0,"data":{"props":[{"id":201},{"id":202}],"ex":[)" + billingCodes(SdkType::kIapppay, "C3") + "]}}",
         "商城获取错误/"},
    };
    for (const auto& refused : refusedLists) {
        api.answerOnce(PaymentApi::kProducts, refused.list);
        tapWidget("KW_BTN_STORE");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
        ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); })) << refused.list;
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{refused.box});
        nothingLost(refused.list);
        tapWidget("KW_BTN_STORE_BACK");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    }
    EXPECT_TRUE(log.contains("CRL:商品数量与计费点代码数量不符！"));

    // The list that comes after 30 s is given up, and still fills the panel when it comes.
    api.answerOnce(PaymentApi::kProducts,
                   WebReply{.body = productsFor(SdkType::kIapppay), .delay = std::chrono::seconds(4)});
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(runUntilScene(SceneId::kStore));
    ASSERT_TRUE(busy());
    // One jump past the 30 s, so that the very next frame gives the list up while its delayed
    // reply is still outstanding.
    clock().advanceSeconds(31);
    step();
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"商城获取错误/请求超时"});
    nothingLost("time-out");
    clock().advanceSeconds(9);
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); }));

    const WebReply noStatus;
    // The rows follow the purchase from step to step: the order is refused or has no id, the
    // payment ends with code 1, 2 or 3, the session is refused, and last the status reply fails or
    // credits nothing. An empty list of boxes means that the player is told nothing, as after
    // codes 2 and 3.
    const struct {
        const char* row;
        const char* order;
        int payCode;  // -1 when no payment starts
        const char* message;
        bool refuseSession;
        // Refers to noStatus or to a temporary written in the row. The braces of the aggregate
        // keep such a temporary alive as long as the array; building the rows through a
        // constructor would not.
        const WebReply& status;
        std::vector<std::string> boxes;
    } failures[] = {
        {"withdrawn", R"({"code":2,"message":"商品已下架"})", -1, "", false, noStatus, {"请求购买发生错误/商品已下架"}},
        {"no order id", R"({"code":0,"data":{}})", -1, "", false, noStatus, {"请求购买发生错误/"}},
        {"failed", kOrderR88, 1, "银行卡余额不足", false, noStatus, {"支付取消，充值未完成/银行卡余额不足"}},
        {"cancelled", kOrderR88, 2, "", false, noStatus, {}},
        {"timed out", kOrderR88, 3, "", false, noStatus, {}},
        {"session refused",
         kOrderR88,
         0,
         "",
         true,
         noStatus,
         {"充值失败/获取SessionID错误,如果您已付款,请联系客服补发分值!"}},
        {"status 500", kOrderR88, 0, "", false, WebReply{.body = "", .status = 500}, {"提示/请求添加分值错误"}},
        {"status not JSON", kOrderR88, 0, "", false, WebReply{.body = "not json"}, {"提示/请求添加分值错误"}},
        {"not credited",
         kOrderR88,
         0,
         "",
         false,
         WebReply{.body = R"({"code":0,"data":{"depDesType":"3","depValue":"12000"}})"},
         {"购买成功/请查看分值变化"}},
    };
    for (const auto& failure : failures) {
        // Set anew for each row, since the server keeps the flag: 1 makes it refuse the session, 0
        // lets the next row through.
        server.world.player.tempSessionFlag = failure.refuseSession ? 1 : 0;
        // Both counts are taken before the purchase, because the API and the log go on counting
        // over all rows; the waits and checks below look for growth against them.
        const size_t deletions = repliesToDeletions();
        const size_t statuses = api.countTo(PaymentApi::kOrderStatus);
        ASSERT_NO_FATAL_FAILURE(buy(202, failure.order)) << failure.row;
        if (failure.payCode < 0) {
            EXPECT_TRUE(device().payments().empty()) << failure.row;
        } else {
            ASSERT_EQ(device().payments().size(), 1U) << failure.row;
            // Only a row with a body or a status other than 200 queues a reply. The row with
            // status 500 has an empty body and gets in by its status; noStatus would queue an
            // answer that no request takes, and a later row would receive it.
            if (!failure.status.body.empty() || failure.status.status != 200) {
                api.answerOnce(PaymentApi::kOrderStatus, failure.status);
            }
            server.forgetRequests();
            pay(failure.payCode, failure.message);
        }
        // A code above 0 ends in the deletion of the order, and code 0 goes on to the session and
        // the status. A refused session stops there, so the count of status requests stays as it
        // was; the other rows add one.
        if (failure.payCode > 0) {
            // Until the deletion's reply has come, which hides the busy hint once more.
            ASSERT_TRUE(serveUntil([&] { return repliesToDeletions() > deletions; })) << failure.row;
            EXPECT_EQ(api.requestsTo(PaymentApi::kRemoveOrder).back().body, "orderid=R-88");
        } else if (failure.payCode == 0) {
            ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); })) << failure.row;
            EXPECT_EQ(api.countTo(PaymentApi::kOrderStatus), statuses + (failure.refuseSession ? 0 : 1)) << failure.row;
            // Served, so that an ask sent meanwhile would be read.
            serveSeconds(0.5);
            EXPECT_TRUE(server.requests(LobbyMsg::kAskStanding).empty()) << failure.row;
        }
        // Taking the boxes also answers them. The next row waits for a box to appear, and one left
        // over would end that wait too early.
        EXPECT_EQ(takeBoxes(), failure.boxes) << failure.row;
        nothingLost(failure.row);
    }
    server.world.player.tempSessionFlag = 0;
    // The same store, after all the failures, must still carry a purchase through to its credit.
    ASSERT_NO_FATAL_FAILURE(buyAndBeCredited());
}

// The widgets and the heap of the lobby after each of 50 trips to the store and back: after the first trips, which
// fill the caches of layouts and textures, a trip leaves nothing behind.
TEST_F(StoreRoad, FiftyTripsToTheStoreLeaveNothingBehind) {
    constexpr int kTrips = 50;
    constexpr int kWarmUpTrips = 10;
    // Spread over the 40 trips after the warm-up, 256 KiB allows about 6.4 KiB a trip, so a larger
    // steady loss fails the test.
    constexpr size_t kLeeway = 256 * 1024;
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    // Neither the log nor the device's record of calls may grow with the trips.
    setLogSink({});
    size_t widgets = 0;
    size_t heap = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        ASSERT_NO_FATAL_FAILURE(openStore()) << trip;
        tapWidget("KW_BTN_STORE_BACK");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; })) << trip;
        ASSERT_TRUE(runUntilScene(SceneId::kLobby));
        device().forgetCalls();
        // trip counts from 0, so the baseline is taken at trip 9, after the tenth return to the
        // lobby. The device's calls have been forgotten by then and do not count towards the heap.
        if (trip + 1 == kWarmUpTrips) {
            widgets = widgetsUnder(root());
            heap = heapInUse();
        }
    }
    // Both figures are taken before the first check, so that memory used by the checks and their
    // messages stays out of the heap's figure.
    const size_t widgetsAtEnd = widgetsUnder(root());
    const size_t heapAtEnd = heapInUse();
    EXPECT_EQ(widgetsAtEnd, widgets);
    EXPECT_LT(heapAtEnd, heap + kLeeway) << "bytes after the first " << kWarmUpTrips << " trips: " << heap;
    std::printf("[ trips    ] widgets %zu -> %zu, heap %zu -> %zu bytes\n", widgets, widgetsAtEnd, heap, heapAtEnd);
}

}  // namespace

namespace {

// Gives the bank a suite name of its own; the set-up, payments included, is the store's.
class BankRoad : public StoreRoad {};

TEST_F(BankRoad, ThePlayerMovesMoneyBetweenPurseAndBankByTouch) {
    logInWithMoney();
    // The room's number must agree in three places: the room's roomAppId, the "bankid" extension,
    // which holds it as text, and the server's own rooms.
    constexpr int32_t kBankRoom = 8;
    data.SetGameData(
        {.rooms = {{.roomId = 80, .roomAppId = kBankRoom, .name = "银行"}}, .extensions = {{"bankid", "8"}}});
    data.SetBankMinimumNumber(1000);
    data.SetBankFineTuneNumber(1000);
    server.world.rooms = {{kBankRoom, {}}};
    tapWidget("KW_BTN_BANK");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在努力进入，请稍候");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kBank; }));
    // The scene changes before the balance arrives, so the amounts are waited for. The total of
    // 5000 must survive the transfer: 2000 goes to the bank and 3000 stays in the purse.
    ASSERT_TRUE(serveUntil([] { return textOf("KW_WALLET_NUM") == "5000"; }));
    EXPECT_EQ(textOf("KW_BANK_NUM"), "0");
    stepSeconds(1);
    keepPicture("store_bank");

    root().LCCFunc::SetText("KW_EDIT_WALLET_NUM", "2000");
    tapWidget("KW_BTN_DEPOSIT");
    ASSERT_TRUE(serveUntil([] { return textOf("KW_BANK_NUM") == "2000"; }));
    EXPECT_EQ(textOf("KW_WALLET_NUM"), "3000");
    // The server's own account is checked too, since the screen alone would not show that the
    // money had moved there.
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
    // Built inside the test with the size from the parameter, without the fixture's login; the API
    // and the settings are therefore prepared by hand.
    AppStage app(width, height);
    const LogCapture quiet;
    PaymentApi api{"tok9", "1-77"};
    // The API's address has to be in the settings before launch().
    server_wire::useSettings(formatText(R"("web.platformApiUrl": "%s")", api.apiUrl().c_str()));
    ASSERT_TRUE(app.launch());
    OnlineApp::signPayments();
    openStoreFor(api);
    const std::string size = formatText("%dx%d", width, height);
    app.keepPicture("look_lobby_" + size);
    EXPECT_TRUE(AppStage::isShown("KW_BTN_STORE"));

    // The store is entered through the scene flow, not by its button, so the scene to return to is
    // set first.
    SceneStore::setFromScene(SceneId::kLobby);
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kStore, 0);
    ASSERT_TRUE(app.runUntilScene(SceneId::kStore));
    const auto listed = [] { return AppStage::root().LCCFunc::IsRender("KW_PRODUCT_202"); };
    // The API answers over loopback in real time, so each frame also sleeps for 1 ms: the list
    // gets at least 3 s to arrive. The loop can also end by running out of frames, hence the check
    // after it.
    for (int frame = 0; frame < 3000 && !listed(); ++frame) {
        app.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(listed());
    app.stepSeconds(1);
    app.keepPicture("look_store_" + size);
    EXPECT_TRUE(AppStage::isShown("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    // One way back: either key leads there, and the screen shows one of them.
    EXPECT_TRUE(AppStage::isShown("KW_BTN_STORE_BACK"));
    EXPECT_EQ(AppStage::root().GetCfgGui("KW_BTN_BACK"), nullptr);
    // The payment settings outlive this app, so they go back to their defaults for the tests that
    // follow in the same process.
    paymentSettings() = {};
}

// Four aspect ratios: 3:2, 16:9, 4:3 and 5:3. The size is part of each picture's name, as in
// look_store_960x640, so the runs do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Sizes, StoreLook,
                         testing::Values(std::pair{960, 640}, std::pair{1280, 720}, std::pair{1024, 768},
                                         std::pair{800, 480}));

}  // namespace
