// What the renderer is given: vertices, and how to paint them.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Program;
class Texture;

enum class BlendFactor : uint8_t {
    kZero,
    kOne,
    kSrcColor,
    kOneMinusSrcColor,
    kSrcAlpha,
    kOneMinusSrcAlpha,
    kDstAlpha,
    kOneMinusDstAlpha,
    kDstColor,
    kOneMinusDstColor,
    kSrcAlphaSaturate,
};

// The default is the ordinary blending of premultiplied colours.
struct BlendFunc {
    BlendFactor source = BlendFactor::kOne;
    BlendFactor destination = BlendFactor::kOneMinusSrcAlpha;

    friend bool operator==(const BlendFunc&, const BlendFunc&) = default;
};

// The interface of the nodes whose blending can be chosen. Find it with dynamic_cast<Blended*>(node).
class Blended {
public:
    virtual ~Blended() = default;

    BlendFunc blendFunc() const { return blendFunc_; }
    virtual void setBlendFunc(BlendFunc blendFunc) {
        blendFunc_ = blendFunc;
        appearanceChanged();
    }

protected:
    // A node tells the drawing that it looks different now.
    virtual void appearanceChanged() {}

private:
    BlendFunc blendFunc_;
};

// Colours reach the blending premultiplied, so a source factor of kSrcAlpha counts as already applied.
struct Material {
    Texture* texture = nullptr;
    Program* program = nullptr;  // null is the standard program
    BlendFunc blendFunc;

    friend bool operator==(const Material&, const Material&) = default;
};

struct Vertex {
    Point position;
    Color4 color;  // premultiplied
    Point texCoord;
};
static_assert(sizeof(Vertex) == 20);

struct Quad {
    // An upright box that shows an area of a texture. The area is in texture coordinates, from its top left.
    static Quad upright(const Rect& box, const Rect& area, Color4 color) {
        return {{{box.x, box.y}, color, {area.x, area.maxY()}},
                {{box.maxX(), box.y}, color, {area.maxX(), area.maxY()}},
                {{box.x, box.maxY()}, color, {area.x, area.y}},
                {{box.maxX(), box.maxY()}, color, {area.maxX(), area.y}}};
    }

    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;
};

}  // namespace engine
