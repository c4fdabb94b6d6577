/*
 * Builds a widget from its record and puts the record's values on it. CreateSelf binds the record,
 * creates the widget through the virtual createWidget, places it in the parent and only then
 * applies the attributes. createAs is the shared way to create that the types choose a form for,
 * and UpdateAllAttribute can also run alone while a record is bound.
 */
#include "gui/config/types/binding.h"

#include "gui/core/animation/gui_animation.h"

bool WidgetBinder::CreateSelf(CCfg* record, GUI* parent, GUI* after) {
    if (!record || !parent) {
        return false;
    }
    SetCfg(record);
    if (!createWidget(parent)) {
        return false;
    }
    const BOOL placed = after ? parent->InsertChild(GetGui(), 0, 0, after, TRUE) : parent->AppendChild(GetGui(), 0, 0);
    // A parent that refuses the child answers TRUE all the same, and the widget would end with the frame.
    if (!placed || GetGui()->GetParent() != parent) {
        AppendFailedLog();
        return false;
    }
    UpdateAllAttribute();
    return true;
}

bool WidgetBinder::createAs(CreationForm form, GUI* owner) {
    const CCfg& record = *GetCfg();
    // A form without a configured size creates at 0 by 0. A picture form falls back to plain
    // creation when the record has no picture: kPictureOrConfiguredSize with 200 by 80 then makes
    // a plain widget of that size.
    const bool sized = form == CreationForm::kConfiguredSize || form == CreationForm::kPictureOrConfiguredSize;
    const bool pictured = form == CreationForm::kPictureOrZeroSize || form == CreationForm::kPictureOrConfiguredSize;
    const LONG width = sized ? wholePixels(record.GetSizeCX()) : 0;
    const LONG height = sized ? wholePixels(record.GetSizeCY()) : 0;
    const char* caption = record.GetCaption().c_str();
    if (pictured && !record.GetRes().empty()) {
        return GetGui()->FromAnimate(caption, record.GetRes().c_str(), width, height, owner, nullptr);
    }
    return GetGui()->Create(caption, width, height, owner, nullptr);
}

bool WidgetBinder::UpdateAllAttribute() {
    const CCfg* record = GetCfg();
    if (!record) {
        return false;
    }
    GUI& widget = *GetGui();
    widget.SetKey(record->GetKey().c_str());
    widget.SetCapture(record->GetCapture());
    widget.SetDragDrop(record->GetDragDrop());
    widget.SetFilling(record->GetFilling());
    // The record's scale is a factor on the scale the widget already has: 0.5 on a widget at 2
    // gives 1.
    widget.SetScaleX(widget.GetScaleX() * record->GetScaleX());
    widget.SetScaleY(widget.GetScaleY() * record->GetScaleY());
    widget.SetFlipX(record->GetFlipX());
    widget.SetFlipY(record->GetFlipY());
    widget.SetSkewX(record->GetSkewX());
    widget.SetSkewY(record->GetSkewY());
    widget.SetRotation(record->GetRotation());
    widget.SetNotifyInVisible(record->GetAutoRelease());
    widget.SetInAnimation(GUIAnimation::GetAnimationByKey(record->GetInAnimationID()));
    widget.SetOutAnimation(GUIAnimation::GetAnimationByKey(record->GetOutAnimationID()));
    widget.SetVisible(record->GetRender());
    applyOwnAttributes();
    Arrange();
    return true;
}
