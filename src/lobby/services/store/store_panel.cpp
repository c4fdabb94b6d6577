// The store's life, its dispatch, the product list panel and the busy hint.
#include <cmath>
#include <limits>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/msg_box_invoke.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/credited_orders.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/model/game_data.h"

namespace {

// The list is given up this many milliseconds after it was asked for.
constexpr uint32_t kListTimeOut = 29999;

}  // namespace

CStore* CStore::ShareStore() {
    return SharedModule<CStore>::share<&CStore::CreateStore>();
}

CStore* CStore::CreateStore() {
    return ModuleFactory<CStore>::create();
}

void CStore::ReleaseStore(CStore* store) {
    SharedModule<CStore>::release(store);
}

// The store's own Reset: a subclass is not built yet. A credit that the last run left between its writes is finished
// before anything reads the score.
CStore::CStore() : lobby_(CLobbyManager::shareLobbyManager()->GetLobby()) {
    CStore::Reset();
    CreditedOrders::load();
}

CStore::~CStore() = default;

// Tick 0 means that no list request is pending, so OnUpdate stays quiet after this. The recharge
// configurations and the running and waiting downloads are left as they are.
void CStore::Reset() {
    tickReqProducts_ = 0;
    listType_ = kListStore;
    rechargeGroupId_ = -1;
    quickRechargeScene_ = kQuickSceneNone;
}

void CStore::SetShellView(IGameShell* shell, IGameView* view) {
    // The base takes the view first, because InitStore reads and writes the buttons of the
    // attached view. Passing null for either one attaches without touching any button.
    LCCFunc::SetShellView(shell, view);
    if (shell && view) {
        InitStore();
    }
}

void CStore::DetachView(IGameView* view) {
    // When the next screen attaches before the old one ends, the store already draws on the new
    // view, and the old screen's call must not cut it off.
    if (view && GetGameView() == view) {
        LCCFunc::SetShellView(nullptr, nullptr);
    }
}

void CStore::InitStore() {
    CGameData& data = *CGameData::shareGameData();
    // The first loop saves each button's own Render value before the second writes to the same
    // attribute. With the store open the saved value is put back; with it closed the button gets
    // F. A button whose attribute cannot be read saves nothing, so an earlier saved value stays.
    for (const char* key : store_keys::kSwitchedButtons) {
        std::string render;
        if (GetSelfAttribute(key, "Render", render)) {
            data.SetDefGuiRender(store_keys::kModule, key, render);
        }
    }
    const bool open = data.GetIsOpenStore();
    for (const char* key : store_keys::kSwitchedButtons) {
        UpdateSelf(key, "Render", open ? data.GetDefGuiRender(store_keys::kModule, key) : "F");
    }
}

void CStore::box(const char* title, const std::string& text) {
    MsgBoxInvoke::SysMessageBox(title, text.c_str());
}

void CStore::OnUpdate(float /*dt*/) {
    // The unsigned subtraction stays right when the tick counter wraps: a request at 4294967295,
    // stored as -1, and a present tick of 29999 give 30000, which is over the limit. Clearing the
    // tick below keeps the next frame from reporting the same timeout again.
    if (tickReqProducts_ != 0 && GetTickCount() - static_cast<uint32_t>(tickReqProducts_) > kListTimeOut) {
        box(store_keys::kListFailed, "请求超时");
        tickReqProducts_ = 0;
        ShowBackHint(FALSE, "");
    }
}

int CStore::OnUICommand(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) {
    switch (command) {
        case Command::kGridItemTap:
            OnCmdPanelClick(key, command, wparam, lparam);
            break;
        case Command::kButtonClick:
            OnCmdButton(key, command, wparam, lparam);
            break;
        case Command::kMouseLButton:
            OnCmdMouseLButton(key, command, wparam, lparam);
            break;
        default:
            break;
    }
    // The handlers' own results are dropped: the caller gets 0 whether or not the command was one
    // of these three.
    return 0;
}

int CStore::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* data) {
    switch (kind) {
        case EREQ_PRODUCTS_LIST:
            OnRespProductsList(status, data);
            break;
        case EREQ_PRODUCT_SUBMIT_LOG:
            OnRespProductSubmitLog(status, data);
            break;
        case EREQ_PRODUCT_DELETE_LOG:
            // This kind has no handler of its own in the store, so the busy hint is taken down
            // here before the recharge logic gets the reply.
            ShowBackHint(FALSE, "");
            CRechargeLogic::ShareRechargeLogic()->OnRespProductDeleteLog(status, data);
            break;
        case EREQ_RECHARGE_SCORE:
            OnRespRechargeScore(kind, status, data);
            break;
        case EREQ_CHANNEL_CONFIG:
            OnRespTVChannelConfigInfo(status, data);
            break;
        case EREQ_SMS_TV_ORDER:
            OnRespSmsTVOrder(status, data);
            break;
        case EREQ_SMS_TV_CODE:
            OnRespSmsTVCode(status, data);
            break;
        default:
            break;
    }
    return 1;
}

int CStore::CanGoToRecharge() {
    // The order of the tests decides which refusal the player is told: a missing lobby or login
    // comes before a closed recharge, and that before a busy store.
    if (!lobby_ || lobby_->GetLoginState() != LoginState::kLoggedIn) {
        return kNotLoggedIn;
    }
    TextMap extensions;
    CGameData::shareGameData()->GetGameExts(extensions);
    // Only the exact value T closes the recharge; a missing entry or any other value leaves it
    // open.
    if (const auto closed = extensions.find("RechargeClose"); closed != extensions.end() && closed->second == "T") {
        return kRechargeClosed;
    }
    // Busy is read from the hint's visibility, not from a flag. A path that ends a request or
    // payment without hiding the hint would therefore refuse every later recharge.
    return IsRender(store_keys::kBusyHint) ? kStoreBusy : kMayRecharge;
}

// The product list panel.

void CStore::ReqShowProductsPanel(ListType type) {
    ShowBackHint(TRUE, "正在加载中，请稍候...");
    // 0 stands for no request, so a request at tick 0 counts from 1. Ticks wrap, and past 2^31 they read negative.
    const auto now = static_cast<int32_t>(GetTickCount());
    tickReqProducts_ = now == 0 ? 1 : now;
    // The type is kept before the request goes out, because OnRespProductsList reads it to choose
    // between the store panel and the quick recharge panel.
    listType_ = type;
    CRechargeLogic::ShareRechargeLogic()->ObtainProductsList();
}

void CStore::OnRespProductsList(LONG result, const char* data) {
    ShowBackHint(FALSE, "");
    // An answered request must not time out, so the tick is cleared for a failed reply as well as
    // a good one.
    tickReqProducts_ = 0;
    std::string error;
    if (CRechargeLogic::ShareRechargeLogic()->OnRespProductsList(result, data, error) != 0) {
        box(store_keys::kListFailed, error);
        return;
    }
    DownLoadProductsPic();
    if (listType_ == kListStore) {
        ShowProductsPanel(TRUE);
    } else if (listType_ == kListQuickRecharge) {
        ShowQuickRechargePanel(TRUE);
    }
}

void CStore::ShowProductsPanel(signed char show) {
    if (!show) {
        SetRender(store_keys::kStorePanel, FALSE);
        return;
    }
    // The old entries go first, or a second showing would add the products again. Appending makes
    // the entries whose keys UpdateProducts then fills, and the panel is shown last, with its
    // texts in place.
    ClearProducts();
    AppendProducts();
    UpdateProducts();
    SetRender(store_keys::kStorePanel, TRUE);
}

void CStore::ClearProducts() {
    ClearDuis(store_keys::kStorePanel);
}

void CStore::AppendProducts() {
    // The loop runs over a copy, so a change to the recharge logic's list meanwhile cannot
    // invalidate it.
    const std::vector<TProduct> products = *CRechargeLogic::ShareRechargeLogic()->GetAllProductInfos();
    for (const TProduct& product : products) {
        AppendProduct(product.strId);
    }
}

void CStore::AppendProduct(int productId) {
    AppendDui(store_keys::kStorePanel, store_keys::kProductTemplate, GetProductDUIKey(productId), productId);
}

void CStore::UpdateProducts() {
    const std::vector<TProduct> products = *CRechargeLogic::ShareRechargeLogic()->GetAllProductInfos();
    for (const TProduct& product : products) {
        UpdateProduct(product.strId);
    }
}

int32_t CStore::cloudCoins(float price) {
    // Clamping lets NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(price)) {
        return 0;
    }
    // The most whole yuan whose coins still fit: the division truncates on purpose.
    constexpr int32_t kMostYuan = std::numeric_limits<int32_t>::max() / 100;
    constexpr auto kMost = static_cast<double>(kMostYuan);
    // The fraction is dropped before multiplying: 12.99 gives 12 and then 1200 coins. A price of
    // 30000000 is clamped to 21474836 and gives 2147483600, just within the range of int32_t.
    return static_cast<int32_t>(std::trunc(std::clamp(static_cast<double>(price), -kMost, kMost))) * 100;
}

bool CStore::UpdateProduct(int productId) {
    TProduct product;
    // An id that the recharge logic does not know changes no widget and brings up a box, so a list
    // with several such ids brings one box for each.
    if (!CRechargeLogic::ShareRechargeLogic()->GetProductInfo(productId, product)) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return false;
    }
    SetText(GetProductUIKeyword(productId, "KW_PRODUCT_NAME_TEXT"), product.strTitle);
    SetText(GetProductUIKeyword(productId, "KW_PRODUCT_INFO_TEXT"), product.strDescription);
    const bool coins = CThirdSDKManager::ShareThirdSDKManager()->GetSDKType() == SdkType::kCyberCloud;
    SetText(GetProductUIKeyword(productId, "KW_PRODUCT_PRICE"),
            coins ? formatText("%d云币", cloudCoins(product.fPrice)) : product.strLocalePrice);
    // A picture still to be fetched, marked 1, is not set here; UpdateProductPic sets it when its
    // download succeeds.
    if (product.bSavePic == 0) {
        FromTextureEx(GetProductUIKeyword(productId, store_keys::kProductPictureItem), store_keys::kProductPicture,
                      store_keys::pictureFile(productId));
    }
    return true;
}

void CStore::ShowBackHint(signed char show, std::string text) {
    // An empty text hides the hint even when show is true, so a visible hint has a text.
    if (show && !text.empty()) {
        SetRender(store_keys::kBusyHint, TRUE);
        SetText(store_keys::kBusyHintText, text);
    } else {
        SetRender(store_keys::kBusyHint, FALSE);
    }
}

// The same key names the entry when it is appended and when its parts are filled. For product 7
// the price is found at KW_PRODUCT_7/KW_PRODUCT_PRICE.
std::string CStore::GetProductDUIKey(int productId) {
    return formatText("KW_PRODUCT_%d", productId);
}

std::string CStore::GetProductUIKeyword(int productId, const std::string& sub) {
    return GetProductDUIKey(productId) + "/" + sub;
}

// The prefix differs from the store list's, so one product can stand in both lists under separate
// keys.
std::string CStore::GetQuickProductDUIKey(int productId) {
    return formatText("KW_QUICK_PRODUCT_%d", productId);
}

std::string CStore::GetQuickProductUIKeyword(int productId, const std::string& sub) {
    return GetQuickProductDUIKey(productId) + "/" + sub;
}
