#include "gui/bindings/widgets/crop.h"

#include "gui/bindings/widgets/widget_tools.h"

DEFINE_RUNTIME_CLASS(uiCrop, GUI);

void uiCrop::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
    const Rect clip = scaledBox(*this, {x, y}, {w, h});
    SetClipBound(&clip);
    GUI::OnBeforeRender(x, y, w, h);
}

void uiCrop::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
    GUI::OnAfterRender(x, y, w, h);
    SetClipBound(nullptr);
}
