/*
 * Maps rectangles and inverts transforms in closed form.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

// A rotation or a negative scale can make any corner the outermost one, so all four are mapped.
Rect Transform::bounds(const Rect& rect) const {
    const Point p = apply({rect.x, rect.y});
    const Point q = apply({rect.maxX(), rect.y});
    const Point r = apply({rect.x, rect.maxY()});
    const Point s = apply({rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    // With a = 2 and tx = 6, a becomes 0.5 and tx (0 - 6) / 2 = -3: 5 maps to 16, and back to 5.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
