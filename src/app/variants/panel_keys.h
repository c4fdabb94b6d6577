// The lobby's panels that cover the screen with a web page or a backdrop, which the variants open, close and look at
// before they show a box or act on the Back key.
#pragma once

namespace PanelKey {

constexpr const char* kWebSignBack = "KW_GUI_WEBSIGN_BACK";
constexpr const char* kHelpBack = "KW_GUI_HELP_BACK";
constexpr const char* kActivityBack = "KW_GUI_ACTIVITY_BACK";
constexpr const char* kActivityList = "KW_ACTIVITY_PANEL";
constexpr const char* kRechargeBox = "KW_RECHARGE_BOX";
constexpr const char* kGoStoreBox = "KW_GOSTORE_MSGBOX";

}  // namespace PanelKey
