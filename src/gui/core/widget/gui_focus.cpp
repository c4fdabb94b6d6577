// A widget's side of the touch focus, of drags and of the key focus.
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

// Connects a widget to the touch focus and drag state, which CGAtr keeps in static members shared
// by all widgets, so one widget at a time is focused and one dragged. The key focus is kept by the
// widget's root scene instead.
BOOL GUI::SetFocus() {
    m_lpAtr->SetFocus();
    return TRUE;
}

BOOL GUI::IsFocus() const {
    return CGAtr::ms_lpFocus == this;
}

HGUI GUI::GetHoverFocus() const {
    return CGAtr::ms_lpFocus;
}

Point GUI::GetCursorPos() const {
    return CNodeToGUI::getPoint(CGAtr::ms_pTouches);
}

BOOL GUI::SetDragDrop(BOOL dragDrop) {
    m_lpAtr->SetDragDrop(dragDrop);
    return TRUE;
}

BOOL GUI::IsDragDrop() const {
    return m_lpAtr->IsDragDrop();
}

BOOL GUI::SetDragging() {
    engine::Node& node = requireNode();
    // A running drag is not taken over, even when this widget is the one being dragged.
    if (CGAtr::ms_lpDrag) {
        return FALSE;
    }
    CGAtr::prepareDrag(&node);
    return TRUE;
}

BOOL GUI::CancelDragging() {
    requireNode();
    if (CGAtr::ms_lpDrag != this) {
        return FALSE;
    }
    if (GetParent()) {
        CGAtr::dropDragged();
    }
    return TRUE;
}

BOOL GUI::IsDragging() const {
    return m_lpAtr->IsDragging();
}

void GUI::SetKeyFocus(HGUI widget) {
    if (!widget) {
        return;
    }
    // Keys are enabled even when the widget is in no scene yet; the focus itself then goes
    // nowhere.
    widget->SetKeyEnable(TRUE);
    if (CBaseScene* scene = widget->m_lpAtr->GetRootScene()) {
        scene->SetKeyFocus(widget);
    }
}
