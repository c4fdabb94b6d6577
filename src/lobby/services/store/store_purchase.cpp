// From the buy button through the order and the payment to the credited score.
#include "base/format.h"
#include "base/log.h"
#include "lobby/net/lobby.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/credited_orders.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/model/game_data.h"

namespace {

enum PayCode { kPaid = 0, kPayFailed = 1, kPayCancelled = 2, kPayTimedOut = 3 };

}  // namespace

int CStore::OnCmdPanelClick(const std::string& key, UINT /*command*/, CommandParam wparam, CommandParam lparam) {
    const std::string child = lparam ? reinterpret_cast<const char*>(lparam) : "";
    const int productId = static_cast<int>(wparam);
    if (key == store_keys::kStorePanel && child == store_keys::kPurchaseButton) {
        WriteLog(0, "111 点击购买");
        OnBtnPurchase(productId);
    } else if (key == store_keys::kQuickPanel && child == store_keys::kQuickPurchaseButton) {
        ShowQuickRechargePanel(FALSE);
        OnBtnPurchase(productId);
    }
    return 0;
}

void CStore::OnBtnPurchase(int productId) {
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    logic.SetPayProductBackID(productId);
    WriteLog(0, "111 显示选择支付方式面板");
    switch (CThirdSDKManager::ShareThirdSDKManager()->GetSDKType()) {
        case SdkType::kAliScan:
        case SdkType::kSmsTV:
            SetRender(store_keys::kPayMethodBack, TRUE);
            SetRender(store_keys::kPayMethodFrame, TRUE);
            break;
        case SdkType::kCyberCloud: {
            TProduct product;
            logic.GetProductInfo(productId, product);
            SetText("KW_TEXT_CYC_HINT",
                    formatText("购买%s，需要%d云币，是否继续？", product.strTitle.c_str(), cloudCoins(product.fPrice)));
            SetRender(store_keys::kCloudCoinBox, TRUE);
            break;
        }
        default:
            ShowBackHint(TRUE, store_keys::kOrdering);
            logic.ObtainBuyProduct(productId);
            break;
    }
}

void CStore::OnRespProductSubmitLog(LONG result, const char* data) {
    std::string error;
    if (CRechargeLogic::ShareRechargeLogic()->OnRespProductSubmitLog(result, data, error, this) != 0) {
        // A refused order ends the purchase: the hint would otherwise keep every later one away.
        ShowBackHint(FALSE, "");
        box("请求购买发生错误", error);
        return;
    }
    WriteLog(0, "CStore:向Web提交订单成功");
    ShowBackHint(TRUE, "支付中，请稍候...");
    if (CThirdSDKManager::ShareThirdSDKManager()->GetSDKType() == SdkType::kSmsTV) {
        ShowSMSBack(TRUE);
    }
}

void CStore::onPayResult(engine::PluginResult result, const char* message, engine::PluginValues info) {
    onPayResult(static_cast<int>(result), message, std::move(info));
}

void CStore::onPayResult(int code, const char* message, std::map<std::string, std::string> info) {
    CRechargeLogic::ShareRechargeLogic()->onPayResult(code, message, info);
    switch (code) {
        case kPaid:
            ShowBackHint(TRUE, "支付验证成功！请稍等...如果等待时间过长请重新进入游戏");
            break;
        case kPayFailed:
            box("支付取消，充值未完成", message ? message : "");
            ShowBackHint(FALSE, "");
            break;
        case kPayCancelled:
        case kPayTimedOut:
            ShowBackHint(FALSE, "");
            break;
        default:
            break;
    }
    CollectOnPayResult(code, message);
}

void CStore::OnRespTempSession(bool ok, int kind, const std::string& sessionId) {
    if (kind != kRechargeSessionKind) {
        return;
    }
    if (!CRechargeLogic::ShareRechargeLogic()->OnRespTempSession(ok, kind, sessionId)) {
        ShowBackHint(FALSE, "");
        box("充值失败", "获取SessionID错误,如果您已付款,请联系客服补发分值!");
    }
}

bool CStore::IsSuccessOfOnRespRechargeScore(HTTPREQTYPES kind, LONG result, const char* data) {
    if (kind != EREQ_RECHARGE_SCORE) {
        return false;
    }
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    if (logic.OnRespRechargeScore(result, data) != 0) {
        return false;
    }
    const int32_t type = logic.GetRechargeResult().nDepDesType;
    return type == kScoreDeposit || type == kWealthDeposit;
}

void CStore::OnRespRechargeScore(HTTPREQTYPES kind, LONG result, const char* data) {
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();
    // The order that this reply answers, as its own request named it: a later purchase may have asked for another.
    const std::string order = logic.GetAnsweredOrderID();
    bool told = true;
    if (IsSuccessOfOnRespRechargeScore(kind, result, data)) {
        CreditedOrders credited = CreditedOrders::load();
        if (order.empty()) {
            // A success that names no order credits none, least of all the one under way.
            WriteLog(0, "CStore:加分回复没有订单号");
            told = false;
        } else if (credited.holds(order)) {
            // A repeated session or reply brings the same order's success again: it was credited and told once.
            WriteLog(0, "CStore:订单%s已入账", order.c_str());
            told = false;
        } else {
            credited.credit(order, logic.GetRechargeResult().nDepValue);
            if (lobby_) {
                lobby_->ReqPlayerGameData();
            }
        }
    }
    // The busy hint waits for the order under way: the reply of an earlier one leaves it, and the panels, as they are.
    if (order.empty() || order == logic.GetOrderID()) {
        ShowBackHint(FALSE, "");
        ShowQuickRechargePanel(FALSE);
    }
    if (told) {
        const TRechargeResult shown = logic.GetRechargeResult();
        box(shown.strTitle.c_str(), shown.strMessage);
    }
}

void CStore::OnRespTVChannelConfigInfo(LONG result, const char* data) {
    std::string error;
    if (CRechargeLogic::ShareRechargeLogic()->OnRespChannelConfig(result, data, error) != 0) {
        box("请求支付商信息错误", error);
    } else {
        WriteLog(0, "RespChannelCnf ok");
    }
}
