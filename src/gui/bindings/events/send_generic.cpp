// The senders of the events that every widget understands.

#include "gui/bindings/events/sending.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// Both outputs are written only after a successful send. What a failure leaves in them is
// therefore up to each caller: GetSize and GetStartPos zero them first, the others keep the
// caller's values.
template <typename Event>
bool askPoint(LCCFunc& sender, LCCFunc::Key key, FLOAT& x, FLOAT& y) {
    Event event;
    if (!send(sender, key, event)) {
        return false;
    }
    x = event.x;
    y = event.y;
    return true;
}

}  // namespace

// The last flag is put in the record all the same, despite its name.
bool LCCFunc::SetRender(Key key, BOOL render, BOOL unused) {
    return sendFields<EventSetRender>(*this, key, render, unused);
}

// Nothing is read back: the result of the send is the answer. False covers a widget that is not
// rendered as well as an event that failed. IsFocus and TestPointIn answer in the same way.
bool LCCFunc::IsRender(Key key) {
    return send(*this, key, EventIsRender{});
}

bool LCCFunc::SetVisible(Key key, BOOL visible) {
    return sendFields<EventSetVisible>(*this, key, visible);
}

bool LCCFunc::SetCapture(Key key, BOOL capture) {
    return sendFields<EventSetCapture>(*this, key, capture);
}

bool LCCFunc::SetGray(Key key, BOOL gray) {
    return sendFields<EventSetGray>(*this, key, gray);
}

bool LCCFunc::SetAlpha(Key key, BYTE alpha, BOOL withChildren) {
    return sendFields<EventSetAlpha>(*this, key, alpha, withChildren);
}

// A failed event reads as fully opaque, so a caller cannot tell a missing widget from one with an
// alpha of 255.
BYTE LCCFunc::GetAlpha(Key key) {
    constexpr BYTE kOpaque = 255;
    return askValue<EventGetAlpha>(*this, key, kOpaque);
}

bool LCCFunc::SetFlipX(Key key, BOOL flip) {
    return sendFields<EventSetFlipX>(*this, key, flip);
}

bool LCCFunc::SetFlipY(Key key, BOOL flip) {
    return sendFields<EventSetFlipY>(*this, key, flip);
}

bool LCCFunc::BringToTop(Key key) {
    return send(*this, key, EventBringToTop{});
}

bool LCCFunc::SetFocus(Key key) {
    return send(*this, key, EventSetFocus{});
}

bool LCCFunc::IsFocus(Key key) {
    return send(*this, key, EventIsFocus{});
}

// The point goes out in the record and the verdict comes back as the result of the send, so false
// means outside or not handled.
bool LCCFunc::TestPointIn(Key key, FLOAT x, FLOAT y) {
    return sendFields<EventTestPointIn>(*this, key, x, y);
}

// Unlike IsFocus, this reads a value that the receiver wrote into the record. FALSE stands in when
// the event fails.
bool LCCFunc::IsDragging(Key key) {
    return askValue<EventIsDragging>(*this, key, FALSE);
}

bool LCCFunc::SetSize(Key key, FLOAT width, FLOAT height) {
    return sendFields<EventSetSize>(*this, key, width, height);
}

// The zeros come first because askPoint leaves its outputs alone on failure. A caller that ignores
// the result then sees a size of 0 by 0 and not an old value.
bool LCCFunc::GetSize(Key key, FLOAT& width, FLOAT& height) {
    width = height = 0;
    return askPoint<EventGetSize>(*this, key, width, height);
}

bool LCCFunc::SetStartPos(Key key, FLOAT x, FLOAT y) {
    return sendFields<EventSetStartPos>(*this, key, x, y);
}

bool LCCFunc::GetStartPos(Key key, FLOAT& x, FLOAT& y) {
    x = y = 0;
    return askPoint<EventGetStartPos>(*this, key, x, y);
}

bool LCCFunc::SetWorldPos(Key key, FLOAT x, FLOAT y) {
    return sendFields<EventSetWorldPos>(*this, key, x, y);
}

// Does not reset x and y, unlike GetStartPos, so after a failure they hold what the caller put
// there. GetOffSet, GetScale and GetParentScale do the same.
bool LCCFunc::GetWorldPos(Key key, FLOAT& x, FLOAT& y) {
    return askPoint<EventGetWorldPos>(*this, key, x, y);
}

bool LCCFunc::SetOffset(Key key, FLOAT dx, FLOAT dy) {
    return sendFields<EventSetOffset>(*this, key, dx, dy);
}

bool LCCFunc::SetOffsetHorz(Key key, FLOAT dx) {
    return sendFields<EventSetOffsetHorz>(*this, key, dx);
}

bool LCCFunc::SetOffsetVert(Key key, FLOAT dy) {
    return sendFields<EventSetOffsetVert>(*this, key, dy);
}

bool LCCFunc::GetOffSet(Key key, FLOAT& x, FLOAT& y) {
    return askPoint<EventGetOffset>(*this, key, x, y);
}

// The alignments are stored as int32_t, which is why the enums are cast. The values go in by
// position, so their order must match the record. If the reference key is refused, nothing is
// sent.
bool LCCFunc::SetReference(Key key, Key reference, HOR_ALIGN horizontal, VER_ALIGN vertical, int32_t x, int32_t y) {
    EventSetReference event{{}, {}, static_cast<int32_t>(horizontal), static_cast<int32_t>(vertical), x, y};
    return copyToField(event.referenceKey, reference) && send(*this, key, event);
}

bool LCCFunc::SetScale(Key key, FLOAT x, FLOAT y) {
    return sendFields<EventSetScale>(*this, key, x, y);
}

// The scale event always carries both axes, so the current scale is read first and the y part sent
// back unchanged. With a scale of (1, 2), SetScaleX(key, 3) sends (3, 2). This takes two events,
// one to read and one to write.
bool LCCFunc::SetScaleX(Key key, FLOAT x) {
    tagPoint scale;
    GetScale(key, scale.x, scale.y);
    return SetScale(key, x, scale.y);
}

// The mirror of SetScaleX: x is read and sent back, so from (1, 2) a y of 3 gives (1, 3).
bool LCCFunc::SetScaleY(Key key, FLOAT y) {
    tagPoint scale;
    GetScale(key, scale.x, scale.y);
    return SetScale(key, scale.x, y);
}

bool LCCFunc::GetScale(Key key, FLOAT& x, FLOAT& y) {
    return askPoint<EventGetScale>(*this, key, x, y);
}

bool LCCFunc::GetParentScale(Key key, FLOAT& x, FLOAT& y) {
    return askPoint<EventGetParentScale>(*this, key, x, y);
}

bool LCCFunc::ReStartAni(Key key, int32_t loops, int32_t step, BOOL mute) {
    return sendFields<EventReStartAni>(*this, key, loops, step, mute);
}

bool LCCFunc::PlayAni(Key key, int32_t loops, int32_t step, BOOL mute) {
    return sendFields<EventPlayAni>(*this, key, loops, step, mute);
}

bool LCCFunc::StopAni(Key key, BOOL withChildren) {
    return sendFields<EventStopAni>(*this, key, withChildren);
}

bool LCCFunc::GoAniFrame(Key key, int32_t frame) {
    return sendFields<EventGoAniFrame>(*this, key, frame);
}

// Gives 0 when the event fails, so callers should check before dividing by the total or counting
// back from it.
int32_t LCCFunc::GetAniFrameTotal(Key key) {
    return askValue<EventGetAniFrameTotal>(*this, key, 0);
}

// The resource name is copied after the braces have placed keepSize by position. A name that
// copyToField refuses stops the send. SetChipAni follows the same pattern.
bool LCCFunc::ReAttachAnimate(Key key, Text resource, BOOL keepSize) {
    EventReAttachAnimate event{{}, {}, keepSize};
    return copyToField(event.resource, resource) && send(*this, key, event);
}

bool LCCFunc::SetChipAni(Key key, Text resource, int32_t loops) {
    EventChipAni event{{}, {}, loops};
    return copyToField(event.resource, resource) && send(*this, key, event);
}

// Both names must be copied before the event goes out, so the receiver never gets a resource
// without its file.
bool LCCFunc::FromTextureEx(Key key, Text resource, Text file) {
    EventFromTextureEx event;
    return copyToField(event.resource, resource) && copyToField(event.file, file) && send(*this, key, event);
}

// The text lies in the local record, so it has to be copied into path before the function returns.
// On failure path keeps its old contents.
bool LCCFunc::GetResPath(Key key, std::string& path) {
    EventGetResPath event;
    if (!send(*this, key, event)) {
        return false;
    }
    path = fieldText(event.text);
    return true;
}

bool LCCFunc::SetInAnimation(Key key, UINT animationId) {
    return sendFields<EventSetInAnimation>(*this, key, animationId);
}

bool LCCFunc::SetOutAnimation(Key key, UINT animationId) {
    return sendFields<EventSetOutAnimation>(*this, key, animationId);
}

bool LCCFunc::ReStartAniByID(Key key, UINT animationId) {
    return sendFields<EventReStartAniByID>(*this, key, animationId);
}

// The inner braces are needed because x and y belong to a nested part of the record, whose own
// first member starts empty. The timing fields follow outside it. AutoSlowDownMoveTo has the same
// shape.
bool LCCFunc::AutoMoveTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId) {
    return send(*this, key, EventAutoMoveTo{{{}, x, y}, frames, delay, notifyId});
}

bool LCCFunc::AutoSlowDownMoveTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId) {
    return send(*this, key, EventAutoSlowDownMoveTo{{{}, x, y}, frames, delay, notifyId});
}

// AutoFaceOut takes the same types in the same places, but its fourth value is hide where this one
// has showFirst, so the two calls are easily confused when one is copied from the other.
bool LCCFunc::AutoFaceIn(Key key, UINT frames, UINT delay, BOOL withChildren, BOOL showFirst, UINT notifyId) {
    return sendFields<EventAutoFaceIn>(*this, key, frames, delay, withChildren, showFirst, notifyId);
}

bool LCCFunc::AutoFaceOut(Key key, UINT frames, UINT delay, BOOL withChildren, BOOL hide, UINT notifyId) {
    return sendFields<EventAutoFaceOut>(*this, key, frames, delay, withChildren, hide, notifyId);
}

// Here frames comes before the point, while AutoMoveTo takes the point first. The numbers convert
// silently into each other, so arguments in the wrong order still compile.
bool LCCFunc::AutoScaleTo(Key key, UINT frames, FLOAT x, FLOAT y, UINT delay, UINT notifyId) {
    return sendFields<EventAutoScaleTo>(*this, key, frames, x, y, delay, notifyId);
}

// Has no notifyId, unlike the other Auto senders that start a movement, fade or scaling.
bool LCCFunc::AutoJumpTo(Key key, UINT frames, FLOAT x, FLOAT y, int32_t height, int32_t jumps, UINT delay) {
    return sendFields<EventAutoJumpTo>(*this, key, frames, x, y, height, jumps, delay);
}

bool LCCFunc::StopAction(Key key, UINT type) {
    return sendFields<EventStopAction>(*this, key, type);
}

// FALSE is the fallback, so a failed event reads as a widget at rest.
bool LCCFunc::IsAutoMoving(Key key) {
    return askValue<EventIsAutoMoveing>(*this, key, FALSE);
}
