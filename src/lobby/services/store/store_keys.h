// The widgets, texts and files that the store's parts share.
#pragma once

#include <string>

#include "base/format.h"

namespace store_keys {

constexpr const char* kModule = "CStore";
// The buttons whose visibility follows the store switch.
constexpr const char* kSwitchedButtons[] = {"KW_PURCHASE_BTN", "KW_RECHARGE_BTN", "KW_RECHARGE_SEE",
                                            "KW_QUICK_PURCHASE_BTN", "KW_RECHARGE_SURE"};

constexpr const char* kStorePanel = "KW_STORE_PANEL";
constexpr const char* kProductTemplate = "DProduct";
constexpr const char* kBusyHint = "KW_GUI_STORE_HINT_BACK";
constexpr const char* kBusyHintText = "KW_TEXT_STORE_HINT";
constexpr const char* kQuickListBack = "KW_GUI_QUICK_RECHARGE_II_BACK";
constexpr const char* kQuickPanel = "KW_QUICK_STORE_PANEL";
constexpr const char* kQuickTemplate = "DQuickProduct";
constexpr const char* kOneProductBack = "KW_GUI_QUICK_RECHARGE_BACK";
constexpr const char* kRechargeHint = "KW_RECHARGE_BTN_ANI";

constexpr const char* kProductPicture = "ProductPic";
constexpr const char* kQuickProductPicture = "QuickProductPic";
constexpr const char* kPicturePrefix = "RechargePic-";

constexpr const char* kListFailed = "商城获取错误";
constexpr const char* kNoConfiguration = "无法获取充值配置";
constexpr const char* kOrdering = "正在请求订单，请稍候...";
constexpr const char* kScoreKey = "KW_DATA_CUR_SCORE";

// The key under which a product's picture address is stored, and the picture's file, named in the writable folder.
inline std::string pictureKey(int productId) {
    return formatText("%s%d", kPicturePrefix, productId);
}
inline std::string pictureFile(int productId) {
    return pictureKey(productId) + ".png";
}

}  // namespace store_keys
