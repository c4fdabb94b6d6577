/*
 * Returns a widget's settings to those of a new one when a control is created again over a node of
 * its own kind; startWith runs it before it adopts the new node.
 */
#include "gui/config/controls/node_control.h"

#include "gui/core/widget/gui_atr.h"

void resetSettings(GUI& widget) {
    // The record is dereferenced untested, so the widget must have one.
    CGAtr& record = *widget.GetAtr();
    record.ClearGuiRelating();
    record.SetCapture(TRUE);
    record.SetFilling(FALSE);
    record.SetDragDrop(FALSE);
    record.SetMoving(FALSE);
    record.SetAniPaused(TRUE);
    record.SetNotifyInVisible(FALSE);
    record.SetKeyEnable(FALSE);
    record.SetHorAlign(HOR_ALIGN::kLeftLeft);
    record.SetVerAlign(VER_ALIGN::kTopTop);
    record.SetOffset({});
    record.ClearPaths();
    record.SetUserData(0);
    record.SetKey("");
    record.SetResName("");
    record.SetAniIndex(CGAtr::kNoFrame);
    record.SetInAnimationPtr(nullptr);
    record.SetOutAnimationPtr(nullptr);
}
