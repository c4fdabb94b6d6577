// Where the slices of a resizable picture go. Every pattern is a grid of up to three columns and rows, whose outer
// ones keep the size of their slices and whose middle ones take the rest. Rectangles have y growing upwards.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

struct SlicePlace {
    engine::Rect band;    // the slice's cell of the grid
    engine::Point scale;  // what stretches the slice over it
    bool isCorner;        // a corner is neither stretched nor repeated
};

// 1, 2, 3, 4, 8 or 9.
bool isSliceCount(size_t count);

// The places of slices of the given sizes in a box; none for a count that has no pattern.
// Vertical turns the patterns of two and three slices from left-to-right into top-to-bottom.
std::vector<SlicePlace> placeSlices(std::span<const engine::Size> slices, bool vertical, engine::Size box);

// The box in which nothing is stretched; empty for a count that has no pattern.
engine::Size naturalSliceSize(std::span<const engine::Size> slices, bool vertical);
