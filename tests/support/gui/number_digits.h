// What a number widget shows: its visible digits, each a frame of its picture, as text.
#pragma once

#include <string>
#include <string_view>

#include "gui/core/widget/gui.h"

inline std::string digitsShown(const GUI& number) {
    constexpr std::string_view kFrames = "0123456789+-";
    std::string text;
    for (GUI* digit = number.GetNextChild(nullptr); digit; digit = number.GetNextChild(digit)) {
        if (digit->IsVisible()) {
            text += kFrames.at(static_cast<size_t>(digit->GetAniFrameFocus()));
        }
    }
    return text;
}
