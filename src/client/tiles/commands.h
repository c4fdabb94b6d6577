// The commands that the tile widgets send to their owners.
#pragma once

#include "gui/bindings/widgets/commands.h"

namespace Command {

// wparam: kMouseEnter pressed, kMouseLButton clicked, kMouseLeave left. lparam: the candidate's TCOMB_C, valid during
// the call.
constexpr UINT kMeldChoice = 1531;
constexpr UINT kTilePlayed = 1544;   // wparam: a PlayedBy; lparam: the tile code
constexpr UINT kRowStepOver = 1548;  // wparam: the row; lparam: 1 after the pause of a sort, 0 after a flight
constexpr UINT kDealOver = 1549;     // wparam: the seat's area
constexpr UINT kSortOver = 1550;     // wparam: the seat's area
constexpr UINT kTileChosen = 1551;   // wparam: 1 it rose, 0 it sank; lparam: the tile code

}  // namespace Command

namespace PlayedBy {

constexpr BYTE kRequest = 0;
constexpr BYTE kSecondTap = 1;
constexpr BYTE kDrag = 2;

}  // namespace PlayedBy

// How a seat's area is redrawn.
namespace SeatRedraw {

constexpr BYTE kPlain = 0;
constexpr BYTE kDeal = 1;
constexpr BYTE kSort = 2;
constexpr BYTE kSplitDrawn = 3;  // the hand's last tile stands apart
constexpr BYTE kAtOnce = 4;
constexpr BYTE kDisabledFlags = 5;
constexpr BYTE kJokers = 6;
constexpr BYTE kDrawnTile = 7;
constexpr BYTE kUnlessAnimating = 8;
constexpr BYTE kClear = 9;

}  // namespace SeatRedraw

// How a discard area is redrawn.
namespace DiscardRedraw {

constexpr BYTE kPlain = 0;
constexpr BYTE kAtOnce = 1;
constexpr BYTE kClear = 2;

}  // namespace DiscardRedraw

// Where the shown tile flies.
namespace ShownFlight {

constexpr BYTE kHide = 0;
constexpr BYTE kIntoMeld = 1;
constexpr BYTE kIntoDiscards = 2;
constexpr BYTE kOntoHand = 3;

}  // namespace ShownFlight
