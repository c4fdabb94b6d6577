// The x or the y of points, sizes and rectangles, for the rules that are the same along both.
#pragma once

#include "gui/core/widget/geometry.h"

struct Axis {
    FLOAT Point::*coordinate;
    FLOAT Size::*length;
    FLOAT Rect::*start;
    FLOAT Rect::*end;

    FLOAT& of(Point& point) const { return point.*coordinate; }
    FLOAT of(const Point& point) const { return point.*coordinate; }
    FLOAT& of(Size& size) const { return size.*length; }
    FLOAT of(const Size& size) const { return size.*length; }
    FLOAT startOf(const Rect& rect) const { return rect.*start; }
    FLOAT endOf(const Rect& rect) const { return rect.*end; }
    bool isX() const { return coordinate == &Point::x; }
};

constexpr Axis kAxisX = {&Point::x, &Size::width, &Rect::left, &Rect::right};
constexpr Axis kAxisY = {&Point::y, &Size::height, &Rect::top, &Rect::bottom};
constexpr Axis kAxes[] = {kAxisX, kAxisY};

inline const Axis& otherAxis(const Axis& axis) {
    return axis.isX() ? kAxisY : kAxisX;
}
