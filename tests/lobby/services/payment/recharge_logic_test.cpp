#include "lobby/services/payment/recharge_logic.h"

#include "payment_fixture.h"
#include "platform/stored_values.h"

namespace {

class PurchaseLogic : public testing::Test, public PaymentDevice, public PaymentFixture {
protected:
    // The parameters of the stand-in's only payment, as "name=value" lines.
    std::string paid() {
        if (device.payments().size() != 1) {
            return "payments: " + std::to_string(device.payments().size());
        }
        std::string text;
        for (const auto& [name, value] : device.payments()[0].parameters) {
            text += name + "=" + value + "\n";
        }
        return text;
    }
};

TEST_F(PurchaseLogic, TheListIsSignedAndBecomesTheProducts) {
    stored::save("RechargePic-201", "p201");
    ASSERT_EQ(fetchList(kTwoProducts), 0);
    const WebRequest request = api.requestsTo(PaymentApi::kProducts).at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.query, "app_key=1-77&_signature=175997F0346F0F299298AA5F7FF7C54A&sdk_id=1&storekey=k7");
    EXPECT_EQ(device.callsOf("loadPlugin").size(), 1U);

    const std::vector<TProduct>& products = *logic().GetAllProductInfos();
    ASSERT_EQ(products.size(), 2U);
    EXPECT_EQ(products[0].strTitle + products[0].strDescription + products[0].strLocalePrice, "小袋金币3000金币￥3.00");
    EXPECT_EQ(products[1].strLocalePrice, "￥12.60");
    EXPECT_EQ(products[1].mapExtProductID,
              (std::map<std::string, std::string>{{std::to_string(SdkType::kIapppay), "C12"}}));
    EXPECT_EQ(products[0].bSavePic, 0);
    EXPECT_EQ(products[1].bSavePic, 1);
    TProduct found;
    EXPECT_TRUE(logic().GetProductInfo(202, found));
    EXPECT_FALSE(logic().GetProductInfo(7, found));
}

TEST_F(PurchaseLogic, BillingCodesComeByEntryAndMustCoverEveryProduct) {
    const std::string props = R"("props":[{"id":1,"parprice":6.5},{"id":2},{"id":3}])";
    ASSERT_EQ(fetchList(R"({"code":0,"data":{)" + props + R"(,"ex":[)" + billingCodes(SdkType::kPutao, "a,b,c") + "," +
                        billingCodes(SdkType::kYst, ",y,z") + "," + billingCodes(SdkType::kPutao, "q,q,q") + "]}}"),
              0);
    const std::vector<TProduct>& products = *logic().GetAllProductInfos();
    ASSERT_EQ(products.size(), 3U);
    EXPECT_EQ(products[0].mapExtProductID, (std::map<std::string, std::string>{{std::to_string(SdkType::kPutao), "a"},
                                                                               {std::to_string(SdkType::kYst), ""}}));
    EXPECT_EQ(products[0].strLocalePrice, "￥6.50");

    EXPECT_EQ(
        fetchList(R"({"code":0,"data":{)" + props + R"(,"ex":[)" + billingCodes(SdkType::kIapppay, "a,b") + "]}}"), 1);
    EXPECT_TRUE(log.contains("CRL:商品数量与计费点代码数量不符！"));
    EXPECT_TRUE(logic().GetAllProductInfos()->empty());

    // Without any entry the list is empty, and that is a success.
    EXPECT_EQ(fetchList(R"({"code":0,"data":{)" + props + "}}"), 0);
    EXPECT_TRUE(logic().GetAllProductInfos()->empty());
}

TEST_F(PurchaseLogic, AFailedListKeepsTheLastOneAndSaysWhy) {
    ASSERT_EQ(fetchList(kTwoProducts), 0);
    const struct {
        WebReply reply;
        const char* error;
        const char* line;
    } cases[] = {
        {{.body = R"({"code":5,"message":"维护中"})"}, "维护中", "CRL:请求商品列表错误:维护中"},
        {{.body = R"({"code":0,"data":{"props":[]}})"}, "", "CRL:请求商品返回列表中商品数量为0个"},
        {{.body = "[1,2]"}, "", "CRL:请求商品列表错误:http格式解析失败"},
        {{.body = "", .status = 500}, "", "CRL:请求商品列表错误:lResult非0"},
    };
    for (const auto& failure : cases) {
        api.answerOnce(PaymentApi::kProducts, failure.reply);
        ASSERT_EQ(logic().ObtainProductsList(), 0);
        const Reply reply = next();
        std::string error;
        EXPECT_EQ(logic().OnRespProductsList(reply.status, reply.text.c_str(), error), 1);
        EXPECT_EQ(error, failure.error);
        EXPECT_TRUE(log.contains(failure.line)) << failure.line;
        EXPECT_EQ(logic().GetAllProductInfos()->size(), 2U);
    }
}

TEST_F(PurchaseLogic, NothingIsAskedWithoutAKeyOrAnSdk) {
    paymentSettings().productKey.clear();
    EXPECT_EQ(logic().ObtainProductsList(), 1);
    EXPECT_TRUE(log.contains("CRL:没有配置关键字"));
    paymentSettings().productKey = "k7";
    data.SetSdkAndroidIDs("");
    manager().InitSDKData();
    EXPECT_EQ(logic().ObtainProductsList(), 1);
    EXPECT_EQ(logic().ObtainProductSubmitLog({}), 1);
    EXPECT_TRUE(log.contains("CRL:没有配置SDKID"));
    EXPECT_EQ(api.web.requests().size(), 0U);
}

TEST_F(PurchaseLogic, AnOrderIsSignedAndItsPaymentHandedToThePlugIn) {
    ASSERT_EQ(fetchList(kTwoProducts), 0);
    ASSERT_EQ(order(202, R"({"code":0,"data":{"orderid":"R-88"}})"), 0);
    const WebRequest request = api.requestsTo(PaymentApi::kOrder).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "areaid=1&numid=1000&productkey=k7&propid=202&ptid=tester&sdk_id=1");
    EXPECT_EQ(request.field("_signature"), "C2CA5BF28ACADAB171513AD539CB311E");
    EXPECT_EQ(logic().GetOrderID(), "R-88");
    EXPECT_EQ(logic().GetPayProduct()->strId, 202);
    EXPECT_EQ(paid(), "orderId=R-88\nprice=13\nproductId=C12\nproductName=大袋金币\nquantity=1\n");
    EXPECT_TRUE(log.contains("CRL:插件支付(爱贝)"));
}

TEST_F(PurchaseLogic, ABuyBeforeTheListOnlyFetchesIt) {
    api.answer(PaymentApi::kProducts, kTwoProducts);
    EXPECT_EQ(logic().ObtainBuyProduct(202), 1);
    EXPECT_EQ(logic().GetPayProductBackID(), 202);
    next();
    EXPECT_EQ(api.countTo(PaymentApi::kProducts), 1U);
    EXPECT_EQ(api.countTo(PaymentApi::kOrder), 0U);
}

TEST_F(PurchaseLogic, RefusedOrdersStartNoPayment) {
    ASSERT_EQ(fetchList(kTwoProducts), 0);
    const struct {
        SDKID type;
        const char* reply;
        const char* error;
    } cases[] = {
        {SdkType::kIapppay, R"({"code":2,"message":"商品已下架"})", "商品已下架"},
        {SdkType::kIapppay, R"({"code":0,"data":{}})", ""},
        {kTypeWithoutProvider, R"({"code":0,"data":{"orderid":"R-1"}})", "支付SDK没有创建"},
        {SdkType::kHeMobile, R"({"code":0,"message":"无流水号","data":{"orderid":"R-2"}})", "无流水号"},
    };
    for (const auto& refusal : cases) {
        data.SetSdkAndroidIDs(sdkIds({refusal.type}));
        manager().InitSDKData();
        std::string error;
        EXPECT_EQ(order(202, refusal.reply, &error), 1) << refusal.reply;
        EXPECT_EQ(error, refusal.error);
    }
    EXPECT_TRUE(device.payments().empty());
    // Under an id without a billing code the plug-in is not asked either.
    data.SetSdkAndroidIDs(sdkIds({SdkType::kUnipay}));
    manager().InitSDKData();
    std::string error;
    EXPECT_EQ(order(201, R"({"code":0,"data":{"orderid":"R-3"}})", &error), 1);
    EXPECT_TRUE(log.contains("CRL:插件支付, 扩展ProductID为空, 请查看公司后台相关SDKID扩展字段"));
    EXPECT_TRUE(device.payments().empty());
}

TEST_F(PurchaseLogic, AnUnpaidOrderIsDeletedWhenItsProductIsNamed) {
    ASSERT_EQ(fetchList(kTwoProducts), 0);
    ASSERT_EQ(order(202, R"({"code":0,"data":{"orderid":"R-88"}})"), 0);
    // Answered before the failure is told, whose request may reach the server at once.
    api.answer(PaymentApi::kRemoveOrder, R"({"code":0})");
    logic().onPayResult(1, "银行卡余额不足", {{"productId", "C12"}});
    const Reply reply = next();
    EXPECT_EQ(reply.kind, EREQ_PRODUCT_DELETE_LOG);
    EXPECT_EQ(logic().OnRespProductDeleteLog(reply.status, reply.text.c_str()), 0);
    EXPECT_EQ(api.requestsTo(PaymentApi::kRemoveOrder).at(0).body, "orderid=R-88");

    logic().onPayResult(2, "", {});
    logic().onPayResult(7, "", {{"productId", "C12"}});
    EXPECT_TRUE(log.contains("CRL:请求购买的商品ID为空"));
    EXPECT_EQ(logic().OnRespTempSession(false, kRechargeSessionKind, ""), 0);
    EXPECT_EQ(api.web.requests().size(), 3U);
}

TEST_F(PurchaseLogic, TheStatusSaysWhatWasCredited) {
    logic().SetOrderID("R-88");
    // The server's words are shown whole, and logged cut short.
    const std::string longMessage(1000, 'm');
    const struct {
        WebReply reply;
        int answer;
        TRechargeResult result;
    } cases[] = {
        {{.body = R"({"code":0,"data":{"depDesType":"9","depValue":"12000"}})"},
         0,
         {"购买成功", "请查看分值变化", 9, 12000}},
        {{.body = R"({"code":0,"data":{"depDesType":8,"depValue":99999999999}})"},
         0,
         {"购买成功", "请查看分值变化", 8, 99999999999}},
        {{.body = R"({"code":0,"data":{"depValue":"5"}})"}, 0, {"购买成功", "请查看分值变化", 0, 0}},
        {{.body = R"({"code":3,"message":"未到账"})"}, 1, {"提示", "未到账", 0, 0}},
        {{.body = R"({"code":3})"}, 1, {"提示", "请求添加分值错误", 0, 0}},
        {{.body = R"({"code":3,"message":")" + longMessage + R"("})"}, 1, {"提示", longMessage, 0, 0}},
        {{.body = "", .status = 500}, 1, {"提示", "请求添加分值错误", 0, 0}},
        {{.body = "not json"}, 1, {"提示", "请求添加分值错误", 0, 0}},
    };
    for (const auto& status : cases) {
        api.answerOnce(PaymentApi::kOrderStatus, status.reply);
        ASSERT_EQ(logic().OnRespTempSession(true, kRechargeSessionKind, "{id}"), 1);
        const Reply reply = next();
        EXPECT_EQ(logic().OnRespRechargeScore(reply.status, reply.text.c_str()), status.answer) << status.reply.body;
        const TRechargeResult result = logic().GetRechargeResult();
        EXPECT_EQ(result.strTitle + result.strMessage, status.result.strTitle + status.result.strMessage);
        EXPECT_EQ(result.nDepDesType, status.result.nDepDesType);
        EXPECT_EQ(result.nDepValue, status.result.nDepValue);
    }
    EXPECT_TRUE(log.contains("msg:" + longMessage.substr(0, kLoggedTextBytes) + "\n"));
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrderStatus).at(0).query,
              "app_key=1-77&_signature=438A1FAA885E13B28F4362A95A30DA7B&orderid=R-88");
}

// The server's reason reaches the player whole, and the log cut short between characters.
TEST_F(PurchaseLogic, TheStatusReasonIsLoggedShort) {
    logic().SetOrderID("R-88");
    std::string reason;
    while (reason.size() < 2 * kLoggedTextBytes) {
        reason += "未到账";
    }
    log.clear();
    api.answerOnce(PaymentApi::kOrderStatus, WebReply{.body = R"({"code":3,"message":")" + reason + R"("})"});
    ASSERT_EQ(logic().OnRespTempSession(true, kRechargeSessionKind, "{id}"), 1);
    const Reply reply = next();
    EXPECT_EQ(logic().OnRespRechargeScore(reply.status, reply.text.c_str()), 1);
    EXPECT_EQ(logic().GetRechargeResult().strMessage, reason);
    // 85 characters of three bytes fit.
    EXPECT_TRUE(log.contains("msg:" + reason.substr(0, 255) + "\n")) << log.text();
}

TEST_F(PurchaseLogic, EachProviderGetsItsOwnParameters) {
    paymentSettings().hisenseName = "hs";
    paymentSettings().hisenseKey = "hk";
    paymentSettings().aliPayTvKey = "tvk";
    const std::string codes =
        billingCodes(SdkType::kHisense, "H3,H12") + "," + billingCodes(SdkType::kAlipayTV, "A3,A12") + "," +
        billingCodes(SdkType::kCtcpay, "T3,T12") + "," + billingCodes(SdkType::kHeMobile, "M3,M12");
    const std::string list = std::string(kTwoProducts).replace(kTwoProducts.find("{\"sdkid\""), 0, codes + ",");
    const struct {
        SDKID type;
        const char* payment;
    } cases[] = {
        {SdkType::kHisense,
         "alipayUserAmount=\nappName=hs\ngoodsName=小袋金币\ngoodsPrice=3.00\nnotifyUrl=https://notify.test/v1/pay/"
         "notify/hisense\n"
         "paymentMD5Key=hk\ntradeNum=R-9\n"},
        {SdkType::kAlipayTV, "orderId=R-9\nprice=3\nproductId=A3\nproductName=小袋金币\nquantity=1\n"},
        {SdkType::kCtcpay, "cpParams=R-9\ntoolsAlias=小袋金币\ntoolsPrice=3\n"},
        {SdkType::kHeMobile, "billingIndex=M3\next=I-1\npropertyID=M3\n"},
    };
    for (const auto& provider : cases) {
        data.SetSdkAndroidIDs(sdkIds({provider.type}));
        ASSERT_EQ(fetchList(list), 0);
        ASSERT_EQ(order(201, R"({"code":0,"data":{"orderid":"R-9","inc_id":"I-1"}})"), 0) << provider.type;
        EXPECT_EQ(paid(), provider.payment) << provider.type;
        device.answerPayment(2);
    }
    EXPECT_EQ(api.requestsTo(PaymentApi::kOrder).at(1).field("channel_app_id"), "tvk");
    EXPECT_TRUE(log.contains("CRL:IAPAlipay加载成功"));
    EXPECT_TRUE(log.contains("CRL:payAPAlipay"));
    EXPECT_TRUE(log.contains("CRL:payForProduct"));
    EXPECT_TRUE(log.contains("payment.alipaySeller"));
}

TEST_F(PurchaseLogic, PutaoGetsTheCodesOfTheWholeList) {
    data.SetSdkAndroidIDs(sdkIds({SdkType::kPutao}));
    const std::string props = R"("props":[{"id":1,"name":"a"},{"id":2,"name":"b"},{"id":3,"name":"c"}])";
    for (const auto& [codes, sent] : {std::pair{"X1,,X3", "X1,X3"}, {",X2,X3", ",X2,X3"}}) {
        ASSERT_EQ(
            fetchList(R"({"code":0,"data":{)" + props + R"(,"ex":[)" + billingCodes(SdkType::kPutao, codes) + "]}}"),
            0);
        order(3, R"({"code":0,"data":{"orderid":"R-9"}})");
        ASSERT_EQ(device.payments().size(), 1U);
        EXPECT_EQ(device.payments()[0].parameters.at("productIdList"), sent);
        device.answerPayment(2);
    }
}

TEST_F(PurchaseLogic, DrPengSignsTheOrderWithTheListsKey) {
    data.SetSdkAndroidIDs(sdkIds({SdkType::kDrPeng}));
    const std::string list = R"({"code":0,"data":{"props":[{"id":1,"name":"a","parprice":"6"}],"ex":[)" +
                             billingCodes(SdkType::kDrPeng, "D1") +
                             R"(],"config":{"partnerId":"P1","partnerKey":"K"}}})";
    ASSERT_EQ(fetchList(list), 0);
    EXPECT_EQ(manager().GetDrPengKey(), "K");
    ASSERT_EQ(order(1, R"({"code":0,"data":{"orderid":"1001"}})"), 0);
    // md5 of appendAttr={"orderid":"1001"}&cashAmt=6&chargingDuration=-1&partnerId=P1K
    EXPECT_EQ(device.payments().at(0).parameters.at("token"), "cebe1d10742de407df6e58b97cb96c5b");
}

TEST_F(PurchaseLogic, ThePayChannelAndTheStorePagesFollowTheSdk) {
    data.SetGameChannelType("88");
    const struct {
        SDKID type;
        const char* channel;
        const char* page;
    } cases[] = {
        {SdkType::kPutao, "88", "https://pages.test/index.php?m=ipad&c=android"},
        {SdkType::kCtcpay, "60023", "https://pages.test/index.php?m=ipad&c=ctcom"},
        {kTypeWithoutProvider, "10093", "https://pages.test/index.php?m=ipad&c=hlctcom"},
    };
    for (const auto& row : cases) {
        data.SetSdkAndroidIDs(sdkIds({row.type}));
        manager().InitSDKData();
        std::string channel;
        std::string page;
        logic().GetPayChannelID(channel);
        logic().GetPayProductsURL(page);
        EXPECT_EQ(channel + " " + page, std::string(row.channel) + " " + row.page);
    }
    std::string tv;
    EXPECT_EQ(logic().GetTVProductsListURL(tv), 1);
    EXPECT_EQ(tv, "https://pages.test/index.php/ipad/tvcomm");
}

TEST_F(PurchaseLogic, SmsPaymentAsksForACodeAndSubmitsIt) {
    data.SetSdkAndroidIDs(sdkIds({SdkType::kSmsTV}));
    // The list up to its billing codes.
    const std::string head = R"({"code":0,"data":{"props":[{"id":202,"name":"大袋金币","parprice":"12.6"}],"ex":[)";
    ASSERT_EQ(fetchList(head + billingCodes(SdkType::kSmsTV, "") + "]}}"), 1);
    // An empty text has no parts: give the one product a code.
    ASSERT_EQ(fetchList(head + billingCodes(SdkType::kSmsTV, "S") + "]}}"), 0);
    ASSERT_EQ(order(202, R"({"code":0,"data":{"orderid":"S-5"}})"), 0);
    EXPECT_TRUE(device.payments().empty());

    api.answerOnce(PaymentApi::kSmsOrder, WebReply{.body = "yhxfsucc|ok|x|13912345678", .contentType = "text/plain"});
    EXPECT_EQ(logic().ObtainSmsTVOrder("13912345678"), 0);
    Reply reply = next();
    EXPECT_EQ(reply.kind, EREQ_SMS_TV_ORDER);
    EXPECT_EQ(logic().OnRespSmsTVOrder(reply.status, reply.text.c_str()), 0);
    EXPECT_EQ(api.requestsTo(PaymentApi::kSmsOrder).at(0).query,
              "sp=m1&od=S-5&mz=12&md5=87BD321BD0975AA757AEDD662EF80E4B&spreq=2&spsuc=2&spzdy=VQ&mob=13912345678&uid="
              "tester");
    EXPECT_EQ(stored::load("KW_DATA_TELNUM"), "13912345678");

    api.answerOnce(PaymentApi::kSmsCode, WebReply{.body = "0000|ok", .contentType = "text/plain"});
    EXPECT_EQ(logic().ObtainSmsTVCode("13912345678", "4821"), 0);
    reply = next();
    EXPECT_EQ(logic().OnRespSmsTVCode(reply.status, reply.text.c_str()), 0);
    EXPECT_EQ(api.requestsTo(PaymentApi::kSmsCode).at(0).query,
              "spid=m1&sporder=S-5&mz=12&mob=13912345678&yzmcode=4821&sign=04F0191A71CCBC78FB336E4AAAB07861");
    EXPECT_FALSE(log.contains("13912345678"));
    EXPECT_FALSE(log.contains("4821"));
}

TEST_F(PurchaseLogic, SmsAnswersShowTheProvidersWords) {
    const struct {
        bool order;
        const char* text;
        int answer;
        const char* box;
    } cases[] = {
        {true, "yhxffail|超出限额", 1, "失败:超出限额请稍后重新购买!"},
        {true, "yhxfsucc|ok", 0, "验证码请求成功:请注意查收手机短信,并输入短信中的验证码,提交购买!"},
        {true, "yhxfsucc", 1, ""},
        {false, "0001|码错", 1, "支付失败:码错,请重新购买!"},
        {false, "0000", 1, ""},
        {false, "9999|x", 0, ""},
    };
    for (const auto& answer : cases) {
        device.forgetCalls();
        const int result =
            answer.order ? logic().OnRespSmsTVOrder(0, answer.text) : logic().OnRespSmsTVCode(0, answer.text);
        EXPECT_EQ(result, answer.answer) << answer.text;
        const auto boxes = device.callsOf("SysMessageBox");
        EXPECT_EQ(boxes.empty() ? "" : std::get<std::string>(boxes[0][0]) + ":" + std::get<std::string>(boxes[0][1]),
                  answer.box);
    }
    EXPECT_EQ(stored::load("KW_DATA_TELNUM"), "");
}

}  // namespace
