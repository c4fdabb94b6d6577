/*
 * Swaps the batch node that holds the slices, and hands tint and opacity down to them. rebuild()
 * passes neither on to new slices; only a later setColor() or setOpacity() does.
 */
#include "engine/nodes/nine_slice.h"

namespace engine {

bool NineSlice::initWithBatchNode(BatchNode* batch, const Rect& rect) {
    if (!batch || !rebuild(batch, rect)) {
        return false;
    }
    setAnchorPoint(kCenterAnchor);
    setLayoutStale(true);
    return true;
}

void NineSlice::setContentSize(Size size) {
    Node::setContentSize(size);
    setLayoutStale(true);
}

void NineSlice::setColor(Color3 color) {
    Colored::setColor(color);
    if (batch_) {
        batch_->forEachChildOfKind<Colored>([color](Colored& slice) { slice.setColor(color); });
    }
}

void NineSlice::setOpacity(uint8_t opacity) {
    Colored::setOpacity(opacity);
    if (batch_) {
        batch_->forEachChildOfKind<Colored>([opacity](Colored& slice) { slice.setOpacity(opacity); });
    }
}

bool NineSlice::rebuild(BatchNode* batch, const Rect& rect) {
    // The old node stays referenced until the end, and the new one is held before anything is
    // removed, so rebuilding with the same batch node is possible.
    const RefPtr<BatchNode> previous = std::exchange(batch_, batch);
    removeChild(previous);
    batch->removeAllChildren();
    addChild(batch, kSlicesZOrder);
    setContentSize(rect.size());
    return true;
}

}  // namespace engine
