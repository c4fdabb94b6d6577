// The board's seven lines by name, and the types of value each of them records.
#pragma once

#include <string>

#include "gui/core/animation/keyframe.h"
#include "gui/editor/animation/ui_ani_board.h"

struct BoardLineRow {
    uiAniBoard::LINE line;
    const char* name;
    const char* caption;
    // The type that recording reads and formats by.
    GUISequenceType recorded;
};

inline constexpr BoardLineRow kBoardLines[] = {
    {uiAniBoard::kPosLine, "Pos", "PosLine", GUISequenceType::Pos},
    {uiAniBoard::kAlphaLine, "Alpha", "AlphaLine", GUISequenceType::Alpha},
    {uiAniBoard::kScaleLine, "Scale", "ScaleLine", GUISequenceType::Scale},
    {uiAniBoard::kRotationLine, "Rotation", "RotationLine", GUISequenceType::Rotation},
    {uiAniBoard::kFrameLine, "Frame", "FrameLine", GUISequenceType::Frame},
    {uiAniBoard::kColorLine, "Color", "ColorLine", GUISequenceType::Color},
    {uiAniBoard::kAnchorLine, "Anchor", "AnchorLine", GUISequenceType::Anchor},
};

// Null for a name that is none of the seven.
inline const BoardLineRow* FindBoardLine(const std::string& name) {
    for (const BoardLineRow& row : kBoardLines) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// The line that holds a type of sequence: positions and displacements share one, as do the two alphas. None for
// types 0 and 10.
inline bool LineOfType(GUISequenceType type, uiAniBoard::LINE& line) {
    switch (type) {
        case GUISequenceType::Pos:
        case GUISequenceType::DeltaPos:
            line = uiAniBoard::kPosLine;
            return true;
        case GUISequenceType::Alpha:
        case GUISequenceType::AlphaWithChild:
            line = uiAniBoard::kAlphaLine;
            return true;
        case GUISequenceType::Scale:
            line = uiAniBoard::kScaleLine;
            return true;
        case GUISequenceType::Rotation:
            line = uiAniBoard::kRotationLine;
            return true;
        case GUISequenceType::Frame:
            line = uiAniBoard::kFrameLine;
            return true;
        case GUISequenceType::Color:
            line = uiAniBoard::kColorLine;
            return true;
        case GUISequenceType::Anchor:
            line = uiAniBoard::kAnchorLine;
            return true;
        default:
            return false;
    }
}

inline constexpr int32_t kFirstSequenceType = 0;
inline constexpr int32_t kLastSequenceType = 10;
