// The keys of the table's layout that the shell and the client logic use as well as the screen. A key that ends in "_"
// is followed by a number: a player's place on the screen, unless its group says otherwise.
#pragma once

#include <string>
#include <string_view>

namespace TableKey {

constexpr const char* kMessageBox = "KW_MSGBOX_MAIN";
constexpr const char* kMessageText = "KW_TEXT_MAIN";

constexpr const char* kStartButton = "KW_BTN_START_GAME";
constexpr const char* kChangeSeatButton = "KW_BTN_CHANGE_SEAT";
constexpr const char* kBackButton = "KW_BACKLOGIN";

constexpr const char* kPlayerTiles = "KW_PLAYER_MAH_";
constexpr const char* kPlayerReady = "KW_PLAYER_READY_";
constexpr const char* kPlayerScore = "KW_PLAYER_SCORE_";

constexpr const char* kWaitPanel = "KW_WAIT_PANEL";
constexpr const char* kEndPanel = "KW_END_PANEL";
constexpr const char* kDrawnPanel = "KW_DRAWN_ANI";

}  // namespace TableKey

inline std::string numberedKey(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The key of a widget inside a template's instance.
inline std::string childKey(std::string_view item, std::string_view child) {
    return std::string(item).append("/").append(child);
}
