// The widgets of the login panel.
#pragma once

namespace LoginKey {

constexpr const char* kBackdrop = "KW_GUI_LOGIN_BACK";
constexpr const char* kPanel = "KW_GUI_LOGIN_PANEL_BACK";
constexpr const char* kAreaLogo = "KW_GUI_LOGIN_AREA_LOGO";
constexpr const char* kAreasBar = "KW_GUI_LOGIN_AREAS_BAR";
constexpr const char* kNameEdit = "KW_EDIT_USERNAME";
constexpr const char* kPasswordEdit = "KW_EDIT_PASSWORD";
constexpr const char* kLogin = "KW_BTN_LOGIN";
constexpr const char* kSaveKey = "KW_BTN_SAVE_KEY";
constexpr const char* kUnsaveKey = "KW_BTN_UNSAVE_KEY";
constexpr const char* kUsersList = "KW_USERS_LIST_BOX";
constexpr const char* kUserList = "KW_BTN_USER_LIST";
constexpr const char* kUserNoList = "KW_BTN_USER_NO_LIST";
constexpr const char* kLoadingCancel = "KW_BTN_LOADING_CANCEL";
constexpr const char* kChangeUser = "KW_BTN_CHANGE_USER";
constexpr const char* kPartnerLogin = "KW_BTN_THRIT_360";

}  // namespace LoginKey
