/*
 * Draws a sector as a fan of triangles around the centre of the sprite's quad, with the sprite's
 * own material. The fan is worked out in fractions of a unit square and then mapped onto the
 * quad's positions and texture coordinates, so the sprite's flips and tint carry over.
 */
#include "engine/nodes/radial_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// Fractions of a turn from twelve o'clock: the four corners, then the full turn.
constexpr float kRimStops[] = {0.125F, 0.375F, 0.625F, 0.875F, 1};

// Where the hand meets the rim of the square from (0, 0) to (1, 1).
Point rimPoint(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Point hand{std::sin(angle), std::cos(angle)};
    // Scales the longer component to 0.5. An eighth of a turn gives equal components, and so the
    // corner (1, 1).
    return kCenterAnchor + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

Vertex vertexAt(const Quad& quad, Point fraction) {
    const auto mix = [fraction](Point low, Point high) {
        return Point{std::lerp(low.x, high.x, fraction.x), std::lerp(low.y, high.y, fraction.y)};
    };
    // Two opposite corners suffice because the quad is upright, and one colour because its corners
    // share it.
    return {mix(quad.bottomLeft.position, quad.topRight.position), quad.bottomLeft.color,
            mix(quad.bottomLeft.texCoord, quad.topRight.texCoord)};
}

}  // namespace

RadialProgress::RadialProgress(Sprite* sprite) {
    setAnchorPoint(kCenterAnchor);
    setSprite(sprite);
}

void RadialProgress::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Copied once: a later resize of the sprite changes what is drawn, but not this node's size.
    setContentSize(sprite ? sprite->contentSize() : Size{});
}

void RadialProgress::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

Color3 RadialProgress::getColor() const {
    return sprite_ ? sprite_->getColor() : kWhite;
}

void RadialProgress::setColor(Color3 color) {
    if (sprite_) {
        sprite_->setColor(color);
    }
}

uint8_t RadialProgress::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : kOpaque;
}

void RadialProgress::setOpacity(uint8_t opacity) {
    if (sprite_) {
        sprite_->setOpacity(opacity);
    }
}

void RadialProgress::draw() {
    if (!sprite_ || !sprite_->texture()) {
        return;
    }
    const Quad quad = sprite_->quad();
    // Negative turns mirror the hand's x and keep its y.
    const float sense = reversed_ ? -1 : 1;
    float swept = 0;
    // Stopping at each corner keeps the triangles' outer edges on the rim. At 30 percent the
    // triangles span 0 to 0.125 and 0.125 to 0.3; the next stop adds nothing and ends the loop.
    for (const float stop : kRimStops) {
        const float next = std::min(stop, percentage_ / kFull);
        if (next <= swept) {
            break;
        }
        const Vertex triangle[] = {vertexAt(quad, kCenterAnchor), vertexAt(quad, rimPoint(sense * swept)),
                                   vertexAt(quad, rimPoint(sense * next))};
        Renderer::instance().drawTriangles(sprite_->material(), triangle);
        swept = next;
    }
}

}  // namespace engine
