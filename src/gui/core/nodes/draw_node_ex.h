// The node of widgets that draw dots, segments and polygons.
#pragma once

#include "engine/nodes/draw_node.h"
#include "gui/core/nodes/widget_node.h"

class CDrawNodeEx : public HookedNode<engine::DrawNode> {
public:
    // The release pool holds the result.
    static CDrawNodeEx* create() {
        return engine::makeInitialised<CDrawNodeEx>([](CDrawNodeEx& node) { return node.init(); });
    }

    bool init() override {
        setAnchorPoint(engine::kCenterAnchor);
        return true;
    }
};
