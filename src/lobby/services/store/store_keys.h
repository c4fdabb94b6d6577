// The widgets, texts and files that the store's parts share.
#pragma once

#include <string>

#include "base/format.h"
#include "platform/stored_values.h"

namespace store_keys {

constexpr const char* kModule = "CStore";
// The buttons that buy or open the store, on any screen.
constexpr const char* kStoreButton = "KW_BTN_STORE";
constexpr const char* kAddScoreButton = "KW_BTN_ADD_SCORE";
constexpr const char* kPurchaseButton = "KW_PURCHASE_BTN";
constexpr const char* kRechargeButton = "KW_RECHARGE_BTN";
constexpr const char* kRechargeSeeButton = "KW_RECHARGE_SEE";
constexpr const char* kQuickPurchaseButton = "KW_QUICK_PURCHASE_BTN";
constexpr const char* kRechargeSureButton = "KW_RECHARGE_SURE";
// The buttons whose visibility follows the store switch.
constexpr const char* kSwitchedButtons[] = {kPurchaseButton, kRechargeButton, kRechargeSeeButton, kQuickPurchaseButton,
                                            kRechargeSureButton};

constexpr const char* kStorePanel = "KW_STORE_PANEL";
constexpr const char* kProductTemplate = "DProduct";
constexpr const char* kBusyHint = "KW_GUI_STORE_HINT_BACK";
constexpr const char* kBusyHintText = "KW_TEXT_STORE_HINT";
constexpr const char* kQuickListBack = "KW_GUI_QUICK_RECHARGE_II_BACK";
constexpr const char* kQuickPanel = "KW_QUICK_STORE_PANEL";
constexpr const char* kQuickTemplate = "DQuickProduct";
constexpr const char* kOneProductBack = "KW_GUI_QUICK_RECHARGE_BACK";
constexpr const char* kRechargeHint = "KW_RECHARGE_BTN_ANI";

// The pictures of a product in the store's list and in the quick list, before the product's id, and of the one
// product of the quick recharge.
constexpr const char* kProductPictureItem = "KW_STORE_PRODUCT_PIC";
constexpr const char* kQuickProductPictureItem = "KW_QUICK_PRODUCT_PIC";
constexpr const char* kRechargePicture = "KW_RECHARGE_PIC";
// The pay-method choice of a TV, and the cloud-coin confirmation.
constexpr const char* kPayMethodBack = "KW_SELECT_BACK";
constexpr const char* kPayMethodFrame = "KW_SELECT_KUANG";
constexpr const char* kCloudCoinBox = "KW_CYC_BACK";

constexpr const char* kProductPicture = "ProductPic";
constexpr const char* kQuickProductPicture = "QuickProductPic";

constexpr const char* kListFailed = "商城获取错误";
constexpr const char* kNoConfiguration = "无法获取充值配置";
constexpr const char* kOrdering = "正在请求订单，请稍候...";

// The key under which a product's picture address is stored, and the picture's file, named in the writable folder.
inline std::string pictureKey(int productId) {
    return formatText("%s%d", stored::kProductPicturePrefix, productId);
}
inline std::string pictureFile(int productId) {
    return pictureKey(productId) + ".png";
}

}  // namespace store_keys
