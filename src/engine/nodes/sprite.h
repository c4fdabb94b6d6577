// A node that shows a rectangle of a texture, stretched over its content size. Anchored at its centre.
// Without a texture it draws nothing, but still has its size.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node, public Colored, public Blended {
public:
    Colored* asColored() override { return this; }
    static Sprite* create() { return make<Sprite>(); }
    // Null when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    Sprite() { setAnchorPoint(kCenterAnchor); }

    // Every initialisation ends in initWithTexture. Those from a file change nothing when it cannot be loaded.
    bool init() override { return initWithTexture(nullptr, {}); }
    Sprite* asSprite() override { return this; }
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithWholeTexture(Texture* texture);
    // Also restores the standard program. Tint, opacity, flips and anchor stay.
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* texture() const { return texture_; }
    // May be null. The rectangle stays.
    virtual void setTexture(Texture* texture) {
        texture_ = texture;
        invalidateDrawing();
    }
    // In the texture's pixels from its top left.
    const Rect& textureRect() const { return textureRect_; }
    // Also sets the content size to the rectangle's.
    void setTextureRect(const Rect& rect);

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) {
        flippedX_ = flipped;
        invalidateDrawing();
    }
    void setFlippedY(bool flipped) {
        flippedY_ = flipped;
        invalidateDrawing();
    }

    Program* program() const { return program_ ? program_.get() : Program::standard(); }
    // Null is the standard program.
    void setProgram(Program* program) {
        program_ = program == Program::standard() ? nullptr : program;
        invalidateDrawing();
    }

    // What draw() submits. The quad needs a texture.
    Material material() const { return {texture_, program_, blendFunc()}; }
    Quad quad() const;
    void draw() override;

protected:
    void appearanceChanged() override { invalidateDrawing(); }

private:
    // What draw() reads, right after the blending: with it, and with the drawing steps of a widget's node built on a
    // sprite, on one line of memory.
    bool flippedX_ = false;
    bool flippedY_ = false;
    Rect textureRect_;
    RefPtr<Texture> texture_;
    RefPtr<Program> program_;
};

}  // namespace engine
