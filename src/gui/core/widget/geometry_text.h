// Numbers, points and sizes as the attributes of layout, animation and resource files write them: "12.5, -3".
#pragma once

#include <string_view>

#include "gui/core/widget/geometry.h"

// The decimal number that the text starts with, after any blanks; 0 without one, or when no float can hold it.
FLOAT leadingFloat(std::string_view text);

// A component that is absent or holds no number reads as 0. A null text changes nothing.
struct PointStruct {
    FLOAT x = 0;
    FLOAT y = 0;

    PointStruct() = default;
    explicit PointStruct(LPCSTR text) { Init(text); }

    void Init(LPCSTR text);
    operator tagPoint() const { return {x, y}; }
};

struct SizeStruct {
    FLOAT cx = 0;
    FLOAT cy = 0;

    SizeStruct() = default;
    explicit SizeStruct(LPCSTR text) { Init(text); }

    void Init(LPCSTR text);
    operator tagSize() const { return {cx, cy}; }
};
