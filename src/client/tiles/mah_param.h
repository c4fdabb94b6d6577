// The look and direction that a container gives its tiles, and the looks of the four places around the table.
#pragma once

#include "gui/bindings/widgets/axis.h"

struct tagMahParam {
    BYTE group = 0;
    BYTE gather = 0;
    BYTE vertical = 0;
    // A new tile goes to the front of the row, and is drawn below the others.
    BYTE reversed = 0;

    const Axis& axis() const { return vertical ? kAxisY : kAxisX; }
    bool operator==(const tagMahParam&) const = default;
};

// The local positions.
namespace Place {

constexpr BYTE kLeft = 0;
constexpr BYTE kBottom = 1;  // the player's own
constexpr BYTE kRight = 2;
constexpr BYTE kTop = 3;
constexpr BYTE kCount = 4;
constexpr BYTE kNone = 255;

}  // namespace Place

// The gathers of one place.
struct PlaceLook {
    BYTE hand;
    BYTE melds;
    BYTE discards;
    BYTE wall;
};

constexpr PlaceLook kPlaceLooks[Place::kCount] = {{5, 6, 6, 7}, {1, 2, 3, 4}, {8, 9, 9, 10}, {11, 12, 12, 13}};

// The sides are columns, and the far places are laid out from their far end.
constexpr tagMahParam paramOfPlace(BYTE group, BYTE place, BYTE PlaceLook::*gather) {
    return {group, kPlaceLooks[place].*gather, place == Place::kLeft || place == Place::kRight, place >= Place::kRight};
}

// The rows of walls and discards stand this much higher than their place, as they keep room for a rising tile.
constexpr FLOAT kRowLift = 18;
