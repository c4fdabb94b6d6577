// The lobby's panels that cover the screen with a web page or a backdrop, which the variants open, close and look at
// before they show a box or act on the Back key. The modules' own panels are in their headers.
#pragma once

namespace PanelKey {

constexpr const char* kHelpBack = "KW_GUI_HELP_BACK";
constexpr const char* kActivityBack = "KW_GUI_ACTIVITY_BACK";
constexpr const char* kRechargeBox = "KW_RECHARGE_BOX";
constexpr const char* kUserInfoBack = "KW_GUI_USEINFO_BACK";

}  // namespace PanelKey
