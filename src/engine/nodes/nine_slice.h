// The base of pictures made of slices: it holds their batch node and knows when their layout is out of date.
// A subclass cuts the slices in rebuild() and places them before it is drawn. Anchored at its centre.
#pragma once

#include "engine/nodes/batch_node.h"

namespace engine {

class NineSlice : public Node, public Colored {
public:
    Colored* asColored() override { return this; }
    static NineSlice* create() { return make<NineSlice>(); }
    NineSlice() { setAnchorPoint(kCenterAnchor); }

    // Rebuilds, centres the anchor and marks the layout out of date. False when the rebuild fails.
    bool initWithBatchNode(BatchNode* batch, const Rect& rect);
    // Null until built.
    BatchNode* batchNode() const { return batch_; }

    // Marks the layout out of date.
    void setContentSize(Size size) override;
    // Both reach the slices.
    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    void appearanceChanged() override { invalidateDrawing(); }

    // Puts the batch node, emptied, in the place of the previous one, and takes the size of the rectangle.
    // An override calls this and then adds its slices to the batch node.
    virtual bool rebuild(BatchNode* batch, const Rect& rect);

    bool isLayoutStale() const { return layoutStale_; }
    void setLayoutStale(bool stale) {
        layoutStale_ = stale;
        if (stale) {
            invalidateDrawing();
        }
    }

private:
    // Behind any other children.
    static constexpr int kSlicesZOrder = -1;

    RefPtr<BatchNode> batch_;
    bool layoutStale_ = false;
};

}  // namespace engine
