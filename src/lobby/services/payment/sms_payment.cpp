// The SMS payment of TV boxes: the provider sends the player a code for the order's amount, and takes it back.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "engine/http/transfer.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Both pages end in the question mark, so the first field can follow directly.
constexpr const char* kOrderPage = "/sdk/API/Order.aspx?";
constexpr const char* kCodePage = "/sdk/API/Checkyzm.aspx?";
// The first field of a reply is compared with these four words; the order and the code each have
// their own pair.
constexpr const char* kOrderRefused = "yhxffail";
constexpr const char* kOrderAccepted = "yhxfsucc";
constexpr const char* kCodeRefused = "0001";
constexpr const char* kCodeAccepted = "0000";
// Sent as spreq and spsuc and also signed twice in the order's text, so the fields and the
// signature must change together.
constexpr const char* kFixed = "2";
constexpr const char* kCustomField = "VQ";

// The MD5 digest in upper case, over the plain values; encoding for the address comes later, in
// sendToProvider.
std::string signatureOf(const std::string& text) {
    return HttpManager::sharedHttpManager()->ToUpperCase(md5_encode(text));
}

// The whole address holds the phone, the code and the signature: only the page is written down.
void logPage(const char* format, const std::string& url) {
    WriteLog(0, format, engine::loggedAddress(url).c_str());
}

// The provider's page with its fields, each value encoded (digits and letters stay as they are), logged and sent.
void sendToProvider(HTTPREQTYPES kind, const char* page, const char* logLine,
                    std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string url = payment::requiredSetting(Setting::kPaymentSmsProviderUrl) + page;
    // Empty before the first field, "&" from then on: sp=10 and od=A1 give "sp=10&od=A1".
    const char* separator = "";
    for (const auto& [name, value] : fields) {
        // Only the value is encoded; the names are literals that go out as written.
        url += separator + std::string(name) + "=" + url_encode(value);
        separator = "&";
    }
    logPage(logLine, url);
    HttpManager::sharedHttpManager()->RequestGet(kind, url);
}

CBaseFunc::Texts fieldsOf(const char* text) {
    CBaseFunc::Texts fields;
    // A null text is read as an empty one, which leaves fewer than the two fields that both
    // parsers ask for.
    CBaseFunc::stovs(text ? text : "", "|", fields);
    return fields;
}

}  // namespace

int32_t CRechargeLogic::smsAmount() {
    const double price = GetPayProduct()->fPrice;
    // std::clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(price)) {
        return 0;
    }
    // A double holds both limits exactly, while a float would round the upper one to 2147483648,
    // which does not fit.
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Cuts toward zero: 6.99 gives 6, 0.5 gives 0, and 3000000000 gives 2147483647.
    return static_cast<int32_t>(std::trunc(std::clamp(price, kLowest, kHighest)));
}

int CRechargeLogic::ObtainSmsTVOrder(std::string phone) {
    const std::string merchant = payment::requiredSetting(Setting::kPaymentSmsMerchantId);
    const std::string key = payment::requiredSetting(Setting::kPaymentSmsSigningKey);
    // One text serves both the mz field and the signature, so the two cannot differ. The pay
    // product and the order id must be set before this call.
    const std::string amount = formatText("%d", smsAmount());
    const std::string& order = GetOrderID();
    // The key is signed but not sent. Merchant 10, order A1, key K, amount 6 and phone 138 are
    // signed as "10A1K622138", the two 2s being kFixed; the order of the parts matters.
    sendToProvider(EREQ_SMS_TV_ORDER, kOrderPage, "CRL:向第三方请求订单支付:%s",
                   {{"sp", merchant},
                    {"od", order},
                    {"mz", amount},
                    {"md5", signatureOf(merchant + order + key + amount + kFixed + kFixed + phone)},
                    {"spreq", kFixed},
                    {"spsuc", kFixed},
                    {"spzdy", kCustomField},
                    {"mob", phone},
                    {"uid", CGameData::shareGameData()->GetSelfData().plus.userName}});
    return 0;
}

int CRechargeLogic::ParseSmsTVOrder(LONG /*result*/, const char* text) {
    WriteLog(0, "CRL:回复请求TV短信订单支付");
    const CBaseFunc::Texts fields = fieldsOf(text);
    // The request's result is not looked at; a failed request shows only through a text with too
    // few fields.
    if (fields.size() < 2) {
        return 1;
    }
    if (fields[0] == kOrderRefused) {
        WriteLog(0, "CRL:回复请求TV短信订单支付失败");
        MsgBoxInvoke::SysMessageBox("失败", (fields[1] + "请稍后重新购买!").c_str());
        return 1;
    }
    // A first field that is neither word answers 0 without a dialog.
    if (fields[0] == kOrderAccepted) {
        WriteLog(0, "CRL:回复请求TV短信订单支付成功");
        MsgBoxInvoke::SysMessageBox("验证码请求成功", "请注意查收手机短信,并输入短信中的验证码,提交购买!");
        // The phone is the fourth field, so it is stored only when the reply has at least four; a
        // shorter acceptance still counts as success.
        if (fields.size() > 3) {
            SysFunc::SaveStringData(stored::kPaymentPhone, fields[3].c_str());
        }
    }
    return 0;
}

int CRechargeLogic::OnRespSmsTVOrder(LONG result, const char* text) {
    return ParseSmsTVOrder(result, text);
}

int CRechargeLogic::ObtainSmsTVCode(std::string phone, std::string code) {
    const std::string merchant = payment::requiredSetting(Setting::kPaymentSmsMerchantId);
    const std::string key = payment::requiredSetting(Setting::kPaymentSmsSigningKey);
    const std::string amount = formatText("%d", smsAmount());
    const std::string& order = GetOrderID();
    // Other field names and another signing order than the order request: the key comes last and
    // kFixed is absent. With the values above and code 99 the text is "10A1613899K". Order id and
    // amount are read afresh, so the order and pay product must still be those the code was sent
    // for.
    sendToProvider(EREQ_SMS_TV_CODE, kCodePage, "CRL:向第三方提交验证码:%s",
                   {{"spid", merchant},
                    {"sporder", order},
                    {"mz", amount},
                    {"mob", phone},
                    {"yzmcode", code},
                    {"sign", signatureOf(merchant + order + amount + phone + code + key)}});
    return 0;
}

int CRechargeLogic::ParseSmsTVCode(LONG /*result*/, const char* text) {
    WriteLog(0, "CRL:回复提交短信验证码");
    const CBaseFunc::Texts fields = fieldsOf(text);
    if (fields.size() < 2) {
        return 1;
    }
    // Same shape as the order's reply: the second field is the provider's message, put in front of
    // the advice to buy again.
    if (fields[0] == kCodeRefused) {
        WriteLog(0, "CRL:回复提交短信验证码失败");
        MsgBoxInvoke::SysMessageBox("支付失败", (fields[1] + ",请重新购买!").c_str());
        return 1;
    }
    // Acceptance only shows the dialog; no score is read from the reply or changed here.
    if (fields[0] == kCodeAccepted) {
        WriteLog(0, "CRL:回复提交短信验证码成功");
        MsgBoxInvoke::SysMessageBox("支付成功", "短信支付成功，请稍后查看分值。");
    }
    return 0;
}

int CRechargeLogic::OnRespSmsTVCode(LONG result, const char* text) {
    // Parsing is virtual, so a subclass can replace it and keep this entry point.
    return ParseSmsTVCode(result, text);
}
