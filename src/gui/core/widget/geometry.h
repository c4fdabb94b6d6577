// Points, sizes and rectangles in GUI coordinates: window pixels, origin at the top left, y growing downwards.
#pragma once

#include "base/types.h"

struct tagPoint {
    FLOAT x = 0;
    FLOAT y = 0;

    constexpr tagPoint() = default;
    constexpr tagPoint(FLOAT pointX, FLOAT pointY) : x(pointX), y(pointY) {}

    constexpr tagPoint operator+(const tagPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr tagPoint operator-(const tagPoint& other) const { return {x - other.x, y - other.y}; }
    bool operator==(const tagPoint&) const = default;
};

struct tagSize {
    FLOAT width = 0;
    FLOAT height = 0;

    constexpr tagSize() = default;
    constexpr tagSize(FLOAT w, FLOAT h) : width(w), height(h) {}

    bool operator==(const tagSize&) const = default;
};

struct tagRect {
    FLOAT left = 0;
    FLOAT top = 0;
    FLOAT right = 0;
    FLOAT bottom = 0;

    constexpr tagRect() = default;
    constexpr tagRect(FLOAT l, FLOAT t, FLOAT r, FLOAT b) : left(l), top(t), right(r), bottom(b) {}
    constexpr tagRect(const tagPoint& corner, const tagSize& size)
        : tagRect(corner.x, corner.y, corner.x + size.width, corner.y + size.height) {}

    constexpr FLOAT width() const { return right - left; }
    constexpr FLOAT height() const { return bottom - top; }
    bool operator==(const tagRect&) const = default;
};

using Point = tagPoint;
using Size = tagSize;
using Rect = tagRect;
using LPRect = tagRect*;

// Equal within the float epsilon. Two nulls are equal.
BOOL EqualPoint(const tagPoint* a, const tagPoint* b);
BOOL EqualRect(const tagRect* a, const tagRect* b);
// Null counts as zero and as empty. An inverted rectangle is not empty.
BOOL IsPointZero(const tagPoint* point);
BOOL IsRectEmpty(const tagRect* rect);
BOOL CopyRect(tagRect* destination, const tagRect* source);
// Rectangles that merely touch overlap. The destination may be null, and is untouched without an overlap.
BOOL IntersectRect(tagRect* destination, const tagRect* a, const tagRect* b);

// Whole pixels, cut toward zero. Layout files can hold any number, so one out of range gives the nearest limit.
LONG wholePixels(FLOAT value);
