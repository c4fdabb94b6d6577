// Lines up its visible children with fixed gaps and takes their size. Without gaps it is a switcher instead, which
// keeps only the child that was shown last.
#pragma once

#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

class uiBuffer : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiBuffer);

    // The row does not advance along an axis whose gap is 0. It counts from the next arrangement on.
    void setGap(const Point& gap) { gap_ = gap; }

    // False for a switcher. Stretched pictures (uiStyleCtrl) are backgrounds, and take no place in the row.
    bool Arrange();

    BOOL OnUpdate(FLOAT dt) override;
    void OnChildShow(HGUI child, BOOL visible) override;

private:
    Point gap_;
    bool dirty_ = false;
    GuiLink lastShown_;
};
