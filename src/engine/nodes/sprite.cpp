/*
 * Initialises sprites from files or textures, and turns their rectangle, flips and tint into the
 * quad that draw() submits. The rectangle is kept in pixels and converted whenever a quad is asked
 * for, so it follows the size of the texture in use at that time.
 */
#include "engine/nodes/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return makeInitialised<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return makeInitialised<Sprite>([&](Sprite& sprite) { return sprite.initWithWholeTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return makeInitialised<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    return texture && initWithWholeTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().load(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithWholeTexture(Texture* texture) {
    // A null texture gives an empty rectangle, and the initialisation still succeeds.
    const Size size = texture ? texture->size() : Size{};
    return initWithTexture(texture, {0, 0, size.width, size.height});
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    program_ = nullptr;
    invalidateDrawing();
    setTexture(texture);
    // Needed after setTexture(), which leaves the old rectangle and size in place.
    setTextureRect(rect);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    invalidateDrawing();
    // Undoes any stretching, so a size of one's own has to be set after the rectangle.
    setContentSize(rect.size());
}

Quad Sprite::quad() const {
    const Size whole = texture_->size();
    Rect area{textureRect_.x / whole.width, textureRect_.y / whole.height, textureRect_.width / whole.width,
              textureRect_.height / whole.height};
    if (flippedX_) {
        // With x 0.25 and width 0.125, the area becomes x 0.375 and width -0.125: the same part of
        // the texture, read backwards.
        area = {area.maxX(), area.y, -area.width, area.height};
    }
    if (flippedY_) {
        area = {area.x, area.maxY(), area.width, -area.height};
    }
    const Rect box{0, 0, contentSize().width, contentSize().height};
    return Quad::upright(box, area, premultiplied(getColor(), getOpacity()));
}

void Sprite::draw() {
    // The texture is tested before quad() is called, since that divides by its size.
    if (texture_ && textureRect_.width != 0 && textureRect_.height != 0) {
        Renderer::instance().drawQuad(material(), quad());
    }
}

}  // namespace engine
