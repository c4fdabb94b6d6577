// What the bitmap text and the system text have in common.
#pragma once

#include <cstdarg>
#include <string>

#include "base/types.h"
#include "engine/core/geometry.h"

namespace engine {
class Node;
}

// The number of outline copies of a bitmap text. A system text knows only the two named here.
using BorderStyle = UINT;
constexpr BorderStyle kBorderShadow = 1;
constexpr BorderStyle kBorderOutline = 8;

// The most characters that a new label shows.
constexpr UINT kDefaultLineLimit = 512;

constexpr engine::Point kTopLeftAnchor = {0, 1};

// printf-style formatting, cut to at most 1023 bytes where a character ends.
[[gnu::format(printf, 1, 0)]] std::string formatLabelText(LPCSTR format, va_list arguments);

// Gives the open (0) sides of a node's box the size of its text, and keeps its widget in place. Nothing happens to a
// node with both sides fixed, or without a widget.
void fitOpenSides(engine::Node& node, engine::Size dimensions, engine::Size text);
