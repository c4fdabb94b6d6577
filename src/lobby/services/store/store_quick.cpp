// The quick recharge panels and the recharge button's hint.
#include <cstdlib>

#include "base/base_func.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Key looked up in the game's extensions; ParseQuickRechargeConfigInfo returns 0 when the game has
// no extension of this name.
constexpr const char* kConfigName = "QuickRechargeAndroidII";

// Splits at commas and reads each part with atoi, so a part that does not start with a number
// becomes 0 and is not dropped: "12,x,7" gives 12, 0, 7.
std::vector<int> numbersOf(const std::string& text) {
    CBaseFunc::Texts parts;
    CBaseFunc::stovs(text, ",", parts);
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        numbers.push_back(std::atoi(part.c_str()));
    }
    return numbers;
}

}  // namespace

// Copies the group's list into out and leaves out untouched when the group has none. True does not
// promise a product: a group can be stored with an empty list, so callers that take front() test
// empty() as well.
bool CStore::GetRechargeConfig(int groupId, std::vector<int>& out) const {
    const auto found = rechargeConfigs_.find(groupId);
    if (found == rechargeConfigs_.end()) {
        return false;
    }
    out = found->second;
    return true;
}

// Loads the product list of each group from the extension text, where entries are parted by ";"
// and each reads groups#products. "1,2#10,20;3#30" gives groups 1 and 2 the list 10, 20 and group
// 3 the list 30. Returns 0 only when the extension is missing; 1 does not mean that an entry was
// usable.
int CStore::ParseQuickRechargeConfigInfo() {
    TextMap extensions;
    CGameData::shareGameData()->GetGameExts(extensions);
    const auto found = extensions.find(kConfigName);
    if (found == extensions.end()) {
        return 0;
    }
    WriteLog(0, "QuickRecharge:%s", loggedGb2312Text(found->second).c_str());
    std::string value;
    SysFunc::GB_18030_2000ToUTF_8(found->second.c_str(), value);
    CBaseFunc::Texts entries;
    CBaseFunc::stovs(value, ";", entries);
    for (const std::string& entry : entries) {
        CBaseFunc::Texts parts;
        CBaseFunc::stovs(entry, "#", parts);
        // An entry that does not split into exactly groups and products is skipped by itself; the
        // entries after it are still read.
        if (parts.size() != 2) {
            continue;
        }
        const std::vector<int> products = numbersOf(parts[1]);
        for (const int group : numbersOf(parts[0])) {
            SetRechargeConfig(group, products);
        }
    }
    return 1;
}

int CStore::ReqQuickRechargePanel(QuickRechargeScene scene) {
    if (!ParseQuickRechargeConfigInfo()) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    std::vector<int> products;
    if (!GetRechargeConfig(rechargeGroupId_, products)) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
    }
    // Kept for ShowQuickRechargePanel, which takes no scene of its own and refuses to show
    // anything while this is kQuickSceneNone.
    quickRechargeScene_ = scene;
    ReqShowProductsPanel(kListQuickRecharge);
    return 1;
}

// Hides or shows the quick recharge. Hiding addresses both the single-product panel and the list,
// as the caller does not say which is up. Showing picks one of them by the scene and the number of
// products.
int CStore::ShowQuickRechargePanel(signed char show) {
    if (!show) {
        // The -1 is never looked up: the hiding path returns before it reads the product id.
        ShowOneProductQuickRechargePanel(FALSE, -1);
        SetRender(store_keys::kQuickListBack, FALSE);
        return 1;
    }
    if (quickRechargeScene_ == kQuickSceneNone) {
        WriteLog(0, "CS:请求二期快速充值参数错误");
        return 0;
    }
    std::vector<int> products;
    // The empty() test protects the front() below, since a group may be stored with no products.
    if (!GetRechargeConfig(rechargeGroupId_, products) || products.empty()) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    // The table scene gets the single panel even when several products are configured. With
    // products 10 and 20 it shows 10, while another scene lists both; with 10 alone both scenes
    // show the single panel.
    if (quickRechargeScene_ == kQuickSceneTable || products.size() == 1) {
        ShowOneProductQuickRechargePanel(TRUE, products.front());
        return 1;
    }
    // The order matters: old items go first, then one item per product is appended, and only then
    // can the texts be written, because UpdateQuickProduct finds an item's controls by its product
    // id. The list is shown last, already filled.
    ClearQuickProducts();
    AppendQuickProducts(products);
    UpdateQuickProducts(products);
    SetRender(store_keys::kQuickListBack, TRUE);
    return 1;
}

int CStore::ShowOneProductQuickRechargePanel(signed char show, int productId) {
    if (!CGameData::shareGameData()->GetIsOpenStore()) {
        WriteLog(0, "充值功能已关闭");
        return 0;
    }
    if (!show) {
        SetRender(store_keys::kOneProductBack, FALSE);
        return 1;
    }
    TProduct product;
    // Looked up before anything is rendered, so an unknown product brings up a message and not a
    // half-filled panel.
    if (!CRechargeLogic::ShareRechargeLogic()->GetProductInfo(productId, product)) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    SetRender(store_keys::kOneProductBack, TRUE);
    // The table holds pointers to the strings of the local product, so it is valid only as long as
    // product lives.
    const std::pair<const char*, const std::string*> texts[] = {{"KW_RECHARGE_NAME", &product.strTitle},
                                                                {"KW_RECHARGE_PRIZE", &product.strLocalePrice},
                                                                {"KW_RECHARGE_DISTRIBUTION", &product.strDescription}};
    for (const auto& [key, text] : texts) {
        SetRender(key, TRUE);
        SetText(key, *text);
    }
    FromTextureEx(store_keys::kRechargePicture, store_keys::kProductPicture, store_keys::pictureFile(productId));
    return 1;
}

void CStore::ClearQuickProducts() {
    ClearDuis(store_keys::kQuickPanel);
}

void CStore::AppendQuickProducts(std::vector<int> ids) {
    for (const int id : ids) {
        AppendQuickProduct(id);
    }
}

// The product id goes in twice, as part of the item's key and as the last argument. An id repeated
// in the list would give two items the same key.
void CStore::AppendQuickProduct(int productId) {
    AppendDui(store_keys::kQuickPanel, store_keys::kQuickTemplate, GetQuickProductDUIKey(productId), productId);
}

void CStore::UpdateQuickProducts(std::vector<int> ids) {
    for (const int id : ids) {
        UpdateQuickProduct(id);
    }
}

// Fills the item that AppendQuickProduct made for this id. UpdateQuickProducts ignores the result,
// so a product without information brings up a message but does not stop the ones after it.
int CStore::UpdateQuickProduct(int productId) {
    TProduct product;
    if (!CRechargeLogic::ShareRechargeLogic()->GetProductInfo(productId, product)) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    SetText(GetQuickProductUIKeyword(productId, "KW_QUICK_PRODUCT_NAME"), product.strTitle);
    SetText(GetQuickProductUIKeyword(productId, "KW_QUICK_PRODUCT_INFO"), product.strDescription);
    SetText(GetQuickProductUIKeyword(productId, "KW_QUICK_PRODUCT_PRICE"), product.strLocalePrice);
    // The picture is set from the product's file only while bSavePic is 0; otherwise this call
    // leaves the item's picture as it is.
    if (product.bSavePic == 0) {
        FromTextureEx(GetQuickProductUIKeyword(productId, store_keys::kQuickProductPictureItem),
                      store_keys::kQuickProductPicture, store_keys::pictureFile(productId));
    }
    return 1;
}

// The answer is the index into the table, so the texts must stay in the order of the answer values
// and reach up to kStoreBusy. kMayRecharge and values outside the range give an empty text instead
// of reading past the table.
const char* CStore::RefusalText(int answer) {
    static constexpr const char* kRefusals[] = {"", "暂未开通充值功能,敬请期待.", "客官请先登录,才能充值哦.",
                                                "客官请稍等,小二正在为您充值中."};
    return answer > kMayRecharge && answer <= kStoreBusy ? kRefusals[answer] : "";
}

void CStore::OfferQuickRecharge(QuickRechargeScene scene) {
    if (const int answer = CanGoToRecharge(); answer != kMayRecharge) {
        box("", RefusalText(answer));
        return;
    }
    // Must come before the request: ReqQuickRechargePanel looks the products up under
    // rechargeGroupId_, which could still name the group of an earlier offer.
    SetRechargeGroupID(CGameData::kNone);
    ReqQuickRechargePanel(scene);
}

// Asks CanGoToRecharge again, because the answer may have changed while the panel was open. It
// then buys the first product of the group, the same one that ShowQuickRechargePanel puts on the
// single-product panel.
int CStore::OnBtnSureQuickRecharge() {
    if (const int answer = CanGoToRecharge(); answer != kMayRecharge) {
        box("", RefusalText(answer));
        return 0;
    }
    std::vector<int> products;
    if (!GetRechargeConfig(rechargeGroupId_, products) || products.empty()) {
        box(store_keys::kListFailed, store_keys::kNoConfiguration);
        return 0;
    }
    ShowQuickRechargePanel(FALSE);
    OnBtnPurchase(products.front());
    return 1;
}

int CStore::OnCmdMouseLButton(const std::string& key, UINT /*command*/, CommandParam wparam, CommandParam /*lparam*/) {
    // Only a completed click on one of the two panel backs closes the quick recharge; other press
    // states and keys return 0.
    if ((key == store_keys::kQuickListBack || key == store_keys::kOneProductBack) && wparam == PressState::kClick) {
        return ShowQuickRechargePanel(FALSE);
    }
    return 0;
}

// Shows the hint while the stored score is at most minscore times the configured multiple, and
// hides it above that. Missing score, group, multiple or rule returns 0 and leaves the hint as it
// is.
int CStore::HintRechargeBtn(int groupId) {
    const std::string score = stored::load(stored::kCurrentScore);
    if (score.empty()) {
        return 0;
    }
    CGameData& data = *CGameData::shareGameData();
    TGROUPDATA group;
    float multiple = 0;
    if (!data.GetGroupData(groupId, group) || !data.GetHintRechargeLowerMultiple(multiple)) {
        return 0;
    }
    const auto minimum = group.rules.find("minscore");
    if (minimum == group.rules.end()) {
        return 0;
    }
    // Scores pass 32 bits: read as atoi reads them, but saturating, so that a greater one never counts as negative.
    const auto have = static_cast<float>(leadingInteger(score));
    const auto least = static_cast<float>(std::strtod(minimum->second.c_str(), nullptr));
    // With a minscore of 1000 and a multiple of 2 the limit is 2000: a score of 2000 still shows
    // the hint, 2001 hides it.
    if (have > least * multiple) {
        if (IsRender(store_keys::kRechargeHint)) {
            SetRender(store_keys::kRechargeHint, FALSE);
        }
    } else if (!IsRender(store_keys::kRechargeHint)) {
        // Reached only when the hint was hidden, so repeated calls with a low score do not start
        // the animation over.
        SetRender(store_keys::kRechargeHint, TRUE);
        ReStartAni(store_keys::kRechargeHint, -1, 1, FALSE);
    }
    return 1;
}
