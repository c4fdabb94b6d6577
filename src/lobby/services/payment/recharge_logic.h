// The purchase logic: the store's product list, an order on the platform's payment API for the chosen product, its
// payment through the configured plug-in or by SMS on TV boxes, the deletion of an order that was not paid, and the
// order status after a payment, which says what the player was credited. It never touches a widget: the store calls
// it in a fixed order, hands it the replies, the pay result and the temporary session, and shows what it reports.
//
// Requests answer 0 when sent; parse and reply steps answer 0 on success and 1 on failure, with the server's message
// in the error text. One object per process, on the GL thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/types.h"
#include "engine/plugins/plugin.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/http/request_kinds.h"

class CLobby30;

// The store's requests.
constexpr HTTPREQTYPES EREQ_PRODUCTS_LIST = 13;
constexpr HTTPREQTYPES EREQ_PRODUCT_SUBMIT_LOG = 14;
constexpr HTTPREQTYPES EREQ_PRODUCT_DELETE_LOG = 15;
constexpr HTTPREQTYPES EREQ_RECHARGE_SCORE = 16;
constexpr HTTPREQTYPES EREQ_CHANNEL_CONFIG = 17;
constexpr HTTPREQTYPES EREQ_SMS_TV_ORDER = 102;
constexpr HTTPREQTYPES EREQ_SMS_TV_CODE = 103;

// The temporary session that a payment's order status needs.
constexpr int kRechargeSessionKind = 3;

// One product of the catalogue.
struct TProduct {
    int32_t strId = 0;
    std::string strDescription;
    std::string strTitle;
    float fPrice = 0;
    // "￥%0.2f" of the price.
    std::string strLocalePrice;
    // By SDK id in decimal, the product's billing code at that provider.
    std::map<std::string, std::string> mapExtProductID;
    std::string strPicUrl;
    // 1 when the picture must be downloaded.
    signed char bSavePic = 0;
};

// What an order status said.
struct TRechargeResult {
    std::string strTitle;
    std::string strMessage;
    int32_t nDepDesType = 0;
    // Of 64 bits, as the scores it is added to; a credited deposit is above 0.
    int64_t nDepValue = 0;
};

// The deposit types that credit the player.
constexpr int32_t kScoreDeposit = 8;
constexpr int32_t kWealthDeposit = 9;

class CRechargeLogic {
public:
    using Listener = engine::PayResultListener;

    // Made on the first call.
    static CRechargeLogic* ShareRechargeLogic();
    // The caller owns the result.
    static CRechargeLogic* CreateRechargeLogic();
    // Destroys it; when it is the shared one, the next share makes another.
    static void ReleaseRechargeLogic(CRechargeLogic* logic);

    CRechargeLogic();
    virtual ~CRechargeLogic() = default;
    CRechargeLogic(const CRechargeLogic&) = delete;
    CRechargeLogic& operator=(const CRechargeLogic&) = delete;

    // The product list.

    virtual int ObtainProductsList();
    virtual int ParseProductsList(LONG result, const char* text, std::string& error);
    virtual int OnRespProductsList(LONG result, const char* text, std::string& error);

    // The order, its deletion and its status.

    virtual int ObtainProductSubmitLog(TProduct product);
    virtual int ParseProductSubmitLog(LONG result, const char* text, std::string& error);
    virtual int OnRespProductSubmitLog(LONG result, const char* text, std::string& error, Listener* listener);
    virtual int ObtainProductDeleteLog(const std::string& productId);
    virtual int ParseProductDeleteLog(LONG result, const char* text);
    virtual int OnRespProductDeleteLog(LONG result, const char* text);
    virtual int ObtainRechargeScore();
    virtual int ParseRechargeScore(LONG result, const char* text);
    virtual int OnRespRechargeScore(LONG result, const char* text);
    // Nothing sends this request; its reply is always accepted.
    virtual int ObtainChannelConfig(TProduct product);
    virtual int ParseChannelConfig(LONG result, const char* text, std::string& error);
    virtual int OnRespChannelConfig(LONG result, const char* text, std::string& error);

    // Non-zero when the payment was handed to a plug-in, or the SMS payment was chosen.
    virtual int PayIAP(Listener* listener);

    // The SMS payment of TV boxes.

    virtual int ObtainSmsTVOrder(std::string phone);
    virtual int OnRespSmsTVOrder(LONG result, const char* text);
    virtual int ParseSmsTVOrder(LONG result, const char* text);
    virtual int ObtainSmsTVCode(std::string phone, std::string code);
    virtual int OnRespSmsTVCode(LONG result, const char* text);
    virtual int ParseSmsTVCode(LONG result, const char* text);

    // Buying: with an empty list, only fetches it and remembers the id. Answers 1.
    virtual int ObtainBuyProduct(int productId);
    // The plug-in's result: 0 paid, 1 failed, 2 cancelled, 3 timed out.
    virtual void onPayResult(int code, const char* message, std::map<std::string, std::string> info);
    // Answers 1 when granted; the order status is then asked for.
    virtual int OnRespTempSession(bool granted, int kind, const std::string& sessionId);

    // Channel data and the store's web pages.

    virtual void GetPayChannelID(std::string& out);
    virtual void GetPayProductsURL(std::string& out);
    virtual int GetProductsListURL(std::string& out);
    virtual int GetTVProductsListURL(std::string& out);

    // Fields.

    void SetOrderID(const std::string& id) { orderId_ = id; }
    const std::string& GetOrderID() const { return orderId_; }
    // While a status reply is handed out: the order that its request named, or empty when it answers no status request.
    // Other orders may have been asked for since, so this, not the current order, is the one that the reply speaks of.
    std::string GetAnsweredOrderID() const;
    void SetIncID(const std::string& id) { incId_ = id; }
    const std::string& GetIncID() const { return incId_; }
    void SetReceipt(const std::string& receipt) { receipt_ = receipt; }
    const std::string& GetReceipt() const { return receipt_; }
    // The store key lives in the payment settings, which the data files fill before this exists.
    void SetProductKey(const std::string& key);
    std::string GetProductKey() const;
    std::vector<TProduct>* GetAllProductInfos() { return &products_; }
    int GetProductInfo(int id, TProduct& out) const;
    void AddProductInfo(const TProduct& product) { products_.push_back(product); }
    void ClearProductInfos() { products_.clear(); }
    void SetPayProductBackID(int32_t id) { payProductBackId_ = id; }
    int32_t GetPayProductBackID() const { return payProductBackId_; }
    void SetPayProduct(const TProduct& product) { payProduct_ = product; }
    TProduct* GetPayProduct() { return &payProduct_; }
    void SetRechargeResult(const TRechargeResult& result) { rechargeResult_ = result; }
    TRechargeResult GetRechargeResult() const { return rechargeResult_; }

    // The builders of each provider's payment. Each answers 0 when the provider has no plug-in.

#define VELMORA_BUILDER(name, type, className, accessor, loader, unloader, builder, ...) \
    int builder(const TProduct& product, const std::string& code, Listener* listener);
#define VELMORA_PLAIN_BUILDER(name, type, builder, ...) VELMORA_BUILDER(name, type, , , , , builder)
    VELMORA_PAYMENT_PROVIDERS(VELMORA_BUILDER, VELMORA_PLAIN_BUILDER)
#undef VELMORA_BUILDER
#undef VELMORA_PLAIN_BUILDER

private:
    // The SMS amount: the price's whole yuan, saturating.
    int32_t smsAmount();

    std::string orderId_;
    std::string incId_;
    std::string receipt_;
    std::vector<TProduct> products_;
    int32_t payProductBackId_ = -1;
    TProduct payProduct_;
    TRechargeResult rechargeResult_;
    CLobby30* lobby_ = nullptr;
};
