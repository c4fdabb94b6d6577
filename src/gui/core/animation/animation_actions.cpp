// Turns keyframes into the engine actions that play them on a widget.
#include <algorithm>

#include "base/log.h"
#include "engine/actions/composite.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/animation/widget_actions.h"
#include "gui/core/scene/notify_to_gui.h"
#include "gui/core/widget/geometry_text.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

using engine::Curve;
using engine::EaseForm;
using Type = GUISequenceType;

// Splits one easing number of a keyframe into the shape of the curve and the end at which it acts.
struct EasingRow {
    int type;
    Curve curve;
    EaseForm form;
};

// Linear and instant easing have no row, because GetEaseAction deals with both before it searches
// here.
constexpr EasingRow kEasings[] = {
    {Easing::kIn, Curve::kRate, EaseForm::kIn},
    {Easing::kOut, Curve::kRate, EaseForm::kOut},
    {Easing::kInOut, Curve::kRate, EaseForm::kInOut},
    {Easing::kElasticIn, Curve::kElastic, EaseForm::kIn},
    {Easing::kElasticOut, Curve::kElastic, EaseForm::kOut},
    {Easing::kElasticInOut, Curve::kElastic, EaseForm::kInOut},
    {Easing::kBounceIn, Curve::kBounce, EaseForm::kIn},
    {Easing::kBounceOut, Curve::kBounce, EaseForm::kOut},
    {Easing::kBounceInOut, Curve::kBounce, EaseForm::kInOut},
    {Easing::kBackIn, Curve::kBack, EaseForm::kIn},
    {Easing::kBackOut, Curve::kBack, EaseForm::kOut},
    {Easing::kBackInOut, Curve::kBack, EaseForm::kInOut},
};

constexpr float kDefaultElasticPeriod = 0.3F;

// A keyframe's text, as each property reads it.
class Value {
public:
    explicit Value(const GUIKeyframe& keyframe) : text_(keyframe.getValue()) {}

    const std::string& text() const { return text_; }
    LONG integer() const { return leadingInteger(text_); }
    float degrees() const { return leadingFloat(text_); }
    // Only the low eight bits survive, so a text of 300 gives 44; values belong in 0 to 255.
    BYTE opacity() const { return static_cast<BYTE>(integer()); }
    engine::Color3 color() const { return CNodeToGUI::getColor(static_cast<DWORD>(integer())); }
    engine::Point point() const { return CNodeToGUI::getPoint(tagPoint(PointStruct(text_.c_str()))); }
    // The text's y axis runs opposite to the engine's: "10,20" becomes a move by (10, -20).
    engine::Point move() const { return {point().x, -point().y}; }
    engine::Point position(const GUI& widget) const {
        return CNodeToGUI::nodePosGUIToEngine(&widget, point().x, point().y);
    }

private:
    // A reference, not a copy: the keyframe must outlive this object, which is why it is only a
    // local of the functions that build an action.
    const std::string& text_;
};

bool hasNode(const GUI* widget) {
    return widget && widget->GetNode();
}

// The action that moves the property to the value gradually; null for one that only switches.
engine::IntervalAction* glideTo(const Value& value, Type type, double duration, const GUI& widget) {
    switch (type) {
        case Type::Pos:
            return engine::MoveTo::create(duration, value.position(widget));
        case Type::DeltaPos:
            return engine::MoveBy::create(duration, value.move());
        case Type::Scale:
            return engine::ScaleTo::create(duration, value.point().x, value.point().y);
        case Type::Rotation:
            return engine::RotateTo::create(duration, value.degrees());
        case Type::Alpha:
        case Type::AlphaWithChild:
            return CActionFadeToWithChild::create(duration, value.opacity(), type == Type::AlphaWithChild);
        case Type::Color:
            return engine::TintTo::create(duration, value.color());
        // Frame, Anchor and Sound end here. They have no values in between, so GetAction makes
        // them a wait followed by a jump.
        default:
            return nullptr;
    }
}

// The action that sets the property to the value at once; null, and logged, for an unknown property.
engine::Action* jumpTo(const Value& value, Type type, const GUI& widget) {
    switch (type) {
        case Type::Pos:
            return engine::Place::create(value.position(widget));
        case Type::DeltaPos:
            // Place takes an absolute point, so the offset is added to the position that the node
            // has while the action is built, not when it runs.
            return engine::Place::create(widget.GetNode()->position() + value.move());
        case Type::Scale:
            return CActionScale::create(value.point().x, value.point().y);
        case Type::Rotation:
            return CActionRotate::create(value.degrees(), value.degrees());
        case Type::Frame:
            return CActionGoFrame::create(value.integer(), false);
        case Type::Alpha:
        case Type::AlphaWithChild:
            return CActionOpacity::create(value.opacity(), type == Type::AlphaWithChild);
        case Type::Color:
            return CActionTint::create(value.color().r, value.color().g, value.color().b);
        case Type::Anchor:
            return CActionAnchor::create(value.point());
        case Type::Sound:
            return CActionPlaySound::create(value.text());
        default:
            WriteLog(0, "GUIAnimation: Failed to create animation for GUI: %s", widget.GetCaption());
            return nullptr;
    }
}

// Builds one property's track by chaining a segment for each keyframe after the start and
// repeating the chain. With keyframes at 0, 1 and 3 seconds and startIndex 0, the first value is
// set at once and the round has segments of 1 and 2 seconds. Null when the widget has no node, the
// sequence is missing or startIndex is past its end.
engine::IntervalAction* repeatedSequence(GUI* widget, const GUISequenceProperty* sequence, size_t startIndex,
                                         int repeatCount) {
    if (!hasNode(widget) || !sequence || startIndex >= sequence->keyframes().size()) {
        return nullptr;
    }
    const auto& keyframes = sequence->keyframes();
    const Type type = sequence->getType();
    engine::Actions segments;
    const GUIKeyframe* first = keyframes[startIndex].get();
    // Only a first keyframe with a time above 0 has to be waited for. When starting at a later
    // index, the time before that keyframe is skipped and its value is applied at once, outside
    // the round that is repeated.
    if (startIndex == 0 && first->getTime() > 0) {
        segments.push_back(GUIAnimation::GetAction(nullptr, first, type, widget));
    } else {
        GUIAnimation::InstantAction(first, type, widget);
    }
    for (size_t i = startIndex + 1; i < keyframes.size(); ++i) {
        const GUIKeyframe* to = keyframes[i].get();
        engine::IntervalAction* segment = GUIAnimation::GetAction(keyframes[i - 1].get(), to, type, widget);
        // The easing comes from the keyframe at the end of the segment; that of the starting
        // keyframe has no effect on it.
        segments.push_back(GUIAnimation::GetEaseAction(segment, to->getEasingType(), to->getEasingOpt()));
    }
    engine::Sequence* round = engine::Sequence::create(segments);
    // A single keyframe at time 0 was already applied above and leaves no segments, so there is
    // nothing to run.
    if (round->duration() <= 0) {
        return nullptr;
    }
    return engine::Repeat::create(round,
                                  repeatCount < 0 ? engine::Repeat::kEndless : static_cast<uint32_t>(repeatCount));
}

}  // namespace

// Runs the tracks of all properties side by side. Each track repeats on its own, so a short
// property does not wait for a longer one before its next round.
engine::Action* GUIAnimation::CreateAnimation(GUI* widget, UINT startIndex) {
    if (!hasNode(widget)) {
        return nullptr;
    }
    engine::Actions tracks;
    double longest = 0;
    for (const auto& [type, sequence] : sequences_) {
        if (engine::Action* track = repeatedSequence(widget, sequence.get(), startIndex, repeatCount_)) {
            tracks.push_back(track);
            longest = std::max(longest, track->duration());
        }
    }
    // An endless animation gets no finish callback. If no property gave a track, the callback is
    // still added, after a delay of 0, so that the notifier hears of the end even with a negative
    // count.
    const bool endless = repeatCount_ < 0 && !tracks.empty();
    if (!endless) {
        const auto finished =
            finishVisible_ ? &CNotifyToGUI::SpriteActionFinishedNoChangeRender : &CNotifyToGUI::SpriteActionFinished;
        // The callback is a track of its own that waits as long as the longest one: tracks of 1
        // and 3 seconds finish after 3.
        tracks.push_back(
            engine::Sequence::create({engine::Delay::create(longest), CNotifyToGUI::finishAction(finished, this)}));
    }
    return engine::Spawn::create(tracks);
}

engine::IntervalAction* GUIAnimation::CreateAnimation(GUI* widget, const GUISequenceProperty* sequence,
                                                      UINT startIndex) {
    // The count is fixed at 1 because a bare sequence has no animation to take repeats from.
    return repeatedSequence(widget, sequence, startIndex, 1);
}

engine::IntervalAction* GUIAnimation::CreateAnimation(GUI* widget, GUISequenceType type, UINT startIndex) const {
    return repeatedSequence(widget, GetSequence(type), startIndex, repeatCount_);
}

engine::IntervalAction* GUIAnimation::GetAction(const GUIKeyframe* from, const GUIKeyframe* to, GUISequenceType type,
                                                GUI* widget) {
    if (!to || !hasNode(widget)) {
        return nullptr;
    }
    const Value value(*to);
    // Keyframe times count from the start of the animation, so a segment lasts for the difference:
    // from 1 to 3 seconds takes 2. Without a predecessor it is the whole time.
    const double duration = static_cast<double>(to->getTime()) - (from ? from->getTime() : 0);
    // An empty value in the opening keyframe is a pure wait. In "GA1_Tm5_A255Tm10" the property
    // rests for 5 ticks and then glides for the other 5 to 255. Type None is let through so that
    // jumpTo logs it.
    if (!from && type != Type::None && value.text().empty()) {
        return engine::Delay::create(duration);
    }
    // Gliding needs a keyframe to come from; the opening one is waited for and then jumped to.
    if (engine::IntervalAction* glide = from ? glideTo(value, type, duration, *widget) : nullptr) {
        return glide;
    }
    engine::Action* jump = jumpTo(value, type, *widget);
    return jump ? engine::Sequence::create({engine::Delay::create(duration), jump}) : nullptr;
}

void GUIAnimation::InstantAction(const GUIKeyframe* keyframe, GUISequenceType type, GUI* widget) {
    if (!keyframe || !hasNode(widget)) {
        return;
    }
    const Value value(*keyframe);
    if (type == Type::Frame) {
        // Unlike the later frames, the first gives the widget its size.
        widget->GoAniFrame(value.integer(), FALSE, FALSE);
    } else if (engine::Action* jump = jumpTo(value, type, *widget)) {
        // Started and stepped by hand rather than run by the node, so the value is on the widget
        // before this returns.
        jump->start(widget->GetNode());
        jump->step(0);
    }
}

// Wraps a segment in its easing. Null comes back as null, and an unknown type is logged and leaves
// the segment as it was, so the animation still plays.
engine::IntervalAction* GUIAnimation::GetEaseAction(engine::IntervalAction* action, int easingType, float easingOpt) {
    // A sequence is a wait and then a jump: there is nothing to ease.
    if (!action || easingType == Easing::kLinear || dynamic_cast<engine::Sequence*>(action)) {
        return action;
    }
    if (easingType == Easing::kInstant) {
        return CActionEaseInstant::create(action);
    }
    for (const EasingRow& easing : kEasings) {
        if (easing.type == easingType) {
            // An elastic curve reads the option as its period, and a keyframe without one carries
            // 0; the default replaces it. The other curves get the option unchanged, even when it
            // is 0.
            const bool lacksPeriod = easing.curve == Curve::kElastic && easingOpt == 0;
            return engine::Ease::create(action, easing.curve, easing.form,
                                        lacksPeriod ? kDefaultElasticPeriod : easingOpt);
        }
    }
    WriteLog(0, "GUIAnimation: Unknown easing type %d", easingType);
    return action;
}

// The reference keeps the action alive past the end of the frame, since no runner holds it. The
// step of 0 shows the start state before the first GoStep. Without a node nothing is started and
// no reference is taken.
void GUIAnimation::InitGoStep(GUI* widget, engine::Action* action) {
    if (hasNode(widget) && action) {
        action->retain();
        action->start(widget->GetNode());
        action->step(0);
    }
}

bool GUIAnimation::GoStep(engine::Action* action, float seconds) {
    if (!action) {
        return false;
    }
    action->step(seconds);
    if (!action->isDone()) {
        return true;
    }
    // Gives back the reference from InitGoStep, so the caller must not use the action again after
    // the answer false.
    action->release();
    return false;
}
