/*
 * Checks two parts of the editor's shell: the frame that lies over the picked widget and drags it
 * along, and the tool bar that folds away to its knob. For the frame, a screen is built from
 * markup and the frame is given a binder from it; drags then go to the frame, and the test looks
 * at the widget below and at the layout commands sent. For the bar, touches fold and unfold it and
 * press a button. Delays and slides run in stage steps.
 */
#include <gtest/gtest.h>

#include "gui/config/binder/binder.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/shell/ui_focus.h"
#include "gui/editor/shell/ui_tool_bar.h"
#include "support/bindings/bindings_test.h"

namespace {

class FrameAndBar : public BindingsTest {
protected:
    // The widgets that the frame reported as moved since the last call.
    std::vector<const GUI*> moves() {
        std::vector<const GUI*> moved;
        for (const SentCommand& sent : stage.root().commands) {
            if (sent.cmd == Command::kLayoutChanged) {
                // The command carries the widget's address in wparam. The addresses are only
                // compared here, so a widget that has gone since does no harm to the list.
                moved.push_back(reinterpret_cast<const GUI*>(sent.wparam));
            }
        }
        stage.root().commands.clear();
        return moved;
    }
};

// The parent's horizontal scale of 2 is there to tell the widget's own size from its size on
// screen. The frame copies the unscaled 100 x 40 and takes on the scale separately.
TEST_F(FrameAndBar, TheFrameLiesOverThePickedWidgetAndMovesIt) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_PARENT" Size="400,300" Offset="100,50" ScaleX="2">
                           <GUI Type="Gui" Key="KW_PICKED" Size="100,40" Offset="10,20"/></GUI>)");
    CBinder* picked = stage.screen().FindBinder("KW_PICKED");
    ASSERT_NE(picked, nullptr);
    auto* frame = stage.addWidget<uiFocus>("frame", {0, 0, 10, 10});
    frame->SetFocus(picked);
    EXPECT_EQ(frame->GetFocusGUI(), picked->GetGui());
    EXPECT_EQ(frame->GetSize(), Size(100, 40));
    EXPECT_EQ(frame->GetScaleX(), 2);
    EXPECT_EQ(frame->GetScaleY(), 1);
    EXPECT_EQ(frame->GetWorldPos(), picked->GetGui()->GetWorldPos());

    // With horizontal movement switched off, a drag by (40, 30) must move the widget by (0, 30).
    frame->SetHorScroll(false);
    frame->SetDragDrop(TRUE);
    const Point from = picked->GetGui()->GetWorldPos();
    // On screen the widget is 200 x 40 because of the parent's scale, so its centre is (100, 20)
    // from its corner.
    const Point centre = from + Point(100, 20);
    stage.drag({centre.x, centre.y}, {centre.x + 40, centre.y + 30});
    stage.step();
    EXPECT_EQ(picked->GetGui()->GetWorldPos(), from + Point(0, 30));
    const std::vector<const GUI*> moved = moves();
    ASSERT_FALSE(moved.empty());
    // A drag may report several moves; the last one has to name the picked widget.
    EXPECT_EQ(moved.back(), picked->GetGui());

    frame->SetFocus(nullptr);
    EXPECT_EQ(frame->GetFocusGUI(), nullptr);
}

TEST_F(FrameAndBar, ChoosingNoneClearsTheFrameOfAReleasedWidget) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_ROOT" Size="960,640">
                           <GUI Type="Gui" Key="KW_PICKED" Size="200,100" Offset="0,0"/></GUI>)");
    CBinder* picked = stage.screen().FindBinder("KW_PICKED");
    ASSERT_NE(picked, nullptr);
    auto* frame = stage.addWidget<uiFocus>("frame", {0, 0, 10, 10});
    frame->SetFocus(picked);
    const Point centre = picked->GetGui()->GetWorldPos() + Point(100, 50);
    // Reads the red of the pixel at the widget's centre, where the frame draws while it is in
    // place. It is read anew at each call, so the same check serves before and after.
    const auto red = [&] { return stage.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).r; };
    ASSERT_GT(red(), 0);
    ASSERT_TRUE(stage.container().Release(picked));
    stage.step();
    // The binder reads as null as soon as the widget is released, before the focus is set to null.
    // SetFocus(nullptr) must therefore still clear the drawing, though by the binder the focus
    // does not seem to change.
    ASSERT_EQ(frame->GetFocusBinder(), nullptr);
    frame->SetFocus(nullptr);
    EXPECT_EQ(red(), 0);
}

TEST_F(FrameAndBar, AHiddenFrameComesBackAfterItsDelay) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_PICKED" Size="100,40"/>)");
    auto* frame = stage.addWidget<uiFocus>("frame", {0, 0, 10, 10});
    frame->SetFocus(stage.screen().FindBinder("KW_PICKED"));
    // The delay counts in steps: after 10 the frame is still hidden, after 20 the 15 have passed.
    frame->HideAndDelayApplyFocus(15);
    EXPECT_FALSE(frame->IsRender());
    stage.step(10);
    EXPECT_FALSE(frame->IsRender());
    stage.step(10);
    EXPECT_TRUE(frame->IsRender());
    EXPECT_EQ(frame->GetSize(), Size(100, 40));
}

TEST_F(FrameAndBar, TheBarSlidesToItsFoldKnobAndReportsItsButtons) {
    auto* bar = stage.addWidget<uiToolBar>("bar", {0, 400, 800, 440});
    bar->InitStartPos();
    // Folded, the bar moves right by 800 - 30 = 770, so that a 30-pixel strip with the knob stays
    // in view. The knob points the way the bar will go.
    EXPECT_EQ(bar->GetStartPos(), Point(770, 400));
    EXPECT_TRUE(bar->IsFold());
    EXPECT_EQ(bar->GetFoldButton()->GetDirection(), uiBtnFold::kLeft);

    // The middle of the strip that is left, 770 to 800. The slide is over after 16 steps.
    stage.tap(785, 420);
    stage.step(16);
    EXPECT_FALSE(bar->IsFold());
    EXPECT_EQ(bar->GetStartPos(), Point(0, 400));
    EXPECT_EQ(bar->GetFoldButton()->GetDirection(), uiBtnFold::kRight);
    // Removes what the unfolding sent, so that only the button's click is collected below.
    stage.root().commands.clear();

    const Point save = bar->GetButton(uiToolBar::kSaveXml)->GetWorldPos();
    // The button is 120 x 32. It ends 100 pixels before the bar's right edge, and (40 - 32) / 2 =
    // 4 pixels of space lie above it.
    EXPECT_EQ(save, Point(800 - 100 - 120, 404));
    stage.tap(save.x + 60, save.y + 16);
    stage.step();
    std::string clicks;
    for (const SentCommand& sent : stage.root().commands) {
        if (sent.cmd == Command::kEditorClick) {
            clicks += sent.caption + ":" + std::to_string(sent.wparam) + " ";
        }
    }
    // The click arrives under the bar's caption, with the button told apart by wparam.
    EXPECT_EQ(clicks, "bar:1 ");

    // Unfolded, the knob stands at the bar's left end, so the same touch as before would miss it.
    stage.tap(15, 420);
    stage.step(16);
    EXPECT_TRUE(bar->IsFold());
    EXPECT_EQ(bar->GetStartPos(), Point(770, 400));
}

}  // namespace
