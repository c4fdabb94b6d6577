/*
 * Keeps a batch and the sprites directly under it on one texture and one blending, by passing each
 * change on to them.
 */
#include "engine/nodes/batch_node.h"

#include "engine/nodes/sprite.h"
#include "engine/render/texture_cache.h"

namespace engine {

BatchNode* BatchNode::create(const std::string& file) {
    // A failed load gives null before any node is made.
    Texture* texture = TextureCache::instance().load(file);
    return texture ? createWithTexture(texture) : nullptr;
}

void BatchNode::setTexture(Texture* texture) {
    texture_ = texture;
    forEachChildOfKind<Sprite>([texture](Sprite& sprite) { sprite.setTexture(texture); });
}

void BatchNode::setBlendFunc(BlendFunc blendFunc) {
    Blended::setBlendFunc(blendFunc);
    forEachChildOfKind<Sprite>([blendFunc](Sprite& sprite) { sprite.setBlendFunc(blendFunc); });
}

}  // namespace engine
