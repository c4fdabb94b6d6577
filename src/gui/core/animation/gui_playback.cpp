// Playing, pausing and hand-stepping a widget's frame and keyframe animations.
#include <algorithm>

#include "engine/actions/composite.h"
#include "engine/actions/interval.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/animation/widget_actions.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/scene/notify_to_gui.h"
#include "gui/core/widget/gui_atr.h"

namespace {

using ActionHold = engine::RefPtr<engine::Action>;

struct FramePlay {
    LONG loops;
    LONG step;
    BOOL mute;
    bool fromCurrent;
};

// Ends the played action, whether the engine runs it or it is stepped by hand.
void stopPlayed(CGAtr& record) {
    if (const ActionHold action = record.GetAniAction()) {
        record.GetNode()->stopAction(action);
        action->stop();
    }
    record.SetAniAction(nullptr);
}

// The node is shown behind the widget's back: no hook runs and no command is sent.
void prepareToPlay(CGAtr& record) {
    record.GetNode()->setVisible(true);
    record.GetNode()->resumeActions();
    record.SetAniPaused(FALSE);
}

void runPlayed(CGAtr& record, engine::Action* action) {
    // Showing the start state ran the widget's hooks, which may have started an animation of their own.
    stopPlayed(record);
    record.SetAniAction(action);
    record.GetNode()->runAction(action);
}

// Waits for and shows every step-th frame from `begin` to before `end`, counting on round the last frame.
engine::Action* frameSequence(const Animate& animate, size_t begin, size_t end, const FramePlay& play) {
    engine::Actions steps;
    for (size_t i = begin; i < end; i += static_cast<size_t>(std::max(play.step, 1))) {
        const size_t frame = i % animate.frames.size();
        steps.push_back(engine::Delay::create(ticksToSeconds(animate.frames[frame].delay)));
        steps.push_back(CActionGoFrame::create(static_cast<LONG>(frame), play.mute));
    }
    return engine::Sequence::create(steps);
}

void playFrames(GUI& widget, const FramePlay& play) {
    CGAtr& record = *widget.GetAtr();
    stopPlayed(record);
    const Animate* animate = CResMgr::instance()->getAnimate(record.GetResName());
    if (!animate) {
        return;
    }
    prepareToPlay(record);
    const size_t count = animate->frames.size();
    if (count <= 1) {
        return;
    }
    const LONG first = play.fromCurrent ? record.GetAniIndex() : 0;
    const auto next = static_cast<size_t>(first + 1);
    if (play.loops < 0) {
        const size_t begin = play.fromCurrent ? next : 0;
        runPlayed(record, engine::Repeat::forever(frameSequence(*animate, begin, begin + count, play)));
        return;
    }
    // The first frame is shown once, and is no member of the repeated rounds.
    widget.GoAniFrame(first, FALSE, FALSE);
    engine::Action* rounds =
        engine::Repeat::create(frameSequence(*animate, next, count, play), static_cast<uint32_t>(play.loops));
    engine::Action* finish = CNotifyToGUI::finishAction(&CNotifyToGUI::SpriteActionFinished, &widget);
    runPlayed(record, engine::Sequence::create({rounds, finish}));
}

void playFrames(GUI& widget, const FramePlay& play, BOOL withChildren) {
    if (play.loops == 0) {
        widget.StopAni(withChildren);
        return;
    }
    if (withChildren) {
        widget.GetAtr()->forEachChild([&play](GUI& child) { playFrames(child, play, TRUE); });
    }
    playFrames(widget, play);
}

void playKeyframes(GUI& widget, GUIAnimation* animation, UINT startIndex) {
    if (animation) {
        CGAtr& record = *widget.GetAtr();
        stopPlayed(record);
        prepareToPlay(record);
        runPlayed(record, animation->CreateAnimation(&widget, startIndex));
    }
}

// The action that may be stepped by hand, if there is one.
ActionHold pausedAction(const CGAtr& record) {
    return record.IsAniPaused() ? record.GetAniAction() : nullptr;
}

// The hook at an action's end may already have started the next one, which must stay.
void dropStepped(CGAtr& record, const engine::Action* action) {
    if (record.GetAniAction() == action) {
        stopPlayed(record);
    }
}

BOOL stepAndDrop(CGAtr& record, double seconds) {
    const ActionHold action = pausedAction(record);
    if (!action) {
        return FALSE;
    }
    const CGAtr::NodeHold node = record.GetNode();
    action->step(seconds);
    dropStepped(record, action);
    return TRUE;
}

}  // namespace

void GUI::ReStartAni(LONG loops, LONG step, BOOL mute, BOOL withChildren) {
    requireNode();
    playFrames(*this, {.loops = loops, .step = step, .mute = mute, .fromCurrent = false}, withChildren);
}

void GUI::PlayAni(LONG loops, LONG step, BOOL mute, BOOL withChildren) {
    requireNode();
    playFrames(*this, {.loops = loops, .step = step, .mute = mute, .fromCurrent = true}, withChildren);
}

void GUI::ReStartAni(GUIAnimation* animation) {
    requireNode();
    playKeyframes(*this, animation, 0);
}

void GUI::PlayAni(GUIAnimation* animation) {
    requireNode();
    // Without a current frame the index lies beyond every keyframe, and the animation ends at once.
    playKeyframes(*this, animation, static_cast<UINT>(GetAniFrameFocus()));
}

void GUI::ReStartAniByID(UINT id) {
    ReStartAni(GUIAnimation::GetAnimationByID(id));
}

void GUI::PlayAniByID(UINT id) {
    PlayAni(GUIAnimation::GetAnimationByID(id));
}

void GUI::StopAni(BOOL withChildren) {
    requireNode();
    if (withChildren) {
        m_lpAtr->forEachChild([](GUI& child) { child.StopAni(TRUE); });
    }
    stopPlayed(*m_lpAtr);
    m_lpAtr->SetAniPaused(TRUE);
}

void GUI::PauseAni(BOOL pause, BOOL withChildren) {
    engine::Node& node = requireNode();
    if (withChildren) {
        m_lpAtr->forEachChild([pause](GUI& child) { child.PauseAni(pause, TRUE); });
    }
    m_lpAtr->SetAniPaused(pause);
    if (!pause) {
        // Also without a played action: it may have been stopped while the node's other actions were held.
        node.resumeActions();
    } else if (IsAniPlaying()) {
        node.pauseActions();
    }
}

BOOL GUI::IsAniPlaying() const {
    return m_lpAtr->GetAniAction() != nullptr;
}

BOOL GUI::IsAniPaused() const {
    return m_lpAtr->IsAniPaused();
}

BOOL GUI::InitAnimation(GUIAnimation* animation) {
    if (!animation || !IsAniPaused()) {
        return FALSE;
    }
    requireNode();
    GoLastStep();
    engine::Action* action = animation->CreateAnimation(this, 0);
    stopPlayed(*m_lpAtr);
    GUIAnimation::InitGoStep(this, action);
    m_lpAtr->SetAniAction(action);
    // The record's reference replaces the one just taken, so that the action goes however the stepping ends.
    action->release();
    return TRUE;
}

BOOL GUI::GoStep(FLOAT seconds) {
    const ActionHold action = pausedAction(*m_lpAtr);
    if (!action) {
        return FALSE;
    }
    const CGAtr::NodeHold node = &requireNode();
    action->step(seconds);
    if (!action->isDone()) {
        return TRUE;
    }
    dropStepped(*m_lpAtr, action);
    return FALSE;
}

BOOL GUI::GoLastStep() {
    return stepAndDrop(*m_lpAtr, kFastForwardSeconds);
}

BOOL GUI::GoFirstStep() {
    return stepAndDrop(*m_lpAtr, -kFastForwardSeconds);
}
