// What a widget shows on the screen, for the tests that check that the parts of a screen lie apart.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.h"
#include "gui/core/widget/gui.h"

// A dimmer lies over the whole screen on purpose: what matters is what stands on it.
constexpr std::string_view kDimmer = "UI.Dim";

// What the pictures of a widget and its shown descendants cover; empty when none of them is shown.
inline std::optional<Rect> coverOf(const GUI& widget) {
    if (!widget.IsVisible()) {
        return std::nullopt;
    }
    std::optional<Rect> cover;
    const auto add = [&](const Rect& box) {
        cover = cover ? Rect{std::min(cover->left, box.left), std::min(cover->top, box.top),
                             std::max(cover->right, box.right), std::max(cover->bottom, box.bottom)}
                      : box;
    };
    if (const LPCSTR picture = widget.GetResName(); picture && *picture && picture != kDimmer) {
        Rect box;
        widget.GetWorldRectInScale(box);
        add(box);
    }
    for (GUI* child = widget.GetNextChild(nullptr); child; child = widget.GetNextChild(child)) {
        if (const auto inner = coverOf(*child)) {
            add(*inner);
        }
    }
    return cover;
}

inline std::string describe(const Rect& box) {
    return formatText("(%.0f,%.0f)-(%.0f,%.0f)", box.left, box.top, box.right, box.bottom);
}
