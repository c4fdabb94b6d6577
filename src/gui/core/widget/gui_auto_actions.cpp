// The auto actions: one engine action after a delay, ended by a finish callback of the notifier.
#include "engine/actions/composite.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "gui/core/animation/widget_actions.h"
#include "gui/core/scene/notify_to_gui.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// Turns the Auto calls into engine actions on the widget's node. Each call builds its action with
// times in seconds and passes it with an Ending to runAuto, which wraps it between a delay and a
// finish callback, runs it and records it under the command type. StopAction and GetActionElapsed
// find the whole sequence again by that type. Kinds that share a type, such as fading in and
// fading out, therefore also share one place in the record.
struct Ending {
    UINT type;
    CNotifyToGUI::FinishCallback callback;
};

constexpr Ending kMove{Command::kMoveFinish, &CNotifyToGUI::SpriteMoveFinished};
constexpr Ending kFadeIn{Command::kFadeFinish, &CNotifyToGUI::SpriteFadeInFinished};
// Both fade-outs have the same type and differ only in the callback, which AutoFaceOut picks by
// its hide argument.
constexpr Ending kFadeOutAndHide{Command::kFadeFinish, &CNotifyToGUI::SpriteFadeOutFinished};
constexpr Ending kFadeOut{Command::kFadeFinish, &CNotifyToGUI::SpriteFadeOutFinishedNoChangeRender};
constexpr Ending kScale{Command::kScaleFinish, &CNotifyToGUI::SpriteScaleFinished};
// Shares its type with kScale, so stopping by kScaleFinish reaches whichever of the two was
// started last.
constexpr Ending kTwiceScale{Command::kScaleFinish, &CNotifyToGUI::SpriteTwiceScaleFinished};
constexpr Ending kRotate{Command::kRotateFinish, &CNotifyToGUI::SpriteRotateFinished};
constexpr Ending kTint{Command::kTintFinish, &CNotifyToGUI::SpriteTintFinished};
constexpr Ending kSize{Command::kSizeFinish, &CNotifyToGUI::SpriteSizeFinished};
constexpr Ending kBlink{Command::kBlinkFinish, &CNotifyToGUI::SpriteBlinkFinished};

// An earlier action of the same type keeps running, but can no longer be stopped by its type.
UINT runAuto(engine::Node& node, const Ending& ending, engine::Action* action, UINT delay, UINT notifyId) {
    CGAtr& record = *widgetOf(&node)->GetAtr();
    // The callback is the last step, so it runs only when the delay and the action have both
    // completed.
    engine::Action* sequence = engine::Sequence::create(
        {engine::Delay::create(ticksToSeconds(delay)), action, CNotifyToGUI::finishAction(ending.callback, action)});
    node.runAction(sequence);
    // The notify id is filed under the inner action, the same one that finishAction received, and
    // not under the sequence.
    record.AddActionNotifyID(action, notifyId);
    if (ending.type == Command::kMoveFinish) {
        // Set at once, so the widget counts as moving during the delay too.
        record.SetMoving(TRUE);
    }
    // Records the sequence and not the inner action, so that stopping it also cancels a pending
    // delay and the finish callback.
    return record.AddAction(ending.type, sequence);
}

engine::Point enginePosition(const engine::Node& node, const Point& position) {
    return CNodeToGUI::nodePosGUIToEngine(widgetOf(&node), position);
}

// The target is converted when the call is made, not when the delay ends.
engine::Action* moveTo(const engine::Node& node, const Point& position, UINT frames) {
    return engine::MoveTo::create(ticksToSeconds(frames), enginePosition(node, position));
}

engine::Action* exponentially(engine::EaseForm form, engine::Action* action) {
    return engine::Ease::create(action, engine::Curve::kExponential, form);
}

engine::Action* scaleTo(UINT frames, FLOAT scaleX, FLOAT scaleY) {
    return engine::ScaleTo::create(ticksToSeconds(frames), scaleX, scaleY);
}

}  // namespace

// Stops the latest action of the type. Its finish callback is part of the stopped sequence and
// does not run.
BOOL GUI::StopAction(UINT type) {
    engine::Node& node = requireNode();
    // The counted pointer keeps the action alive after the record has dropped it, until the node
    // has stopped it.
    const engine::RefPtr<engine::Action> action = m_lpAtr->DelAction(type);
    if (!action) {
        return FALSE;
    }
    node.stopAction(action);
    return TRUE;
}

// Measures the whole sequence, delay included, in the engine's time and not in ticks. Without such
// an action the result is 0.
FLOAT GUI::GetActionElapsed(UINT type) {
    requireNode();
    const engine::Action* action = m_lpAtr->GetAction(type);
    return action ? static_cast<FLOAT>(action->elapsed()) : 0;
}

UINT GUI::AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId) {
    engine::Node& node = requireNode();
    return runAuto(node, kMove, moveTo(node, {x, y}, frames), delay, notifyId);
}

// Easing in starts slowly and gains speed towards the target.
UINT GUI::AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId) {
    engine::Node& node = requireNode();
    return runAuto(node, kMove, exponentially(engine::EaseForm::kIn, moveTo(node, {x, y}, frames)), delay, notifyId);
}

// Easing out starts fast and loses speed towards the target.
UINT GUI::AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId) {
    engine::Node& node = requireNode();
    return runAuto(node, kMove, exponentially(engine::EaseForm::kOut, moveTo(node, {x, y}, frames)), delay, notifyId);
}

UINT GUI::AutoJumpTo(UINT frames, const Point& target, FLOAT height, int jumps, UINT delay, UINT notifyId) {
    engine::Node& node = requireNode();
    // Only the target is converted to engine coordinates; the height goes through as given.
    engine::Action* jump = engine::JumpTo::create(ticksToSeconds(frames), enginePosition(node, target), height, jumps);
    return runAuto(node, kMove, jump, delay, notifyId);
}

UINT GUI::AutoBezierTo(UINT frames, const Point& end, const Point& control1, const Point& control2, UINT delay,
                       UINT notifyId) {
    engine::Node& node = requireNode();
    // The engine action takes the two control points before the end point, the reverse of this
    // method's parameters.
    engine::Action* curve = engine::BezierTo::create(ticksToSeconds(frames), enginePosition(node, control1),
                                                     enginePosition(node, control2), enginePosition(node, end));
    return runAuto(node, kMove, curve, delay, notifyId);
}

UINT GUI::AutoFaceIn(UINT frames, UINT delay, BOOL withChildren, BOOL showFirst, UINT notifyId) {
    engine::Action* fade = CActionFadeInWithChild::create(ticksToSeconds(frames), withChildren);
    if (showFirst) {
        // Showing is part of the delayed action, so a hidden widget stays hidden until the delay
        // is over. The notify id then belongs to this combined action.
        fade = engine::Sequence::create({engine::Show::create(), fade});
    }
    return runAuto(requireNode(), kFadeIn, fade, delay, notifyId);
}

UINT GUI::AutoFaceOut(UINT frames, UINT delay, BOOL withChildren, BOOL hide, UINT notifyId) {
    engine::Action* fade = CActionFadeOutWithChild::create(ticksToSeconds(frames), withChildren);
    // The fade itself is the same either way; what happens to visibility is left to the finish
    // callback.
    return runAuto(requireNode(), hide ? kFadeOutAndHide : kFadeOut, fade, delay, notifyId);
}

UINT GUI::AutoSizeTo(UINT frames, const Size& size, UINT delay, UINT notifyId) {
    engine::Action* resize = CActionSizeTo::create(ticksToSeconds(frames), CNodeToGUI::getSize(size));
    return runAuto(requireNode(), kSize, resize, delay, notifyId);
}

UINT GUI::AutoScaleTo(UINT frames, FLOAT scaleX, FLOAT scaleY, UINT delay, UINT notifyId) {
    return runAuto(requireNode(), kScale, scaleTo(frames, scaleX, scaleY), delay, notifyId);
}

UINT GUI::AutoTwiceScaleTo(UINT frames1, FLOAT scaleX1, FLOAT scaleY1, UINT frames2, FLOAT scaleX2, FLOAT scaleY2,
                           UINT delay, UINT notifyId) {
    // The two scalings count as one action: with 10 and 20 frames it lasts 30 ticks after the
    // delay, and one callback follows the second scaling.
    engine::Action* both =
        engine::Sequence::create({scaleTo(frames1, scaleX1, scaleY1), scaleTo(frames2, scaleX2, scaleY2)});
    return runAuto(requireNode(), kTwiceScale, both, delay, notifyId);
}

UINT GUI::AutoRotateTo(UINT frames, FLOAT angle, UINT delay, UINT notifyId) {
    return runAuto(requireNode(), kRotate, engine::RotateTo::create(ticksToSeconds(frames), angle), delay, notifyId);
}

UINT GUI::AutoTintTo(UINT frames, DWORD color, UINT delay, UINT notifyId) {
    engine::Action* tint = engine::TintTo::create(ticksToSeconds(frames), CNodeToGUI::getColor(color));
    return runAuto(requireNode(), kTint, tint, delay, notifyId);
}

UINT GUI::AutoBlink(UINT frames, UINT times, UINT delay, UINT notifyId) {
    // One blink is a fade in and a fade out of equal length. If the frames come to 2 seconds and
    // times is 4, each half lasts 2 / 4 / 2 = 0.25 seconds, and four blinks fill the 2 seconds.
    // Zero times is caught before the division.
    const double half = times == 0 ? 0 : static_cast<double>(ticksToSeconds(frames)) / times / 2;
    engine::Action* blink = engine::Sequence::create(
        {CActionFadeInWithChild::create(half, false), CActionFadeOutWithChild::create(half, false)});
    // The repeat sits inside the sequence, so the delay and the callback happen once and not per
    // blink.
    return runAuto(requireNode(), kBlink, engine::Repeat::create(blink, times), delay, notifyId);
}
