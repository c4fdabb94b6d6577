/*
 * Plays frame animations and keyframe animations on one widget of a test stage and compares what
 * happens, tick by tick, with a short expected text. The fixture writes a film of four frames,
 * loads it through the shared resource manager and attaches it to the widget. A test then
 * typically starts a play, lets watch or the stage advance the ticks, and reads frames, commands
 * or properties back. Ticks pass when a test steps the stage; an animation prepared with
 * InitAnimation waits for explicit steps instead.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/actions/action.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/resources/res_mgr.h"
#include "support/common/log_capture.h"
#include "support/gui/gui_stage.h"

namespace {

// Seconds in one stage step. ImportSequence and GoStep take seconds, so tests multiply by this,
// while the Tm numbers inside a key count ticks.
constexpr float kTick = Stage::kFrameSeconds;

class Playback : public testing::Test {
protected:
    // Frame 1 alone is 12 wide and the last frame alone waits 10 instead of 5, so sizes and ticks
    // tell the frames apart. The files must exist before parseXML reads them, and the film must be
    // loaded before it can be attached.
    Playback() {
        stage_.writePicture("film.png", 64, 16, {255, 0, 0, 255});
        stage_.writeFile("film.xml", R"(
            <group name="Film"><texture resname="Sheet" filename="film.png"/><animate resname="Four" filename=""/></group>
            <animate name="Film.Four">
                <frame texresname="Film.Sheet" alpha="255" texrange="0,0,8,16" waittime="5"/>
                <frame texresname="Film.Sheet" alpha="255" texrange="8,0,12,16" waittime="5"/>
                <frame texresname="Film.Sheet" alpha="255" texrange="20,0,8,16" waittime="5"/>
                <frame texresname="Film.Sheet" alpha="255" texrange="28,0,8,16" waittime="10"/>
            </animate>)");
        CResMgr::instance()->parseXML("film.xml");
        widget_->AttachAnimate("Film.Four", TRUE);
    }

    // What happens in the next ticks, as "1@5 224@20": new frames and commands, with the tick of each.
    std::string watch(int ticks) {
        std::string events;
        for (int tick = 1; tick <= ticks; ++tick) {
            const LONG before = widget_->GetAniFrameFocus();
            stage_.step();
            // In a tick that brings both, the frame is written before the command, as in "3@20
            // 224@20". Ticks count from 1 in each call.
            if (widget_->GetAniFrameFocus() != before) {
                events += formatText(" %d@%d", widget_->GetAniFrameFocus(), tick);
            }
            // The exchange empties the root's list, so each command is reported once; one left
            // from before the call shows up at tick 1.
            for (const SentCommand& command : std::exchange(stage_.root().commands, {})) {
                events += formatText(" %u@%d", command.cmd, tick);
            }
        }
        // Every event begins with a blank. substr(1) drops the first one, but would throw on an
        // empty text.
        return events.empty() ? events : events.substr(1);
    }

    void play(std::string_view key) { widget_->ReStartAni(GUIAnimation::GetAnimationByKey(key)); }

    // Declared before widget_, whose initialiser already needs the stage.
    GuiStage stage_;
    GUI* widget_ = stage_.addWidget("w", Rect(100, 100, 140, 120));
};

TEST_F(Playback, FramesPlayedOnceEndInOneCommandAndThenHideTheWidget) {
    // Runs as the command arrives, so it proves that the widget is hidden after the command and
    // not before it.
    stage_.root().onCommand = [](HGUI child, const SentCommand&) { EXPECT_TRUE(child->IsVisible()); };
    widget_->ReStartAni(1, 1, FALSE, FALSE);
    EXPECT_EQ(watch(60), "1@5 2@10 3@20 224@20");
    EXPECT_FALSE(widget_->IsVisible());
    EXPECT_FALSE(widget_->IsAniPlaying());
}

TEST_F(Playback, FrameRangesFollowLoopsStepAndTheCurrentFrame) {
    // A frame appears once its own wait has passed: frames 1, 2 and 3 wait 5, 5 and 10, hence
    // ticks 5, 10 and 20. Counted rounds report frame 1 first, so 1@25 follows 3@20, whereas an
    // endless play (-1) comes through frame 0 too. Step 0 acts as 1, and zero loops send nothing.
    // PlayAni goes on after the current frame; from the last one nothing is left, so even five
    // loops end at tick 1.
    const struct {
        bool fromCurrent;
        LONG current, loops, step;
        const char* events;
    } kCases[] = {
        {false, 2, 2, 1, "1@5 2@10 3@20 1@25 2@30 3@40 224@40"},
        {false, 2, 1, 2, "1@5 3@15 224@15"},
        {false, 0, 1, 0, "1@5 2@10 3@20 224@20"},
        {false, 1, -1, 3, "0@5 3@15 0@20 3@30 0@35"},
        {false, 1, 0, 1, ""},
        {true, 2, -1, 1, "3@10 0@15 1@20 2@25 3@35 0@40"},
        {true, 1, 1, 1, "2@5 3@15 224@15"},
        {true, 3, 5, 1, "224@1"},
    };
    for (const auto& play : kCases) {
        // The previous case may still be running without end, so it is stopped before the start
        // frame is set.
        widget_->StopAni(FALSE);
        widget_->GoAniFrame(play.current, TRUE, TRUE);
        if (play.fromCurrent) {
            widget_->PlayAni(play.loops, play.step, TRUE, FALSE);
        } else {
            widget_->ReStartAni(play.loops, play.step, TRUE, FALSE);
        }
        EXPECT_EQ(watch(40), play.events);
    }
}

TEST_F(Playback, AParentStartsPausesAndStopsItsChildren) {
    stage_.root().ReStartAni(-1, 1, TRUE, TRUE);
    stage_.root().PauseAni(TRUE, TRUE);
    EXPECT_EQ(watch(20), "");
    stage_.root().PauseAni(FALSE, TRUE);
    // The paused ticks do not count. Frame 0 is due after 5 ticks but is already on show, so the
    // first change is frame 1 after 5 more.
    EXPECT_EQ(watch(10), "1@10");
    widget_->SetVisible(FALSE);
    EXPECT_EQ(watch(20), "") << "a hidden widget keeps its picture";
    stage_.root().StopAni(TRUE);
    EXPECT_FALSE(widget_->IsAniPlaying());
}

TEST_F(Playback, AttachingAndShowingFrames) {
    EXPECT_FALSE(widget_->AttachAnimate("Film.Unknown", FALSE));
    // Indexes past the last frame or below zero change neither the focus nor the size. The failed
    // attach has left the film in place too, or frame 1 could not be shown further down.
    widget_->GoAniFrame(4, TRUE, FALSE);
    widget_->GoAniFrame(-1, FALSE, FALSE);
    EXPECT_EQ(widget_->GetAniFrameFocus(), 0);
    EXPECT_EQ(widget_->GetSize(), Size(40, 20));

    widget_->GoAniFrame(1, TRUE, FALSE);
    EXPECT_EQ(widget_->GetSize(), Size(12, 16));
    // The answer is the width of frame 0, although frame 1 with its 12 is on show.
    EXPECT_EQ(widget_->GetAniW(FALSE), 8);

    widget_->DetachAnimate();
    EXPECT_EQ(widget_->GetAniFrameTotal(), 0u);
    EXPECT_EQ(widget_->GetAniFrameFocus(), -1);
    EXPECT_FALSE(widget_->AdjustSizeByAni(TRUE));
}

TEST_F(Playback, KeyframesDriveEveryProperty) {
    // Halfway, at tick 5, x is (10 + 110) / 2 = 60 and y is 30; scales are percentages, so 50 to
    // 150 gives 1; alpha 100.5 is cut to 100. The colour 16711680 is 0xFF0000.
    play("GA1_PX10Y20Tm0_PX110Y40Tm10_S50Tm0_S150Tm10_R0Tm0_R90Tm10_A0Tm0_A201Tm10_C0Tm0_C16711680Tm10_F2Tm5");
    EXPECT_EQ(widget_->GetStartPos(), Point(10, 20)) << "start values apply at once";
    EXPECT_EQ(watch(5), "2@5");
    EXPECT_NEAR(widget_->GetStartPosX(), 60, 0.01);
    EXPECT_NEAR(widget_->GetStartPosY(), 30, 0.01);
    EXPECT_NEAR(widget_->GetScaleY(), 1, 0.01);
    EXPECT_NEAR(widget_->GetRotation(), 45, 0.01);
    EXPECT_EQ(widget_->GetAlpha(), 100);
    // Tick 5 of this call is tick 10 of the animation, where its last keyframes lie.
    EXPECT_EQ(watch(10), "224@5");
    EXPECT_EQ(widget_->GetColor(), 0xFF0000u);
    EXPECT_FALSE(widget_->IsVisible());
}

TEST_F(Playback, AKeysPrefixAndItsLongestPropertyDecideTheEnd) {
    // The prefix number counts rounds and the longest property sets the length of one: GA2 with a
    // last keyframe at 20 ends at 40. An empty prefix plays once, GAx and a zero length end at
    // tick 1, and XN sends no end within the 60 ticks.
    const std::pair<const char*, const char*> kCases[] = {
        {"GA2_A0Tm0_A255Tm10_S0Tm0_S100Tm20", "224@40"},
        {"_A0Tm0_A255Tm7", "224@7"},
        {"GA1_Tm30_A255Tm45", "224@45"},
        {"GAx_A0Tm0_A255Tm10", "224@1"},
        {"GAN_A9Tm0", "224@1"},
        {"XN_A0Tm0_A255Tm10", ""},
    };
    for (const auto& [key, events] : kCases) {
        play(key);
        EXPECT_EQ(watch(60), events) << key;
    }
}

TEST_F(Playback, MovesAddUpAndALateFirstKeyframeJumps) {
    const Point start = widget_->GetStartPos();
    // DX values are relative, so (10,5) and (10,0) add up to (20,5). Alpha has no keyframe at 0:
    // it keeps 255 through tick 14 and takes 7 at its keyframe instead of blending towards it.
    play("GA1_DX0Y0Tm0_DX10Y5Tm10_DX10Y0Tm20_A7Tm15");
    stage_.step(14);
    EXPECT_EQ(widget_->GetAlpha(), 255);
    stage_.step(6);
    EXPECT_EQ(widget_->GetAlpha(), 7);
    EXPECT_EQ(widget_->GetStartPos(), start + Point(20, 5));
}

TEST_F(Playback, EasingBelongsToTheSegmentsEnd) {
    const LogCapture log;
    // Halfway, kIn with option 2 gives 0.5 squared, 63 of 255, and kOut the square root of 0.5,
    // 180. The unknown type 20 runs linearly to 127 and is logged. Values beyond 0 to 255 are
    // clamped. The kBounceIn on the first keyframe has no effect.
    const struct {
        int easing;
        float option;
        int ticks, alpha;
    } kCases[] = {
        {Easing::kInstant, 0, 1, 255}, {Easing::kIn, 2, 5, 63}, {Easing::kOut, 2, 5, 180}, {20, 0, 5, 127},
        {Easing::kBackOut, 0, 6, 255},  // overshoots
        {Easing::kBackIn, 0, 4, 0},     // undershoots
    };
    for (const auto& eased : kCases) {
        GUIAnimation animation;
        animation.ImportSequence(GUISequenceType::Alpha, "0", 0, Easing::kBounceIn, 0);
        animation.ImportSequence(GUISequenceType::Alpha, "255", 10 * kTick, eased.easing, eased.option);
        widget_->ReStartAni(&animation);
        stage_.step(eased.ticks);
        EXPECT_EQ(widget_->GetAlpha(), eased.alpha) << eased.easing;
        // The animation is local to this pass, so its play ends before it is destroyed.
        widget_->StopAni(FALSE);
    }
    EXPECT_TRUE(log.contains("easing type 20"));
}

TEST_F(Playback, AFadeReachesAllDescendantsAndAStartValueOnlyTheChildren) {
    GUI* child = stage_.addWidget("child", Rect(0, 0, 9, 9), widget_);
    GUI* grandchild = stage_.addWidget("grandchild", Rect(0, 0, 9, 9), child);
    GUIAnimation* fade = GUIAnimation::GetAnimationByKey("GA1_W10Tm0_W99Tm4");
    fade->SetFinishVisible(true);
    widget_->ReStartAni(fade);
    // The start value sets the direct child at once; the grandchild changes only when the stage
    // steps.
    EXPECT_EQ(child->GetAlpha(), 10);
    EXPECT_EQ(grandchild->GetAlpha(), 255);
    EXPECT_EQ(watch(5), "224@4");
    EXPECT_EQ(grandchild->GetAlpha(), 99);
    EXPECT_TRUE(widget_->IsVisible());
}

TEST_F(Playback, SteppingByHand) {
    GUIAnimation* animation = GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A201Tm10_S200Tm3");
    widget_->ReStartAni(animation);
    EXPECT_FALSE(widget_->InitAnimation(animation)) << "not while playing";
    widget_->StopAni(FALSE);

    ASSERT_TRUE(widget_->InitAnimation(animation));
    EXPECT_EQ(watch(20), "") << "frames do not move it";
    EXPECT_TRUE(widget_->GoStep(5 * kTick));
    EXPECT_EQ(widget_->GetAlpha(), 100);
    EXPECT_EQ(widget_->GetScaleX(), 2);
    // Going back to the start also restores the scale, which has no keyframe at 0, and ends the
    // manual run, so the next GoStep is refused.
    EXPECT_TRUE(widget_->GoFirstStep());
    EXPECT_EQ(widget_->GetAlpha(), 0);
    EXPECT_EQ(widget_->GetScaleX(), 1);
    EXPECT_FALSE(widget_->GoStep(kTick));

    ASSERT_TRUE(widget_->InitAnimation(animation));
    widget_->StopAni(FALSE);
    EXPECT_FALSE(widget_->GoLastStep());

    ASSERT_TRUE(widget_->InitAnimation(animation));
    EXPECT_TRUE(widget_->GoLastStep());
    EXPECT_EQ(widget_->GetAlpha(), 201);
    EXPECT_EQ(watch(5), "224@1");
    EXPECT_FALSE(widget_->IsVisible());
}

TEST_F(Playback, OnePropertyCanBeSampledTickByTick) {
    const GUIAnimation* animation = GUIAnimation::GetAnimationByKey("GAN_R0Tm0_R10Tm2_R40Tm5");
    const GUISequenceProperty* turn = animation->GetSequence(GUISequenceType::Rotation);
    EXPECT_EQ(GUIAnimation::CreateAnimation(widget_, turn, 3), nullptr);
    engine::Action* action = GUIAnimation::CreateAnimation(widget_, turn, 1);
    GUIAnimation::InitGoStep(widget_, action);
    std::string samples;
    // Starting from keyframe 1, the turn goes from 10 to 40 in 3 ticks. The step that reaches the
    // end returns false, so 40 is not sampled.
    do {
        samples += formatText("%.0f ", widget_->GetRotation());
    } while (GUIAnimation::GoStep(action, kTick));
    EXPECT_EQ(samples, "10 20 30 ");
    EXPECT_EQ(watch(2), "");
}

TEST_F(Playback, TheFinishHookMayStartTheNextAnimation) {
    struct Chained : GUI {
        void OnAniPlayFinish() override { ReStartAni(GUIAnimation::GetAnimationByKey("GAN_R0Tm0_R90Tm9")); }
    };
    GUI* chained = stage_.addWidget<Chained>("chained", Rect(0, 0, 9, 9));
    chained->InitAnimation(GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A9Tm9"));
    // One whole second runs past the last keyframe, so the step reports the end. The hook's
    // animation must survive that finish: 3 of its 9 ticks turn the widget by 30.
    EXPECT_FALSE(chained->GoStep(1));
    stage_.step(3);
    EXPECT_NEAR(chained->GetRotation(), 30, 0.01);
}

}  // namespace
