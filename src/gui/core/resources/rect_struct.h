// A rectangle read from a text of the form "x, y, width, height". A missing number reads as 0.
#pragma once

#include "base/types.h"
#include "gui/core/widget/geometry.h"

struct RectStruct {
    explicit RectStruct(LPCSTR text = nullptr) { Init(text); }

    // A null text changes nothing.
    void Init(LPCSTR text);
    operator tagRect() const { return rect; }

    tagRect rect;
};
