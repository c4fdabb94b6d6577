// The look of all tiles, from "MahjongConfig.xml". A group is one tile set; a gather is one way of showing that set,
// such as the own standing hand or the opponent's melds. Fields are named after the file's attributes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/config/parse/color_value.h"
#include "gui/core/widget/geometry.h"

struct tagMahFace {
    BYTE ID = 0;  // the frame of the face picture
    std::string Key;
    BYTE Val = 0;  // the tile code
    std::string Name;
};

struct tagMahConfig {
    // Its frames: face up, face down, and the same two disabled.
    std::string ResMahBlock;
    std::string ResMahFace;
    std::string ResJoker;
    // When there is one, this overlay takes the place of the disabled tint.
    std::string ResMarkBack;
    Point FaceOffset;
    Point JokerOffset;
    // Those of the body's picture.
    BYTE width = 0;
    BYTE height = 0;
    // With more than one set, the disabled faces follow PieceCount frames further on.
    BYTE SetCount = 0;
    BYTE PieceCount = 0;
    Point DisableOffset;
};

struct tagMahGatherConfig {
    BYTE GatherID = 0;
    std::string Keyword;
    tagMahConfig look;
    std::string ResShadow;
    // From one tile to the next, and the lift of a stacked one.
    BYTE MahDisWidth = 0;
    BYTE MahDisHeight = 0;
    BYTE MahDisOverlap = 0;
    Point ShadowStartOffset;
    Point ShadowEndOffset;
    // Its y is how far a chosen tile rises.
    Point PopOffset = {0, 18};
    Point FromOffset;

    Size tileSize() const { return Size(look.width, look.height); }
    Point step() const { return Point(MahDisWidth, MahDisHeight); }
};

struct tagMahGroupConfig {
    BYTE GroupID = 0;
    std::string Keyword;
    std::string ResShadowShowingMah;
    Point ShadowShowingMahOffset;
    std::string ResCombListTop;
    std::string ResCombListBack;
    std::string ResCombListBottom;
    std::string ResCombListSelect;
    std::string ResCombListThreeMahCircle;
    std::string ResCombListFourMahCircle;
    std::string ResCombListClose;
    // One frame for each local position.
    std::string ResCombFrom;
    ColorValue ColorDisable = 0xFFC0C0C0;
    ColorValue ColorExist = 0xFFB0FFB0;
    ColorValue ColorAlready4 = 0xFFFFCACA;
    std::map<BYTE, tagMahGatherConfig> gathers;
};

// The keys of the face-down tile, and of what the own standing hand shows in its place.
constexpr char kBackFaceKey[] = "MV_BACK";
constexpr char kBlankFaceKey[] = "MV_FACE";

// Reads the file; tile sizes come from the resource manager, so the resource lists must be in. A failure is logged,
// and keeps what was read before it. An id met twice keeps its first definition.
bool readTileConfig(std::map<BYTE, tagMahGroupConfig>& groups, std::vector<tagMahFace>& faces);
