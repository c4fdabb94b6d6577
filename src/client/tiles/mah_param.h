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

// The gathers of the tile configuration: each a way of showing tiles, named by the place that uses it.
namespace Gather {

constexpr BYTE kLeftHand = 5;
constexpr BYTE kLeftMelds = 6;  // also its discards
constexpr BYTE kLeftWall = 7;
constexpr BYTE kBottomHand = 1;
constexpr BYTE kBottomMelds = 2;
constexpr BYTE kBottomDiscards = 3;
constexpr BYTE kBottomWall = 4;
constexpr BYTE kRightHand = 8;
constexpr BYTE kRightMelds = 9;  // also its discards
constexpr BYTE kRightWall = 10;
constexpr BYTE kTopHand = 11;
constexpr BYTE kTopMelds = 12;  // also its discards
constexpr BYTE kTopWall = 13;
// The own hand while it lies face down to be sorted.
constexpr BYTE kBottomHandLying = 14;
// The tile of an own meld that was claimed from the right, and from the left: it lies on its side.
constexpr BYTE kBottomFromRight = 15;
constexpr BYTE kBottomFromLeft = 16;

}  // namespace Gather

// The gathers of one place.
struct PlaceLook {
    BYTE hand;
    BYTE melds;
    BYTE discards;
    BYTE wall;
};

constexpr PlaceLook kPlaceLooks[Place::kCount] = {
    {Gather::kLeftHand, Gather::kLeftMelds, Gather::kLeftMelds, Gather::kLeftWall},
    {Gather::kBottomHand, Gather::kBottomMelds, Gather::kBottomDiscards, Gather::kBottomWall},
    {Gather::kRightHand, Gather::kRightMelds, Gather::kRightMelds, Gather::kRightWall},
    {Gather::kTopHand, Gather::kTopMelds, Gather::kTopMelds, Gather::kTopWall},
};

// The sides are columns, and the far places are laid out from their far end.
constexpr tagMahParam paramOfPlace(BYTE group, BYTE place, BYTE PlaceLook::*gather) {
    return {group, kPlaceLooks[place].*gather, place == Place::kLeft || place == Place::kRight, place >= Place::kRight};
}

// The rows of walls and discards stand this much higher than their place, as they keep room for a rising tile.
constexpr FLOAT kRowLift = 18;
