// The store: the product list panel, the road from a product's buy button through the payment to the credited score,
// the busy hint while a request or a payment runs, the quick recharge panels, the recharge button's hint, the product
// pictures, and on TV boxes the pay-method choice, the cloud-coin confirmation and the SMS keypad.
//
// One store per process, which the screens attach to their views in turn and feed with their commands, frames, web
// replies and temporary sessions. The products, orders and payments are the purchase logic's; the store only shows
// them. Every box is a system message box. GL thread only.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/plugins/plugin.h"
#include "gui/bindings/events/lcc_func.h"
#include "platform/download/download_manager.h"
#include "platform/http/request_kinds.h"

class CLobby30;
struct TProduct;

enum ListType : int32_t { kListStore = 0, kListQuickRecharge = 1 };
enum QuickRechargeScene : int32_t {
    kQuickSceneNone = -1,
    kQuickSceneLobby = 0,
    kQuickSceneUserCenter = 1,
    kQuickSceneTable = 2
};

class CStore : public LCCFunc, public engine::PayResultListener, public DownLoadManagerLitener {
public:
    // What CanGoToRecharge answers.
    enum Recharge : int { kMayRecharge = 0, kRechargeClosed = 1, kNotLoggedIn = 2, kStoreBusy = 3 };

    // One picture download that waits for a free place.
    struct PicDownloadCache {
        std::string url;
        std::string fileName;
        std::string caller;
        int32_t tag = 0;
    };

    // Made on the first call.
    static CStore* ShareStore();
    // The caller owns the result.
    static CStore* CreateStore();
    // Destroys it; when it is the shared one, the next share makes another.
    static void ReleaseStore(CStore* store);

    CStore();
    ~CStore() override;

    // Attaching. Runs InitStore when both are given.
    void SetShellView(IGameShell* shell, IGameView* view) override;
    // A screen that ends lets go of the store, but only while the store still draws on its view.
    void DetachView(IGameView* view);
    virtual void InitStore();
    virtual void Reset();

    // What the screens hand on.

    virtual void OnUpdate(float dt);
    virtual int OnUICommand(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnCmdMouseLButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnCmdPanelClick(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnCmdButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* data);
    virtual void OnRespTempSession(bool ok, int kind, const std::string& sessionId);

    // Purchase.

    virtual void OnBtnPurchase(int productId);
    virtual int OnBtnSureQuickRecharge();
    virtual void OnRespProductsList(LONG result, const char* data);
    virtual void OnRespProductSubmitLog(LONG result, const char* data);
    virtual void OnRespRechargeScore(HTTPREQTYPES kind, LONG result, const char* data);
    virtual void OnRespTVChannelConfigInfo(LONG result, const char* data);
    virtual int OnRespSmsTVOrder(LONG result, const char* data);
    virtual int OnRespSmsTVCode(LONG result, const char* data);
    virtual bool IsSuccessOfOnRespRechargeScore(HTTPREQTYPES kind, LONG result, const char* data);
    // The plug-in's result: 0 paid, 1 failed, 2 cancelled, 3 timed out.
    virtual void onPayResult(int code, const char* message, std::map<std::string, std::string> info);
    void onPayResult(engine::PluginResult result, const char* message, engine::PluginValues info) override;
    virtual void onReqServerTransaction(bool /*ok*/, int /*first*/, int /*second*/) {}
    virtual int CanGoToRecharge();
    // What the player is told for each answer of CanGoToRecharge but the first.
    static const char* RefusalText(int answer);
    // The quick recharge of no group, or a box that tells why there is none.
    void OfferQuickRecharge(QuickRechargeScene scene);

    // The quick recharge and the recharge button's hint.

    virtual int HintRechargeBtn(int groupId);
    virtual int ReqQuickRechargePanel(QuickRechargeScene scene);
    virtual int ParseQuickRechargeConfigInfo();
    virtual int ShowQuickRechargePanel(signed char show);
    virtual int ShowOneProductQuickRechargePanel(signed char show, int productId);
    virtual void ClearQuickProducts();
    virtual void AppendQuickProducts(std::vector<int> ids);
    virtual void AppendQuickProduct(int productId);
    virtual void UpdateQuickProducts(std::vector<int> ids);
    virtual int UpdateQuickProduct(int productId);
    void SetRechargeConfig(int groupId, std::vector<int> ids) { rechargeConfigs_[groupId] = std::move(ids); }
    bool GetRechargeConfig(int groupId, std::vector<int>& out) const;
    void ClearRechargeConfigs() { rechargeConfigs_.clear(); }

    // The store panel and the busy hint.

    virtual void ReqShowProductsPanel(ListType type);
    virtual void ShowBackHint(signed char show, std::string text);
    virtual void ShowProductsPanel(signed char show);
    virtual void ClearProducts();
    virtual void AppendProducts();
    virtual void AppendProduct(int productId);
    virtual void UpdateProducts();
    virtual bool UpdateProduct(int productId);

    // Pictures.

    virtual void DownLoadProductsPic();
    virtual int UpdateProductPic(int productId);
    virtual void DownLoadURLToLocal(const char* url, const char* fileName, int tag, const char* caller);
    void OnSuccess(DownLoadManager* download) override;
    // A picture that did not come keeps no address, so that the next list fetches it again.
    void OnError(DownLoadManager* download, DownLoadManager::ErrorCode code) override;

    // Keys.

    virtual std::string GetProductDUIKey(int productId);
    virtual std::string GetProductUIKeyword(int productId, const std::string& sub);
    virtual std::string GetQuickProductDUIKey(int productId);
    virtual std::string GetQuickProductUIKeyword(int productId, const std::string& sub);

    // TV boxes.

    virtual void ShowSMSBack(signed char show);

    // Analytics.

    void CollectOnPayResult(int code, const char* message);
    void CollectOnBtnPurchase(int index, const std::vector<TProduct>& products);

    // Fields.

    void SetTickReqProducts(int32_t tick) { tickReqProducts_ = tick; }
    int32_t GetTickReqProducts() const { return tickReqProducts_; }
    void SetListType(ListType type) { listType_ = type; }
    ListType GetListType() const { return listType_; }
    void SetRechargeGroupID(int32_t groupId) { rechargeGroupId_ = groupId; }
    int32_t GetRechargeGroupID() const { return rechargeGroupId_; }
    void SetQuickRechargeScene(QuickRechargeScene scene) { quickRechargeScene_ = scene; }
    QuickRechargeScene GetQuickRechargeScene() const { return quickRechargeScene_; }
    size_t runningDownloads() const { return downloads_.size(); }
    size_t waitingDownloads() const { return waitingDownloads_.size(); }

private:
    static void box(const char* title, const std::string& text);
    void startDownload(const PicDownloadCache& picture);
    void finishDownload(DownLoadManager* download);
    // Under CyberCloud prices are cloud coins: the whole yuan times 100.
    static int32_t cloudCoins(float price);
    void typeDigits(const std::string& digits);
    void orderRecordedProduct();
    bool OnTvButton(const std::string& key);

    CLobby30* lobby_ = nullptr;
    int32_t tickReqProducts_ = 0;
    ListType listType_ = kListStore;
    int32_t rechargeGroupId_ = -1;
    std::map<int32_t, std::vector<int32_t>> rechargeConfigs_;
    QuickRechargeScene quickRechargeScene_ = kQuickSceneNone;
    std::list<PicDownloadCache> waitingDownloads_;
    std::vector<std::unique_ptr<DownLoadManager>> downloads_;
    std::string typedDigits_;
    signed char codeEntry_ = 0;
};
