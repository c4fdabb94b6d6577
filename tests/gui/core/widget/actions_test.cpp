/*
 * Runs timed widget actions and show or hide animations on a stage, then compares the widget's
 * state and the commands its root received. Time is counted in ticks, one for each stage step, so
 * a test can stop one tick before an end and then take the last one. The expected strings give the
 * widget's name, the command number and, after a slash, a value such as the notify id. Taking the
 * commands empties the record, so each check sees only what came after the previous one.
 */
#include <gtest/gtest.h>

#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

// From one opacity to another in ten ticks.
GUIAnimation fade(int from, int to, int repeats = 1) {
    constexpr int kLinear = 1;
    GUIAnimation animation(repeats);
    animation.ImportSequence(GUISequenceType::Alpha, std::to_string(from), 0, kLinear, 0);
    animation.ImportSequence(GUISequenceType::Alpha, std::to_string(to), ticksToSeconds(10), kLinear, 0);
    return animation;
}

struct WidgetActions : testing::Test {
    // The widget is given pointers to these two, so they stand before the stage and are destroyed
    // after it. They end at 200 and 0, which tells an animated showing from a plain one, where the
    // opacity becomes 255.
    GUIAnimation in = fade(0, 200);
    GUIAnimation out = fade(200, 0);
    GuiStage stage;
    HGUI w = stage.addWidget("w", {0, 0, 10, 10});
};

struct WidgetShowing : WidgetActions {
    WidgetShowing() {
        w->SetInAnimation(&in);
        w->SetOutAnimation(&out);
        w->SetNotifyInVisible(TRUE);
    }
};

}  // namespace

TEST_F(WidgetActions, EachAutoActionReachesItsTargetAndReportsInThatFrame) {
    // Each starts an action of 20 ticks after a delay of 10, with the notify id 7.
    const struct {
        // Lambdas without captures convert to plain function pointers, so the rows can hold them
        // directly.
        UINT (*start)(GUI&);
        bool (*arrived)(GUI&);
        UINT cmd;
        CommandParam lparam = 0;
    } kCases[] = {
        {[](GUI& g) { return g.AutoMoveTo(30, 40, 20, 10, 7); },
         [](GUI& g) { return g.GetStartPos() == Point(30, 40); }, 240},
        {[](GUI& g) { return g.AutoSpeedUpMoveTo(1, 2, 20, 10, 7); },
         [](GUI& g) { return g.GetStartPos() == Point(1, 2); }, 240},
        {[](GUI& g) { return g.AutoSlowDownMoveTo(3, 4, 20, 10, 7); },
         [](GUI& g) { return g.GetStartPos() == Point(3, 4); }, 240},
        {[](GUI& g) {
             return g.AutoJumpTo(20, {5, 6}, 9, 2, 10, 7);
         },
         [](GUI& g) { return g.GetStartPos() == Point(5, 6); }, 240},
        {[](GUI& g) {
             return g.AutoBezierTo(20, {7, 8}, {90, 0}, {0, 90}, 10, 7);
         },
         [](GUI& g) { return g.GetStartPos() == Point(7, 8); }, 240},
        {[](GUI& g) { return g.AutoFaceOut(20, 10, FALSE, FALSE, 7); },
         [](GUI& g) { return g.GetAlpha() == 0 && g.IsVisible(); }, 241},
        {[](GUI& g) { return g.AutoFaceIn(20, 10, TRUE, TRUE, 7); }, [](GUI& g) { return g.GetAlpha() == 255; }, 241,
         1},
        {[](GUI& g) { return g.AutoScaleTo(20, 2, 3, 10, 7); }, [](GUI& g) { return g.GetScaleY() == 3; }, 242},
        {[](GUI& g) { return g.AutoTwiceScaleTo(5, 4, 4, 15, 1, 2, 10, 7); }, [](GUI& g) { return g.GetScaleY() == 2; },
         242, 1},
        {[](GUI& g) { return g.AutoRotateTo(20, 90, 10, 7); }, [](GUI& g) { return g.GetRotation() == 90; }, 243},
        {[](GUI& g) { return g.AutoTintTo(20, 0xFF8000, 10, 7); }, [](GUI& g) { return g.GetColor() == 0xFF8000; },
         244},
        {[](GUI& g) {
             return g.AutoSizeTo(20, {50, 60}, 10, 7);
         },
         [](GUI& g) { return g.GetSize() == Size(50, 60); }, 245},
        {[](GUI& g) { return g.AutoBlink(20, 2, 10, 7); }, [](GUI& g) { return g.GetAlpha() == 0; }, 246},
    };
    // The rows share one widget, and each starts from what the last one left: the fade out leaves
    // opacity 0, from which the fade in has to climb to 255. The double scaling splits its 20
    // ticks into 5 and 15.
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        EXPECT_EQ(row.start(*w), row.cmd);
        // Only the actions that report a finished move count as auto moving; fades, scalings and
        // the others do not.
        EXPECT_EQ(w->IsAutoMoving(), row.cmd == Command::kMoveFinish);
        // Delay 10 plus duration 20 makes 30 ticks, so after 29 nothing may have been reported,
        // and the next step must bring both the final state and the command.
        stage.step(29);
        EXPECT_EQ(stage.takeCommands(), "");
        stage.step();
        EXPECT_TRUE(row.arrived(*w));
        EXPECT_FALSE(w->IsAutoMoving());
        ASSERT_EQ(stage.root().commands.size(), 1U);
        EXPECT_EQ(stage.root().commands[0].lparam, row.lparam);
        EXPECT_EQ(stage.takeCommands(), "w:" + std::to_string(row.cmd) + "/7");
    }
}

TEST_F(WidgetActions, AFadeOutHidesAfterItsCommandAndAFadeInShowsAfterItsDelay) {
    w->SetNotifyInVisible(TRUE);
    w->AutoFaceOut(5, 0, FALSE, TRUE, 1);
    // With a blink count of 0 the 60 ticks are not waited for: its command is there within five
    // steps, ahead of that of the fade. The hiding, 144/0, follows the fade's own command.
    w->AutoBlink(60, 0, 0, 2);
    stage.step(5);
    EXPECT_EQ(stage.takeCommands(), "w:246/2 w:241/1 w:144/0");

    // The delay is 5 ticks, so the widget is still hidden after 4 and shown after 6, before the
    // fade itself is over.
    w->AutoFaceIn(5, 5, FALSE, TRUE, 0);
    stage.step(4);
    EXPECT_FALSE(w->IsVisible());
    stage.step(2);
    EXPECT_TRUE(w->IsVisible());
}

TEST_F(WidgetActions, AStoppedOrRemovedActionNeverReports) {
    w->AutoMoveTo(50, 50, 30, 60, 1);
    stage.step(30);
    // The elapsed time is in seconds and includes the delay: 30 ticks are 0.5 s, although the move
    // would only start after 60 ticks.
    EXPECT_NEAR(w->GetActionElapsed(Command::kMoveFinish), 0.5, 1e-4);
    EXPECT_TRUE(w->StopAction(Command::kMoveFinish));
    EXPECT_FALSE(w->StopAction(Command::kMoveFinish));

    const HGUI child = stage.addWidget("child", {0, 0, 5, 5}, w);
    child->AutoMoveTo(50, 50, 30, 0, 2);
    // Detaching a widget ends the actions of its children too, and attaching it again does not
    // resume them. The 90 steps leave ample time for the child's 30-tick move to report if it had
    // survived.
    stage.root().AppendChild(w->RemoveSelf(FALSE), 0, 0);
    stage.step(90);
    EXPECT_FALSE(child->IsAutoMoving());
    EXPECT_FALSE(child->StopAction(Command::kMoveFinish));
    EXPECT_EQ(stage.takeCommands(), "");
}

TEST_F(WidgetActions, AQueuedCommandDiesWithItsWidget) {
    const HGUI doomed = stage.addWidget("doomed", {0, 0, 5, 5});
    w->AutoRotateTo(5, 1, 0, 1);
    doomed->AutoFaceOut(5, 0, FALSE, TRUE, 2);
    // Both actions end in the fifth step. The handler gets the command of w first and deletes the
    // other widget, whose waiting command must then be dropped. RemoveSelf(FALSE) only detaches
    // and returns the widget, hence the delete.
    stage.root().onCommand = [&](HGUI, const SentCommand&) { delete doomed->RemoveSelf(FALSE); };
    stage.step(5);
    EXPECT_EQ(stage.takeCommands(), "w:243/1");
}

TEST_F(WidgetActions, WithoutAnimationsShowingAndHidingActAtOnce) {
    w->SetAlpha(10, FALSE);
    // A value other than TRUE and FALSE does not show the widget: 2 leaves it hidden.
    w->SetVisible(2);
    EXPECT_FALSE(w->IsVisible());
    // The result tells whether anything changed: hiding a hidden widget gives FALSE. Showing it
    // also brings the opacity from 10 back to 255.
    EXPECT_FALSE(w->SetRender(FALSE));
    EXPECT_TRUE(w->SetRender(TRUE));
    EXPECT_EQ(w->GetAlpha(), 255);
    EXPECT_TRUE(w->SetRender(FALSE));
    EXPECT_FALSE(w->IsVisible());
}

TEST_F(WidgetShowing, TheOutAnimationHidesAtItsEndAndTheInAnimationRunsOnce) {
    w->SetRender(FALSE);
    stage.step(9);
    // A second request to hide must not restart the ten ticks; the widget is still visible after 9
    // and hidden by the tenth.
    w->SetRender(FALSE);
    EXPECT_TRUE(w->IsVisible());
    stage.step();
    // Read before takeCommands, which empties the list.
    EXPECT_EQ(stage.root().commands.back().lparam, pointerToParam(&out));
    EXPECT_EQ(stage.takeCommands(), "w:144/0 w:247");

    w->SetRender(TRUE);
    stage.step(5);
    w->SetRender(TRUE);
    stage.step(30);
    EXPECT_EQ(stage.takeCommands(), "w:144/1 w:247");
    EXPECT_TRUE(w->IsVisible());
    EXPECT_FALSE(in.IsFinishVisible());
}

TEST_F(WidgetShowing, TurningBackEndsTheRunningAnimationAtOnce) {
    w->SetRender(FALSE);
    stage.step(3);
    // Showing at tick 3 of the out animation ends that one early, so both animations report an end
    // with 247, and the opacity settles at the 200 of the in animation.
    w->SetRender(TRUE);
    stage.step(30);
    EXPECT_EQ(stage.takeCommands(), "w:144/0 w:144/1 w:247 w:247");
    EXPECT_EQ(w->GetAlpha(), 200);

    GUIAnimation pulse = fade(50, 100, -1);
    w->SetInAnimation(&pulse);
    w->SetRender(TRUE);
    stage.step(3);
    w->SetRender(FALSE);
    stage.step(30);
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(w->GetNode()->runningActionCount(), 0);
}

TEST_F(WidgetShowing, AnOutAnimationThatWasCutShortDoesNotBlockTheNext) {
    w->SetRender(FALSE);
    stage.step(3);
    // Detaching stops the out animation before it could hide the widget. The next hide must start
    // afresh and take its full ten ticks instead of waiting for an end that will not come.
    stage.root().AppendChild(w->RemoveSelf(FALSE), 0, 0);
    stage.step();
    w->SetRender(FALSE);
    stage.step(10);
    EXPECT_FALSE(w->IsVisible());
}

TEST_F(WidgetShowing, AnInAnimationsEndIsTakenForThatOfAPlayedOne) {
    GUIAnimation pulse = fade(50, 100, -1);
    w->ReStartAni(&pulse);
    w->SetRender(TRUE);
    stage.step(10);
    // The in animation's end is reported here with 224 and not 247. The second showing, with no
    // such mix-up left, gives 247 again.
    EXPECT_EQ(stage.takeCommands(), "w:224");
    w->SetRender(TRUE);
    stage.step(10);
    EXPECT_EQ(stage.takeCommands(), "w:247");
}
