#include "gui/editor/kit/ui_draw_crop.h"

DEFINE_RUNTIME_CLASS(uiDrawCrop, uiDrawCtrl);

Rect uiDrawCrop::ClipOf(FLOAT x, FLOAT y, FLOAT w, FLOAT h) const {
    float sx = 1;
    float sy = 1;
    for (const GUI* widget = this; widget; widget = widget->GetParent()) {
        sx *= widget->GetScaleX();
        sy *= widget->GetScaleY();
    }
    return Rect(Point(x + (1 - sx) * w / 2, y + (1 - sy) * h / 2), Size(w * sx, h * sy));
}

void uiDrawCrop::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
    const Rect clip = ClipOf(x, y, w, h);
    SetClipBound(&clip);
    uiDrawCtrl::OnBeforeRender(x, y, w, h);
}

void uiDrawCrop::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
    uiDrawCtrl::OnAfterRender(x, y, w, h);
    SetClipBound(nullptr);
}

BOOL uiDrawCrop::OnSizing(LONG& w, LONG& h) {
    return (w == 0) != (h == 0) ? TRUE : FALSE;
}
