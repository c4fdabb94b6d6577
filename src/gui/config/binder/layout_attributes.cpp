/*
 * Links the attribute names of layout records to the functions that bring their values to a
 * widget, through one constant table. CBinder::UpdateAttribute looks up a row by name, calls its
 * function if it has one, and lays the widget out again if the row asks for it. The functions read
 * the record, so it must hold the new value before they run. Each row also tells the editor's
 * board when to fill in and show the attribute.
 */
#include "gui/config/binder/layout_attributes.h"

#include <algorithm>

#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui.h"

namespace LayoutAttributes {
namespace {

// Setter and getter are template arguments, so each pair becomes a plain function with the
// signature that the table stores. What the getter returns must convert to what the setter takes.
template <auto kSet, auto kGet>
void copyValue(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool /*arrange*/) {
    (widget.*kSet)((record.*kGet)());
}

// The record holds the key of an animation, which is looked up anew each time the attribute is
// applied.
template <auto kSet, auto kGet>
void copyAnimation(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool /*arrange*/) {
    (widget.*kSet)(GUIAnimation::GetAnimationByKey((record.*kGet)()));
}

void copyCaption(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool /*arrange*/) {
    widget.SetCaption(record.GetCaption().c_str());
}

void copyScale(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool /*arrange*/) {
    applyScale(widget, record);
}

// The old picture is detached before the one that the record names is attached.
void copyResource(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool /*arrange*/) {
    widget.DetachAnimate();
    widget.AttachAnimate(record.GetRes().c_str(), FALSE);
}

void applyTv(CBinder& binding, GUI& /*widget*/, const CCfg& /*record*/, bool /*arrange*/) {
    binding.ApplyTV();
}

// A size that becomes fixed takes the picture's.
void fixSize(CBinder& /*binding*/, GUI& widget, const CCfg& record, bool arrange) {
    // Update blocks pass arrange as false, so switching to a fixed size there does not fetch the
    // picture's size over one that the block lists.
    if (arrange && record.GetFixSize()) {
        widget.AdjustSizeByAni(FALSE);
    }
}

constexpr bool kArranges = true;
constexpr bool kStays = false;

using enum Shown;

// Names must be unique, since find returns the first match, and the fill numbers run from 1 to 33
// without a gap or a repeat. A row with a null function can still take effect through the layout:
// "OffsetX" makes Arrange read the new offset from the record. "SizeW" has neither, so applying it
// by that name leaves the widget as it is.
constexpr Attribute kAttributes[] = {
    {"Type", nullptr, kStays, "", 1, kAlways},
    {"Key", nullptr, kStays, "", 2, kAlways},
    {"Caption", copyCaption, kStays, "", 3, kAlways},
    {"Render", copyValue<&GUI::SetRender, &CCfg::GetRender>, kStays, "", 4, kAlways},
    {"Capture", copyValue<&GUI::SetCapture, &CCfg::GetCapture>, kStays, "", 5, kAlways},
    {"Res", copyResource, kArranges, "", 6, kAlways},
    {"Filling", copyValue<&GUI::SetFilling, &CCfg::GetFilling>, kStays, "", 7, kWithPicture},
    {"FlipX", copyValue<&GUI::SetFlipX, &CCfg::GetFlipX>, kStays, "", 8, kWithPicture},
    {"FlipY", copyValue<&GUI::SetFlipY, &CCfg::GetFlipY>, kStays, "", 9, kWithPicture},
    {"SkewX", copyValue<&GUI::SetSkewX, &CCfg::GetSkewX>, kStays, "", 10, kWithPicture},
    {"SkewY", copyValue<&GUI::SetSkewY, &CCfg::GetSkewY>, kStays, "", 11, kWithPicture},
    {"DragDrop", copyValue<&GUI::SetDragDrop, &CCfg::GetDragDrop>, kStays, "", 12, kAlways},
    {"Scale", copyScale, kStays, "", 0, kAlways},
    {"ScaleX", copyValue<&GUI::SetScaleX, &CCfg::GetScaleX>, kStays, "", 13, kAlways},
    {"ScaleY", copyValue<&GUI::SetScaleY, &CCfg::GetScaleY>, kStays, "", 14, kAlways},
    {"Rotation", copyValue<&GUI::SetRotation, &CCfg::GetRotation>, kStays, "", 15, kAlways},
    {"TV", applyTv, kStays, "", 16, kAlways},
    {"AutoRelease", copyValue<&GUI::SetNotifyInVisible, &CCfg::GetAutoRelease>, kStays, "", 17, kAlways},
    {"InAnimationID", copyAnimation<&GUI::SetInAnimation, &CCfg::GetInAnimationID>, kStays, "", 18, kAlways},
    {"OutAnimationID", copyAnimation<&GUI::SetOutAnimation, &CCfg::GetOutAnimationID>, kStays, "", 19, kAlways},
    {"PlayAni", nullptr, kStays, "", 20, kAlways},
    // The board fills in both alignments, and the pickers of the widget's place, in the turn of the first.
    {"HorAlign", nullptr, kArranges, "", 21, kAlways},
    {"VerAlign", nullptr, kArranges, "", 22, kAlways},
    {"Offset", nullptr, kArranges, "", 0, kAlways},
    {"OffsetX", nullptr, kArranges, "", 23, kAlways},
    {"OffsetY", nullptr, kArranges, "", 24, kAlways},
    {"FixSize", fixSize, kArranges, "", 25, kAlways},
    // The binder knows the size only as a whole: the board applies a changed side as "Size".
    {"Size", nullptr, kArranges, "", 0, kAlways},
    {"SizeW", nullptr, kStays, "Size", 26, kWithFixedSize},
    {"SizeH", nullptr, kStays, "Size", 27, kWithFixedSize},
    // The board sets the pickers of the corners just before it fills in the first of these.
    {"StartSizeAlign", nullptr, kArranges, "", 28, kWithCorners},
    {"EndSizeAlign", nullptr, kArranges, "", 29, kWithCorners},
    {"StartOffset", nullptr, kArranges, "", 0, kAlways},
    {"StartOffsetX", nullptr, kArranges, "", 30, kWithCorners},
    {"StartOffsetY", nullptr, kArranges, "", 31, kWithCorners},
    {"EndOffset", nullptr, kArranges, "", 0, kAlways},
    {"EndOffsetX", nullptr, kArranges, "", 32, kWithCorners},
    {"EndOffsetY", nullptr, kArranges, "", 33, kWithCorners},
};

}  // namespace

// The span views a constant array that lives as long as the program. Its order is that of the
// table; a reader who needs the fill order must go by boardFill.
std::span<const Attribute> all() {
    return kAttributes;
}

// Compares whole names and minds the case: "OffsetX" is found, "offsetx" gives null.
const Attribute* find(std::string_view name) {
    const auto* found = std::ranges::find(kAttributes, name, &Attribute::name);
    return found == std::end(kAttributes) ? nullptr : found;
}

// Also called directly by CBinder::UpdateCfgGuis, which changes the root's scale without going
// through an attribute name.
void applyScale(GUI& widget, const CCfg& record) {
    widget.SetScaleX(record.GetScaleX());
    widget.SetScaleY(record.GetScaleY());
}

}  // namespace LayoutAttributes
