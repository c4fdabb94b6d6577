// The quick recharges, the recharge button's pulse, the product pictures and the payment plug-ins, on the shipped
// screens by touch.
#include <regex>
#include <string>
#include <tuple>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "client/screen/ui_framework.h"
#include "engine/files/file_system.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/site.h"
#include "store_road.h"
#include "support/payment/sdk_ids.h"

namespace {

// Whether the log holds the number as a number of its own: the loopback servers' ports are in the log too, and one of
// them may hold the same digits.
bool logsNumber(const LogCapture& log, const std::string& number) {
    return std::regex_search(log.text(), std::regex("(^|[^0-9])" + number + "([^0-9]|$)"));
}

constexpr int32_t kTableGroup = 5;
constexpr int32_t kRichGroup = 3;
constexpr int32_t kRoom = 7;

// Group 5 seats anyone with 40000 coins and pulses below one and a half times that; group 3 asks for 20000. Neither is
// a group of the shipped list, which later tests in the process may rely on. The quick recharge's configuration is the
// test's.
GameList gameList(const std::string& quickRecharge) {
    GameList list;
    list.groups = {
        GameList::onlineGroup(kTableGroup, "Beginners", "40000"),
        {.id = kRichGroup, .name = "Rich", .attributes = R"(base="10")", .entries = {{"minscore", "20000"}}}};
    list.gameId = "77";
    list.entries = {{"QuickRechargeAndroidII", quickRecharge}, {"hintRechargeLowerMultiple", "1.5"}};
    list.rooms = {{.id = kRoom, .roomId = 70, .group = kTableGroup}};
    return list;
}

class RechargeRoad : public StoreRoad {
protected:
    std::string moreSettings() const override {
        return R"("payment.notifyUrl": "https://notify.test", "payment.storePageUrl": "https://pages.test",
                  "payment.alipaySeller": "seller@test")";
    }

    // The lobby's game list carries the quick recharge's configuration.
    void logInWith(const std::string& quickRecharge, int64_t wealth = 3000) {
        serveGameList(gameList(quickRecharge));
        server.world.rooms = {{kRoom, {}}};
        server.world.dispatchedRooms = {kRoom};
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        ASSERT_NO_FATAL_FAILURE(logInWithMoney());
        server.world.player.wealth = wealth;
        stored::save(stored::kCurrentScore, std::to_string(wealth));
        ASSERT_TRUE(serveUntil([&] { return data.GetRoomOnlineCount(70) > 0; }));
        // Until the groups have come in.
        const int64_t settled = clock().seconds() + 2;
        ASSERT_TRUE(serveUntil([&] { return clock().seconds() > settled; }));
        api.answer(PaymentApi::kRemoveOrder, R"({"code":0})");
    }
    void sitDown() {
        tapWidget(site().GetGroupUIKeyword(kTableGroup, "KW_GROUP_ITEM"));
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && table().selfPlayer(); }));
        stepSeconds(1);
    }
    // A tap on a quick panel's backdrop, beside its dialog.
    void tapBackdrop() {
        tap(8, 8);
        step();
    }
    // The item keys of a panel, in order.
    static std::vector<std::string> itemsOf(const std::string& panel) {
        std::vector<std::string> keys;
        const GUI& list = widget(panel);
        for (GUI* item = list.GetNextChild(nullptr); item; item = list.GetNextChild(item)) {
            keys.emplace_back(item->GetCaption());
        }
        return keys;
    }
    // The parameters of the oldest payment, as "name=value" words.
    std::string paid() {
        std::string text;
        for (const auto& [name, value] : device().payments().at(0).parameters) {
            text += name + "=" + value + " ";
        }
        return text;
    }

    // Whether the widget's middle shows the colour of the pictures that the payment API serves.
    bool showsServedPicture(const std::string& key) {
        tagRect box;
        widget(key).GetWorldRectInScale(box);
        return isNear(pixel(static_cast<int>(box.left + box.width() / 2), static_cast<int>(box.top + box.height() / 2)),
                      {216, 154, 58}, 8);
    }

    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }
    static CStore& store() { return *CStore::ShareStore(); }
};

TEST_F(RechargeRoad, AQuickRechargeAtTheTableCreditsTheOwnSeat) {
    ASSERT_NO_FATAL_FAILURE(logInWith("7#201;-1#202,201", 50000));
    ASSERT_NO_FATAL_FAILURE(sitDown());

    tapWidget("KW_RECHARGE_BTN");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_QUICK_RECHARGE_BACK"); }));
    EXPECT_EQ(textOf("KW_RECHARGE_NAME"), "大袋金币");
    EXPECT_EQ(textOf("KW_RECHARGE_PRIZE"), "￥12.60");
    EXPECT_EQ(textOf("KW_RECHARGE_DISTRIBUTION"), "12000金币");
    stepSeconds(1);
    keepPicture("recharge_table");
    tapBackdrop();
    EXPECT_FALSE(isShown("KW_GUI_QUICK_RECHARGE_BACK"));
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 0U);

    tapWidget("KW_RECHARGE_BTN");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_QUICK_RECHARGE_BACK"); }));
    stepSeconds(1);
    api.answerOnce(PaymentApi::kOrder, kOrderR88);
    tapWidget("KW_RECHARGE_SURE");
    EXPECT_FALSE(isShown("KW_GUI_QUICK_RECHARGE_BACK"));
    ASSERT_TRUE(serveUntil([this] { return !device().payments().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).field("propid"), "202");

    server.world.player.wealth = 62000;
    api.answerOnce(PaymentApi::kOrderStatus, R"({"code":0,"data":{"depDesType":"8","depValue":"12000"}})");
    pay(0);
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"购买成功/请查看分值变化"});
    ASSERT_TRUE(serveUntil([] { return numberOf("KW_PLAYER_SCORE_1") == "62000"; })) << numberOf("KW_PLAYER_SCORE_1");
    EXPECT_EQ(stored::load(stored::kCurrentScore), "62000");
}

TEST_F(RechargeRoad, AGroupTooDearForThePlayerOffersItsQuickRecharge) {
    ASSERT_NO_FATAL_FAILURE(logInWith("3#202,201;8,9#201;x;-1#201"));
    // The game's own site answers a group too dear with its go-store callout; the plain site's box, which the table's
    // rules open too, offers the group's quick recharge.
    tapWidget(site().GetGroupUIKeyword(kRichGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GOSTORE_MSGBOX"); }));
    store().SetRechargeGroupID(kRichGroup);
    dynamic_cast<uiMain&>(root()).GetHint()->ShowMessageBox("", "", FALSE, MoneyBox::kStoreId, MoneyBox::kStoreKey);
    ASSERT_TRUE(serveUntil([] { return isShown("StoreMessageBox"); }));
    EXPECT_EQ(store().GetRechargeGroupID(), kRichGroup);
    answerBox(true, "StoreMessageBox");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_QUICK_RECHARGE_II_BACK"); }));
    EXPECT_EQ(itemsOf("KW_QUICK_STORE_PANEL"),
              (std::vector<std::string>{"KW_QUICK_PRODUCT_202", "KW_QUICK_PRODUCT_201"}));
    EXPECT_EQ(textOf("KW_QUICK_PRODUCT_202/KW_QUICK_PRODUCT_PRICE"), "￥12.60");
    for (const int group : {8, 9, -1}) {
        std::vector<int> products;
        EXPECT_TRUE(store().GetRechargeConfig(group, products)) << group;
        EXPECT_EQ(products, std::vector<int>{201}) << group;
    }
    stepSeconds(1);
    keepPicture("recharge_quick_list");

    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"R-1"}})");
    tapWidget("KW_QUICK_PRODUCT_201/KW_QUICK_PURCHASE_BTN");
    EXPECT_FALSE(isShown("KW_GUI_QUICK_RECHARGE_II_BACK") || isShown("KW_GUI_QUICK_RECHARGE_BACK"));
    ASSERT_TRUE(serveUntil([this] { return !device().payments().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(0).field("propid"), "201");
    ASSERT_NO_FATAL_FAILURE(cancelPayments());
    EXPECT_EQ(api.countTo(PaymentApi::kRemoveOrder), 1U);

    // The lobby's recharge button: the group of no room, with its one product on its own.
    tapWidget("KW_RECHARGE_BTN");
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_QUICK_RECHARGE_BACK"); }));
    EXPECT_EQ(store().GetRechargeGroupID(), -1);
    EXPECT_EQ(textOf("KW_RECHARGE_NAME"), "小袋金币");
    stepSeconds(1);
    tapBackdrop();
    EXPECT_FALSE(isShown("KW_GUI_QUICK_RECHARGE_BACK"));
}

// The pictures of eight products: six downloads at a time, each address kept once its picture is on disk; a missing
// picture keeps no address, so the next list asks for it again.
TEST_F(RechargeRoad, ProductPicturesComeSixAtATime) {
    // Slow enough that none has come while the list is shown.
    constexpr std::chrono::milliseconds kSlowPicture{300};
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    std::string props;
    std::string codes;
    for (int id = 1; id <= 8; ++id) {
        const std::string name = formatText("p%d.png", id);
        const std::string url = api.servePicture(name, kSlowPicture);
        if (id == 2) {
            api.refusePicture(name, kSlowPicture);
        }
        props += formatText(R"(%s{"id":%d,"name":"n%d","parprice":"1","pic":"%s"})", id == 1 ? "" : ",", id, id,
                            url.c_str());
        codes += id == 1 ? "C" : ",C";
    }
    api.answer(PaymentApi::kProducts, R"({"code":0,"data":{"props":[)" + props + R"(],"ex":[)" +
                                          billingCodes(SdkType::kIapppay, codes) + "]}}");
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_8"); }));
    EXPECT_EQ(store().runningDownloads(), 6U);
    EXPECT_EQ(store().waitingDownloads(), 2U);
    ASSERT_TRUE(serveUntil([] { return store().runningDownloads() == 0; }));
    EXPECT_EQ(store().waitingDownloads(), 0U);
    EXPECT_EQ(stored::load("RechargePic-8"), api.root() + "/pictures/p8.png");
    EXPECT_EQ(stored::load("RechargePic-2"), "");
    EXPECT_TRUE(engine::files::exists(engine::files::writableFolder() + "RechargePic-8.png"));
    EXPECT_TRUE(engine::files::exists(engine::files::writableFolder() + "RechargePic-1.png"));
    stepSeconds(1);
    keepPicture("recharge_pictures");
    EXPECT_TRUE(showsServedPicture("KW_PRODUCT_1/KW_STORE_PRODUCT_PIC"));
    EXPECT_FALSE(showsServedPicture("KW_PRODUCT_2/KW_STORE_PRODUCT_PIC"));

    // The same list again: only the missing picture is asked for.
    tapWidget("KW_BTN_STORE_BACK");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_8"); }));
    EXPECT_EQ(store().runningDownloads() + store().waitingDownloads(), 1U);
    ASSERT_TRUE(serveUntil([] { return store().runningDownloads() == 0; }));
    EXPECT_EQ(api.countTo("/pictures/p2.png"), 2U);
    EXPECT_EQ(api.countTo("/pictures/p8.png"), 1U);
    // Shown from the file, which no download replaced.
    stepSeconds(1);
    EXPECT_TRUE(showsServedPicture("KW_PRODUCT_1/KW_STORE_PRODUCT_PIC"));
}

// Each SDK type's plug-in is loaded, told its provider's keys once, and handed its own parameters for the first
// product.
TEST_F(RechargeRoad, EachPlugInGetsItsOwnParameters) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    paymentSettings().hisenseName = "hs";
    paymentSettings().hisenseKey = "hk";
    paymentSettings().aliPayTvKey = "tvk";
    const auto visitStore = [&](std::initializer_list<SDKID> types, const std::string& list) {
        data.SetSdkAndroidIDs(sdkIds(types));
        api.answer(PaymentApi::kProducts, list);
        tapWidget("KW_BTN_STORE");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
    };
    const auto leaveStore = [&] {
        ASSERT_NO_FATAL_FAILURE(cancelPayments());
        takeBoxes();
        tapWidget("KW_BTN_STORE_BACK");
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
        device().forgetCalls();
        log.clear();
    };
    const auto listed = [] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); };

    // Hisense: its keys once over two lists, its parameters with two decimals.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_NO_FATAL_FAILURE(visitStore({SdkType::kHisense}, productsFor(SdkType::kHisense)));
        ASSERT_TRUE(serveUntil(listed));
        EXPECT_EQ(pluginCalls("setDeveloperInfo"),
                  visit == 0
                      ? std::vector<std::string>{R"(IAPHisenseTV {"Hisense_key":"hk","Hisense_name":"hs","flag":"1"})"}
                      : std::vector<std::string>{});
        if (visit == 1) {
            ASSERT_NO_FATAL_FAILURE(buy(201));
            ASSERT_EQ(device().payments().size(), 1U);
            EXPECT_EQ(device().payments()[0].className, "IAPHisenseTV");
            EXPECT_EQ(paid(),
                      "alipayUserAmount=seller@test appName=hs goodsName=小袋金币 goodsPrice=3.00 "
                      "notifyUrl=https://notify.test/v1/pay/notify/hisense paymentMD5Key=hk tradeNum=R-88 ");
        }
        leaveStore();
    }

    // Putao: the billing codes of every product; an empty one counts as none.
    for (const auto& [ext, product, list] : {std::tuple{"X1,,X3", 201, "X1,X3"}, {",X2,X3", 202, ",X2,X3"}}) {
        ASSERT_NO_FATAL_FAILURE(
            visitStore({SdkType::kPutao}, R"({"code":0,"data":{"props":[{"id":201,"name":"a","parprice":"3"},
                {"id":202,"name":"b","parprice":"5"},{"id":203,"name":"c","parprice":"6"}],"ex":[)" +
                                              billingCodes(SdkType::kPutao, ext) + "]}}"));
        ASSERT_TRUE(serveUntil(listed));
        ASSERT_NO_FATAL_FAILURE(buy(product));
        ASSERT_EQ(device().payments().size(), 1U) << ext;
        EXPECT_EQ(device().payments()[0].parameters.at("productIdList"), list);
        leaveStore();
    }

    // Alipay on TV: the order names the channel's key.
    ASSERT_NO_FATAL_FAILURE(visitStore({SdkType::kAlipayTV}, productsFor(SdkType::kAlipayTV)));
    ASSERT_TRUE(serveUntil(listed));
    ASSERT_NO_FATAL_FAILURE(buy(201));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).back().field("channel_app_id"), "tvk");
    ASSERT_EQ(device().payments().size(), 1U);
    for (const char* line : {"CRL:IAPAlipay加载成功", "CRL:payAPAlipay", "CRL:payForProduct"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
    leaveStore();

    // China Telecom's game: its own pay channel and store page, the price in whole yuan.
    ASSERT_NO_FATAL_FAILURE(visitStore({SdkType::kCtcpay}, productsFor(SdkType::kCtcpay)));
    ASSERT_TRUE(serveUntil(listed));
    std::string channel;
    std::string page;
    CRechargeLogic::ShareRechargeLogic()->GetPayChannelID(channel);
    CRechargeLogic::ShareRechargeLogic()->GetPayProductsURL(page);
    EXPECT_EQ(channel, "60023");
    EXPECT_EQ(page, "https://pages.test/index.php?m=ipad&c=ctcom");
    ASSERT_NO_FATAL_FAILURE(buy(201));
    ASSERT_EQ(device().payments().size(), 1U);
    EXPECT_EQ(paid(), "cpParams=R-88 toolsAlias=小袋金币 toolsPrice=3 ");
    leaveStore();

    // A type without a plug-in, and a product without a billing code for the type: the order is refused.
    const struct {
        SDKID type;
        SDKID codesUnder;
        const char* line;
    } refusals[] = {
        {kTypeWithoutProvider, kTypeWithoutProvider, "CRL:支付SDK没有创建"},
        {SdkType::kIapppay, SdkType::kUnipay, "CRL:插件支付, 扩展ProductID为空, 请查看公司后台相关SDKID扩展字段"},
    };
    for (const auto& refusal : refusals) {
        ASSERT_NO_FATAL_FAILURE(visitStore({refusal.type}, productsFor(refusal.codesUnder)));
        ASSERT_TRUE(serveUntil(listed));
        ASSERT_NO_FATAL_FAILURE(buy(201));
        EXPECT_TRUE(device().payments().empty()) << refusal.type;
        EXPECT_TRUE(log.contains(refusal.line)) << refusal.type;
        EXPECT_FALSE(log.contains("CRL:插件支付(")) << refusal.type;
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{"请求购买发生错误/支付SDK没有创建"}) << refusal.type;
        leaveStore();
    }

    // A device that starts without any SDK asks for no list.
    CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
    data.SetSdkAndroidIDs("");
    const size_t lists = api.countTo(PaymentApi::kProducts);
    ASSERT_NO_FATAL_FAILURE(visitStore({}, productsFor(SdkType::kIapppay)));
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_EQ(api.countTo(PaymentApi::kProducts), lists);
    EXPECT_TRUE(log.contains("CRL:没有配置SDKID"));
}

// New lobby data leave the earlier plug-in loaded beside the new one, until the manager goes.
TEST_F(RechargeRoad, ThePlugInsOfEveryTypeUsedAreUnloadedTogether) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    data.SetSdkAndroidIDs(sdkIds({SdkType::kHisense}));
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
    data.SetSdkAndroidIDs(sdkIds({SdkType::kPutao}));
    CRechargeLogic::ShareRechargeLogic()->ObtainProductsList();
    device().forgetCalls();
    CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
    std::vector<std::string> unloaded;
    for (const auto& call : device().callsOf("unloadPlugin")) {
        unloaded.push_back(std::get<std::string>(call[0]));
    }
    EXPECT_EQ(unloaded, (std::vector<std::string>{"IAPHisenseTV", "IAPPutaoTV"}));
}

}  // namespace

namespace {

// A TV box, driven by the remote's D-pad and OK alone.
class TvRechargeRoad : public StoreRoad {
protected:
    TvRechargeRoad() : StoreRoad(1280, 720, true) {}

    std::string moreSettings() const override {
        return formatText(R"("payment.smsProviderUrl": "%s", "payment.smsMerchantId": "m1",
                             "payment.smsSigningKey": "k3y")",
                          api.root().c_str());
    }
    void press(const std::string& key) {
        ASSERT_TRUE(pressByRemote(key)) << key << " from " << (focused() ? focused()->GetCaption() : "nothing");
    }
    void typeOnKeypad(const std::string& digits) {
        for (const char digit : digits) {
            ASSERT_NO_FATAL_FAILURE(press(std::string("KW_BTN_NUM_") + digit));
        }
    }
    void SetUp() override {
        StoreRoad::SetUp();
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
    }
    void openStoreByRemote() {
        ASSERT_NO_FATAL_FAILURE(press("KW_BTN_STORE"));
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
        ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_202"); }));
    }
    // The pay-method choice, then SMS, and the order's reply.
    void chooseSms(const std::string& order) {
        ASSERT_NO_FATAL_FAILURE(press("KW_PRODUCT_202/KW_PURCHASE_BTN"));
        ASSERT_TRUE(isShown("KW_SELECT_BACK") && isShown("KW_SELECT_KUANG"));
        api.answerOnce(PaymentApi::kOrder, formatText(R"({"code":0,"data":{"orderid":"%s"}})", order.c_str()));
        ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SELECT_SMS"));
        EXPECT_FALSE(isShown("KW_SELECT_KUANG"));
        ASSERT_NO_FATAL_FAILURE(awaitOrder());
    }
};

TEST_F(TvRechargeRoad, AnSmsPaymentByRemote) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    data.SetSdkAndroidIDs(sdkIds({SdkType::kAliScan, SdkType::kSmsTV}));
    answerProducts(SdkType::kSmsTV);
    data.GetSelfData().plus.userName = "tester";
    ASSERT_NO_FATAL_FAILURE(openStoreByRemote());
    const size_t ordersBefore = api.countTo(PaymentApi::kOrder);
    ASSERT_NO_FATAL_FAILURE(press("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    EXPECT_TRUE(isShown("KW_SELECT_BACK") && isShown("KW_SELECT_KUANG"));
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), ordersBefore);
    stepSeconds(1);
    keepPicture("recharge_tv_choice");
    api.answerOnce(PaymentApi::kOrder, R"({"code":0,"data":{"orderid":"S-5"}})");
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SELECT_SMS"));
    EXPECT_TRUE(log.contains("111 选择短信"));
    EXPECT_FALSE(isShown("KW_SELECT_BACK") || isShown("KW_SELECT_KUANG"));
    ASSERT_NO_FATAL_FAILURE(awaitOrder());
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).back().field("sdk_id"), std::to_string(SdkType::kSmsTV));
    EXPECT_TRUE(isShown("KW_GUI_DUANXIN_BACK"));
    EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "支付中，请稍候...");
    EXPECT_TRUE(device().payments().empty());
    stepSeconds(1);
    keepPicture("recharge_tv_sms");

    ASSERT_NO_FATAL_FAILURE(typeOnKeypad("1391234567"));
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_REQNUM"));
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"提示/手机号码不能少于11位，请核对您的手机号码！"});
    ASSERT_NO_FATAL_FAILURE(typeOnKeypad("8"));
    EXPECT_EQ(textOf("KW_EDIT_PHONENUM"), "13912345678");
    EXPECT_EQ(focused(), &widget("KW_BTN_REQNUM"));
    api.answerOnce(PaymentApi::kSmsOrder, WebReply{.body = "yhxfsucc|ok|x|13912345678", .contentType = "text/plain"});
    key(engine::Key::kEnter);
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kSmsOrder).at(0).target,
              "/sdk/API/Order.aspx?sp=m1&od=S-5&mz=12&md5=87BD321BD0975AA757AEDD662EF80E4B&spreq=2&spsuc=2&spzdy=VQ"
              "&mob=13912345678&uid=tester");
    EXPECT_EQ(takeBoxes(),
              std::vector<std::string>{"验证码请求成功/请注意查收手机短信,并输入短信中的验证码,提交购买!"});
    EXPECT_EQ(stored::load("KW_DATA_TELNUM"), "13912345678");

    ASSERT_NO_FATAL_FAILURE(typeOnKeypad("4821"));
    EXPECT_EQ(textOf("KW_EDIT_CODENUM"), "4821");
    api.answerOnce(PaymentApi::kSmsCode, WebReply{.body = "0000|ok", .contentType = "text/plain"});
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SUBMIT"));
    EXPECT_FALSE(isShown("KW_GUI_DUANXIN_BACK"));
    EXPECT_FALSE(busy());
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(api.requestsTo(PaymentApi::kSmsCode).at(0).target,
              "/sdk/API/Checkyzm.aspx?spid=m1&sporder=S-5&mz=12&mob=13912345678&yzmcode=4821"
              "&sign=04F0191A71CCBC78FB336E4AAAB07861");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"支付成功/短信支付成功，请稍后查看分值。"});
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_EQ(api.countTo(PaymentApi::kOrderStatus), 0U);
    EXPECT_FALSE(logsNumber(log, "13912345678"));
    EXPECT_FALSE(logsNumber(log, "4821"));

    // The stored number fills the field at once; the provider refuses this time.
    ASSERT_NO_FATAL_FAILURE(chooseSms("S-6"));
    EXPECT_EQ(textOf("KW_EDIT_PHONENUM"), "13912345678");
    api.answerOnce(PaymentApi::kSmsOrder, WebReply{.body = "yhxffail|超出限额", .contentType = "text/plain"});
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_REQNUM"));
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"失败/超出限额请稍后重新购买!"});
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_DUANXIN_CLOSE"));
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SMS_OK"));
    EXPECT_FALSE(isShown("KW_GUI_DUANXIN_BACK") || isShown("KW_CANCEL_BACK") || busy());
}

TEST_F(TvRechargeRoad, CloudCoinsAreConfirmedByRemote) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    data.SetSdkAndroidIDs(sdkIds({SdkType::kCyberCloud}));
    answerProducts(SdkType::kCyberCloud);
    ASSERT_NO_FATAL_FAILURE(openStoreByRemote());
    EXPECT_EQ(textOf("KW_PRODUCT_202/KW_PRODUCT_PRICE"), "1200云币");
    ASSERT_NO_FATAL_FAILURE(press("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    EXPECT_EQ(textOf("KW_TEXT_CYC_HINT"), "购买大袋金币，需要1200云币，是否继续？");
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_CYC_CANCEL"));
    EXPECT_FALSE(isShown("KW_CYC_BACK"));
    stepSeconds(1);
    ASSERT_TRUE(takeWebReplies());
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 0U);

    ASSERT_NO_FATAL_FAILURE(press("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    api.answerOnce(PaymentApi::kOrder, kOrderR88);
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_CYC_OK"));
    EXPECT_FALSE(isShown("KW_CYC_BACK"));
    ASSERT_NO_FATAL_FAILURE(awaitOrder());
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 1U);
}

// With SMS first in the list, the accessor of the Alipay plug-in reads the configured type again and finds none.
TEST_F(TvRechargeRoad, AlipayFailsUnderSmsFirst) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    data.SetSdkAndroidIDs(sdkIds({SdkType::kSmsTV, SdkType::kAliScan}));
    answerProducts(SdkType::kSmsTV);
    ASSERT_NO_FATAL_FAILURE(openStoreByRemote());
    ASSERT_NO_FATAL_FAILURE(press("KW_PRODUCT_202/KW_PURCHASE_BTN"));
    api.answerOnce(PaymentApi::kOrder, kOrderR88);
    ASSERT_NO_FATAL_FAILURE(press("KW_BTN_SELECT_ZFB"));
    ASSERT_NO_FATAL_FAILURE(awaitOrder());
    ASSERT_TRUE(serveUntil([&] { return !device().boxes().empty(); }));
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"请求购买发生错误/支付SDK没有创建"});
    EXPECT_TRUE(device().payments().empty());
    EXPECT_FALSE(busy());
}

}  // namespace

namespace {

// With the store switched off, its buttons are gone from the lobby and from the table.
TEST(ClosedStore, ShowsNoStoreOrRechargeButton) {
    AppStage app;
    const LogCapture quiet;
    server_wire::useSettings();
    ASSERT_TRUE(app.launch());
    CGameData& data = *CGameData::shareGameData();
    const bool open = data.GetIsOpenStore();
    data.SetIsOpenStore(false);
    dynamic_cast<uiMain&>(AppStage::root()).RefreshFunctionBtns();
    app.step();
    EXPECT_FALSE(AppStage::isShown("KW_BTN_STORE"));
    EXPECT_FALSE(AppStage::isShown("KW_RECHARGE_BTN"));
    app.tapWidget(app.offlineGroupKey());
    ASSERT_TRUE(app.runUntilScene(SceneId::kOfflineTable));
    EXPECT_FALSE(AppStage::isShown("KW_RECHARGE_BTN"));
    data.SetIsOpenStore(open);
}

}  // namespace
