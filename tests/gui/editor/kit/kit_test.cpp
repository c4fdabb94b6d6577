/*
 * Drives the editor's small controls (button, foldable row, radio and toggle buttons, slider,
 * crop, fold knob) by touch on a test stage and checks the state they keep and the commands that
 * reach the stage's root. The fixture joins those commands into one string, so that order, sender
 * and both parameters are compared at once. Reading the string empties the queue, so an
 * expectation covers what was sent since the last read. The stage is stepped after the touches and
 * before their commands are read.
 */
#include <gtest/gtest.h>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_draw_crop.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/kit/ui_slider.h"
#include "support/gui/gui_stage.h"

namespace {

class EditorKit : public testing::Test {
protected:
    // The editor's commands since the last call, as "caption:command/wparam/lparam".
    std::string commands() {
        std::string described;
        for (const SentCommand& sent : stage.root().commands) {
            // Other commands are left out of the text, but the clear below drops them as well.
            if (sent.cmd == Command::kEditorLongPress || sent.cmd == Command::kEditorCheck ||
                sent.cmd == Command::kEditorClick || sent.cmd == Command::kSliderPart) {
                described += (described.empty() ? "" : " ") + sent.caption + ":" + std::to_string(sent.cmd) + "/" +
                             std::to_string(sent.wparam) + "/" + std::to_string(sent.lparam);
            }
        }
        stage.root().commands.clear();
        return described;
    }

    void tap(float x, float y) {
        stage.tap(x, y);
        stage.step();
    }

    GuiStage stage;
};

// The limit for a long press lies between 60 and 100 steps. Below it the release sends a click
// (577). Beyond it a long press (34) is sent with lparam 1 while the finger is still down and with
// lparam 0 on release, and no click follows.
TEST_F(EditorKit, APressHeldLongIsALongPressAndNoClick) {
    stage.addWidget<uiBtnNode>("btn", {100, 100, 140, 140});
    stage.press(120, 120);
    stage.step(60);
    stage.lift(120, 120);
    stage.step();
    EXPECT_EQ(commands(), "btn:577/0/0");

    stage.press(120, 120);
    stage.step(100);
    EXPECT_EQ(commands(), "btn:34/0/1");
    stage.step(30);
    stage.lift(120, 120);
    stage.step();
    EXPECT_EQ(commands(), "btn:34/0/0");
}

// A click's wparam is 1 if the row was folded before the tap, and its lparam is 1 for a leaf. A
// check change travels as its own command (546) ahead of the click.
TEST_F(EditorKit, ARowFoldsAndUnfoldsAndTellsWhatItWas) {
    GUI* list = stage.addWidget("list", {0, 0, 200, 200});
    auto* folded = stage.addWidget<uiNode>("folded", {0, 0, 200, 20}, list);
    auto* leaf = stage.addWidget<uiNode>("leaf", {0, 20, 200, 40}, list);
    auto* other = stage.addWidget<uiNode>("other", {0, 40, 200, 60}, list);
    ASSERT_NE(folded->GetLPText(), nullptr);
    EXPECT_EQ(leaf->GetFoldState(), uiNode::kLeaf);
    folded->SetDepth(1, false);
    EXPECT_EQ(folded->GetFoldState(), uiNode::kUnfolded);
    // One level in: the label stands 10 pixels further right, and a row moved to another depth keeps its width.
    // Colours read back without their alpha.
    folded->SetDepth(2, false);
    folded->SetDepth(1, false);
    EXPECT_EQ(folded->GetLPText()->GetStartPosX(), 25);
    EXPECT_EQ(folded->GetLPText()->GetDimensions().width, 130);
    EXPECT_EQ(folded->GetLPText()->GetTextColor(), 0x8e8e8eU);
    folded->SetFoldState(uiNode::kFolded);
    EXPECT_EQ(folded->GetLPText()->GetTextColor(), 0xfafafaU);
    // Drops whatever the setup has sent, so that the next read starts with the tap.
    commands();

    tap(100, 10);
    EXPECT_EQ(folded->GetFoldState(), uiNode::kUnfolded);
    EXPECT_EQ(commands(), "folded:546/1/0 folded:577/1/0");
    tap(100, 10);
    EXPECT_EQ(folded->GetFoldState(), uiNode::kFolded);
    // The row is already checked, so the second tap sends no 546.
    EXPECT_EQ(commands(), "folded:577/0/0");
    tap(100, 30);
    // The newly checked row reports first, then the one that loses its check, then the click.
    EXPECT_EQ(commands(), "leaf:546/1/0 folded:546/0/0 leaf:577/0/1");
    EXPECT_TRUE(leaf->IsCheck());
    EXPECT_FALSE(folded->IsCheck());
    EXPECT_EQ(leaf->GetLPText()->GetTextColor(), 0xff0000U);

    // With its check disabled the row still clicks, but takes no check and leaves the leaf's in
    // place. Setting the leaf's check again therefore changes nothing and sends nothing.
    other->DisableCheck();
    tap(100, 50);
    EXPECT_EQ(commands(), "other:577/0/1");
    leaf->SetCheck(true);
    EXPECT_EQ(commands(), "");
}

TEST_F(EditorKit, RadioButtonsStayOnAndTogglesFlip) {
    auto* first = stage.addWidget<uiPushBtnNode>("first", {0, 0, 40, 40});
    auto* second = stage.addWidget<uiPushBtnNode>("second", {50, 0, 90, 40});
    auto* toggle = stage.addWidget<uiPushBtnNode>("toggle", {100, 0, 140, 40});
    // Both buttons get the same number, so checking one unchecks the other. The button that goes
    // off sends nothing, as the command string below shows.
    first->SetRadio(1);
    second->SetRadio(1);
    tap(20, 20);
    tap(20, 20);
    EXPECT_TRUE(first->IsCheck());
    tap(70, 20);
    EXPECT_TRUE(second->IsCheck());
    EXPECT_FALSE(first->IsCheck());
    tap(120, 20);
    EXPECT_TRUE(toggle->IsCheck());
    tap(120, 20);
    EXPECT_FALSE(toggle->IsCheck());
    EXPECT_EQ(commands(), "first:577/1/0 first:577/1/0 second:577/1/0 toggle:577/1/0 toggle:577/0/0");

    // A touch that leaves the button does not click it.
    stage.press(120, 20);
    stage.moveTo(300, 300);
    stage.lift(300, 300);
    stage.step();
    EXPECT_EQ(commands(), "");
}

// The part follows from the height of the touch: 200 pixels in 4 parts make 50 each, and 120 / 50
// gives part 2. The command carries the part and the number of parts.
TEST_F(EditorKit, TheSliderChoosesThePartUnderTheTouch) {
    auto* slider = stage.addWidget<uiSlider>("tabs", {300, 0, 330, 200});
    slider->SetParts(4, 0);
    stage.press(315, 120);
    stage.step();
    EXPECT_EQ(commands(), "tabs:1025/2/4");
    EXPECT_EQ(slider->GetCurrentPart(), 2);
    EXPECT_STREQ(slider->GetPartText(3)->GetText(), "3");
    EXPECT_EQ(slider->GetPartText(4), nullptr);
    // Without parts there is nothing to divide the height by, so a press must send no command. The
    // parts are taken away while the finger is still down.
    slider->SetParts(0, 0);
    stage.lift(315, 120);
    stage.press(315, 120);
    stage.step();
    EXPECT_EQ(commands(), "");
}

TEST_F(EditorKit, ACropClipsToItsScaledRectangle) {
    GUI* parent = stage.addWidget("parent", {0, 0, 400, 400});
    auto* crop = stage.addWidget<uiDrawCrop>("crop", {0, 0, 200, 100}, parent);
    parent->SetScale(0.5F);
    // The scale comes from the parent. Half of 200 x 100 is 100 x 50, kept around the centre (100,
    // 50), hence 50 to 150 and 25 to 75.
    EXPECT_EQ(crop->ClipOf(0, 0, 200, 100), Rect(50, 25, 150, 75));
    crop->SetSize(200, 0);
    EXPECT_EQ(crop->GetGuiH(), 0);
}

TEST_F(EditorKit, AnUpFoldKnobPointsUp) {
    auto* knob = stage.addWidget<uiBtnFold>("knob", {400, 100, 440, 140});
    knob->SetDirection(uiBtnFold::kUp);
    // The knob's centre is (420, 120). Three pixels above it the arrow is drawn, seven above is
    // past its tip, and seven to the right at the arrow's height is beside it, since the shape is
    // narrow near the top.
    EXPECT_EQ(stage.pixel(420, 117).r, 255);
    EXPECT_EQ(stage.pixel(420, 113).r, 0x18);
    EXPECT_EQ(stage.pixel(427, 117).r, 0x18);
}

}  // namespace
