// How a widget is placed and sized against a reference widget, and how text lies in its box.
// Layout files may give these as numbers, so the values are fixed.
#pragma once

#include <cstdint>

// The reference's edge, then the widget's own edge that is put on it.
enum class HOR_ALIGN : int32_t {
    kLeftLeft,
    kLeftCenter,
    kLeftRight,
    kCenterLeft,
    kCenterCenter,
    kCenterRight,
    kRightLeft,
    kRightCenter,
    kRightRight,
};

enum class VER_ALIGN : int32_t {
    kTopTop,
    kTopCenter,
    kTopBottom,
    kCenterTop,
    kCenterCenter,
    kCenterBottom,
    kBottomTop,
    kBottomCenter,
    kBottomBottom,
};

// A point of the reference: its horizontal position, then its vertical one.
enum class SIZE_ALIGN : int32_t {
    kLeftTop,
    kLeftCenter,
    kLeftBottom,
    kCenterTop,
    kCenterCenter,
    kCenterBottom,
    kRightTop,
    kRightCenter,
    kRightBottom,
};

// One value for each axis: the start is the left or the top.
enum class TextLayout : int32_t { kStart = -1, kCenter = 0, kEnd = 1 };

// The two positions that an alignment code names, each as a fraction of a length: 0, 0.5 or 1.
struct AlignFractions {
    float first;
    float second;
};

template <typename Align>
constexpr AlignFractions fractionsOf(Align align) {
    constexpr int32_t kPositions = 3;
    const auto code = static_cast<int32_t>(align);
    const int32_t first = code / kPositions;
    const int32_t second = code % kPositions;
    return {static_cast<float>(first) / 2, static_cast<float>(second) / 2};
}
