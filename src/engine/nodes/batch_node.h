// The parent of sprites that all show one texture, and so go out as one draw call.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class BatchNode : public Node, public Blended {
public:
    // Null when the file cannot be loaded.
    static BatchNode* create(const std::string& file);
    static BatchNode* createWithTexture(Texture* texture) { return make<BatchNode>(texture); }
    explicit BatchNode(Texture* texture = nullptr) : texture_(texture) {}

    Texture* texture() const { return texture_; }
    // Both reach the sprites that are its children now. With a null texture nothing is drawn.
    void setTexture(Texture* texture);
    void setBlendFunc(BlendFunc blendFunc) override;

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
