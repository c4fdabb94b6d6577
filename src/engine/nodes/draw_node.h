// A node that shows the shapes it has been given, until it is cleared. It has no tint or opacity of its own.
// Points are in the node's space; colours are given plain, and premultiplied here.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

class DrawNode : public Node, public Blended {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawDot(Point center, float radius, ColorF color);
    // With round ends; the radius is half the thickness.
    void drawSegment(Point from, Point to, float radius, ColorF color);
    // A convex polygon of either winding. The border reaches borderWidth to each side of the outline.
    void drawPolygon(std::span<const Point> corners, ColorF fill, float borderWidth, ColorF border);
    void clear() { vertices_.clear(); }

    void draw() override;
    // It changes from frame to frame, or by calls that do not say so.
    bool keepsItsDrawing() const override { return false; }

private:
    void addQuad(const Quad& quad);

    std::vector<Vertex> vertices_;
};

}  // namespace engine
