// Scale, skew, rotation and mirroring, which are the node's own.
#include "engine/nodes/sprite.h"
#include "gui/core/widget/gui_atr.h"

namespace {

BOOL flipSprite(engine::Node& node, void (engine::Sprite::*setFlipped)(bool), BOOL flip) {
    engine::Sprite* sprite = node.asSprite();
    if (sprite) {
        (sprite->*setFlipped)(flip == TRUE);
    }
    return sprite != nullptr;
}

}  // namespace

BOOL GUI::SetScale(FLOAT scale) {
    requireNode().setScale(scale);
    return TRUE;
}

BOOL GUI::SetScaleX(FLOAT scale) {
    requireNode().setScaleX(scale);
    return TRUE;
}

FLOAT GUI::GetScaleX() const {
    return requireNode().scaleX();
}

BOOL GUI::SetScaleY(FLOAT scale) {
    requireNode().setScaleY(scale);
    return TRUE;
}

FLOAT GUI::GetScaleY() const {
    return requireNode().scaleY();
}

BOOL GUI::SetSkewX(FLOAT angle) {
    requireNode().setSkewX(angle);
    return TRUE;
}

FLOAT GUI::GetSkewX() const {
    return requireNode().skewX();
}

BOOL GUI::SetSkewY(FLOAT angle) {
    requireNode().setSkewY(angle);
    return TRUE;
}

FLOAT GUI::GetSkewY() const {
    return requireNode().skewY();
}

BOOL GUI::SetRotation(FLOAT angle) {
    requireNode().setRotation(angle);
    return TRUE;
}

FLOAT GUI::GetRotation() const {
    return requireNode().rotation();
}

BOOL GUI::SetFlipX(BOOL flip) {
    return flipSprite(requireNode(), &engine::Sprite::setFlippedX, flip);
}

BOOL GUI::SetFlipY(BOOL flip) {
    return flipSprite(requireNode(), &engine::Sprite::setFlippedY, flip);
}
