// The order, its deletion, the temporary session and the order status.
#include <charconv>
#include <optional>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "lobby/net/lobby.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_providers.h"
#include "platform/http/http_manager.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"

namespace {

constexpr const char* kOrderPath = "/pay/store/order";
constexpr const char* kRemoveOrderPath = "/pay/store/remove_order";
constexpr const char* kOrderStatusPath = "/pay/store/order_status";
constexpr const char* kOrderIdParameter = "orderid";

constexpr const char* kNoPayment = "支付SDK没有创建";
constexpr const char* kNotice = "提示";
constexpr const char* kCreditFailed = "请求添加分值错误";

enum PayCode { kPaid = 0, kPayFailed = 1, kPayCancelled = 2, kPayTimedOut = 3 };

// The status's code: an integer, or 0 when the reply has none, as the platform's replies are read. A code of any other
// kind (a text, a fraction, a flag) is no code, and the reply says nothing.
std::optional<int64_t> statusCode(const LenientJson& code) {
    switch (code.value().type()) {
        case Json::nullValue:
            return 0;
        case Json::intValue:
        case Json::uintValue:
            return code.int64Or();
        default:
            return std::nullopt;
    }
}

// A deposit that can be added to a score: a whole number above 0 that fits in 64 bits, as the decimal digits that the
// server sends or as a JSON integer. A sign, a fraction, an exponent or anything around the digits is none.
std::optional<int64_t> deposit(const LenientJson& field) {
    const Json::Value& value = field.value();
    int64_t amount = 0;
    if (value.type() == Json::intValue) {
        amount = value.asInt64();
    } else if (value.isString()) {
        const std::string digits = value.asString();
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
        if (error != std::errc()) {
            return std::nullopt;
        }
    }
    return amount > 0 ? std::optional<int64_t>(amount) : std::nullopt;
}

}  // namespace

int CRechargeLogic::ObtainProductSubmitLog(TProduct product) {
    WriteLog(0, "111111 请求订单号");
    const SDKID type = CThirdSDKManager::ShareThirdSDKManager()->GetSDKType();
    if (GetProductKey().empty()) {
        WriteLog(0, "CRL:没有配置关键字");
        return 1;
    }
    if (type == SdkType::kNone) {
        WriteLog(0, "CRL:没有配置SDKID");
        return 1;
    }
    const TLOBBYPLAYERDATA self = CGameData::shareGameData()->GetSelfData();
    HttpManager::Parameters parameters = {
        {"propid", formatText("%d", product.strId)}, {"productkey", GetProductKey()},
        {"sdk_id", formatText("%d", type)},          {"areaid", formatText("%d", self.areaid)},
        {"numid", formatText("%d", self.numid)},     {"ptid", self.plus.passportAccount},
    };
    if (type == SdkType::kAlipayTV) {
        parameters["channel_app_id"] = CThirdSDKManager::ShareThirdSDKManager()->GetAliPayTVKey();
    }
    HttpManager::sharedHttpManager()->HttpRequestPost(EREQ_PRODUCT_SUBMIT_LOG, kOrderPath, parameters);
    return 0;
}

int CRechargeLogic::ParseProductSubmitLog(LONG result, const char* text, std::string& error) {
    WriteLog(0, "回复请求商品订单");
    const std::optional<LenientJson> reply =
        payment::readReply(result, text, "CRL:请求商品订单错误:lResult非0", "CRL:请求商品订单错误:http格式解析失败");
    if (!reply) {
        return 1;
    }
    if ((*reply)["code"].int64Or() != 0) {
        error = (*reply)["message"].textOr();
        WriteLog(0, "CRL:请求商品订单错误:http返回error非0");
        return 1;
    }
    // An order that no status request could name is refused: a payment for it could never be credited.
    const LenientJson data = (*reply)["data"];
    const bool underIncrementId = CThirdSDKManager::ShareThirdSDKManager()->GetSDKType() == SdkType::kHeMobile;
    const std::string orderId = data["orderid"].textOr();
    const std::string incId = data["inc_id"].textOr();
    if (orderId.empty() || (underIncrementId && incId.empty())) {
        error = (*reply)["message"].textOr();
        WriteLog(0, "CRL:请求商品订单错误:订单号为空");
        return 1;
    }
    SetOrderID(orderId);
    if (underIncrementId) {
        SetIncID(incId);
    }
    return 0;
}

int CRechargeLogic::OnRespProductSubmitLog(LONG result, const char* text, std::string& error, Listener* listener) {
    if (ParseProductSubmitLog(result, text, error) != 0) {
        return 1;
    }
    if (PayIAP(listener) == 0) {
        error = kNoPayment;
        WriteLog(0, "CRL:支付SDK没有创建");
        return 1;
    }
    return 0;
}

void CRechargeLogic::onPayResult(int code, const char* /*message*/, std::map<std::string, std::string> info) {
    WriteLog(0, "11111111CRL:支付结果:%d", code);
    switch (code) {
        case kPaid:
            if (lobby_) {
                lobby_->ReqTempSessionID(kRechargeSessionKind);
            }
            break;
        case kPayFailed:
        case kPayCancelled:
        case kPayTimedOut:
            ObtainProductDeleteLog(info["productId"]);
            break;
        default:
            break;
    }
}

int CRechargeLogic::ObtainProductDeleteLog(const std::string& productId) {
    if (GetOrderID().empty()) {
        WriteLog(0, "CRL:请求购买的商品的订单号没有生成");
        return 1;
    }
    if (productId.empty()) {
        WriteLog(0, "CRL:请求购买的商品ID为空");
        return 1;
    }
    HttpManager::sharedHttpManager()->HttpRequestPost(EREQ_PRODUCT_DELETE_LOG, kRemoveOrderPath,
                                                      {{kOrderIdParameter, GetOrderID()}});
    return 0;
}

int CRechargeLogic::ParseProductDeleteLog(LONG result, const char* text) {
    WriteLog(0, "回复请求删除商品订单");
    const std::optional<LenientJson> reply = payment::readReply(result, text, "CRL:请求删除商品订单错误:lResult非0",
                                                                "CRL:请求删除商品日志失败:http格式解析失败");
    if (!reply) {
        return 1;
    }
    if ((*reply)["code"].int64Or() != 0) {
        WriteLog(0, "CRL:请求删除商品订单错误:http返回error非0");
        return 1;
    }
    return 0;
}

int CRechargeLogic::OnRespProductDeleteLog(LONG result, const char* text) {
    return ParseProductDeleteLog(result, text);
}

int CRechargeLogic::OnRespTempSession(bool granted, int /*kind*/, const std::string& /*sessionId*/) {
    if (!granted) {
        return 0;
    }
    ObtainRechargeScore();
    return 1;
}

int CRechargeLogic::ObtainRechargeScore() {
    if (GetOrderID().empty()) {
        WriteLog(0, "CRL:请求购买的商品的订单号没有生成");
        return 1;
    }
    // The order goes with the request, and comes back with its reply: see GetAnsweredOrderID.
    HttpManager::sharedHttpManager()->HttpRequestGet(EREQ_RECHARGE_SCORE, kOrderStatusPath,
                                                     {{kOrderIdParameter, GetOrderID()}});
    return 0;
}

std::string CRechargeLogic::GetAnsweredOrderID() const {
    const HttpManager::AnsweredRequest& answered = HttpManager::sharedHttpManager()->Answered();
    if (answered.kind != EREQ_RECHARGE_SCORE) {
        return {};
    }
    const auto order = answered.parameters.find(kOrderIdParameter);
    return order == answered.parameters.end() ? std::string() : order->second;
}

int CRechargeLogic::ParseRechargeScore(LONG result, const char* text) {
    WriteLog(0, "CRL:回复请求添加分值");
    // A status that cannot be read replaces the last result, so that no earlier success is shown for it.
    SetRechargeResult({kNotice, kCreditFailed, 0, 0});
    const std::optional<LenientJson> reply =
        payment::readReply(result, text, "CRL:请求添加分值:lResult非0", "CRL:请求添加分值:http格式解析失败");
    if (!reply) {
        return 1;
    }
    const std::string logged = loggedText(text);
    const std::optional<int64_t> code = statusCode((*reply)["code"]);
    if (!code) {
        WriteLog(0, "CRL:请求添加分值错误:code不是整数:%s", logged.c_str());
        return 1;
    }
    if (*code != 0) {
        std::string message = (*reply)["message"].textOr();
        if (message.empty()) {
            message = kCreditFailed;
        }
        SetRechargeResult({kNotice, message, 0, 0});
        WriteLog(0, "CRL:请求添加分值错误:http返回error:%lld,msg:%s", static_cast<long long>(*code), message.c_str());
        return 1;
    }
    TRechargeResult credited{"购买成功", "请查看分值变化", 0, 0};
    const LenientJson data = (*reply)["data"];
    if (data.size() > 1) {
        credited.nDepDesType = data["depDesType"].int32Or();
        const std::optional<int64_t> amount = deposit(data["depValue"]);
        // A deposit that would be credited must be one: anything else is a failed credit, never a wrong score.
        if (!amount && (credited.nDepDesType == kScoreDeposit || credited.nDepDesType == kWealthDeposit)) {
            WriteLog(0, "CRL:请求添加分值错误:depValue无效:%s", logged.c_str());
            return 1;
        }
        credited.nDepValue = amount.value_or(0);
    }
    SetRechargeResult(credited);
    return 0;
}

int CRechargeLogic::OnRespRechargeScore(LONG result, const char* text) {
    return ParseRechargeScore(result, text);
}

int CRechargeLogic::ObtainChannelConfig(TProduct /*product*/) {
    return 0;
}

int CRechargeLogic::ParseChannelConfig(LONG /*result*/, const char* /*text*/, std::string& /*error*/) {
    return 0;
}

int CRechargeLogic::OnRespChannelConfig(LONG result, const char* text, std::string& error) {
    return ParseChannelConfig(result, text, error);
}
