/*
 * Turns dots, segments and polygons into coloured triangles at the moment they are added. They
 * gather in one vertex list, which draw() submits whole and leaves as it is, so the shapes appear
 * again on the next draw. Later shapes follow earlier ones in the list.
 */
#include "engine/nodes/draw_node.h"

#include <algorithm>
#include <cmath>

#include "engine/render/program.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Room beyond a round shape's radius for its smoothed edge.
constexpr float kEdgeMargin = 1;
// Keeps the border's tip at a sharp corner within a few times its width.
constexpr float kMinMitreDivisor = 0.1F;

Color4 vertexColor(ColorF color) {
    const auto channel = [](float value) { return toChannel(value * kOpaque); };
    return premultiplied({channel(color.r), channel(color.g), channel(color.b)}, channel(color.a));
}

// Of length 1, even between equal points.
Point direction(Point from, Point to) {
    const Point offset = to - from;
    const float length = std::hypot(offset.x, offset.y);
    return length > 0 ? offset * (1 / length) : Point{1, 0};
}

Point perpendicular(Point vector) {
    return {-vector.y, vector.x};
}

// From a corner to where the lines at distance 1 beside its two edges meet.
Point mitre(std::span<const Point> corners, size_t index) {
    // At a right angle the perpendiculars might be (0, 1) and (-1, 0): their product is 0, the
    // divisor 1, and the result (-1, 1), which is 1 away from both edges.
    const size_t count = corners.size();
    const Point corner = corners[index % count];
    const Point before = perpendicular(direction(corners[(index + count - 1) % count], corner));
    const Point after = perpendicular(direction(corner, corners[(index + 1) % count]));
    // Edges that double straight back would divide by zero. With the divisor held at 0.1 or more,
    // the result is never longer than about 4.5.
    return (before + after) * (1 / std::max(1 + before.x * after.x + before.y * after.y, kMinMitreDivisor));
}

}  // namespace

void DrawNode::drawDot(Point center, float radius, ColorF color) {
    drawSegment(center, center, radius, color);
}

void DrawNode::drawSegment(Point from, Point to, float radius, ColorF color) {
    if (radius <= 0) {
        return;
    }
    // The coordinates are the offset from the nearest point of the centre line, in radii.
    const float reach = 1 + kEdgeMargin / radius;
    // A dot has equal ends and gets the direction (1, 0), so its square lies along the axes.
    const Point along = direction(from, to);
    const Point across = perpendicular(along);
    const Color4 paint = vertexColor(color);
    const auto vertex = [&](Point center, float x, float y) {
        return Vertex{center + (along * x + across * y) * radius, paint, {x, y}};
    };
    // With a radius of 4 the reach is 1.25, so the band extends 5 units to each side.
    const auto addBand = [&](Point start, float startX, Point end, float endX) {
        addQuad({vertex(start, startX, -reach), vertex(end, endX, -reach), vertex(start, startX, reach),
                 vertex(end, endX, reach)});
    };
    addBand(from, -reach, from, 0);
    // A dot needs no middle band. In a segment's, x stays 0 at both ends, so only the distance
    // across the line counts.
    if (from != to) {
        addBand(from, 0, to, 0);
    }
    addBand(to, 0, to, reach);
}

void DrawNode::drawPolygon(std::span<const Point> corners, ColorF fill, float borderWidth, ColorF border) {
    if (corners.size() < 3) {
        return;
    }
    const Color4 fillPaint = vertexColor(fill);
    // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. This
    // covers the shape exactly only if it is convex.
    for (size_t index = 2; index < corners.size(); ++index) {
        for (const Point corner : {corners[0], corners[index - 1], corners[index]}) {
            vertices_.push_back({corner, fillPaint});
        }
    }
    if (borderWidth <= 0) {
        return;
    }
    const Color4 borderPaint = vertexColor(border);
    // The last edge asks for the index one past the end, which wraps to the first corner here and
    // in mitre().
    const auto beside = [&](size_t index, float distance) {
        return Vertex{corners[index % corners.size()] + mitre(corners, index) * distance, borderPaint};
    };
    // Neighbouring quads share their two mitred vertices, so the border has neither gaps nor
    // overlaps at ordinary corners.
    for (size_t index = 0; index < corners.size(); ++index) {
        addQuad({beside(index, -borderWidth), beside(index + 1, -borderWidth), beside(index, borderWidth),
                 beside(index + 1, borderWidth)});
    }
}

void DrawNode::draw() {
    Renderer::instance().drawTriangles({nullptr, Program::shapes(), blendFunc()}, vertices_);
}

void DrawNode::addQuad(const Quad& quad) {
    vertices_.insert(vertices_.end(),
                     {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topLeft, quad.bottomRight, quad.topRight});
}

}  // namespace engine
