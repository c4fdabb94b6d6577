// Clips the drawing of its children to its own rectangle. Crops do not nest: an inner one ends the outer's clip.
#pragma once

#include "gui/core/widget/gui.h"

class uiCrop : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiCrop);

    void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
    void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
    // Unlike other widgets, a crop can be closed to no width or no height.
    BOOL OnSizing(LONG& w, LONG& h) override { return (w == 0) != (h == 0); }
};
