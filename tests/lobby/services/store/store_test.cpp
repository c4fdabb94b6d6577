/*
 * Follows purchases through CStore and the shared CRechargeLogic: product list, order, payment on
 * the device, temporary session, order status and finally the credited score. The fixture scripts
 * both ends, with a web API for the shop replies and a local lobby server for login and sessions,
 * and deliver() hands each web reply to the store. Outcomes are read from the hint, the system
 * boxes, the log and the stored values. The score and the record of credited orders are stored, so
 * they outlast restart(), while the store and the logic are made anew. Many tests check that an
 * order is credited once, whatever is repeated, delayed or cut short.
 */
#include "lobby/services/store/store.h"

#include "../module_test.h"
#include "../payment/payment_fixture.h"
#include "engine/files/file_system.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/store/credited_orders.h"
#include "platform/analytics/data_collect.h"
#include "platform/stored_values.h"
#include "support/lobby/lobby_server.h"

namespace {

std::string itemTemplate(const std::string& type, const std::string& children) {
    return R"(<DUI Type=")" + type + R"("><GUI Type="Gui" Size="300,60">)" + children + "</GUI></DUI>";
}

// The buttons start out shown, which the test of the store switch relies on when it looks for them
// to be hidden and to come back.
std::string buttons(const std::string& keys) {
    return elements("Button", keys, R"(Res="Test.Frames" Size="40,40" Render="1")");
}

// The fixture is also the lobby's listener, because the session that follows a payment is granted
// by the lobby and has to be passed to the store.
class Store : public ModuleTest<CStore>, public PaymentFixture, public CLobbyListener30 {
protected:
    Store() {
        stage.writeTemplates(
            itemTemplate("DProduct", labels("KW_PRODUCT_NAME_TEXT KW_PRODUCT_INFO_TEXT KW_PRODUCT_PRICE") +
                                         panels("KW_STORE_PRODUCT_PIC") + buttons("KW_PURCHASE_BTN")) +
            itemTemplate("DQuickProduct", labels("KW_QUICK_PRODUCT_NAME KW_QUICK_PRODUCT_INFO KW_QUICK_PRODUCT_PRICE") +
                                              panels("KW_QUICK_PRODUCT_PIC") + buttons("KW_QUICK_PURCHASE_BTN")));
    }
    // The body runs before the members are destroyed, so the shared lobby drops its link and its
    // pointer to this fixture while the server still exists.
    ~Store() override {
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    void SetUp() override {
        // Comes before the screen is opened, because a store that is switched off hides its
        // buttons when it is given its view.
        data.SetIsOpenStore(true);
        open(elements("Panel", "KW_STORE_PANEL KW_QUICK_STORE_PANEL", R"(Size="900,200")") +
             labels("KW_TEXT_STORE_HINT KW_RECHARGE_NAME KW_RECHARGE_PRIZE KW_RECHARGE_DISTRIBUTION KW_TEXT_CYC_HINT "
                    "KW_EDIT_PHONENUM KW_EDIT_CODENUM") +
             panels(
                 "KW_GUI_STORE_HINT_BACK KW_GUI_QUICK_RECHARGE_II_BACK KW_GUI_QUICK_RECHARGE_BACK KW_RECHARGE_PIC "
                 "KW_RECHARGE_BTN_ANI KW_SELECT_BACK KW_SELECT_KUANG KW_CYC_BACK KW_GUI_DUANXIN_BACK KW_CANCEL_BACK") +
             buttons("KW_RECHARGE_BTN KW_RECHARGE_SURE KW_BTN_REQNUM"));
        // The starting score of the tests. With the usual deposit of 12000 it becomes 15000.
        stored::save(stored::kCurrentScore, "3000");
    }

    // Logs in, then replaces the store and the logic, so tests must call this before they set an
    // order or open a list.
    void logIn() {
        server_wire::useSettings(paymentEntries());
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
        data.GetSelfData().plus.passportAccount = "tester";
        data.GetSelfData().plus.userName = "tester";
        // The store and the logic take the link when they are made.
        CRechargeLogic::ReleaseRechargeLogic(CRechargeLogic::ShareRechargeLogic());
        // The old store is destroyed only after the new one has been made, so both exist for a
        // moment. The new one has no view until the next line sets it.
        module = std::make_unique<CStore>();
        module->SetShellView(&stage.shell(), &stage.view());
        // These are standing replies that serve any number of requests. A test overrides one for a
        // single request with answerOnce().
        api.answer(PaymentApi::kProducts, kTwoProducts);
        api.answer(PaymentApi::kRemoveOrder, R"({"code":0})");
    }

    // Hands the next web reply to the store, as a screen does.
    Reply deliver() {
        // Takes the oldest reply waiting, so a test with several requests under way must deliver
        // them in the order they arrive. The run afterwards lets the screen show the outcome.
        const Reply reply = next();
        module->OnRespHttpResult(reply.kind, reply.status, reply.text.c_str());
        run();
        return reply;
    }

    void openList() {
        module->ReqShowProductsPanel(kListStore);
        deliver();
    }

    // Carries a purchase up to the payment: the order is requested, its reply is delivered, and
    // the payment is then left open on the device. The tap's parameter is the key of the button
    // inside the item, passed as a pointer. With no order given the id is R-88.
    void buy(int productId, const std::string& order = R"({"code":0,"data":{"orderid":"R-88"}})") {
        // Has to be queued before the tap, which sends the request straight away.
        api.answerOnce(PaymentApi::kOrder, order);
        module->OnUICommand("KW_STORE_PANEL", Command::kGridItemTap, productId,
                            reinterpret_cast<CommandParam>("KW_PURCHASE_BTN"));
        deliver();
    }

    // Ends the open payment. Code 0 is a success and leads to the session and status requests.
    // Codes 1, 2 and 3 fail and have the order removed, and of these only 1 shows a box with the
    // message.
    void pay(int code, const std::string& message = "") {
        device.answerPayment(code, message);
        run(2);
    }

    // The current order's status, asked for as a granted session asks for it.
    void askStatus(const std::string& reply) {
        // Skips the lobby by granting the session directly, so tests that only credit orders need
        // no login. The order asked about is whichever one the logic holds at that moment.
        api.answerOnce(PaymentApi::kOrderStatus, reply);
        module->OnRespTempSession(true, kRechargeSessionKind, "{id}");
        deliver();
    }

    // A new run of the program: the stores are read again, and the store and the logic made anew.
    void restart() {
        // The device restarts first, so that the new logic and store start from what was really
        // stored. The order id held by the old logic is lost, and a test that goes on with it must
        // set it again.
        device.restart();
        CRechargeLogic::ReleaseRechargeLogic(CRechargeLogic::ShareRechargeLogic());
        module = std::make_unique<CStore>();
        module->SetShellView(&stage.shell(), &stage.view());
    }

    // The system boxes so far, as "title/text", and forgets them.
    std::vector<std::string> boxes() {
        // Forgetting clears the device's other recorded calls too, such as analytics events, so
        // this must not be called before those are read.
        std::vector<std::string> shown = boxesOf(device);
        device.forgetCalls();
        return shown;
    }

    // Gives an empty text while the panel is hidden, even if the label still holds its last words.
    std::string hint() { return shown("KW_GUI_STORE_HINT_BACK") ? text("KW_TEXT_STORE_HINT") : ""; }

    // Without this the grant that follows a payment would end here, and no status would be asked
    // for.
    void OnRespTempSession(bool success, int value, const std::string& session) override {
        module->OnRespTempSession(success, value, session);
    }
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();
};

TEST_F(Store, APurchaseRunsFromTheBuyButtonToTheCreditedScore) {
    logIn();
    data.SetVQTalkingDataID("vq");
    openList();
    EXPECT_EQ(text("KW_PRODUCT_201/KW_PRODUCT_PRICE"), "￥3.00");
    EXPECT_EQ(text("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "￥12.60");
    EXPECT_EQ(text("KW_PRODUCT_202/KW_PRODUCT_NAME_TEXT"), "大袋金币");
    EXPECT_TRUE(shown("KW_STORE_PANEL"));

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-88"}})");
    // Sent by hand rather than through buy(), so that the state between the order request and its
    // reply can be seen: the hint is up and a further recharge is turned away as busy.
    module->OnUICommand("KW_STORE_PANEL", Command::kGridItemTap, 202,
                        reinterpret_cast<CommandParam>("KW_PURCHASE_BTN"));
    EXPECT_EQ(hint(), "正在请求订单，请稍候...");
    EXPECT_EQ(module->CanGoToRecharge(), CStore::kStoreBusy);
    deliver();
    EXPECT_EQ(hint(), "支付中，请稍候...");
    ASSERT_EQ(device.payments().size(), 1U);
    // The device is given the billing code that the list pairs with product 202, not the product's
    // id.
    EXPECT_EQ(device.payments()[0].parameters.at("productId"), "C12");

    // Clears what the login sent, so that the session request found below can only come from the
    // payment.
    server.forgetRequests();
    // Answered before the payment is told: the session's reply may come within the wait for its request, and the
    // status request go out at once.
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":"9","depValue":"12000"}})");
    pay(0);
    EXPECT_EQ(hint(), "支付验证成功！请稍等...如果等待时间过长请重新进入游戏");
    ASSERT_TRUE(server.serveUntil([&] { return !server.requests(LobbyMsg::kAskTempSession).empty(); }));
    // The grant comes through the server and the web reply through tasks of the main thread, so
    // the wait has to drive both.
    ASSERT_TRUE(server.serveUntil([&] { return !replies.empty(); }, [&] { engine::runMainThreadTasks(); }));
    boxes();
    deliver();
    // The starting 3000 and the deposit of 12000.
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
    // After crediting, the store also asks the lobby for the player's standing.
    EXPECT_TRUE(server.serveUntil([&] { return !server.requests(LobbyMsg::kAskStanding).empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrderStatus).at(0).field("orderid"), "R-88");
    EXPECT_EQ(module->CanGoToRecharge(), CStore::kMayRecharge);
}

TEST_F(Store, FailuresHideTheHintAndCreditNothing) {
    logIn();
    // A row goes as far as its values allow: no order means that the list already fails, and a
    // payment code of -1 means that no payment is reached. The second row lists two products with
    // one billing code, so the whole list is refused and the mismatch is logged. The fourth has an
    // order reply without an id.
    const struct {
        std::string list;
        const char* order;
        int payCode;
        const char* message;
        std::vector<std::string> boxes;
    } cases[] = {
        {R"({"code":5,"message":"维护中"})", nullptr, -1, "", {"商城获取错误/维护中"}},
        {R"({"code":0,"data":{"props":[{"id":1},{"id":2}],"ex":[)" + billingCodes(SdkType::kIapppay, "C3") + "]}}",
         nullptr,
         -1,
         "",
         {"商城获取错误/"}},
        {kTwoProducts, R"({"code":2,"message":"商品已下架"})", -1, "", {"请求购买发生错误/商品已下架"}},
        {kTwoProducts, R"({"code":0,"data":{}})", -1, "", {"请求购买发生错误/"}},
        {kTwoProducts,
         R"({"code":0,"data":{"orderid":"R-88"}})",
         1,
         "银行卡余额不足",
         {"支付取消，充值未完成/银行卡余额不足"}},
        {kTwoProducts, R"({"code":0,"data":{"orderid":"R-88"}})", 2, "", {}},
        {kTwoProducts, R"({"code":0,"data":{"orderid":"R-88"}})", 3, "", {}},
    };
    for (const auto& failure : cases) {
        api.answerOnce(PaymentApi::kProducts, failure.list);
        openList();
        if (failure.order) {
            buy(202, failure.order);
        }
        if (failure.payCode >= 0) {
            pay(failure.payCode, failure.message);
            // Takes the reply to the removal of the order, which every failed payment asks for.
            deliver();
            EXPECT_EQ(api.requestsTo(PaymentApi::kRemoveOrder).back().body, "orderid=R-88");
        }
        EXPECT_EQ(boxes(), failure.boxes) << failure.list;
        EXPECT_EQ(hint(), "");
        // Each failure must leave the store free again, or the next row could not open its list.
        EXPECT_EQ(module->CanGoToRecharge(), CStore::kMayRecharge);
        EXPECT_TRUE(device.payments().empty());
    }
    EXPECT_TRUE(log.contains("CRL:商品数量与计费点代码数量不符！"));
    EXPECT_EQ(stored::load(stored::kCurrentScore), "3000");
}

TEST_F(Store, ARefusedSessionOrAnUnreadableStatusSaysSo) {
    logIn();
    openList();
    buy(202);
    // The payment may already have been made when the session is refused, so the box sends the
    // player to customer service and no status is asked for.
    module->OnRespTempSession(false, kRechargeSessionKind, "");
    EXPECT_EQ(boxes(), std::vector<std::string>{"充值失败/获取SessionID错误,如果您已付款,请联系客服补发分值!"});
    EXPECT_EQ(hint(), "");

    // A server error and a text that is not JSON are both told as a failed credit. The third is a
    // success of type 3, which is told as a purchase but leaves the score alone, unlike types 8
    // and 9.
    for (const WebReply& status : {WebReply{.body = "", .status = 500}, WebReply{.body = "not json"},
                                   WebReply{.body = R"({"code":0,"data":{"depDesType":"3","depValue":"5"}})"}}) {
        api.answerOnce(PaymentApi::kOrderStatus, status);
        module->OnRespTempSession(true, kRechargeSessionKind, "{id}");
        deliver();
    }
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"提示/请求添加分值错误", "提示/请求添加分值错误", "购买成功/请查看分值变化"}));
    EXPECT_EQ(stored::load(stored::kCurrentScore), "3000");
}

TEST_F(Store, TheScoreIsCreditedInSixtyFourBits) {
    logIn();
    // 3000000000 is beyond the largest signed 32-bit number, 2147483647, so a narrower sum would
    // come out wrong. The type is given as the number 8 here, where other tests send it as text.
    stored::save(stored::kCurrentScore, "3000000000");
    // Stands in for a purchase: the status request needs only the logic's current order.
    CRechargeLogic::ShareRechargeLogic()->SetOrderID("R-88");
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":8,"depValue":"12000"}})");
    module->OnRespTempSession(true, kRechargeSessionKind, "{id}");
    deliver();
    EXPECT_EQ(stored::load(stored::kCurrentScore), "3000012000");
}

constexpr const char* kCredit12000 = R"({"code":0,"data":{"depDesType":"8","depValue":"12000"}})";

// However often, and in whatever order, the plug-in, the lobby and the server repeat themselves, an order adds its
// deposit once and is told once.
TEST_F(Store, EachOrderIsCreditedOnceWhateverRepliesArrive) {
    logIn();
    openList();
    buy(202);
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":3,"message":"未到账"})");
    // The first status says that the money has not arrived. This must not close the order, as the
    // next success still has to credit it.
    pay(0);
    ASSERT_TRUE(server.serveUntil([&] { return !replies.empty(); }, [&] { engine::runMainThreadTasks(); }));
    deliver();
    // Only the first of these adds its 12000. The third differs in type and amount and is still
    // ignored, because the order's id decides and not the content of the reply.
    for (const char* again :
         {kCredit12000, kCredit12000, R"({"code":0,"data":{"depDesType":"9","depValue":"5000"}})"}) {
        askStatus(again);
    }
    api.answerOnce(PaymentApi::kOrderStatus, kCredit12000);
    // The plug-in reports the same payment again. This raises the hint and asks for a session and
    // a status once more, and the hint has to go down again although nothing is credited.
    module->onPayResult(0, "", {});
    ASSERT_TRUE(server.serveUntil([&] { return !replies.empty(); }, [&] { engine::runMainThreadTasks(); }));
    deliver();
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"提示/未到账", "购买成功/请查看分值变化"}));
    EXPECT_EQ(hint(), "");
    EXPECT_TRUE(log.contains("CStore:订单R-88已入账"));

    // A new id is credited normally, 15000 and 12000 making 27000, so the guard holds for an order
    // and not for the store as a whole.
    buy(201, R"({"code":0,"data":{"orderid":"R-89"}})");
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "27000");
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
}

// A status reply speaks of the order that its own request named, however the replies of two orders cross: the late
// repeat of a credited order changes nothing, and the order under way is credited by its own success only.
TEST_F(Store, CrossingStatusRepliesCreditTheOrdersTheyAnswer) {
    // Hands over a reply while Answering names the request it belongs to. This is what lets a
    // reply held back by the test still be matched to its own order.
    const auto handOn = [&](const Reply& reply) {
        const HttpManager::Answering answering(*HttpManager::sharedHttpManager(), reply.answered);
        module->OnRespHttpResult(reply.kind, reply.status, reply.text.c_str());
        run();
    };
    const auto statusArrives = [&] {
        return server.serveUntil([&] { return !replies.empty(); }, [&] { engine::runMainThreadTasks(); });
    };
    const char* const kVerifying = "支付验证成功！请稍等...如果等待时间过长请重新进入游戏";
    logIn();
    openList();
    buy(202);
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});

    // A replayed grant asks for R-88 again, and its reply is slow.
    api.answerOnce(PaymentApi::kOrderStatus, kCredit12000);
    module->OnRespTempSession(true, kRechargeSessionKind, "{id}");
    // Taken off the queue but not handed on, so that the deliver() inside the next buy() gets the
    // order reply and not this one.
    const Reply late = next();

    buy(201, R"({"code":0,"data":{"orderid":"R-89"}})");
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":3,"message":"未支付"})");
    pay(0);
    ASSERT_TRUE(statusArrives());
    handOn(next());
    EXPECT_EQ(boxes(), std::vector<std::string>{"提示/未支付"});

    // R-89 is verified again; before its success, R-88's late one lands.
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":"8","depValue":"3000"}})");
    module->onPayResult(0, "", {});
    ASSERT_TRUE(statusArrives());
    const Reply success = next();
    // R-89 is now the current order, yet this reply belongs to R-88, which is already credited. If
    // it were taken for R-89, its 12000 would raise the score to 27000 and R-89's own success
    // would then be ignored. Instead the score, the boxes and the hint stay as they are.
    handOn(late);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(hint(), kVerifying);
    EXPECT_FALSE(CreditedOrders::load().holds("R-89"));

    // R-89 deposits 3000, an amount chosen to differ from R-88's, so 18000 shows that the right
    // reply was credited.
    handOn(success);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "18000");
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
    EXPECT_EQ(hint(), "");
    EXPECT_TRUE(CreditedOrders::load().holds("R-89"));
}

// The server names the orders, with any bytes it likes.
TEST_F(Store, TheCreditedOrdersSurviveARestartWithTheScore) {
    // The length is given because the id contains a zero byte, which would otherwise end it. The
    // line break matters too, as the stored record puts each order on a line of its own.
    const std::string order("R-88\n\0\xff", 7);
    CRechargeLogic::ShareRechargeLogic()->SetOrderID(order);
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    restart();
    // Drops the boxes of the first credit, so that the empty list below speaks of the repeat
    // alone.
    boxes();
    CRechargeLogic::ShareRechargeLogic()->SetOrderID(order);
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "15000");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
}

// The server names the orders as it likes, also at great length: the record keeps the latest few, each in a few bytes.
TEST_F(Store, TheCreditedOrdersStaySmallWhateverIdsTheServerSends) {
    constexpr int kOrders = 40;
    // The ids share their first 3000 characters and differ only in the number at the end, so a
    // record that merely cut them short would take different orders for the same one.
    const auto orderId = [](int number) { return std::string(3000, 'R') + std::to_string(number); };
    for (int number = 0; number < kOrders; ++number) {
        CRechargeLogic::ShareRechargeLogic()->SetOrderID(orderId(number));
        askStatus(kCredit12000);
    }
    // Each of the 40 orders must count: 3000 and 40 times 12000 are 483000.
    EXPECT_EQ(stored::load(stored::kCurrentScore), std::to_string(3000 + kOrders * 12000));
    EXPECT_EQ(boxes().size(), static_cast<size_t>(kOrders));
    // Two empty figures, then a line of at most twice the longest kept id and its line break for each order.
    EXPECT_LE(stored::load(stored::kCreditedOrders).size(),
              2 + CreditedOrders::kKept * (2 * CreditedOrders::kLongestKeptId + 1));

    restart();
    boxes();
    // The last order is still in the record after the restart and is refused. The same id without
    // its number is another order and is credited, which makes 41 deposits and a score of 495000.
    CRechargeLogic::ShareRechargeLogic()->SetOrderID(orderId(kOrders - 1));
    askStatus(kCredit12000);
    CRechargeLogic::ShareRechargeLogic()->SetOrderID(orderId(kOrders - 1).substr(0, 3000));
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), std::to_string(3000 + (kOrders + 1) * 12000));
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
}

// A run that ended inside a credit left the record with the score before and after it: the next start finishes the
// credit unless the score was written, by the credit or since.
TEST_F(Store, ACreditCutShortIsFinishedAtTheNextStart) {
    // A score of 3000 is still the one from before the credit, so it is raised to 15000. A score
    // of 15000 already has it. 16000 is neither figure, so the score has changed since and is left
    // alone.
    for (const auto& [found, kept] : {std::pair{"3000", "15000"}, {"15000", "15000"}, {"16000", "16000"}}) {
        stored::save(stored::kCurrentScore, found);
        // In hexadecimal: "3000", "15000", "R-88".
        stored::save(stored::kCreditedOrders, "33303030\n3135303030\n522d3838\n");
        restart();
        EXPECT_EQ(stored::load(stored::kCurrentScore), kept) << found;
        // The two figures are emptied once the credit is settled, so a later start cannot apply it
        // again. The order itself stays in the record.
        EXPECT_EQ(stored::load(stored::kCreditedOrders), "\n\n522d3838\n");
    }
    CRechargeLogic::ShareRechargeLogic()->SetOrderID("R-88");
    askStatus(kCredit12000);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "16000");
}

// Only a whole deposit above 0 that a 64-bit score can take is credited, and only under a code that is an integer.
// Anything else is a failed credit that the player is told of, and the log shows the reply.
TEST_F(Store, AStatusWithoutAWholePositiveDepositCreditsNothing) {
    CRechargeLogic::ShareRechargeLogic()->SetOrderID("R-88");
    // 9223372036854775808 is one more than a signed 64-bit number can hold. 12000.0 is refused
    // although its value is whole, because it is not written as an integer, and a code of 0.0,
    // false or "0" does not count as 0. The row with depvalue differs only in the case of one
    // letter.
    const char* const refused[] = {
        R"({"code":0,"data":{"depDesType":"8","depValue":"-50000"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":-50000}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"0"}})",
        R"({"code":0,"data":{"depDesType":"9","depValue":0}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"9223372036854775808"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":9223372036854775808}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"12000.5"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":12000.0}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":1e30}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"1.2e4"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"+12000"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":" 12000"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":"12,000"}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":""}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":true}})",
        R"({"code":0,"data":{"depDesType":"8","depValue":["12000"]}})",
        R"({"code":0,"data":{"depDesType":"8","depvalue":"12000"}})",
        R"({"code":"0","data":{"depDesType":"8","depValue":"12000"}})",
        R"({"code":0.0,"data":{"depDesType":"8","depValue":"12000"}})",
        R"({"code":false,"data":{"depDesType":"8","depValue":"12000"}})",
    };
    // All these replies are for the same order. None may mark it as credited, or the good deposit
    // after the loop would be ignored.
    for (const char* reply : refused) {
        askStatus(reply);
        EXPECT_EQ(boxes(), std::vector<std::string>{"提示/请求添加分值错误"}) << reply;
        EXPECT_TRUE(log.contains(reply)) << reply;
    }
    EXPECT_EQ(stored::load(stored::kCurrentScore), "3000");

    // The order is still to be credited, and a deposit beyond 32 bits is credited whole.
    askStatus(R"({"code":0,"data":{"depDesType":"8","depValue":"99999999999"}})");
    // 3000 and 99999999999, added without loss.
    EXPECT_EQ(stored::load(stored::kCurrentScore), "100000002999");
    EXPECT_EQ(boxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
}

TEST_F(Store, AListThatComesLateFillsThePanelAfterTheTimeOut) {
    logIn();
    // The delay is in real time, while runAfter() moves the stage's clock. The 30 seconds of the
    // store therefore pass before the reply is there.
    api.answerOnce(PaymentApi::kProducts, WebReply{.body = kTwoProducts, .delay = std::chrono::milliseconds(300)});
    module->ReqShowProductsPanel(kListStore);
    runAfter(29);
    EXPECT_TRUE(boxes().empty());
    runAfter(2);
    EXPECT_EQ(boxes(), std::vector<std::string>{"商城获取错误/请求超时"});
    EXPECT_EQ(hint(), "");
    // The time-out only tells the player and clears the hint. The request is not dropped, so its
    // reply still fills the list.
    deliver();
    EXPECT_EQ(text("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "￥12.60");
}

// Ticks wrap, and read negative from half their range on: a request then waits its 30 s as any other.
TEST_F(Store, TheListWaitsItsThirtySecondsAtAnyTick) {
    logIn();
    // 2 to the power of 31 is the first tick that reads negative as a signed 32-bit number. The
    // shift is done in 64 bits because it would not fit an int.
    stage.clock().advanceMilliseconds(int64_t{1} << 31);
    api.answerOnce(PaymentApi::kProducts, WebReply{.body = kTwoProducts, .delay = std::chrono::milliseconds(300)});
    module->ReqShowProductsPanel(kListStore);
    // One run is enough to show a wait that wrongly counts as over at once.
    run();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(hint(), "正在加载中，请稍候...");
    runAfter(31);
    EXPECT_EQ(boxes(), std::vector<std::string>{"商城获取错误/请求超时"});
    // Takes the late reply, so that it does not stay behind when the test ends.
    deliver();
}

// Each event names the product, its price with two decimals and the player's scene.
TEST_F(Store, PurchasesAreCounted) {
    logIn();
    data.SetVQTalkingDataID("vq");
    data.SetGameChannelType("c9");
    CDataCollect::sharedData()->SaveScene("商城");
    openList();
    buy(202);
    // Drops the events of the list and the purchase, leaving only those that the next three lines
    // cause.
    device.forgetCalls();
    pay(1, "银行卡余额不足");
    module->CollectOnBtnPurchase(1, *CRechargeLogic::ShareRechargeLogic()->GetAllProductInfos());
    // Products are counted from 0, so 1 is the second of the two and 2 is past the end. The latter
    // sends nothing, which is why two events are expected and not three.
    module->CollectOnBtnPurchase(2, *CRechargeLogic::ShareRechargeLogic()->GetAllProductInfos());
    std::vector<std::string> events;
    for (const auto& call : device.callsOf("onEventMapVQData")) {
        // Keeps the event's number and its fields, which are written as name and value with a
        // comma between them.
        events.push_back(std::get<std::string>(call[0]) + " " + std::get<std::string>(call[2]));
    }
    ASSERT_EQ(events.size(), 2U);
    for (const char* field :
         {"80002 ", "购买结果,支付异常:银行卡余额不足", "商品ID,202", "商品价格,12.60", "场景,商城"}) {
        EXPECT_NE(events[0].find(field), std::string::npos) << field << " in " << events[0];
    }
    for (const char* field : {"80001 ", "购买渠道,c9", "商品名称,大袋金币", "商品价格,12.60", "场景,商城"}) {
        EXPECT_NE(events[1].find(field), std::string::npos) << field << " in " << events[1];
    }
}

TEST_F(Store, ARechargeNeedsALoginAnOpenStoreAndNoRequestUnderWay) {
    data.SetGameData({.extensions = {{"RechargeClose", "T"}}});
    // The login is checked before the closed flag: with both in the way, the missing login is
    // reported.
    EXPECT_EQ(module->CanGoToRecharge(), CStore::kNotLoggedIn);
    logIn();
    data.SetGameData({.extensions = {{"RechargeClose", "T"}}});
    EXPECT_EQ(module->CanGoToRecharge(), CStore::kRechargeClosed);
    data.SetGameData({.extensions = {}});
    // Showing the hint is itself what marks the store as busy, whatever its text says.
    module->ShowBackHint(TRUE, "x");
    EXPECT_EQ(module->CanGoToRecharge(), CStore::kStoreBusy);
    module->SetRechargeGroupID(3);
    // A busy store answers the button with a box that has no title, and starts no second request.
    module->OnUICommand("KW_RECHARGE_SURE", Command::kButtonClick, 1, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"/客官请稍等,小二正在为您充值中."});
}

TEST_F(Store, TheStoreSwitchHidesItsButtons) {
    EXPECT_TRUE(shown("KW_RECHARGE_BTN"));
    data.SetIsOpenStore(false);
    // The switch takes effect when the view is set or InitStore() runs, not when the value
    // changes. Before a button is hidden its original visibility is noted, here as "T".
    module->SetShellView(&stage.shell(), &stage.view());
    EXPECT_FALSE(shown("KW_RECHARGE_BTN"));
    EXPECT_FALSE(shown("KW_RECHARGE_SURE"));
    EXPECT_EQ(data.GetDefGuiRender("CStore", "KW_RECHARGE_BTN"), "T");
    data.SetIsOpenStore(true);
    // Brings the buttons back to the visibility noted earlier.
    module->InitStore();
    EXPECT_TRUE(shown("KW_RECHARGE_BTN"));
}

TEST_F(Store, QuickRechargeOffersTheGroupsProducts) {
    logIn();
    // Entries are divided by ";", and in each the groups stand before "#" and their products after
    // it, both divided by commas. Groups 8 and 9 share one entry, "x" has no "#" and is passed
    // over, and -1 is a group key like the others.
    data.SetGameData({.extensions = {{"QuickRechargeAndroidII", "3#202,201;8,9#201;x;-1#201"}}});
    module->SetRechargeGroupID(3);
    ASSERT_EQ(module->ReqQuickRechargePanel(kQuickSceneLobby), 1);
    deliver();
    EXPECT_TRUE(shown("KW_GUI_QUICK_RECHARGE_II_BACK"));
    EXPECT_EQ(text("KW_QUICK_PRODUCT_202/KW_QUICK_PRODUCT_PRICE"), "￥12.60");
    for (const int group : {8, 9, -1}) {
        std::vector<int> products;
        EXPECT_TRUE(module->GetRechargeConfig(group, products));
        EXPECT_EQ(products, std::vector<int>{201});
    }

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-1"}})");
    module->OnUICommand("KW_QUICK_STORE_PANEL", Command::kGridItemTap, 201,
                        reinterpret_cast<CommandParam>("KW_QUICK_PURCHASE_BTN"));
    // The panel closes with the tap itself, before the order's reply arrives.
    EXPECT_FALSE(shown("KW_GUI_QUICK_RECHARGE_II_BACK"));
    deliver();
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).field("propid"), "201");
    // Gives the payment up without a box, and the next line takes the reply to the order's
    // removal. Only then is the store free for the next panel.
    pay(2);
    deliver();

    // At the table one product, the first, is offered on its own; a tap beside it closes it.
    ASSERT_EQ(module->ReqQuickRechargePanel(kQuickSceneTable), 1);
    deliver();
    EXPECT_FALSE(shown("KW_GUI_QUICK_RECHARGE_II_BACK"));
    // The texts of the three labels in a row: name, price and the 12000 coins of product 202,
    // which stands first in the entry of group 3.
    EXPECT_EQ(text("KW_RECHARGE_NAME") + text("KW_RECHARGE_PRIZE") + text("KW_RECHARGE_DISTRIBUTION"),
              "大袋金币￥12.6012000金币");
    module->OnUICommand("KW_GUI_QUICK_RECHARGE_BACK", Command::kMouseLButton, PressState::kClick, 0);
    EXPECT_FALSE(shown("KW_GUI_QUICK_RECHARGE_BACK"));

    // Group -1 has a single product, so even the lobby shows the small panel for one product and
    // not the list.
    module->SetRechargeGroupID(-1);
    ASSERT_EQ(module->ReqQuickRechargePanel(kQuickSceneLobby), 1);
    deliver();
    EXPECT_TRUE(shown("KW_GUI_QUICK_RECHARGE_BACK"));
    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-2"}})");
    module->OnUICommand("KW_RECHARGE_SURE", Command::kButtonClick, 1, 0);
    EXPECT_FALSE(shown("KW_GUI_QUICK_RECHARGE_BACK"));
    deliver();
    // The second order of this test. The button carries no product id, so the store orders the
    // product that the panel shows.
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(1).field("propid"), "201");
}

TEST_F(Store, AQuickRechargeWithoutAConfigurationSaysSo) {
    logIn();
    // No game data with a recharge configuration has been set, so nothing is requested and 0 is
    // returned along with the box.
    EXPECT_EQ(module->ReqQuickRechargePanel(kQuickSceneLobby), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"商城获取错误/无法获取充值配置"});
    EXPECT_EQ(module->ShowQuickRechargePanel(TRUE), 0);
    EXPECT_TRUE(log.contains("CS:请求二期快速充值参数错误"));
}

TEST_F(Store, PicturesDownloadSixAtATime) {
    logIn();
    std::string props;
    std::string codes;
    for (int id = 1; id <= 8; ++id) {
        const std::string name = "p" + std::to_string(id) + ".png";
        // Picture 2 is registered as refused and then given an address like the others, so that
        // exactly one download fails.
        const std::string url =
            id == 2 ? (api.refusePicture(name), api.root() + "/pictures/" + name) : api.servePicture(name);
        props += (id == 1 ? "" : ",") + formatText(R"({"id":%d,"name":"n","pic":"%s"})", id, url.c_str());
        // One billing code for each product, since a list whose counts differ is refused as a
        // whole.
        codes += (id == 1 ? "" : ",") + std::string("C");
    }
    const std::string list =
        R"({"code":0,"data":{"props":[)" + props + R"(],"ex":[)" + billingCodes(SdkType::kIapppay, codes) + "]}}";
    // Hands the reply over without the run that deliver() adds, so that the downloads can be
    // counted before any of them makes progress.
    const auto listWithoutAFrame = [&] {
        api.answerOnce(PaymentApi::kProducts, list);
        module->ReqShowProductsPanel(kListStore);
        const Reply reply = next();
        module->OnRespHttpResult(reply.kind, reply.status, reply.text.c_str());
    };
    listWithoutAFrame();
    // Of the eight pictures six start at once, and the other two wait until a place is free.
    EXPECT_EQ(module->runningDownloads(), 6U);
    EXPECT_EQ(module->waitingDownloads(), 2U);
    ASSERT_TRUE(runUntil([&] { return module->runningDownloads() == 0; }));
    // An address is stored only after its picture has arrived. The refused one has none and is
    // therefore tried again with the next list.
    EXPECT_EQ(stored::load("RechargePic-2"), "");
    EXPECT_EQ(stored::load("RechargePic-8"), api.root() + "/pictures/p8.png");
    EXPECT_TRUE(engine::files::exists(engine::files::writableFolder() + "RechargePic-8.png"));

    // The same addresses again: only the refused picture is fetched.
    listWithoutAFrame();
    EXPECT_EQ(module->runningDownloads(), 1U);
    ASSERT_TRUE(runUntil([&] { return module->runningDownloads() == 0; }));
    // The refused picture was asked for twice, and the first picture, whose stored address still
    // matches, only once.
    EXPECT_EQ(api.countTo("/pictures/p2.png"), 2U);
    EXPECT_EQ(api.countTo("/pictures/p1.png"), 1U);
}

TEST_F(Store, TheRechargeButtonHintsWhenTheScoreIsLow) {
    data.SetGameData({.groups = {{.groupId = 3, .rules = {{"minscore", "40000"}}}},
                      .extensions = {{"hintRechargeLowerMultiple", "1.5"}}});
    // The limit is 40000 times 1.5, which is 60000. A score of exactly that still hints and one
    // more does not. 3000012000 would turn negative in 32 bits and hint wrongly.
    for (const auto& [score, hinted] :
         {std::pair{"60000", true}, {"60001", false}, {"100", true}, {"3000012000", false}}) {
        stored::save(stored::kCurrentScore, score);
        EXPECT_EQ(module->HintRechargeBtn(3), 1);
        EXPECT_EQ(shown("KW_RECHARGE_BTN_ANI"), hinted) << score;
    }
    // Without the multiple there is no limit to compare with, and 0 is returned.
    data.SetGameData({.groups = {{.groupId = 3, .rules = {{"minscore", "40000"}}}}});
    EXPECT_EQ(module->HintRechargeBtn(3), 0);
}

TEST_F(Store, TvBoxesChooseThePayMethodAndTypeOnTheKeypad) {
    logIn();
    // With two pay methods on offer the purchase stops at a choice, and no order is sent until one
    // is picked.
    data.SetSdkAndroidIDs(sdkIds({SdkType::kAliScan, SdkType::kSmsTV}));
    api.answerOnce(PaymentApi::kProducts, twoProducts(SdkType::kSmsTV));
    openList();
    module->OnUICommand("KW_STORE_PANEL", Command::kGridItemTap, 202,
                        reinterpret_cast<CommandParam>("KW_PURCHASE_BTN"));
    EXPECT_TRUE(shown("KW_SELECT_BACK") && shown("KW_SELECT_KUANG"));
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 0U);

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"S-5"}})");
    click("KW_BTN_SELECT_SMS");
    EXPECT_TRUE(log.contains("111 选择短信"));
    EXPECT_FALSE(shown("KW_SELECT_BACK"));
    deliver();
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).field("sdk_id"), "25");
    EXPECT_TRUE(shown("KW_GUI_DUANXIN_BACK"));
    EXPECT_EQ(hint(), "支付中，请稍候...");
    // Payment by text message goes through the web requests below, so the device's payment plug-in
    // is not called.
    EXPECT_TRUE(device.payments().empty());

    // Ten digits, one short of a phone number, so the request is refused with a box and nothing is
    // sent.
    for (const char digit : std::string("1391234567")) {
        click(std::string("KW_BTN_NUM_") + digit);
    }
    click("KW_BTN_REQNUM");
    EXPECT_EQ(boxes(), std::vector<std::string>{"提示/手机号码不能少于11位，请核对您的手机号码！"});
    click("KW_BTN_NUM_9");
    // Takes the 9 away again. The 8 then completes the eleven digits.
    click("KW_BTN_NUM_DEL");
    click("KW_BTN_NUM_8");
    EXPECT_EQ(text("KW_EDIT_PHONENUM"), "13912345678");
    api.answerOnce(PaymentApi::kSmsOrder, WebReply{.body = "yhxfsucc|ok|x|13912345678", .contentType = "text/plain"});
    click("KW_BTN_REQNUM");
    deliver();
    EXPECT_EQ(boxes(), std::vector<std::string>{"验证码请求成功/请注意查收手机短信,并输入短信中的验证码,提交购买!"});
    // Once the code has been requested the same keys type into the code field, and the phone
    // number stays as it was.
    for (const char digit : std::string("4821")) {
        click(std::string("KW_BTN_NUM_") + digit);
    }
    EXPECT_EQ(text("KW_EDIT_CODENUM"), "4821");
    api.answerOnce(PaymentApi::kSmsCode, WebReply{.body = "0000|ok", .contentType = "text/plain"});
    click("KW_BTN_SUBMIT");
    // The panel and the hint go as soon as the code is submitted, without waiting for the answer.
    EXPECT_FALSE(shown("KW_GUI_DUANXIN_BACK"));
    EXPECT_EQ(hint(), "");
    deliver();
    EXPECT_EQ(boxes(), std::vector<std::string>{"支付成功/短信支付成功，请稍后查看分值。"});
    EXPECT_EQ(api.requestsTo(PaymentApi::kSmsCode).at(0).field("yzmcode"), "4821");
    // This way of paying asks for no order status, so the store adds nothing to the score itself
    // and the box tells the player to look later.
    EXPECT_EQ(api.countTo(PaymentApi::kOrderStatus), 0U);
}

TEST_F(Store, CloudCoinsAreConfirmedFirst) {
    logIn();
    data.SetSdkAndroidIDs(sdkIds({SdkType::kCyberCloud}));
    api.answerOnce(PaymentApi::kProducts, twoProducts(SdkType::kCyberCloud));
    openList();
    EXPECT_EQ(text("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "1200云币");
    module->OnBtnPurchase(202);
    EXPECT_EQ(text("KW_TEXT_CYC_HINT"), "购买大袋金币，需要1200云币，是否继续？");
    // Declining closes the panel without an order having been sent, so there is nothing to remove
    // on the server.
    click("KW_BTN_CYC_CANCEL");
    EXPECT_FALSE(shown("KW_CYC_BACK"));
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 0U);
    module->OnBtnPurchase(202);
    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-5"}})");
    // The order goes out only with this click, so its reply could be queued after the purchase
    // button was pressed.
    click("KW_BTN_CYC_OK");
    deliver();
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 1U);
}

// The user centre's phone keypad shares these keys.
TEST_F(Store, TheKeypadTypesOnlyWhileTheSmsPanelIsUp) {
    logIn();
    // Outside the panel, a request for a code with no number typed would otherwise bring up the
    // box about eleven digits.
    for (const char* key : {"KW_BTN_NUM_1", "KW_BTN_REQNUM", "KW_BTN_SUBMIT"}) {
        click(key);
    }
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(text("KW_EDIT_PHONENUM"), "");
}

TEST_F(Store, AnEndingScreenLetsGoOnlyOfItsOwnView) {
    int other = 0;
    // The integer only lends an address that differs from the view's. A screen that ends after
    // another has taken over must not take away the newer one's view.
    module->DetachView(reinterpret_cast<IGameView*>(&other));
    EXPECT_EQ(module->GetGameView(), &stage.view());
    module->DetachView(&stage.view());
    EXPECT_EQ(module->GetGameView(), nullptr);
}

}  // namespace
