// The payment through a plug-in: one row for each provider, with the parameters it takes.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/http/text_codecs.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

using Manager = CThirdSDKManager;
using Builder = int (CRechargeLogic::*)(const TProduct&, const std::string&, CRechargeLogic::Listener*);

constexpr const char* kNotifyPath = "/v1/pay/notify/";
constexpr const char* kOppoNotifyPage = "/index.php?m=ipad&c=oppo_notify";

// Where a parameter's value comes from.
enum class From {
    kCode,
    kOrder,
    kTitle,
    kDescription,
    kPicture,
    kPrice,   // whole yuan, rounded
    kPrice2,  // with two decimals
    kText,    // the row's text
    kNotify,  // the notification server, with the row's text as the last part of the path
    kKey,     // a partner key, as the manager answers it
    kSetting,
    kIncrementId,
    kPlayer,    // area id and user number
    kNickname,  // the stored nickname
    kOppoNotify,
    kOrderAttribute,  // the order id as Dr.Peng's extra attribute
};

struct ParameterRow {
    const char* name;
    From from;
    const char* text = nullptr;
    const std::string& (Manager::*key)() = nullptr;
    Setting setting = Setting::kCount;
};

struct PaymentRow {
    SDKID type;
    const char* label;
    Builder builder;
    Manager::Plugin* (Manager::*plugin)();
    std::span<const ParameterRow> parameters;
};

using M = Manager;
using S = Setting;

constexpr ParameterRow kOne = {"quantity", From::kText, "1"};

constexpr ParameterRow kIapppay[] = {{"productId", From::kCode},
                                     {"productName", From::kTitle},
                                     {"price", From::kPrice},
                                     kOne,
                                     {"orderId", From::kOrder}};
constexpr ParameterRow kUnipay[] = {{"Unipay_curl", From::kText, ""},
                                    {"productId", From::kCode},
                                    {"productName", From::kTitle},
                                    {"price", From::kPrice},
                                    {"orderId", From::kOrder}};
constexpr ParameterRow kCmpay[] = {{"productId", From::kCode}, kOne, {"orderId", From::kOrder}};
constexpr ParameterRow kCtcpay[] = {
    {"toolsPrice", From::kPrice}, {"cpParams", From::kOrder}, {"toolsAlias", From::kTitle}};
constexpr ParameterRow kGameBase[] = {{"productId", From::kCode}, {"orderId", From::kOrder}};
constexpr ParameterRow kOppo[] = {{"orderId", From::kOrder},
                                  {"price", From::kPrice},
                                  {"productInfo", From::kTitle},
                                  {"callbackUrl", From::kOppoNotify}};
constexpr ParameterRow k360[] = {{"productName", From::kTitle},
                                 {"productId", From::kCode},
                                 {"orderId", From::kOrder},
                                 {"360_appName", From::kSetting, nullptr, nullptr, S::kPayment360AppName},
                                 {"price", From::kPrice}};
constexpr ParameterRow kAtet[] = {{"Atet_curl", From::kNotify, "atet"},
                                  {"Atet_appKey", From::kKey, nullptr, &M::GetAtetKey},
                                  {"productId", From::kCode},
                                  {"productName", From::kTitle},
                                  {"price", From::kPrice},
                                  kOne,
                                  {"orderId", From::kOrder}};
constexpr ParameterRow kHisense[] = {{"appName", From::kKey, nullptr, &M::GetHisenseName},
                                     {"paymentMD5Key", From::kKey, nullptr, &M::GetHisenseKey},
                                     {"tradeNum", From::kOrder},
                                     {"goodsPrice", From::kPrice2},
                                     {"goodsName", From::kTitle},
                                     {"alipayUserAmount", From::kSetting, nullptr, nullptr, S::kPaymentAlipaySeller},
                                     {"notifyUrl", From::kNotify, "hisense"}};
// The builder adds the billing codes of the whole list.
constexpr ParameterRow kPutao[] = {{"productId", From::kCode}, {"orderId", From::kOrder}};
constexpr ParameterRow kAliScan[] = {{"partnerID", From::kSetting, nullptr, nullptr, S::kPaymentAlipayPartnerId},
                                     {"md5Key", From::kSetting, nullptr, nullptr, S::kPaymentAlipayMd5Key},
                                     {"tradeNo", From::kOrder},
                                     {"productPrice", From::kPrice2},
                                     {"productName", From::kTitle},
                                     {"seller", From::kSetting, nullptr, nullptr, S::kPaymentAlipaySeller},
                                     {"notifyUrl", From::kNotify, "alipay"},
                                     {"targetLogoUrl", From::kSetting, nullptr, nullptr, S::kPaymentTvLogoUrl},
                                     {"trargetID", From::kNickname}};
// The builder adds the signature of these.
constexpr ParameterRow kDrPeng[] = {{"productName", From::kTitle},
                                    {"price", From::kPrice},
                                    {"chargingName", From::kText, ""},
                                    {"chargingDuration", From::kText, "-1"},
                                    {"partnerId", From::kKey, nullptr, &M::GetDrPengID},
                                    {"appendAttr", From::kOrderAttribute}};
constexpr ParameterRow kEgameTV[] = {{"gameId", From::kSetting, "402455", nullptr, S::kPaymentEgameGameId},
                                     {"gameName", From::kSetting, "霁川牌戏", nullptr, S::kPaymentEgameGameName},
                                     {"price", From::kPrice},
                                     {"desc", From::kTitle},
                                     {"serialStr", From::kOrder}};
constexpr ParameterRow kSkyworth[] = {{"appCode", From::kSetting, "2022", nullptr, S::kPaymentSkyworthAppCode},
                                      {"productName", From::kTitle},
                                      {"productType", From::kText, "虚拟"},
                                      {"specialType", From::kText, "0"},
                                      {"amount", From::kPrice},
                                      {"tradeId", From::kOrder}};
constexpr ParameterRow kLeTV[] = {{"username", From::kPlayer},
                                  {"productId", From::kCode},
                                  {"productName", From::kTitle},
                                  {"productPrice", From::kPrice},
                                  {"productImgUrl", From::kPicture},
                                  {"customParams", From::kOrder},
                                  kOne};
constexpr ParameterRow kVtion[] = {{"channelID", From::kSetting, nullptr, nullptr, S::kPaymentVtionChannelKey},
                                   {"price", From::kPrice},
                                   {"orderId", From::kOrder},
                                   {"callBackUrl", From::kNotify, "wangxun"},
                                   {"iconUrl", From::kPicture},
                                   {"productName", From::kTitle},
                                   {"productDesc", From::kDescription},
                                   {"productId", From::kCode},
                                   kOne};
constexpr ParameterRow kShafa[] = {{"orderId", From::kOrder},
                                   {"callBackUrl", From::kNotify, "shafa_notify"},
                                   {"productName", From::kTitle},
                                   kOne,
                                   {"price", From::kPrice}};
constexpr ParameterRow kXinyou[] = {
    {"price", From::kPrice}, {"orderId", From::kOrder}, {"appName", From::kText, ""}, {"appServerId", From::kText, ""}};
constexpr ParameterRow kVogins[] = {{"channelId", From::kSetting, "95175", nullptr, S::kPaymentVoginsChannelId},
                                    {"appId", From::kKey, nullptr, &M::GetVoginsAppID},
                                    {"payId", From::kCode},
                                    {"propsName", From::kTitle},
                                    {"price", From::kPrice},
                                    {"orderId", From::kOrder}};
constexpr ParameterRow kYst[] = {{"billingName", From::kTitle}, {"billingIndex", From::kCode},
                                 {"billingFee", From::kPrice},  {"billingCount", From::kText, "1"},
                                 {"extStr", From::kOrder},      {"gameKey", From::kKey, nullptr, &M::GetYstGameKey}};
constexpr ParameterRow kTaishan[] = {{"gameId", From::kKey, nullptr, &M::GetTaishanGameID},
                                     {"productId", From::kCode},
                                     {"productPrice", From::kPrice},
                                     {"notifyUrl", From::kNotify, "taishan"},
                                     {"orderId", From::kOrder},
                                     {"gameKey", From::kSetting, nullptr, nullptr, S::kPaymentTaishanGameKey}};
constexpr ParameterRow kHeMobile[] = {
    {"propertyID", From::kCode}, {"billingIndex", From::kCode}, {"ext", From::kIncrementId}};
constexpr ParameterRow kCyberCloud[] = {
    {"productId", From::kCode}, {"orderId", From::kOrder}, {"productPrice", From::kPrice}};
constexpr ParameterRow kAppStore[] = {
    {"productId", From::kCode}, {"productName", From::kTitle}, {"price", From::kPrice}, kOne};

struct ProviderParameters {
    SDKID type;
    std::span<const ParameterRow> parameters;
};

// Each provider's parameters. Putao's builder adds the billing-code list, Dr.Peng's the signature; the SMS payment
// hands nothing to a plug-in.
constexpr ProviderParameters kProviderParameters[] = {
    {SdkType::kIapppay, kIapppay},   {SdkType::kUnipay, kUnipay},
    {SdkType::kCmpay, kCmpay},       {SdkType::kCtcpay, kCtcpay},
    {SdkType::kGameBase, kGameBase}, {SdkType::kGameBaseChannel, kGameBase},
    {SdkType::kAppStore, kAppStore}, {SdkType::kAlipayTV, kIapppay},
    {SdkType::kOppo, kOppo},         {SdkType::k360, k360},
    {SdkType::kAtet, kAtet},         {SdkType::kHisense, kHisense},
    {SdkType::kPutao, kPutao},       {SdkType::kAliScan, kAliScan},
    {SdkType::kDrPeng, kDrPeng},     {SdkType::kEgameTV, kEgameTV},
    {SdkType::kSkyworth, kSkyworth}, {SdkType::kLeTV, kLeTV},
    {SdkType::kVtion, kVtion},       {SdkType::kShafa, kShafa},
    {SdkType::kXinyou, kXinyou},     {SdkType::kVogins, kVogins},
    {SdkType::kYst, kYst},           {SdkType::kTaishan, kTaishan},
    {SdkType::kHeMobile, kHeMobile}, {SdkType::kCyberCloud, kCyberCloud},
    {SdkType::kSmsTV, {}},
};

// A provider of the list without its parameters above stops the build here, rather than paying with none.
consteval std::span<const ParameterRow> parametersOfType(SDKID type) {
    const auto* const found = std::ranges::find(kProviderParameters, type, &ProviderParameters::type);
    if (found == std::end(kProviderParameters)) {
        throw "a payment provider has no parameters";
    }
    return found->parameters;
}

using L = CRechargeLogic;

#define VELMORA_PAYMENT_ROW(name, type, className, accessor, loader, unloader, builder, label) \
    PaymentRow{SdkType::k##name, label, &L::builder, &Manager::accessor, parametersOfType(SdkType::k##name)},
#define VELMORA_PLAIN_PAYMENT_ROW(name, type, builder, label) \
    PaymentRow{SdkType::k##name, label, &L::builder, nullptr, parametersOfType(SdkType::k##name)},
constexpr auto kPayments =
    std::to_array<PaymentRow>({VELMORA_PAYMENT_PROVIDERS(VELMORA_PAYMENT_ROW, VELMORA_PLAIN_PAYMENT_ROW)});
#undef VELMORA_PAYMENT_ROW
#undef VELMORA_PLAIN_PAYMENT_ROW

const PaymentRow* paymentOfType(SDKID type) {
    const auto found = std::ranges::find(kPayments, type, &PaymentRow::type);
    return found == kPayments.end() ? nullptr : &*found;
}

std::string codeOf(const TProduct& product) {
    const auto found =
        product.mapExtProductID.find(formatText("%d", CThirdSDKManager::ShareThirdSDKManager()->GetSDKType()));
    return found == product.mapExtProductID.end() ? "" : found->second;
}

std::string valueOf(const ParameterRow& row, const TProduct& product, const std::string& code, CRechargeLogic& logic) {
    switch (row.from) {
        case From::kCode:
            return code;
        case From::kOrder:
            return logic.GetOrderID();
        case From::kTitle:
            return product.strTitle;
        case From::kDescription:
            return product.strDescription;
        case From::kPicture:
            return product.strPicUrl;
        case From::kPrice:
            return formatText("%0.f", product.fPrice);
        case From::kPrice2:
            return formatText("%0.2f", product.fPrice);
        case From::kText:
            return row.text;
        case From::kNotify:
            return payment::requiredSetting(Setting::kPaymentNotifyUrl) + kNotifyPath + row.text;
        case From::kKey:
            return (CThirdSDKManager::ShareThirdSDKManager()->*row.key)();
        case From::kSetting:
            // A row's text is the provider's own value, which a deployment may replace.
            if (row.text && deploymentSettings().get(row.setting).empty()) {
                return row.text;
            }
            return payment::requiredSetting(row.setting);
        case From::kIncrementId:
            return logic.GetIncID();
        case From::kPlayer: {
            const TLOBBYPLAYERDATA& self = CGameData::shareGameData()->GetSelfData();
            return formatText("%d.%d", self.areaid, self.numid);
        }
        case From::kNickname:
            return stored::load(stored::kCurrentNickname);
        case From::kOppoNotify:
            return payment::requiredSetting(Setting::kPaymentStorePageUrl) + kOppoNotifyPage;
        case From::kOrderAttribute:
            return formatText("{\"orderid\":\"%s\"}", logic.GetOrderID().c_str());
    }
    return {};
}

int handOver(Manager::Plugin* plugin, const engine::PluginValues& parameters, CRechargeLogic::Listener* listener) {
    if (!plugin) {
        return 0;
    }
    plugin->pay(parameters);
    plugin->setResultListener(listener);
    return 1;
}

engine::PluginValues parametersOf(const PaymentRow& row, const TProduct& product, const std::string& code,
                                  CRechargeLogic& logic) {
    engine::PluginValues parameters;
    for (const ParameterRow& parameter : row.parameters) {
        parameters[parameter.name] = valueOf(parameter, product, code, logic);
    }
    return parameters;
}

// A builder that only fills its row's parameters; the others are specialised below.
template <SDKID type>
int pay(CRechargeLogic& logic, const TProduct& product, const std::string& code, CRechargeLogic::Listener* listener) {
    const PaymentRow& row = *paymentOfType(type);
    Manager::Plugin* const plugin = (CThirdSDKManager::ShareThirdSDKManager()->*row.plugin)();
    return handOver(plugin, parametersOf(row, product, code, logic), listener);
}

template <>
int pay<SdkType::kAlipayTV>(CRechargeLogic& logic, const TProduct& product, const std::string& code,
                            CRechargeLogic::Listener* listener) {
    WriteLog(0, "CRL:payAPAlipay");
    const PaymentRow& row = *paymentOfType(SdkType::kAlipayTV);
    Manager::Plugin* const plugin = CThirdSDKManager::ShareThirdSDKManager()->GetIAPAlipayTV();
    const engine::PluginValues parameters = parametersOf(row, product, code, logic);
    if (plugin) {
        WriteLog(0, "CRL:payForProduct");
    }
    return handOver(plugin, parameters, listener);
}

template <>
int pay<SdkType::kPutao>(CRechargeLogic& logic, const TProduct& product, const std::string& code,
                         CRechargeLogic::Listener* listener) {
    Manager::Plugin* const plugin = CThirdSDKManager::ShareThirdSDKManager()->GetIAPPutao();
    engine::PluginValues parameters = parametersOf(*paymentOfType(SdkType::kPutao), product, code, logic);
    const std::vector<TProduct>& products = *logic.GetAllProductInfos();
    // Every product's code in list order; a product without one leaves only the comma that would have led it.
    std::string codes;
    for (const TProduct& listed : products) {
        const std::string listedCode = codeOf(listed);
        if (!listedCode.empty()) {
            codes += (&listed == &products.front() ? "" : ",") + listedCode;
        }
    }
    WriteLog(0, "CRL:productIdList:%s", loggedText(codes).c_str());
    parameters["productIdList"] = codes;
    return handOver(plugin, parameters, listener);
}

template <>
int pay<SdkType::kDrPeng>(CRechargeLogic& logic, const TProduct& product, const std::string& code,
                          CRechargeLogic::Listener* listener) {
    CThirdSDKManager* const manager = CThirdSDKManager::ShareThirdSDKManager();
    Manager::Plugin* const plugin = manager->GetIAPDrPeng();
    engine::PluginValues parameters = parametersOf(*paymentOfType(SdkType::kDrPeng), product, code, logic);
    const std::string signing = formatText("appendAttr=%s&cashAmt=%d&chargingDuration=%s&partnerId=%s",
                                           parameters["appendAttr"].c_str(), CBaseFunc::ston(parameters["price"]),
                                           parameters["chargingDuration"].c_str(), parameters["partnerId"].c_str()) +
                                manager->GetDrPengKey();
    parameters["token"] = md5_encode(signing);
    if (!plugin) {
        return 0;
    }
    WriteLog(0, "CRL:payForProduct");
    plugin->pay(parameters);
    WriteLog(0, "CRL:setResultListener");
    plugin->setResultListener(listener);
    WriteLog(0, "CRL:pay end");
    return 1;
}

// The store opens its SMS panel: the order waits for the player's phone.
template <>
int pay<SdkType::kSmsTV>(CRechargeLogic& /*logic*/, const TProduct& /*product*/, const std::string& /*code*/,
                         CRechargeLogic::Listener* /*listener*/) {
    return 1;
}

}  // namespace

int CRechargeLogic::PayIAP(Listener* listener) {
    const SDKID type = CThirdSDKManager::ShareThirdSDKManager()->GetSDKType();
    const std::string code = codeOf(payProduct_);
    if (code.empty() && type != SdkType::kAliScan && type != SdkType::kSmsTV) {
        WriteLog(0, "CRL:插件支付, 扩展ProductID为空, 请查看公司后台相关SDKID扩展字段");
        return 0;
    }
    const PaymentRow* const row = paymentOfType(type);
    if (!row) {
        return 0;
    }
    WriteLog(0, "%s", row->label);
    const TProduct product = payProduct_;
    return (this->*row->builder)(product, code, listener);
}

#define VELMORA_BUILDER(name, type, className, accessor, loader, unloader, builder, ...)                \
    int CRechargeLogic::builder(const TProduct& product, const std::string& code, Listener* listener) { \
        return pay<SdkType::k##name>(*this, product, code, listener);                                   \
    }
#define VELMORA_PLAIN_BUILDER(name, type, builder, ...) VELMORA_BUILDER(name, type, , , , , builder)
VELMORA_PAYMENT_PROVIDERS(VELMORA_BUILDER, VELMORA_PLAIN_BUILDER)
#undef VELMORA_BUILDER
#undef VELMORA_PLAIN_BUILDER
