// What every payment provider's plug-in is handed, provider by provider, against the list of providers itself: a
// provider that joins the list without its row here fails.
#include <algorithm>
#include <map>
#include <sstream>

#include "payment_fixture.h"
#include "platform/stored_values.h"

namespace {

// What a builder hands over beside the parameters of its row.
enum class Beside {
    kNothing,
    // Compared as one string, so the codes must stand in the order of the product list.
    kCodeList,   // "productIdList": the billing codes of the whole list
    kSignature,  // "token": the digest of the signing text
    kNoPlugIn,   // the store's SMS panel takes over; no plug-in is asked
};

// One row of the table, found by its type. The parameters are split at blanks, so no value in them
// may contain one.
struct ProviderCase {
    SDKID type;
    const char* plugIn;  // the class that is asked to pay
    // "name=value" in the order the provider's parameters are listed; the values of the product, the order and the
    // player are written $code, $order, $title, $description, $picture, $price, $price2, $incId, $player, $nickname;
    // $notify and $pages are the notification server and the store's pages, before the rest of their path.
    const char* parameters;
    Beside beside = Beside::kNothing;
    // The expected value of the extra parameter; it is read only for kCodeList and kSignature.
    const char* besideValue = "";
};

// clang-format off
const ProviderCase kProviders[] = {
    {SdkType::kIapppay, "IAPIapppay",
     "productId=$code productName=$title price=$price quantity=1 orderId=$order"},
    {SdkType::kUnipay, "IAPUnipay",
     "Unipay_curl= productId=$code productName=$title price=$price orderId=$order"},
    {SdkType::kCmpay, "IAPCmpay", "productId=$code quantity=1 orderId=$order"},
    {SdkType::kCtcpay, "IAPCtcpay", "toolsPrice=$price cpParams=$order toolsAlias=$title"},
    {SdkType::kGameBase, "IAPCmgame", "productId=$code orderId=$order"},
    {SdkType::kAlipayTV, "IAPAlipay",
     "productId=$code productName=$title price=$price quantity=1 orderId=$order"},
    {SdkType::kGameBaseChannel, "IAPCmgameCh", "productId=$code orderId=$order"},
    {SdkType::kOppo, "IAPOppo",
     "orderId=$order price=$price productInfo=$title callbackUrl=$pages/index.php?m=ipad&c=oppo_notify"},
    {SdkType::k360, "IAP360",
     "productName=$title productId=$code orderId=$order 360_appName=velmora-360 price=$price"},
    {SdkType::kAtet, "IAPAtetTV",
     "Atet_curl=$notify/atet Atet_appKey=atet-key productId=$code productName=$title price=$price quantity=1 "
     "orderId=$order"},
    {SdkType::kHisense, "IAPHisenseTV",
     "appName=hs-name paymentMD5Key=hs-key tradeNum=$order goodsPrice=$price2 goodsName=$title "
     "alipayUserAmount=seller@pay.test notifyUrl=$notify/hisense"},
    {SdkType::kPutao, "IAPPutaoTV", "productId=$code orderId=$order", Beside::kCodeList, "c13,d13,e13"},
    {SdkType::kAliScan, "IAPAliScanTV",
     "partnerID=2088000000000001 md5Key=0123456789abcdefghijklmnopqrstuv tradeNo=$order productPrice=$price2 "
     "productName=$title seller=seller@pay.test notifyUrl=$notify/alipay "
     "targetLogoUrl=http://tv.test:8050/epgdata/ImageAD/9000000564501.jpg trargetID=$nickname"},
    // md5 of appendAttr={"orderid":"R-9"}&cashAmt=13&chargingDuration=-1&partnerId=P1K
    {SdkType::kDrPeng, "IAPDrPengTV",
     "productName=$title price=$price chargingName= chargingDuration=-1 partnerId=P1 "
     R"(appendAttr={"orderid":"R-9"})", Beside::kSignature, "6dd65b7e8fad57f6bf7ee7c43f936578"},
    {SdkType::kEgameTV, "IAPEgameTV",
     "gameId=402455 gameName=霁川牌戏 price=$price desc=$title serialStr=$order"},
    {SdkType::kSkyworth, "IAPSkyworthTV",
     "appCode=2022 productName=$title productType=虚拟 specialType=0 amount=$price tradeId=$order"},
    {SdkType::kLeTV, "IAPLeTV",
     "username=$player productId=$code productName=$title productPrice=$price productImgUrl=$picture "
     "customParams=$order quantity=1"},
    {SdkType::kVtion, "IAPVtionTV",
     "channelID=0123456789abcdef0123456789abcdef price=$price orderId=$order callBackUrl=$notify/wangxun "
     "iconUrl=$picture productName=$title productDesc=$description productId=$code quantity=1"},
    {SdkType::kShafa, "IAPShafaTV",
     "orderId=$order callBackUrl=$notify/shafa_notify productName=$title quantity=1 price=$price"},
    {SdkType::kXinyou, "IAPXinyouTV", "price=$price orderId=$order appName= appServerId="},
    {SdkType::kVogins, "IAPVoginsTV",
     "channelId=95175 appId=vg-app payId=$code propsName=$title price=$price orderId=$order"},
    {SdkType::kYst, "IAPYstTV",
     "billingName=$title billingIndex=$code billingFee=$price billingCount=1 extStr=$order gameKey=yst-key"},
    {SdkType::kSmsTV, "", "", Beside::kNoPlugIn},
    {SdkType::kTaishan, "IAPTaishanTV",
     "gameId=ts-game productId=$code productPrice=$price notifyUrl=$notify/taishan orderId=$order "
     "gameKey=ts-key-15-chars"},
    {SdkType::kHeMobile, "IAPHeyidongTV", "propertyID=$code billingIndex=$code ext=$incId"},
    {SdkType::kCyberCloud, "IAPCyberCloudTV", "productId=$code orderId=$order productPrice=$price"},
    {SdkType::kAppStore, "IAPAppStore", "productId=$code productName=$title price=$price quantity=1"},
};
// clang-format on

#define VELMORA_TYPE_OF(name, ...) SdkType::k##name,
// Expanded from the provider list that the program itself uses, so a new provider turns up here on
// its own. Both kinds of entry go through the same macro, which keeps the name and drops the other
// arguments.
constexpr SDKID kEveryProvider[] = {VELMORA_PAYMENT_PROVIDERS(VELMORA_TYPE_OF, VELMORA_TYPE_OF)};
#undef VELMORA_TYPE_OF

// The fixture's product 202, its order and its player.
const std::map<std::string, std::string> kValues = {
    {"$title", "大袋金币"},
    {"$description", "12000金币"},
    {"$picture", "p202"},
    {"$price", "13"},
    {"$price2", "12.60"},
    {"$order", "R-9"},
    {"$incId", "I-1"},
    {"$player", "1.1000"},
    {"$nickname", "雀友"},
    {"$notify", "https://notify.test/v1/pay/notify"},
    {"$pages", "https://pages.test"},
};

// The row as the plug-in receives it: sorted by name, with the values written out.
std::map<std::string, std::string> expected(const ProviderCase& provider) {
    // Being sorted by name, the map leaves the order of the parameters unchecked.
    std::map<std::string, std::string> parameters;
    std::istringstream pairs(provider.parameters);
    for (std::string pair; pairs >> pair;) {
        // Only the first equals sign divides; later ones, as in the query of kOppo's callbackUrl,
        // stay in the value. With nothing after it, as in "Unipay_curl=", the value is empty and
        // still expected.
        const size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        std::string value = pair.substr(equals + 1);
        if (value.starts_with('$')) {
            // A placeholder, perhaps with the rest of a path after it.
            const std::string placeholder = value.substr(0, value.find('/'));
            const auto known = kValues.find(placeholder);
            if (placeholder == "$code") {
                // The code depends on the provider and so can't stand in kValues. The bought
                // product is the second of the list, hence the d: type 13 gives d13.
                value = "d" + std::to_string(provider.type);
            } else if (known != kValues.end()) {
                value.replace(0, placeholder.size(), known->second);
            } else {
                // The test goes on with the placeholder left in the value, so the comparison of
                // the parameters fails as well.
                ADD_FAILURE() << "no value for " << placeholder;
            }
        }
        // emplace keeps the first value of a repeated name, so without this check a doubled entry
        // in a row would go unnoticed.
        if (!parameters.emplace(name, value).second) {
            ADD_FAILURE() << name << " is listed twice";
        }
    }
    if (provider.beside == Beside::kCodeList) {
        parameters["productIdList"] = provider.besideValue;
    } else if (provider.beside == Beside::kSignature) {
        parameters["token"] = provider.besideValue;
    }
    return parameters;
}

// The order of the bases matters: the device is built before the fixture starts its settings, and
// is still there when the fixture releases the purchase logic and the SDK manager.
class ProviderParameters : public testing::Test, public PaymentDevice, public PaymentFixture {
protected:
    // The extra settings begin with a comma because they are appended to the fixture's own entries
    // inside one pair of braces.
    ProviderParameters()
        : PaymentFixture(R"(, "payment.alipayPartnerId": "2088000000000001",
                             "payment.alipayMd5Key": "0123456789abcdefghijklmnopqrstuv",
                             "payment.alipaySeller": "seller@pay.test",
                             "payment.tvLogoUrl": "http://tv.test:8050/epgdata/ImageAD/9000000564501.jpg",
                             "payment.appName360": "velmora-360",
                             "payment.vtionChannelKey": "0123456789abcdef0123456789abcdef",
                             "payment.taishanGameKey": "ts-key-15-chars")") {
        // These must follow the base's constructor, which clears the payment settings and fills in
        // only what its own provider needs. The values reappear in the rows, "hs-name" as
        // kHisense's appName for one.
        paymentSettings().hisenseName = "hs-name";
        paymentSettings().hisenseKey = "hs-key";
        paymentSettings().atetKey = "atet-key";
        paymentSettings().voginsAppId = "vg-app";
        paymentSettings().ystGameKey = "yst-key";
        paymentSettings().taishanGameId = "ts-game";
        stored::save(stored::kCurrentNickname, "雀友");
    }

    // Three products; the second is bought. Under each provider's type they have the codes c<type>, d<type> and
    // e<type>.
    static std::string productList() {
        std::string codes;
        for (const SDKID type : kEveryProvider) {
            const std::string number = std::to_string(type);
            // Each provider gets its own entry with three codes, c13,d13,e13 for type 13, so one
            // list serves every round of the test.
            codes += (codes.empty() ? "" : ",") + billingCodes(type, "c" + number + ",d" + number + ",e" + number);
        }
        // The partner id and key in "config" are the P1 and K that appear joined as P1K in the
        // signing text above kDrPeng's row.
        return R"({"code":0,"data":{"props":[
                   {"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"p201"},
                   {"id":202,"name":"大袋金币","desc":"12000金币","parprice":"12.6","pic":"p202"},
                   {"id":203,"name":"箱金币","desc":"50000金币","parprice":"50","pic":"p203"}],
                 "ex":[)" +
               codes + R"(],"config":{"partnerId":"P1","partnerKey":"K"}}})";
    }
};

TEST_F(ProviderParameters, EveryProviderHandsItsPlugInTheParametersItTakes) {
    // The loop below walks the providers, not the rows, so a surplus row would show only in this
    // count.
    EXPECT_EQ(std::size(kProviders), std::size(kEveryProvider)) << "a row here for a provider that is not listed";
    const std::string list = productList();
    for (const SDKID type : kEveryProvider) {
        const auto* const provider = std::ranges::find(kProviders, type, &ProviderCase::type);
        if (provider == std::end(kProviders)) {
            ADD_FAILURE() << "provider " << type << " has no row here: what does its plug-in take?";
            // Goes on to the next provider, so one run names all those without a row.
            continue;
        }
        SCOPED_TRACE(testing::Message() << "SDK type " << type);
        // Leaves this one type to choose from, although the list carries the codes of all of them.
        data.SetSdkAndroidIDs(sdkIds({type}));
        ASSERT_EQ(fetchList(list), 0);
        // Product 202 costs 12.6, which the rows expect as 13 for $price and as 12.60 for $price2.
        // The ids in the reply are those behind $order and $incId.
        ASSERT_EQ(order(202, R"({"code":0,"data":{"orderid":"R-9","inc_id":"I-1"}})"), 0);
        if (provider->beside == Beside::kNoPlugIn) {
            // Holds only if no payment is left from the round before.
            EXPECT_TRUE(device.payments().empty());
            EXPECT_STREQ(provider->parameters, "");
            continue;
        }
        ASSERT_EQ(device.payments().size(), 1U);
        EXPECT_EQ(device.payments()[0].className, provider->plugIn);
        // Whole maps are compared, so a parameter too many fails just as a missing or different
        // one does.
        EXPECT_EQ(device.payments()[0].parameters, expected(*provider));
        // Closes the round: the next one again expects exactly one payment, or none at all.
        device.answerPayment(2);
    }
}

}  // namespace
