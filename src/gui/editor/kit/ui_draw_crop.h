// A drawing area that clips its own drawing and its children's to its rectangle, scaled about its centre by its
// own scale and its ancestors'. The base of the layout tree view, the attribute board and the resource preview.
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"

class uiDrawCrop : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiDrawCrop);

    void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
    void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
    // A size of which exactly one side is 0 collapses the area to nothing on that axis.
    BOOL OnSizing(LONG& w, LONG& h) override;

    // The clip of a widget at (x, y) of that size, in window pixels.
    Rect ClipOf(FLOAT x, FLOAT y, FLOAT w, FLOAT h) const;
};
