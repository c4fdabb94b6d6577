// Shows a sector of a sprite's picture, swept clockwise from twelve o'clock. Anchored at its centre.
#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

class RadialProgress : public Node, public Colored {
public:
    Colored* asColored() override { return this; }
    static constexpr float kFull = 100;

    static RadialProgress* create(Sprite* sprite) { return make<RadialProgress>(sprite); }
    explicit RadialProgress(Sprite* sprite);

    // Held, but not as a child: it may belong to another node, or to none. Setting it takes its content size.
    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    float percentage() const { return percentage_; }
    // Clamped to 0 to kFull.
    void setPercentage(float percentage);
    // Reversed, it sweeps anticlockwise.
    bool isReversed() const { return reversed_; }
    void setReversed(bool reversed) { reversed_ = reversed; }

    // Tint and opacity are the sprite's.
    Color3 getColor() const override;
    void setColor(Color3 color) override;
    uint8_t getOpacity() const override;
    void setOpacity(uint8_t opacity) override;

    void draw() override;
    // It changes from frame to frame, or by calls that do not say so.
    bool keepsItsDrawing() const override { return false; }

private:
    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
