// The payment through a plug-in: one row for each provider, with the parameters it takes.
#include <algorithm>
#include <array>
#include <span>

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
    kKey,     // a partner key of the SDK settings
    kSetting,
    kIncrementId,
    kPlayer,    // area id and user number
    kNickname,  // the stored nickname
    kOppoNotify,
};

struct ParameterRow {
    const char* name;
    From from;
    const char* text = nullptr;
    std::string PaymentSettings::*key = nullptr;
    Setting setting = Setting::kCount;
};

struct PaymentRow {
    SDKID type;
    const char* label;
    Builder builder;
    Manager::Plugin* (Manager::*plugin)();
    std::span<const ParameterRow> parameters;
};

using P = PaymentSettings;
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
                                  {"Atet_appKey", From::kKey, nullptr, &P::atetKey},
                                  {"productId", From::kCode},
                                  {"productName", From::kTitle},
                                  {"price", From::kPrice},
                                  kOne,
                                  {"orderId", From::kOrder}};
constexpr ParameterRow kHisense[] = {{"appName", From::kKey, nullptr, &P::hisenseName},
                                     {"paymentMD5Key", From::kKey, nullptr, &P::hisenseKey},
                                     {"tradeNum", From::kOrder},
                                     {"goodsPrice", From::kPrice2},
                                     {"goodsName", From::kTitle},
                                     {"alipayUserAmount", From::kSetting, nullptr, nullptr, S::kPaymentAlipaySeller},
                                     {"notifyUrl", From::kNotify, "hisense"}};
constexpr ParameterRow kAliScan[] = {{"partnerID", From::kSetting, nullptr, nullptr, S::kPaymentAlipayPartnerId},
                                     {"md5Key", From::kSetting, nullptr, nullptr, S::kPaymentAlipayMd5Key},
                                     {"tradeNo", From::kOrder},
                                     {"productPrice", From::kPrice2},
                                     {"productName", From::kTitle},
                                     {"seller", From::kSetting, nullptr, nullptr, S::kPaymentAlipaySeller},
                                     {"notifyUrl", From::kNotify, "alipay"},
                                     {"targetLogoUrl", From::kSetting, nullptr, nullptr, S::kPaymentTvLogoUrl},
                                     {"trargetID", From::kNickname}};
constexpr ParameterRow kEgameTV[] = {{"gameId", From::kSetting, nullptr, nullptr, S::kPaymentEgameGameId},
                                     {"gameName", From::kSetting, nullptr, nullptr, S::kPaymentEgameGameName},
                                     {"price", From::kPrice},
                                     {"desc", From::kTitle},
                                     {"serialStr", From::kOrder}};
constexpr ParameterRow kSkyworth[] = {{"appCode", From::kSetting, nullptr, nullptr, S::kPaymentSkyworthAppCode},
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
constexpr ParameterRow kVogins[] = {{"channelId", From::kSetting, nullptr, nullptr, S::kPaymentVoginsChannelId},
                                    {"appId", From::kKey, nullptr, &P::voginsAppId},
                                    {"payId", From::kCode},
                                    {"propsName", From::kTitle},
                                    {"price", From::kPrice},
                                    {"orderId", From::kOrder}};
constexpr ParameterRow kYst[] = {{"billingName", From::kTitle}, {"billingIndex", From::kCode},
                                 {"billingFee", From::kPrice},  {"billingCount", From::kText, "1"},
                                 {"extStr", From::kOrder},      {"gameKey", From::kKey, nullptr, &P::ystGameKey}};
constexpr ParameterRow kTaishan[] = {{"gameId", From::kKey, nullptr, &P::taishanGameId},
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

using L = CRechargeLogic;

// The builders that take more than their parameters (Putao's list, Dr.Peng's signature, SMS) have no rows here.
constexpr auto kPayments = std::to_array<PaymentRow>({
    {1, "CRL:插件支付(爱贝)", &L::PayIapppay, &Manager::GetIAPIapppay, kIapppay},
    {2, "CRL:插件支付(沃联通)", &L::PayUnipay, &Manager::GetIAPUnipay, kUnipay},
    {3, "CRL:插件支付(移动MM)", &L::PayCmpay, &Manager::GetIAPCmpay, kCmpay},
    {4, "CRL:插件支付(电信爱游戏)", &L::PayCtcpay, &Manager::GetIAPCtcpay, kCtcpay},
    {6, "CRL:插件支付(移动基地)", &L::PayGameBase, &Manager::GetIAPCmgame, kGameBase},
    {7, "CRL:插件支付(阿里TV)", &L::PayAlipayTV, &Manager::GetIAPAlipayTV, kIapppay},
    {8, "CRL:插件支付(移动基地渠道)", &L::PayGameBaseChannel, &Manager::GetIAPCmgameChannel, kGameBase},
    {9, "CRL:插件支付(OPPO)", &L::PayPluginOppo, &Manager::GetIAPOppo, kOppo},
    {10, "CRL:插件支付(360)", &L::PayPlugin360, &Manager::GetIAP360, k360},
    {11, "CRL:插件支付(联通ATET(TV))", &L::PayAtet, &Manager::GetIAPAtet, kAtet},
    {12, "CRL:插件支付(海信(TV))", &L::PayHisense, &Manager::GetIAPHisense, kHisense},
    {13, "CRL:插件支付(葡萄(TV))", &L::PayPutao, &Manager::GetIAPPutao, {}},
    {14, "111 CRL:插件支付(阿里扫码(TV))", &L::PayAliScan, &Manager::GetIAPAliScan, kAliScan},
    {15, "CRL:插件支付(鹏博士(TV))", &L::PayDrPeng, &Manager::GetIAPDrPeng, {}},
    {17, "CRL:插件支付(炫彩爱游戏(TV))", &L::PayEgameTV, &Manager::GetIAPEgameTV, kEgameTV},
    {18, "CRL:插件支付(创维酷开(TV))", &L::PaySkyworth, &Manager::GetIAPSkyworth, kSkyworth},
    {19, "CRL:插件支付(乐视(TV))", &L::PayLeTV, &Manager::GetIAPLeTV, kLeTV},
    {20, "CRL:插件支付(网讯(TV))", &L::PayVtion, &Manager::GetIAPVtion, kVtion},
    {21, "CRL:插件支付(沙发(TV))", &L::PayShafa, &Manager::GetIAPShafa, kShafa},
    {22, "CRL:插件支付(新游(TV))", &L::PayXinyou, &Manager::GetIAPXinyou, kXinyou},
    {23, "CRL:插件支付(联通Vogins(TV))", &L::PayVogins, &Manager::GetIAPVogins, kVogins},
    {24, "CRL:插件支付(易视腾(TV))", &L::PayYst, &Manager::GetIAPYst, kYst},
    {25, "CRL:支付(短信(TV))", &L::PaySmsTV, nullptr, {}},
    {30, "CRL:插件支付(泰山科技(TV))", &L::PayTaishan, &Manager::GetIAPTaishan, kTaishan},
    {31, "CRL:插件支付(和移动(TV))", &L::PayHeMobile, &Manager::GetIAPHeMobile, kHeMobile},
    {33, "CRL:支付(视博云(TV))", &L::PayCyberCloud, &Manager::GetIAPCyberCloud, kCyberCloud},
    {100, "CRL:插件支付(苹果官网)", &L::PayAppStore, &Manager::GetIAPAppStore, kAppStore},
});

const PaymentRow* paymentOfType(SDKID type) {
    const auto found = std::ranges::find(kPayments, type, &PaymentRow::type);
    return found == kPayments.end() ? nullptr : &*found;
}

const PaymentRow& paymentOf(Builder builder) {
    return *std::ranges::find(kPayments, builder, &PaymentRow::builder);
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
            return paymentSettings().*row.key;
        case From::kSetting:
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

// A builder that only fills its row's parameters.
int payByRow(Builder builder, const TProduct& product, const std::string& code, CRechargeLogic& logic,
             CRechargeLogic::Listener* listener) {
    const PaymentRow& row = paymentOf(builder);
    Manager::Plugin* const plugin = (CThirdSDKManager::ShareThirdSDKManager()->*row.plugin)();
    return handOver(plugin, parametersOf(row, product, code, logic), listener);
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

int CRechargeLogic::PayIapppay(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayIapppay, product, code, *this, listener);
}

int CRechargeLogic::PayUnipay(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayUnipay, product, code, *this, listener);
}

int CRechargeLogic::PayCmpay(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayCmpay, product, code, *this, listener);
}

int CRechargeLogic::PayCtcpay(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayCtcpay, product, code, *this, listener);
}

int CRechargeLogic::PayGameBase(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayGameBase, product, code, *this, listener);
}

int CRechargeLogic::PayGameBaseChannel(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayGameBaseChannel, product, code, *this, listener);
}

int CRechargeLogic::PayPluginOppo(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayPluginOppo, product, code, *this, listener);
}

int CRechargeLogic::PayPlugin360(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayPlugin360, product, code, *this, listener);
}

int CRechargeLogic::PayAtet(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayAtet, product, code, *this, listener);
}

int CRechargeLogic::PayHisense(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayHisense, product, code, *this, listener);
}

int CRechargeLogic::PayAliScan(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayAliScan, product, code, *this, listener);
}

int CRechargeLogic::PayEgameTV(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayEgameTV, product, code, *this, listener);
}

int CRechargeLogic::PaySkyworth(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PaySkyworth, product, code, *this, listener);
}

int CRechargeLogic::PayLeTV(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayLeTV, product, code, *this, listener);
}

int CRechargeLogic::PayVtion(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayVtion, product, code, *this, listener);
}

int CRechargeLogic::PayShafa(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayShafa, product, code, *this, listener);
}

int CRechargeLogic::PayXinyou(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayXinyou, product, code, *this, listener);
}

int CRechargeLogic::PayVogins(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayVogins, product, code, *this, listener);
}

int CRechargeLogic::PayYst(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayYst, product, code, *this, listener);
}

int CRechargeLogic::PayTaishan(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayTaishan, product, code, *this, listener);
}

int CRechargeLogic::PayHeMobile(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayHeMobile, product, code, *this, listener);
}

int CRechargeLogic::PayCyberCloud(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayCyberCloud, product, code, *this, listener);
}

int CRechargeLogic::PayAppStore(const TProduct& product, const std::string& code, Listener* listener) {
    return payByRow(&CRechargeLogic::PayAppStore, product, code, *this, listener);
}

int CRechargeLogic::PayAlipayTV(const TProduct& product, const std::string& code, Listener* listener) {
    WriteLog(0, "CRL:payAPAlipay");
    const PaymentRow& row = paymentOf(&CRechargeLogic::PayAlipayTV);
    Manager::Plugin* const plugin = CThirdSDKManager::ShareThirdSDKManager()->GetIAPAlipayTV();
    const engine::PluginValues parameters = parametersOf(row, product, code, *this);
    if (plugin) {
        WriteLog(0, "CRL:payForProduct");
    }
    return handOver(plugin, parameters, listener);
}

int CRechargeLogic::PayPutao(const TProduct& /*product*/, const std::string& code, Listener* listener) {
    Manager::Plugin* const plugin = CThirdSDKManager::ShareThirdSDKManager()->GetIAPPutao();
    // Every product's code in list order; a product without one leaves only the comma that would have led it.
    std::string codes;
    for (const TProduct& listed : products_) {
        const std::string listedCode = codeOf(listed);
        if (!listedCode.empty()) {
            codes += (&listed == &products_.front() ? "" : ",") + listedCode;
        }
    }
    WriteLog(0, "CRL:productIdList:%s", codes.c_str());
    return handOver(plugin, {{"productIdList", codes}, {"productId", code}, {"orderId", GetOrderID()}}, listener);
}

int CRechargeLogic::PayDrPeng(const TProduct& product, const std::string& /*code*/, Listener* listener) {
    CThirdSDKManager* const manager = CThirdSDKManager::ShareThirdSDKManager();
    Manager::Plugin* const plugin = manager->GetIAPDrPeng();
    const std::string price = formatText("%0.f", product.fPrice);
    engine::PluginValues parameters = {
        {"productName", product.strTitle},
        {"price", price},
        {"chargingName", ""},
        {"chargingDuration", "-1"},
        {"partnerId", manager->GetDrPengID()},
        {"appendAttr", formatText("{\"orderid\":\"%s\"}", GetOrderID().c_str())},
    };
    const std::string signing =
        formatText("appendAttr=%s&cashAmt=%d&chargingDuration=%s&partnerId=%s", parameters["appendAttr"].c_str(),
                   CBaseFunc::ston(price), parameters["chargingDuration"].c_str(), parameters["partnerId"].c_str()) +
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
int CRechargeLogic::PaySmsTV(const TProduct& /*product*/, const std::string& /*code*/, Listener* /*listener*/) {
    return 1;
}
