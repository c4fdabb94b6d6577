/*
 * Compares, intersects and copies points and rectangles given by pointer, with null allowed, and
 * cuts layout numbers to whole pixels.
 */
#include "gui/core/widget/geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The tolerance is absolute: from 1 upwards neighbouring floats lie at least FLT_EPSILON apart, so
// there only identical values pass.
bool nearlyEqual(FLOAT a, FLOAT b) {
    return std::fabs(a - b) < FLT_EPSILON;
}

}  // namespace

BOOL EqualPoint(const tagPoint* a, const tagPoint* b) {
    if (!a || !b) {
        return a == b;
    }
    return nearlyEqual(a->x, b->x) && nearlyEqual(a->y, b->y);
}

BOOL EqualRect(const tagRect* a, const tagRect* b) {
    if (!a || !b) {
        return a == b;
    }
    return nearlyEqual(a->left, b->left) && nearlyEqual(a->top, b->top) && nearlyEqual(a->width(), b->width()) &&
           nearlyEqual(a->height(), b->height());
}

BOOL IsPointZero(const tagPoint* point) {
    return !point || *point == tagPoint();
}

BOOL IsRectEmpty(const tagRect* rect) {
    return !rect || rect->left == rect->right || rect->top == rect->bottom;
}

BOOL CopyRect(tagRect* destination, const tagRect* source) {
    if (!destination || !source) {
        return FALSE;
    }
    *destination = *source;
    return TRUE;
}

BOOL IntersectRect(tagRect* destination, const tagRect* a, const tagRect* b) {
    if (IsRectEmpty(a) || IsRectEmpty(b)) {
        return FALSE;
    }
    // The comparisons are strict, so spans 0 to 10 and 10 to 20 meet in a rectangle of width 0 and
    // the answer is still TRUE.
    if (a->right < b->left || b->right < a->left || a->bottom < b->top || b->bottom < a->top) {
        return FALSE;
    }
    // The result is built in full before it is assigned, so the destination may be one of the
    // sources.
    if (destination) {
        *destination = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                        std::min(a->bottom, b->bottom)};
    }
    return TRUE;
}

// Every placement and size change asks this, so the limits are compared in place.
LONG wholePixels(FLOAT value) {
    // NaN fails both comparisons below and would reach the cast, where its result is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // As a float, INT32_MAX would round up to 2147483648, which no int32_t holds. In double the
    // limits are exact: 3e9 gives 2147483647.
    const double wide = value;
    constexpr double kLeast = INT32_MIN;
    constexpr double kMost = INT32_MAX;
    return static_cast<LONG>(wide < kLeast ? kLeast : (kMost < wide ? kMost : wide));
}
