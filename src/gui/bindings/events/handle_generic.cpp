// The handlers of the events that every widget understands.

#include "gui/bindings/events/receiver.h"
#include "gui/bindings/events/widget_events.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

// Fills any record built on PointEvent; the id is deduced from the record. Sizes and scales travel
// this way too, with the width or horizontal scale in x and the height or vertical scale in y.
template <UINT Id>
void answer(PointEvent<Id>& event, tagPoint point) {
    event.x = point.x;
    event.y = point.y;
}

// The record of a widget, also of one that is not built at present.
CCfg* findRecord(CCfgUIEvent& receiver, const std::string& key) {
    // A built widget is looked up first, and its record is the answer even when that is null: the
    // tree is searched only for a key without a binding.
    if (const CBinder* binding = receiver.FindBinder(key)) {
        return binding->GetCfg();
    }
    // Without a root binding there is no tree to search, and the result is null, which callers
    // have to check.
    CCfg* root = receiver.GetBinder() ? receiver.GetBinder()->GetCfg() : nullptr;
    return root ? root->FindCfgFromRoot(key) : nullptr;
}

// Showing, focus and hit tests.

void OnEventSetRender(GUI& widget, const EventSetRender& event) {
    widget.SetRender(event.render);
}

void OnEventSetVisible(GUI& widget, const EventSetVisible& event) {
    widget.SetVisible(event.value);
}

void OnEventSetCapture(GUI& widget, const EventSetCapture& event) {
    widget.SetCapture(event.value);
}

// The answer is the handler's result, so a hidden widget and a failed send look alike to the
// sender.
bool OnEventIsRender(GUI& widget, const EventIsRender& /*event*/) {
    return widget.IsRender();
}

void OnEventSetGray(GUI& widget, const EventSetGray& event) {
    widget.SetGray(event.value);
}

void OnEventSetFlipX(GUI& widget, const EventSetFlipX& event) {
    widget.SetFlipX(event.value);
}

void OnEventSetFlipY(GUI& widget, const EventSetFlipY& event) {
    widget.SetFlipY(event.value);
}

void OnEventSetAlpha(GUI& widget, const EventSetAlpha& event) {
    widget.SetAlpha(event.alpha, event.withChildren);
}

void OnEventGetAlpha(GUI& widget, EventGetAlpha& event) {
    event.value = widget.GetAlpha();
}

void OnEventBringToTop(GUI& widget, const EventBringToTop& /*event*/) {
    widget.BringToTop();
}

void OnEventSetFocus(GUI& widget, const EventSetFocus& /*event*/) {
    widget.SetFocus();
}

bool OnEventIsFocus(GUI& widget, const EventIsFocus& /*event*/) {
    return widget.IsFocus();
}

bool OnEventTestPointIn(GUI& widget, const EventTestPointIn& event) {
    return widget.TestPointIn(event.x, event.y);
}

// Unlike OnEventIsFocus, this puts the answer into the record, and the result of the call is left
// to tell whether the event was taken.
void OnEventIsDragging(GUI& widget, EventIsDragging& event) {
    event.value = widget.IsDragging();
}

// Geometry.

void OnEventSetSize(GUI& widget, const EventSetSize& event) {
    widget.SetSize(wholePixels(event.x), wholePixels(event.y));
}

void OnEventGetSize(GUI& widget, EventGetSize& event) {
    answer(event, {widget.GetGuiW(), widget.GetGuiH()});
}

void OnEventSetStartPos(GUI& widget, const EventSetStartPos& event) {
    widget.SetStartPos(event.x, event.y);
}

void OnEventGetStartPos(GUI& widget, EventGetStartPos& event) {
    answer(event, widget.GetStartPos());
}

void OnEventSetWorldPos(GUI& widget, const EventSetWorldPos& event) {
    widget.SetWorldPos(event.x, event.y);
}

void OnEventGetWorldPos(GUI& widget, EventGetWorldPos& event) {
    answer(event, widget.GetWorldPos());
}

void OnEventSetOffset(GUI& widget, const EventSetOffset& event) {
    widget.SetOffset(event.x, event.y);
}

void OnEventSetOffsetHorz(GUI& widget, const EventSetOffsetHorz& event) {
    widget.SetOffsetHorz(event.value);
}

void OnEventSetOffsetVert(GUI& widget, const EventSetOffsetVert& event) {
    widget.SetOffsetVert(event.value);
}

// Not the counterpart of OnEventSetOffset: that one moves the widget and leaves this layout offset
// alone.
void OnEventGetOffset(GUI& widget, EventGetOffset& event) {
    answer(event, widget.GetOffset());
}

// Two widgets are involved, so this handler takes the receiver and looks both up itself.
bool OnEventSetReference(CCfgUIEvent& receiver, const EventSetReference& event) {
    GUI* widget = receiver.find(event.key);
    // The reference is looked up only once the widget is found. An unknown reference key leaves
    // the widget's reference as it was, and the answer is still true, because it tells only
    // whether the widget exists.
    if (GUI* reference = widget ? receiver.find(event.referenceKey) : nullptr) {
        // The casts are needed: a braced list does not accept a narrowing from integer to float.
        widget->SetReference(reference, static_cast<HOR_ALIGN>(event.horizontal),
                             static_cast<VER_ALIGN>(event.vertical),
                             {static_cast<FLOAT>(event.x), static_cast<FLOAT>(event.y)});
    }
    return widget != nullptr;
}

// Both axes are always written, so a sender that wants to change only one has to send the present
// value of the other.
void OnEventSetScale(GUI& widget, const EventSetScale& event) {
    widget.SetScaleX(event.x);
    widget.SetScaleY(event.y);
}

void OnEventGetScale(GUI& widget, EventGetScale& event) {
    answer(event, {widget.GetScaleX(), widget.GetScaleY()});
}

// The product starts at the parent, so the widget's own scale is left out. With a parent at 2 and
// a grandparent at 0.5, and no scaling above, the answer is 1 whatever the widget's scale.
void OnEventGetParentScale(GUI& widget, EventGetParentScale& event) {
    answer(event, accumulatedScale(widget.GetParent()));
}

// Pictures and animations.

void OnEventReStartAni(GUI& widget, const EventReStartAni& event) {
    widget.ReStartAni(event.loops, event.step, event.mute, FALSE);
}

void OnEventPlayAni(GUI& widget, const EventPlayAni& event) {
    widget.PlayAni(event.loops, event.step, event.mute, FALSE);
}

void OnEventStopAni(GUI& widget, const EventStopAni& event) {
    widget.StopAni(event.value);
}

void OnEventGoAniFrame(GUI& widget, const EventGoAniFrame& event) {
    widget.GoAniFrame(event.value, FALSE, FALSE);
}

void OnEventGetAniFrameTotal(GUI& widget, EventGetAniFrameTotal& event) {
    event.value = static_cast<int32_t>(widget.GetAniFrameTotal());
}

// The old animation is detached before the new one is attached. The resource name is a temporary
// string that lives only until AttachAnimate returns.
void OnEventReAttachAnimate(GUI& widget, const EventReAttachAnimate& event) {
    widget.DetachAnimate();
    widget.AttachAnimate(textOf(event.resource).c_str(), event.keepSize);
}

// The order matters: ReStartAni plays what is attached, so the resource goes in first. Unlike
// OnEventReAttachAnimate, this does not detach beforehand and always asks to keep the size. It
// plays with step 1 and with sound.
void OnEventSetChipAni(GUI& widget, const EventChipAni& event) {
    widget.AttachAnimate(textOf(event.resource).c_str(), TRUE);
    widget.SetRender(TRUE);
    widget.ReStartAni(event.loops, 1, FALSE, FALSE);
}

bool OnEventFromTextureEx(GUI& widget, const EventFromTextureEx& event) {
    // The file may have changed under the same name, so its old texture must leave the cache first.
    widget.DetachAnimate();
    // Only unused textures go, so this has to follow the detach: until then the widget itself
    // still holds the old one.
    GUI::ReleaseUnusedTexture();
    // The loader's result is the answer. On false the old animation is not put back, as it was
    // detached above.
    return widget.FromTextureEx(textOf(event.resource).c_str(), textOf(event.file).c_str(), widget.GetOwner(), nullptr);
}

// The path is copied into the record, so the sender's text does not depend on the widget
// afterwards.
void OnEventGetResPath(GUI& widget, EventGetResPath& event) {
    copyUtf8ToField(event.text, textOrEmpty(widget.GetResPath()));
}

// The record carries only an id, which is resolved to an animation when the event arrives.
void OnEventSetInAnimation(GUI& widget, const EventSetInAnimation& event) {
    widget.SetInAnimation(GUIAnimation::GetAnimationByID(event.value));
}

void OnEventSetOutAnimation(GUI& widget, const EventSetOutAnimation& event) {
    widget.SetOutAnimation(GUIAnimation::GetAnimationByID(event.value));
}

void OnEventReStartAniByID(GUI& widget, const EventReStartAniByID& event) {
    widget.ReStartAniByID(event.value);
}

// Automatic actions.

void OnEventAutoMoveTo(GUI& widget, const EventAutoMoveTo& event) {
    widget.AutoMoveTo(event.x, event.y, event.frames, event.delay, event.notifyId);
}

void OnEventAutoSlowDownMoveTo(GUI& widget, const EventAutoSlowDownMoveTo& event) {
    widget.AutoSlowDownMoveTo(event.x, event.y, event.frames, event.delay, event.notifyId);
}

// `changesVisibility` is the sender's `showFirst` here, and its `hide` in OnEventAutoFaceOut.
void OnEventAutoFaceIn(GUI& widget, const EventAutoFaceIn& event) {
    widget.AutoFaceIn(event.frames, event.delay, event.withChildren, event.changesVisibility, event.notifyId);
}

void OnEventAutoFaceOut(GUI& widget, const EventAutoFaceOut& event) {
    widget.AutoFaceOut(event.frames, event.delay, event.withChildren, event.changesVisibility, event.notifyId);
}

// The widget takes the frames before the coordinates here, but after them in AutoMoveTo. Numbers
// convert silently, so a mixed order would still compile.
void OnEventAutoScaleTo(GUI& widget, const EventAutoScaleTo& event) {
    widget.AutoScaleTo(event.frames, event.x, event.y, event.delay, event.notifyId);
}

// The sender's AutoJumpTo has no notify id, unlike the other moves, and the last argument is fixed
// at 0.
void OnEventAutoJumpTo(GUI& widget, const EventAutoJumpTo& event) {
    widget.AutoJumpTo(event.frames, {event.x, event.y}, static_cast<FLOAT>(event.height), event.jumps, event.delay, 0);
}

void OnEventStopAction(GUI& widget, const EventStopAction& event) {
    widget.StopAction(event.value);
}

void OnEventIsAutoMoveing(GUI& widget, EventIsAutoMoveing& event) {
    event.value = widget.IsAutoMoving();
}

// Layout records.

bool OnEventSetButtonCfgRender(CBinder& binding, const EventSetCfgRender& event) {
    // The record is tested first because SetRender below is called on it. A binding of any other
    // type is refused, and the sender sees false.
    const bool applies = binding.GetCfg() && (binding.GetType() == "Button" || binding.GetType() == "Buffer");
    if (applies) {
        binding.GetCfg()->SetRender(event.render);
    }
    return applies;
}

// There are two ways in. A built widget gets the attribute through its binding, which can also
// arrange it. For one that is not built, only the record changes, and `event.arrange` has no
// effect. An unknown key does nothing.
void OnEventUpdataSelf(CCfgUIEvent& receiver, const EventUpdateSelf& event) {
    const std::string key = textOf(event.key);
    if (CBinder* binding = receiver.FindBinder(key)) {
        binding->UpdateSelf(textOf(event.name), textOf(event.value), event.arrange);
    } else if (CCfg* record = findRecord(receiver, key)) {
        record->UpdateAttribute(textOf(event.name), textOf(event.value));
    }
}

void OnEventGetSelfAttribute(CCfgUIEvent& receiver, EventGetSelfAttribute& event) {
    const CCfg* record = findRecord(receiver, textOf(event.key));
    // For another name or an unknown key `event.value` is not written, so the sender reads
    // whatever the record held when it was sent, and has to send it empty.
    if (record && fieldText(event.name) == "Render") {
        copyToField(event.value, record->GetRender() ? "T" : "F");
    }
}

// Entries may take the widget, its binding or the whole receiver as their first parameter. The
// receiver form is for handlers that look up keys themselves, as OnEventSetReference does.
constexpr EventHandler kHandlers[] = {
    eventHandler<OnEventSetRender>(),
    eventHandler<OnEventSetVisible>(),
    eventHandler<OnEventSetCapture>(),
    eventHandler<OnEventIsRender>(),
    eventHandler<OnEventSetGray>(),
    eventHandler<OnEventSetFlipX>(),
    eventHandler<OnEventSetFlipY>(),
    eventHandler<OnEventSetAlpha>(),
    eventHandler<OnEventGetAlpha>(),
    eventHandler<OnEventBringToTop>(),
    eventHandler<OnEventSetFocus>(),
    eventHandler<OnEventIsFocus>(),
    eventHandler<OnEventTestPointIn>(),
    eventHandler<OnEventIsDragging>(),
    eventHandler<OnEventSetSize>(),
    eventHandler<OnEventGetSize>(),
    eventHandler<OnEventSetStartPos>(),
    eventHandler<OnEventGetStartPos>(),
    eventHandler<OnEventSetWorldPos>(),
    eventHandler<OnEventGetWorldPos>(),
    eventHandler<OnEventSetOffset>(),
    eventHandler<OnEventSetOffsetHorz>(),
    eventHandler<OnEventSetOffsetVert>(),
    eventHandler<OnEventGetOffset>(),
    eventHandler<OnEventSetReference>(),
    eventHandler<OnEventSetScale>(),
    eventHandler<OnEventGetScale>(),
    eventHandler<OnEventGetParentScale>(),
    eventHandler<OnEventReStartAni>(),
    eventHandler<OnEventPlayAni>(),
    eventHandler<OnEventStopAni>(),
    eventHandler<OnEventGoAniFrame>(),
    eventHandler<OnEventGetAniFrameTotal>(),
    eventHandler<OnEventReAttachAnimate>(),
    eventHandler<OnEventSetChipAni>(),
    eventHandler<OnEventFromTextureEx>(),
    eventHandler<OnEventGetResPath>(),
    eventHandler<OnEventSetInAnimation>(),
    eventHandler<OnEventSetOutAnimation>(),
    eventHandler<OnEventReStartAniByID>(),
    eventHandler<OnEventAutoMoveTo>(),
    eventHandler<OnEventAutoSlowDownMoveTo>(),
    eventHandler<OnEventAutoFaceIn>(),
    eventHandler<OnEventAutoFaceOut>(),
    eventHandler<OnEventAutoScaleTo>(),
    eventHandler<OnEventAutoJumpTo>(),
    eventHandler<OnEventStopAction>(),
    eventHandler<OnEventIsAutoMoveing>(),
    eventHandler<OnEventSetButtonCfgRender>(),
    eventHandler<OnEventUpdataSelf>(),
    eventHandler<OnEventGetSelfAttribute>(),
};

}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const EventHandler> genericEventHandlers() {
    return kHandlers;
}
