// What the store tells the analytics services.
#include "base/format.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/store.h"
#include "platform/analytics/data_collect.h"

namespace {

// Reports two moments of a purchase to the shared collector: the request and the result of the
// payment. Each goes out twice, once as a numbered event with separate fields and once as a single
// joined text under the module's event. Both take the pay channel from the recharge logic; the
// result takes its product there too, while the request picks it from the list that the caller
// passes. A paid result sends one further report with the channel, price, id and title.
constexpr const char* kModuleEvent = "商城模块";

std::string resultText(int code, const char* message) {
    switch (code) {
        case PayCode::kPaid:
            return "成功";
        case PayCode::kFailed:
            return formatText("支付异常:%s", message ? message : "");
        case PayCode::kCancelled:
            return "取消";
        case PayCode::kTimedOut:
            return "超时";
        default:
            return "失败";
    }
}

}  // namespace

void CStore::CollectOnPayResult(int code, const char* message) {
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    // The recharge logic must still hold the pay product when a result is reported; onPayResult
    // lets it handle the result first and calls this last.
    const TProduct product = *logic.GetPayProduct();
    std::string channel;
    logic.GetPayChannelID(channel);
    const std::string result = resultText(code, message);
    const std::string price = formatText("%.2f", product.fPrice);
    const std::string id = formatText("%d", product.strId);
    CDataCollect* collector = CDataCollect::sharedData();
    collector->onCustomTimesEveVQ("80002", "购买充值结果",
                                  {{"购买结果", result},
                                   {"商品ID", id},
                                   {"商品名称", product.strTitle},
                                   {"商品价格", price},
                                   {"场景", collector->sceneName()}});
    collector->pushDatas(kModuleEvent, {{"购买结果", result + ":" + product.strTitle}});
    if (code == PayCode::kPaid) {
        collector->onPayShoppingVQ(channel, price, id, product.strTitle);
    }
}

void CStore::CollectOnBtnPurchase(int index, const std::vector<TProduct>& products) {
    // The index is a position in the list, not a product id. With three products, 3 and -1 both
    // return here and nothing is reported.
    if (index < 0 || static_cast<size_t>(index) >= products.size()) {
        return;
    }
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    const TProduct& product = products[static_cast<size_t>(index)];
    std::string channel;
    logic.GetPayChannelID(channel);
    CDataCollect* collector = CDataCollect::sharedData();
    collector->onCustomTimesEveVQ("80001", "购买申请",
                                  {{"商品价格", formatText("%.2f", product.fPrice)},
                                   {"商品名称", product.strTitle},
                                   {"商品ID", formatText("%d", product.strId)},
                                   {"购买渠道", channel},
                                   {"场景", collector->sceneName()}});
    collector->pushDatas(kModuleEvent, {{"请求购买", product.strTitle + ":" + product.strLocalePrice}});
}
