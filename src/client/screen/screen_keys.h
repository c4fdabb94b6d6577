// The keys of the table's layout that only the screen uses, and the names of its templates.
#pragma once

#include "client/shell/table_keys.h"

namespace TableKey {

// Names the strings by which the screen's code finds controls and templates in the layout. A key
// is used whole, as the start of a numbered key for one seat or list item, or as a child that
// childKey joins to its parent, the way faces and cards are filled. The strings are matched at run
// time, so the compiler does not notice one that differs from the layout. The constants have
// internal linkage, so several source files can include them without clashing.
constexpr const char* kScreen = "KW_FRAMEWORK";

// Buttons and menus.
constexpr const char* kOpenStartButton = "KW_BTN_OPEN_START_GAME";
constexpr const char* kContinueMatchButton = "KW_BTN_CONTINUE_MATCH";
constexpr const char* kOpenExitMenuButton = "KW_BTN_EXIT_MENU";
// This string is also the beginning of kLeaveGameButton, so the two have to be compared whole and
// not by prefix.
constexpr const char* kCloseExitMenuButton = "KW_BTN_LEAVE";
constexpr const char* kExitMenu = "KW_BUFFER_EXIT_BTNS";
constexpr const char* kLeaveGameButton = "KW_BTN_LEAVE_GAME";
constexpr const char* kShowTopBarButton = "KW_BTN_OUT_TOP_BAR";
constexpr const char* kHideTopBarButton = "KW_BTN_HIDE_TOP_BAR";
constexpr const char* kTopBar = "KW_BACK_TOP_BAR";
// Already carries its number, so it is used as it stands.
constexpr const char* kOwnCards = "KW_HAND_CARDS_1";

// Boxes.
constexpr const char* kLeaveBox = "MessageClose";
// The box's own key with a suffix, as is the cancel button below. Renaming the box means changing
// all three.
constexpr const char* kLeaveBoxOk = "MessageClose_OK";
constexpr const char* kLeaveBoxCancel = "MessageClose_CANCEL";

// Indicators. The clock's digits are numbered from the left.
constexpr const char* kBattery = "KW_BATTERY_PANEL";
constexpr const char* kBatteryLevel = "KW_CROP_BATTERY";
constexpr const char* kNetwork = "KW_WIFI_NET_PANEL";
constexpr const char* kClockDigit = "KW_TIME_";

// The chat panel. Its items are numbered within their list.
constexpr const char* kChatButton = "KW_BTN_CHAT";
constexpr const char* kChatPanel = "KW_GUI_CHAT_BACK";
constexpr const char* kEmotionButton = "KW_BTN_EMOTION";
constexpr const char* kEmotionPanel = "KW_GUI_EMOTION_BACK";
constexpr const char* kChatField = "KW_EDIT_CHAT";
constexpr const char* kChatSendButton = "KW_CHAT_PANEL_BTN_SEND";
constexpr const char* kChatTarget = "KW_CHAT_PANEL_TEXT_CHAT_TO";
constexpr const char* kHistoryTab = "KW_CHAT_PANEL_BTN_HISTORY";
constexpr const char* kHistoryPage = "KW_CROP_CHAT_HISTORY";
constexpr const char* kHistoryList = "KW_CHAT_HISTORY_PANEL";
// The key of the history list starts with this same text, so a test by prefix alone would take the
// list for one of its items. The phrase and emotion items stand in the same relation to their
// lists.
constexpr const char* kHistoryItem = "KW_CHAT_HISTORY_";
constexpr const char* kPhraseTab = "KW_CHAT_PANEL_BTN_COMMON";
constexpr const char* kPhrasePage = "KW_CROP_CHAT_COMMON";
constexpr const char* kPhraseList = "KW_CHAT_COMMON_PANEL";
constexpr const char* kPhraseItem = "KW_CHAT_COMMON_";
constexpr const char* kEmotionTab = "KW_CHAT_PANEL_BTN_EMOTION";
constexpr const char* kEmotionPage = "KW_CROP_CHAT_EMOTION";
constexpr const char* kEmotionList = "KW_CHAT_EMOTION_PANEL";
constexpr const char* kEmotionItem = "KW_CHAT_EMOTION_";
constexpr const char* kItemText = "KW_CHAT_TEXT";
constexpr const char* kItemEmotion = "KW_EMOTION";

// What stands at a player's place.
constexpr const char* kBubble = "KW_CHAT_BUBBLE_BACK_";
constexpr const char* kBubbleText = "KW_TEXT_CHAT_BUBBLE_";
constexpr const char* kBubbleEmotion = "KW_EMOTION_CHAT_BUBBLE_";
constexpr const char* kMobileSign = "KW_SIGN_MOBILE_";
constexpr const char* kFace = "KW_PLAYER_FACE_";
// Completed with the local seat. It differs from kSharedCard only by the underscore at its end.
constexpr const char* kCard = "KW_PLAYER_INFO_";
// Stands in for the seats' own cards: ShowFaceInfo fills it once when the layout has no card for
// the player's seat.
constexpr const char* kSharedCard = "KW_PLAYER_INFO";

// Inside a face or a card.
constexpr const char* kInfoName = "KW_PF_TEXT_NAME";
constexpr const char* kInfoScore = "KW_PF_TEXT_SCORE";
// Set for faces and cards alike, while kInfoPortrait below is set for cards only. Both get the
// same frame, chosen by the player's sex.
constexpr const char* kInfoDefaultPortrait = "KW_PF_DEFFACE";
constexpr const char* kInfoPortrait = "KW_PF_FACE";
constexpr const char* kInfoTitle = "KW_PF_TEXT_RANK";
constexpr const char* kInfoWinRate = "KW_PF_TEXT_WINLOST";
constexpr const char* kInfoEscapeRate = "KW_PF_TEXT_ESCAPE";
constexpr const char* kInfoRecord = "KW_PF_TEXT_ALLROUNG";
constexpr const char* kInfoId = "KW_PF_TEXT_ID";

// The places of the waits panel, numbered from the left.
constexpr const char* kWaitPlace = "KW_WAIT_MAH_BACK_";
// The other keys of this panel begin with this text too, so only the number directly after it
// tells a face from a place, a count or a fan.
constexpr const char* kWaitFace = "KW_WAIT_MAH_";
constexpr const char* kWaitCopies = "KW_WAIT_MAH_NUM_";
constexpr const char* kWaitFans = "KW_WAIT_MAH_FAN_";

// The end of a hand. The fan list's items are numbered within it.
constexpr const char* kDrawnBack = "KW_END_DRAWN_BACK";
constexpr const char* kDrawnSign = "KW_END_DRAWN_ANI";
constexpr const char* kEndMultiples = "KW_END_EXP_FAN";
constexpr const char* kEndOwnResult = "KW_SELF_WINLOST";
constexpr const char* kEndWinner = "KW_WIN_NAME";
constexpr const char* kEndFanPoints = "KW_END_FANCNT_HU";
constexpr const char* kEndTotal = "KW_END_FANCNT_TOTAL";
constexpr const char* kFanList = "KW_FanText_PANEL";
// Has no underscore at its end, unlike the item keys of the chat panel.
constexpr const char* kFanItem = "KW_COMMON_FANTEXT";
constexpr const char* kFanName = "KW_TEXT_FANSHU_TYPE";
constexpr const char* kFanPoints = "KW_TEXT_FANSHU";

}  // namespace TableKey

namespace TableTemplate {

// kFace and kCard exist in TableKey as well, with other values. InitPlayerFace passes both to
// AppendDui, the key for the place and the template for what is put there, so the namespace must
// always be written out.
constexpr const char* kFace = "DPlayerFace";
constexpr const char* kCard = "DPlayerInfo";
constexpr const char* kChatLine = "DChatPanel";
constexpr const char* kEmotion = "DEmotionPanel";
constexpr const char* kFan = "DFanTextPanel";

}  // namespace TableTemplate
