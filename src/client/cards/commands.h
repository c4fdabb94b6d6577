// The commands that the card widgets send to their owners.
#pragma once

#include "gui/bindings/widgets/commands.h"

namespace Command {

constexpr UINT kMouseRButton = 37;       // passed on from a card
constexpr UINT kCardsListChoose = 1121;  // wparam: the line's value
constexpr UINT kCardLanded = 2025;       // from a row, lparam: the landings before this one
constexpr UINT kAllCardsLanded = 2026;   // lparam: the notify id
constexpr UINT kCardsRectChosen = 2027;
constexpr UINT kCardEntered = 2028;
constexpr UINT kCardStartsUp = 2029;  // wparam: its index; lparam: the notify id
// From a card, wparam: the press state; lparam: its value. From a row, wparam: its position; lparam: 1 when selected.
constexpr UINT kCardClick = 2030;
constexpr UINT kCardsDropped = 2031;  // dragged out, and let go above the row

}  // namespace Command
