/*
 * Lays a frame over the widget of a weakly held binding and moves that widget when the frame is
 * dragged. ApplyFocus copies size, scale, anchor and world position from the widget to the frame;
 * followFrame copies the position back and reports the change. HideAndDelayApplyFocus sets
 * delayed_, which OnAniPlayFinish consumes to show and lay the frame again.
 */
#include "gui/editor/shell/ui_focus.h"

#include "base/format.h"
#include "gui/config/binder/binder.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"

DEFINE_RUNTIME_CLASS(uiFocus, uiDrawCtrl);

namespace {

constexpr DWORD kFill = 0x11ff0000;
constexpr DWORD kEdge = 0xffff0000;

}  // namespace

void uiFocus::SetFocus(CBinder* binding) {
    // A binding that has gone reads as none, yet its rectangle is still drawn: choosing none clears it.
    if (binding != binding_.get() || !binding) {
        binding_ = binding;
        ApplyFocus();
    }
}

GUI* uiFocus::GetFocusGUI() const {
    CBinder* binding = binding_.get();
    return binding ? binding->GetGui() : nullptr;
}

void uiFocus::ApplyFocus() {
    GUI* picked = GetFocusGUI();
    if (!picked) {
        Clear();
        return;
    }
    SetSize(static_cast<LONG>(picked->GetGuiW()), static_cast<LONG>(picked->GetGuiH()));
    Clear();
    fillControl(*this, kFill, kEdge);
    float sx = 1;
    float sy = 1;
    // The frame is not a child of the widget, so it needs the product of all scales above: 1.5
    // inside a screen at 2/3 gives 1.
    for (const GUI* widget = picked; widget; widget = widget->GetParent()) {
        sx *= widget->GetScaleX();
        sy *= widget->GetScaleY();
    }
    SetScaleX(sx);
    SetScaleY(sy);
    SetAnchorPoint(picked->GetAnchorPoint());
    SetWorldPos(picked->GetWorldPosX(), picked->GetWorldPosY());
}

void uiFocus::HideAndDelayApplyFocus(int32_t n) {
    delayed_ = true;
    StopAni(FALSE);
    if (GUIAnimation* pause = GUIAnimation::GetAnimationByKey(GetFormatString("GA1_A255Tm0_A255Tm%d", n + 1))) {
        pause->SetFinishVisible(true);
        ReStartAni(pause);
    }
    SetVisible(FALSE);
}

void uiFocus::OnAniPlayFinish() {
    // Other animations of the frame may end here too and must not show it.
    if (!delayed_) {
        return;
    }
    delayed_ = false;
    SetVisible(TRUE);
    ApplyFocus();
}

void uiFocus::OnShow(BOOL visible) {
    if (visible) {
        SetKeyFocus(this);
    }
}

void uiFocus::OnDragTest(Point* proposed, const Point& start) {
    // A locked axis is put back to where the drag began.
    if (!horizontal_) {
        proposed->x = start.x;
    }
    if (!vertical_) {
        proposed->y = start.y;
    }
}

void uiFocus::followFrame() {
    GUI* picked = GetFocusGUI();
    if (picked) {
        picked->SetWorldPos(GetWorldPosX(), GetWorldPosY());
    }
    // Sent with null when the widget has gone.
    SendChildCommand(Command::kLayoutChanged, reinterpret_cast<CommandParam>(picked), 0);
}

void uiFocus::OnDragging() {
    followFrame();
}

void uiFocus::OnDragDrop() {
    followFrame();
}
