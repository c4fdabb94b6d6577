// The selection frame: a translucent red rectangle over the widget being edited, which follows it and, dragged,
// moves it. Every move is reported to the editor (1028), which writes the new offset into the attribute board.
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/record/weak_link.h"

class CBinder;

class uiFocus : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiFocus);

    void SetFocus(CBinder* binding);
    // Null once the binding has gone.
    CBinder* GetFocusBinder() const { return binding_.get(); }
    GUI* GetFocusGUI() const;
    void ApplyFocus();
    // Hidden for n+1 time units of the compact animation keys, then shown and laid over the widget again.
    void HideAndDelayApplyFocus(int32_t n);
    void SetHorScroll(bool on) { horizontal_ = on; }
    void SetVerScroll(bool on) { vertical_ = on; }

    void OnShow(BOOL visible) override;
    void OnAniPlayFinish() override;
    void OnDragTest(Point* proposed, const Point& start) override;
    void OnDragging() override;
    void OnDragDrop() override;

private:
    void followFrame();

    bool horizontal_ = true;
    bool vertical_ = true;
    WeakLink<CBinder> binding_;
    bool delayed_ = false;
};
