// The keys that the layouts of several screens give to widgets of one kind, so that a module or a screen finds such a
// widget on whichever screen it is.
#pragma once

namespace SharedKey {

// A sub-screen's way back to the lobby.
constexpr const char* kBack = "KW_BTN_BACK";
// The area of a panel in which its web page shows.
constexpr const char* kWebSize = "KW_WEB_SIZE";
// The player's own portrait, on the lobby's top bar and in the user centre.
constexpr const char* kPortrait = "KW_GUI_SELF_SEX";
// A phone keypad's digits, the digit after this, and its submit button: the store's text-message panel and the user
// centre have one each.
constexpr const char* kKeypadDigitPrefix = "KW_BTN_NUM_";
constexpr const char* kKeypadSubmit = "KW_BTN_SUBMIT";

}  // namespace SharedKey
