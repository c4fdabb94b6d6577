// Points, sizes, rectangles and affine transforms. In the engine y grows upwards, unless a comment says otherwise.
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    Size size() const { return {width, height}; }

    // Edges count as inside.
    bool contains(Point point) const { return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY(); }
    bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    // A transform that flattens the plane has no inverse: the result then maps every point far outside any window.
    Transform inverse() const;

    // Applies inner first.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }

    friend bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace engine
