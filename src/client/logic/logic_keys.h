// The layout keys of the widgets that the client's logic draws on and hears from. Those that end in an underscore
// are followed by a number, as a rule a local seat.
#pragma once

#include "client/shell/table_keys.h"

namespace TableKey {

// Tiles.
constexpr const char* kOwnTiles = "KW_PLAYER_MAH_1";
// Takes a number; with 1 appended it is the same key as kDiscardRow.
constexpr const char* kDiscards = "KW_OUT_MAH_";
constexpr const char* kDiscardRow = "KW_OUT_MAH_1";
constexpr const char* kFlowers = "KW_FLOWER_";
constexpr const char* kWall = "KW_WALL_MAH_";
constexpr const char* kShownTile = "KW_SHOWING_MAH_";
// Hidden together with the action panel when no action button applies.
constexpr const char* kMeldChoices = "KW_COMB_LIST";
// The number is the die's index from 0, not a local seat. OnMsgThrowChip waits on the animation of
// die 0.
constexpr const char* kDie = "KW_CHIP_";

// Signs.
constexpr const char* kPlayerName = "KW_PLAYER_NAME_";
constexpr const char* kWaitSign = "KW_WAIT_SIGN_";
// A single clock for the whole table, hence no number: ShowClock passes it the local seat, and
// KillClock stops it for everybody.
constexpr const char* kTurnClock = "KW_MAH_CLOCK";
constexpr const char* kClockHolder = "KW_PLAYER_TIME_BACK_";
constexpr const char* kPrevailingWind = "KW_QUAN_FENG";
// The animation frame is the seat's distance from the banker, with the banker at frame 0.
constexpr const char* kSeatWind = "KW_MEN_FENG_";
constexpr const char* kBanker = "KW_BANKER_";
// ShowLaoZhuang draws it at the banker's seat only, with frame 0 for a streak of 1.
constexpr const char* kBankerStreak = "KW_LAO_ZHUANG_";
constexpr const char* kBaseScore = "KW_BASE_SCORE";
// Shown and hidden together with kBaseScore.
constexpr const char* kBaseScoreBack = "KW_BASE_SCORE_BACK";
constexpr const char* kWinPreview = "KW_CAN_HU_FAN_PANEL";
constexpr const char* kMissionPanel = "KW_MISSION_PANEL";
constexpr const char* kDoublings = "KW_PLAYER_ADDFAN_";
constexpr const char* kDoublingsBack = "KW_PLAYER_ADDFAN_BACK_";

// Actions.
constexpr const char* kActionPanel = "KW_ACT_PANEL";
// Arranged after the buttons have been shown or hidden and before the panel around it is placed.
constexpr const char* kActionRow = "KW_ACT_BUFFER";
constexpr const char* kPassButton = "KW_ACT_BTN_CANCEL";
constexpr const char* kChowButton = "KW_ACT_BTN_CHOW";
constexpr const char* kPungButton = "KW_ACT_BTN_PUNG";
// One button stands for every kind of kong, through the mask Power::kAnyKong.
constexpr const char* kKongButton = "KW_ACT_BTN_KONG";
constexpr const char* kWinButton = "KW_ACT_BTN_HU";
// One button for three powers: it shows when any of kReadyT, kReadyC and kReadyP is held.
constexpr const char* kWaitButton = "KW_ACT_BTN_WAIT";
constexpr const char* kReplaceButton = "KW_ACT_BTN_REPLACE";
constexpr const char* kDoubleButton = "KW_ACT_BTN_ADDFAN";

// Automatic play and the robot's strength.
constexpr const char* kTrustPanel = "KW_TRUST_PANEL";
// SetTrust only enables or disables this one; kTrustPanel and kEndTrustButton are the ones it
// shows and hides.
constexpr const char* kTrustButton = "KW_BTN_TRUST";
constexpr const char* kEndTrustButton = "KW_BTN_NOT_TRUST";
constexpr const char* kRobotPanel = "KW_ROBOT_PANEL";
constexpr const char* kRobotSlider = "KW_ROBOT_SCROLL_BAR";
constexpr const char* kRobotTrack = "KW_ROBOT_SCROLL_BACK";
constexpr const char* kRobotFill = "KW_ROBOT_CROP";

// Arranging tiles.
constexpr const char* kPalettePanel = "KW_TO_SPECF_PANEL";
constexpr const char* kPalette = "KW_TO_SPECF_MAH";
constexpr const char* kPicked = "KW_SPECF_MAH";
constexpr const char* kPickHandButton = "KW_BTN_SPECF_HAND";
constexpr const char* kPickDrawnButton = "KW_BTN_SPECF_DF";
constexpr const char* kPickWallButton = "KW_BTN_SPECF_WALL";
constexpr const char* kPickAgainButton = "KW_BTN_SPECF_REQ";
constexpr const char* kPickEndButton = "KW_BTN_SPECF_END";

}  // namespace TableKey
