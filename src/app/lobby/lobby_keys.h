// The widgets of the main lobby's layout that more than one part of the lobby's root acts on.
#pragma once

namespace LobbyKey {

// The badge with the number of activities.
constexpr const char* kActivityCount = "KW_ACTIVITY_NUM";
constexpr const char* kActivityCountBack = "KW_ACTIVITY_NUM_BACK";
// The guide that points at the registration, which plays once.
constexpr const char* kRegistrationGuide = "KW_GUIDE_CHECK_REG";
// The box that asks whether to leave the game.
constexpr const char* kExitBox = "KW_EXIT";

}  // namespace LobbyKey
