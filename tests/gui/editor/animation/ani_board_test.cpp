/*
 * Exercises the animation board of the GUI editor from the user's side and through its callbacks:
 * choosing an animation, scrubbing the strip of frames, recording, playing, wiping and saving.
 * Input reaches the board as taps and drags on the stage or as direct calls to its scroll, focus
 * and message box callbacks. The board works on the widget of the current binder and keeps one
 * time line for each property; a test then reads the widget, the lines, or the saved animation,
 * record and history. Most steps need SetCurBinder first and then chooseId, since the board
 * ignores edits without a picked widget. Time comes from the panels' tick counter, so stage.step()
 * alone runs an update without moving the board's clock.
 */
#include "gui/editor/animation/ui_ani_board.h"

#include <gtest/gtest.h>

#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/animation_reader.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/history/layout_files.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/menus/ui_menu.h"
#include "gui/editor/util/editor_text.h"
#include "support/animation_editing/animation_panels.h"
#include "support/bindings/bindings_test.h"

namespace {

// The board of a 960 by 640 editor, 880 by 53 at (80, 586.67), with the editor's shared panels.
class AnimationBoard : public BindingsTest {
protected:
    // Builds the screen being edited before the panels, so the title binder exists and the editor
    // is placed above it.
    AnimationBoard() {
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_TITLE" HorAlign="CC" VerAlign="CC" Size="440,150"/>)");
        title = stage.screen().FindBinder("KW_TITLE");
        // Over the screen, as the editor stands over the screen it edits.
        panels = std::make_unique<AnimationPanels>(stage.root());
        editor = panels->editor;
        board = panels->board;
        stage.step();
    }

    void chooseId(const char* text) { panels->chooseId(text); }
    void tapAt(const GUI& widget) {
        // Aims at the middle of the widget and steps once, so that what the tap sets off in the
        // next update is done when the helper returns.
        const Point at = widget.GetWorldPos();
        stage.tap(at.x + widget.GetGuiW() / 2, at.y + widget.GetGuiH() / 2);
        stage.step();
    }
    // Each frame the board's clock advances by the pace.
    void stepFrames(int count, int32_t pace) {
        for (int frame = 0; frame < count; ++frame) {
            // The clock moves before the update, so the board sees the new time in that same
            // frame. At the starting rate of 1/8, a pace of 150 makes a frame due in each step.
            panels->ticks += pace;
            stage.step();
        }
    }
    std::string idText() const { return board->GetIDItem()->GetText(); }
    uiTimeLine& line(uiAniBoard::LINE which) const { return *board->GetTimeLine(which); }

    // Keeps the panels alive for the test; editor and board are plain pointers taken from it.
    std::unique_ptr<AnimationPanels> panels;
    GUI* editor = nullptr;
    uiAniBoard* board = nullptr;
    CBinder* title = nullptr;
};

TEST_F(AnimationBoard, IsBuiltOnceWithItsSaveButtonOnTheEditor) {
    uiNode* save = board->GetBtnSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetParent(), editor);
    EXPECT_FLOAT_EQ(save->GetStartPosX(), 440);
    // The button is a child of the editor, not of the board, so its place is in editor
    // coordinates: 586.67 - 32 = 554.67, just below the board's origin.
    EXPECT_NEAR(save->GetStartPosY(), 554.67, 0.01);
    EXPECT_FALSE(save->IsRender());
    EXPECT_STREQ(save->GetText(), "保存修改");
    for (int each = 0; each < uiAniBoard::kLineCount; ++each) {
        const auto which = static_cast<uiAniBoard::LINE>(each);
        ASSERT_NE(board->GetTimeLine(which), nullptr);
        // All the lines are built up front, and only the position line is shown at first.
        EXPECT_EQ(line(which).IsRender(), which == uiAniBoard::kPosLine);
        EXPECT_NE(line(which).GetCell(150), nullptr);
    }
    EXPECT_EQ(board->GetDragLine()->GetParent(), board->GetLinePanel());
    EXPECT_EQ(board->GetLinePanel()->GetStartPosX(), 0);
    // Attached again, the board makes no second button.
    board->RemoveSelf(FALSE);
    // Attaching runs the board's creation step again, so the button made the first time has to be
    // found and kept.
    editor->AppendChild(board, 80, 586);
    EXPECT_EQ(board->GetBtnSave(), save);
    EXPECT_STREQ(board->GetPropertyItem()->GetText(), "Pos");
    EXPECT_FALSE(board->GetPropertyItem()->IsRender());
}

TEST_F(AnimationBoard, TheRateButtonCyclesThroughItsLabels) {
    // The board starts at 1/8, so the first tap leads to 1/32 and the fourth comes back to the
    // start.
    const char* labels[] = {"1/32", "1/Mx", "1", "1/8"};
    for (const char* label : labels) {
        // Only the button of the current rate is shown, so the one to tap has to be looked up anew
        // in each round.
        tapAt(*board->GetRateButton(board->GetRecordRate()));
        EXPECT_STREQ(board->GetRateText(board->GetRecordRate())->GetText(), label);
        for (int rate = 0; rate < 4; ++rate) {
            const auto each = static_cast<uiAniBoard::RECORD_RATE>(rate);
            EXPECT_EQ(board->GetRateButton(each)->IsRender(), each == board->GetRecordRate());
        }
    }
    EXPECT_EQ(board->GetRecordRate(), uiAniBoard::kRateEighth);
}

TEST_F(AnimationBoard, TheStripRestsOnAFrameBoundaryAndMakesThatFrameCurrent) {
    struct Case {
        float x;
        float snapped;
        UINT frame;
    };
    // A frame is 60 pixels wide. -150 is 2.5 frames and goes on to frame 3, -149 falls back to
    // frame 2, and -29 is nearer to 0. A strip pulled to the right of its origin, as at 25, also
    // returns to 0.
    const Case cases[] = {{-150, -180, 3}, {-149, -120, 2}, {-29, 0, 0}, {25, 0, 0}};
    for (const Case& each : cases) {
        board->GetLinePanel()->SetStartPos(each.x, 0);
        board->CheckLinePanelPos();
        EXPECT_FLOAT_EQ(board->GetLinePanel()->GetStartPosX(), each.snapped) << each.x;
        EXPECT_EQ(board->GetCurFrame(), each.frame) << each.x;
    }
}

TEST_F(AnimationBoard, DraggingTheStripScrubsThroughThePositions) {
    board->SetCurBinder(title);
    chooseId("+");
    GUI* widget = title->GetGui();
    const Point start = widget->GetStartPos();
    for (UINT frame = 0; frame < 6; ++frame) {
        // Each value is the displacement from the frame before, so the widget's place at a frame
        // is the sum of the values up to it.
        line(uiAniBoard::kPosLine).ModifyKeyframe(frame == 0 ? "0.00,0.00" : "10.00,0.00", frame);
    }
    // The strip lies right of the marker from x = 80 + 234 + 60; dragged 150 pixels left it rests on frame 3.
    stage.drag({700, 600}, {550, 600});
    stage.step();
    EXPECT_FLOAT_EQ(board->GetLinePanel()->GetStartPosX(), -180);
    EXPECT_EQ(board->GetCurFrame(), 3U);
    // Frames 1 to 3 add 10 each, which makes 30.
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), start.x + 30);
    // Dragging 120 pixels right takes the strip from -180 to -60, which is frame 1.
    stage.drag({550, 600}, {670, 600});
    stage.step();
    EXPECT_EQ(board->GetCurFrame(), 1U);
    // Going back takes off the moves of frames 2 and 3, leaving only the 10 of frame 1.
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), start.x + 10);
}

TEST_F(AnimationBoard, ANewAnimationIsEmptyAndNeedsAPickedWidget) {
    // Without a picked widget there is nothing to name the animation after: the ID stays empty and
    // a notice appears, which hides by itself within the 200 steps.
    chooseId("+");
    EXPECT_EQ(idText(), "");
    uiMsgBox* notice = uiMsgBox::GetMsgBox(uiMsgBox::kChooseAWidgetFirst);
    EXPECT_TRUE(notice->IsRender());
    stage.step(200);
    EXPECT_FALSE(notice->IsRender());

    board->SetVisible(TRUE);
    board->SetCurBinder(title);
    chooseId("+");
    // The name is built from the key of the picked binder.
    EXPECT_EQ(idText(), "AniFor{KW_TITLE}");
    GUIAnimation* first = GUIAnimation::GetAnimationByKey("AniFor{KW_TITLE}");
    ASSERT_NE(first, nullptr);
    // A new animation begins with relative positions and with an alpha that includes the children;
    // both can be changed later through the yes/no option.
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetSequenceProperty()->getType(), GUISequenceType::DeltaPos);
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetSequenceProperty()->getType(), GUISequenceType::AlphaWithChild);
    EXPECT_EQ(line(uiAniBoard::kScaleLine).GetValueCount(), 0U);
    // Choosing an animation also notes how the widget looks, which is what Reset and the
    // first-frame button return to.
    EXPECT_TRUE(board->HasStartState());
    // "+" again puts an empty animation in its place.
    chooseId("+");
    EXPECT_NE(GUIAnimation::GetAnimationByKey("AniFor{KW_TITLE}"), first);
}

TEST_F(AnimationBoard, TheQuestionCreatesAnAnimationOnlyForYesWithAWidget) {
    uiMsgBox* ask = uiMsgBox::GetMsgBox(uiMsgBox::kAskNewAnimation);
    // The button is armed at once, although there is no animation yet to record into; the question
    // only offers to create one.
    tapAt(*board->GetBtnRecord());
    EXPECT_TRUE(board->GetBtnRecord()->IsCheck());
    EXPECT_TRUE(ask->IsRender());
    // The board has to be registered as the receiver, or the answer would not come back to it.
    EXPECT_EQ(ask->GetMsgBoxCallBack(), board);
    // 1 is yes and 0 is no. Yes without a widget and no with a widget both create nothing; only
    // the last call meets both conditions.
    board->OnMsgBoxCallBack(ask, 1);
    EXPECT_EQ(idText(), "");
    board->SetCurBinder(title);
    board->OnMsgBoxCallBack(ask, 0);
    EXPECT_EQ(idText(), "");
    board->OnMsgBoxCallBack(ask, 1);
    EXPECT_EQ(idText(), "AniFor{KW_TITLE}");
}

// Follows one recording from the menu through to the file and back, so a break in any link between
// slider, line, animation, record, history and reader shows up here.
TEST_F(AnimationBoard, AScaleRecordedWithTheSliderIsSavedIntoTheAnimationTheRecordAndTheHistory) {
    GUI* widget = title->GetGui();
    board->SetVisible(TRUE);
    board->SetCurBinder(title);
    // "+" chosen in the ID field's menu.
    tapAt(*board->GetIDItem());
    uiMenu* ids = uiMenu::GetMenu(uiMenu::kAnimationIds);
    ASSERT_TRUE(ids->IsRender());
    tapAt(*ids->FindMenuNode("+"));
    EXPECT_EQ(idText(), "AniFor{KW_TITLE}");
    tapAt(*board->GetBtnRecord());
    EXPECT_TRUE(board->GetBtnRecord()->IsCheck());
    board->ShowTimeLine("Scale");
    EXPECT_TRUE(line(uiAniBoard::kScaleLine).IsRender());
    EXPECT_FALSE(line(uiAniBoard::kPosLine).IsRender());

    uiScrollLine* slider = uiScrollLine::GetScrollLine(kScrollScale);
    slider->SetWorldPos(500, 100);
    slider->SetVisible(TRUE);
    stage.step();
    // The thumb stands at a fifth of its 208-pixel track; a fifth more is a scale of 2.
    const Point thumb = slider->GetThumb()->GetWorldPos();
    EXPECT_FLOAT_EQ(thumb.y, 100 + 41.6f);
    // The first sample is taken at the update after the press.
    stage.press(thumb.x + 16, thumb.y + 16);
    // The way of 41.6 pixels is covered in two halves of 20.8, both before the next step, so the
    // first sample already finds the slider at its final place.
    stage.moveTo(thumb.x + 16, thumb.y + 16 + 20.8f);
    stage.moveTo(thumb.x + 16, thumb.y + 16 + 41.6f);
    stage.step();
    EXPECT_TRUE(board->IsRecording());
    EXPECT_NEAR(widget->GetScaleX(), 2, 1e-4);
    // One sample came from the step above and 29 come from here, 30 in all. The pace of 150 is
    // above the 133.33 ms of the rate, so no step goes by without a sample.
    stepFrames(29, 150);
    stage.lift(thumb.x + 16, thumb.y + 16 + 41.6f);
    stage.step();
    EXPECT_FALSE(board->IsRecording());
    EXPECT_EQ(line(uiAniBoard::kScaleLine).GetValueCount(), 30U);
    // Frames count from 0, so 30 values end on frame 29.
    EXPECT_EQ(board->GetLastFrame(), 29U);
    EXPECT_TRUE(board->GetBtnSave()->IsRender());

    tapAt(*board->GetBtnSave());
    EXPECT_FALSE(board->GetBtnSave()->IsRender());
    GUIAnimation* saved = GUIAnimation::GetAnimationByKey("AniFor{KW_TITLE}");
    const GUISequenceProperty* scale = saved->GetSequence(GUISequenceType::Scale);
    ASSERT_NE(scale, nullptr);
    ASSERT_EQ(scale->keyframes().size(), 30U);
    // A line without values is left out of the saved animation instead of being written as an
    // empty sequence.
    EXPECT_EQ(saved->GetSequence(GUISequenceType::DeltaPos), nullptr);
    std::vector<GUIKeyframe*> keyframes;
    scale->getKeyframes(keyframes);
    // Frames are saved as seconds at 60 to the second: frame 29 is about 0.483 s. The quotient is
    // computed in double and then narrowed, so that the exact comparison holds.
    EXPECT_EQ(keyframes[29]->getTime(), static_cast<float>(29 / 60.0));
    EXPECT_EQ(keyframes[29]->getValue(), "2.00,2.00");
    // Saving also enters the animation in the widget's record, as its entrance animation.
    EXPECT_EQ(title->GetCfg()->GetInAnimationID(), "AniFor{KW_TITLE}");
    uiHistory* history = uiHistory::GetHistory();
    // That change of the record is the one entry in the history, and it carries nothing but the
    // new ID.
    ASSERT_EQ(history->GetHistoryCount(), 1U);
    EXPECT_EQ(history->entries()[0].attributes,
              (std::map<std::string, std::string>{{"InAnimationID", "AniFor{KW_TITLE}"}}));
    EXPECT_EQ(history->GetAniIDCount(), 1U);
    EXPECT_NE(uiMenu::GetMenu(uiMenu::kAnimationIds)->FindMenuNode("AniFor{KW_TITLE}"), nullptr);

    // Written, and read back as a new process reads the file: 30 keyframes end on frame 29, so 30 is the last.
    ASSERT_TRUE(LayoutSaving::SaveXMLToANI(*history));
    std::optional<AnimationsById> read = readAnimationFile("GUIAnimation.xml");
    ASSERT_TRUE(read && read->count("AniFor{KW_TITLE}"));
    // Replaces the registered animation with the one read from the file, so choosing the ID below
    // shows what was really written.
    GUIAnimation::InsertAnimation("AniFor{KW_TITLE}", std::move((*read)["AniFor{KW_TITLE}"]));
    board->Reset();
    // Reset goes back to the state noted when the animation was chosen, before the slider had
    // changed the scale.
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 1);
    chooseId("AniFor{KW_TITLE}");
    EXPECT_EQ(idText(), "AniFor{KW_TITLE}");
    // A loaded animation gets one frame more than its last keyframe: 29/60 s is frame 29, so the
    // last frame is 30.
    EXPECT_EQ(board->GetLastFrame(), 30U);
    for (UINT frame = 0; frame < 30; ++frame) {
        EXPECT_STREQ(line(uiAniBoard::kScaleLine).GetCell(frame)->GetLPTitle()->GetText(), "2.00,2.00") << frame;
    }
    // Loading only moves the strip; the current frame follows at the next update.
    stage.step();
    EXPECT_EQ(board->GetCurFrame(), 29U);
}

TEST_F(AnimationBoard, PlayingStepsAtTheRateAndResetPutsTheWidgetBack) {
    GUI* widget = title->GetGui();
    // The scale runs from 1 at time 0 to 3 at time 30, in units of a sixtieth of a second.
    GUIAnimation::InsertAnimation("Grow", parseCompactKey("GA1_S100Tm0_S300Tm30"));
    board->SetVisible(TRUE);
    board->SetCurBinder(title);
    chooseId("Grow");
    // Keyframes end at 0.5 s: the last frame is 31 and frame 30 is shown, which is the state the board starts from.
    EXPECT_EQ(board->GetLastFrame(), 31U);
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 3);
    // Frame 30 at 60 pixels a frame puts the strip at -1800.
    EXPECT_FLOAT_EQ(board->GetLinePanel()->GetStartPosX(), -1800);
    EXPECT_FLOAT_EQ(board->GetStartState().scale.x, 3);
    stage.step();
    EXPECT_EQ(board->GetCurFrame(), 30U);
    EXPECT_FLOAT_EQ(line(uiAniBoard::kScaleLine).values()[0].x, 1);

    // Sets the widget to a scale that belongs to neither the line nor the start state, so the
    // button has something to undo.
    board->OnScrollCallBack(kScrollScale, 5);
    tapAt(*board->GetBtnGoFirst());
    EXPECT_EQ(board->GetCurFrame(), 0U);
    // The start state wins over the line's first value: the widget shows 3, noted at loading, and
    // not the 1 of frame 0.
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 3);
    tapAt(*board->GetBtnPlay());
    EXPECT_TRUE(board->IsPlaying());
    EXPECT_TRUE(board->GetBtnPause()->IsRender());
    // This is the line's value at frame 1: of the growth by 2 over 30 frames, one thirtieth is
    // added to 1, about 1.067.
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 1 + 2 / 30.0f);
    // At "1/8" a frame is due once more than 133.33 ms have passed.
    const UINT started = board->GetCurFrame();
    // 133 ms is still below the limit. The next step adds 1, and 134 is above it, so waiting time
    // adds up over several updates.
    stepFrames(1, 133);
    EXPECT_EQ(board->GetCurFrame(), started);
    stepFrames(1, 1);
    EXPECT_EQ(board->GetCurFrame(), started + 1);
    // At 200 ms each step brings a frame, and 40 steps are more than the rest of the animation
    // needs. Playing ends by itself on the last frame.
    stepFrames(40, 200);
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_EQ(board->GetCurFrame(), 31U);

    board->OnScrollCallBack(kScrollScale, 5);
    board->Reset();
    // Again the noted state, so neither the 5 just set nor a value from the line remains.
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 3);
    EXPECT_EQ(idText(), "");
    EXPECT_FALSE(board->HasStartState());
    EXPECT_EQ(board->GetLastFrame(), 0U);
    EXPECT_FLOAT_EQ(board->GetLinePanel()->GetStartPosX(), 0);
}

TEST_F(AnimationBoard, PickerValuesReachOnlyAPickedWidget) {
    GUI* widget = title->GetGui();
    // No widget is picked yet, so the value must not reach the title.
    board->OnScrollCallBack(kScrollScale, 3);
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 1);
    board->SetCurBinder(title);
    board->OnScrollCallBack(kScrollColor, 128);
    // One value goes into all three colour channels: 128 is 0x80. The mask leaves the top byte out
    // of the comparison.
    EXPECT_EQ(widget->GetColor() & 0xFFFFFF, 0x808080U);
    board->OnScrollCallBack(kScrollAlpha, 300);
    // The alpha is kept in one byte, so 300 wraps round to 300 - 256 = 44.
    EXPECT_EQ(widget->GetAlpha(), 44);
    board->OnScrollCallBack(kScrollRotation, 90);
    EXPECT_FLOAT_EQ(widget->GetRotation(), 90);
}

TEST_F(AnimationBoard, RecordingStopsByItselfAfterFrame141AndTheSlowestRateRecordsOneFrame) {
    board->SetCurBinder(title);
    chooseId("+");
    board->GetBtnRecord()->SetCheck(true);
    board->ShowTimeLine("Alpha");
    // The start of a drag begins the recording because the record button is armed.
    board->OnFocusDragStart();
    // 200 steps offer more frames than fit, so the recording has to end by itself. Frames 0 to 141
    // make 142 values.
    stepFrames(200, 150);
    EXPECT_FALSE(board->IsRecording());
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetValueCount(), 142U);
    EXPECT_EQ(board->GetLastFrame(), 141U);

    board->Reset();
    // Dropping the binder and setting it again picks the title afresh after Reset, as the second
    // half needs a picked widget.
    board->SetCurBinder(nullptr);
    board->SetCurBinder(title);
    chooseId("+");
    board->SetRecordRate(uiAniBoard::kRateMax);
    board->ShowTimeLine("Rotation");
    board->OnScrollState(kScrollRotation, kScrollDragStart);
    // Even 50 steps of 100000 ms bring no second frame at this rate; the one value is the sample
    // taken at the start.
    stepFrames(50, 100000);
    board->OnScrollState(kScrollRotation, kScrollDragDrop);
    EXPECT_EQ(line(uiAniBoard::kRotationLine).GetValueCount(), 1U);
}

TEST_F(AnimationBoard, ALongPressOnPlayWipesTheShownLineAfterTheMarker) {
    board->SetCurBinder(title);
    chooseId("+");
    board->ShowTimeLine("Alpha");
    for (UINT frame = 0; frame < 10; ++frame) {
        line(uiAniBoard::kAlphaLine).ModifyKeyframe("200", frame);
    }
    // Not armed: nothing.
    board->OnChildCommand(board->GetBtnPlay(), Command::kEditorLongPress, 0, 1);
    EXPECT_FALSE(board->IsClearing());
    board->GetBtnRecord()->SetCheck(true);
    board->Record(9);
    board->GetLinePanel()->SetStartPos(-180, 0);
    // The marker's frame is read from the strip in the update, so this step has to come before the
    // wipe starts.
    stage.step();
    ASSERT_EQ(board->GetCurFrame(), 3U);
    board->OnChildCommand(board->GetBtnPlay(), Command::kEditorLongPress, 0, 1);
    // Only 100 ms pass in these 20 steps, less than one frame at 1/8, yet frames 4 to 9 are
    // emptied: wiping does not wait for the rate.
    stepFrames(20, 5);
    EXPECT_FALSE(board->IsClearing());
    // The marker's own frame is kept, so frames 0 to 3 remain.
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetValueCount(), 4U);
    EXPECT_EQ(board->GetLastFrame(), 3U);
    EXPECT_STREQ(line(uiAniBoard::kAlphaLine).GetCell(9)->GetLPTitle()->GetText(), "");
}

}  // namespace

namespace {

TEST_F(AnimationBoard, APlaceOrAPlainAlphaLoadsAsAnEmptyLineOfTheKindThatFollows) {
    // Holds absolute positions and a plain alpha, neither of which is the kind a line starts with.
    GUIAnimation::InsertAnimation("PlaceAndFade", parseCompactKey("GA1_P10,10Tm0_P40,10Tm10_A0Tm0_A255Tm10"));
    board->SetCurBinder(title);
    chooseId("PlaceAndFade");
    // The length still comes from the animation, although no values are loaded: the keyframes end
    // at frame 10, and one more is added.
    EXPECT_EQ(board->GetLastFrame(), 11U);
    for (const uiAniBoard::LINE which : {uiAniBoard::kPosLine, uiAniBoard::kAlphaLine}) {
        EXPECT_EQ(line(which).GetValueCount(), 0U);
    }
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetSequenceProperty()->getType(), GUISequenceType::DeltaPos);
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetSequenceProperty()->getType(), GUISequenceType::AlphaWithChild);
    // Saving such lines leaves the animation's own sequences alone.
    board->SaveAniChange();
    GUIAnimation* saved = GUIAnimation::GetAnimationByKey("PlaceAndFade");
    // Empty lines write nothing, so both keyframes of the original position survive and no
    // displacement sequence appears beside them.
    EXPECT_EQ(saved->GetSequence(GUISequenceType::Pos)->keyframes().size(), 2U);
    EXPECT_EQ(saved->GetSequence(GUISequenceType::DeltaPos), nullptr);
}

TEST_F(AnimationBoard, AConfirmedAnchorGoesIntoTheFirstFrameOfTheAnchorLine) {
    board->SetCurBinder(title);
    chooseId("+");
    board->GetBtnRecord()->SetCheck(true);
    board->ShowTimeLine("Rotation");
    uiAnchor* picker = uiAnchor::GetAnchor();
    picker->InitWithFocus({0, 0, 64, 32}, {100, 100, 200, 200});
    // Chooses the anchor that is read back below as "1.0,1.0"; pressing OK is what hands it to the
    // board.
    picker->JudgeAlign(200, 100);
    picker->OnChildCommand(picker->GetBtnOK(), Command::kEditorClick, 0, 0);
    // Set before the recording starts, so the first sample is 45 as well.
    board->OnScrollCallBack(kScrollRotation, 45);
    board->OnScrollState(kScrollRotation, kScrollDragStart);
    stepFrames(3, 150);
    board->OnScrollState(kScrollRotation, kScrollDragDrop);
    EXPECT_EQ(line(uiAniBoard::kRotationLine).GetValueCount(), 3U);
    EXPECT_STREQ(line(uiAniBoard::kRotationLine).GetCell(2)->GetLPTitle()->GetText(), "45");
    // The anchor is a single value in frame 0, whatever the number of frames recorded for the
    // rotation.
    ASSERT_EQ(line(uiAniBoard::kAnchorLine).GetValueCount(), 1U);
    EXPECT_STREQ(line(uiAniBoard::kAnchorLine).GetCell(0)->GetLPTitle()->GetText(), "1.0,1.0");
    EXPECT_EQ(board->GetLastFrame(), 2U);
}

}  // namespace

namespace {

TEST_F(AnimationBoard, ADraggedPositionIsRecordedAsDisplacementsOrAsPlaces) {
    GUI* widget = title->GetGui();
    const Point start = widget->GetStartPos();
    board->SetCurBinder(title);
    chooseId("+");
    board->GetBtnRecord()->SetCheck(true);
    // The selection frame is dragged: still for the first frame, then 10 right and 5 up for each of three more.
    board->OnFocusDragStart();
    // The clock stands still here, which shows that the first sample does not wait for a frame to
    // fall due. The widget has not moved yet, so it reads "0.00,0.00".
    stage.step();
    for (int frame = 1; frame < 4; ++frame) {
        // Moved before the step, so the sample taken in that step holds the move since the frame
        // before.
        widget->SetOffset(10, -5);
        stepFrames(1, 150);
    }
    board->OnFocusDragDrop();
    const char* recorded[] = {"0.00,0.00", "10.00,-5.00", "10.00,-5.00", "10.00,-5.00"};
    ASSERT_EQ(line(uiAniBoard::kPosLine).GetValueCount(), std::size(recorded));
    for (UINT frame = 0; frame < std::size(recorded); ++frame) {
        EXPECT_STREQ(line(uiAniBoard::kPosLine).GetCell(frame)->GetLPTitle()->GetText(), recorded[frame]) << frame;
    }
    EXPECT_EQ(board->GetLastFrame(), 3U);

    // Back at the start, a drag of the strip over three frames replays the three moves.
    tapAt(*board->GetBtnGoFirst());
    // The first frame puts the widget back where it was before the drag, which the replay needs as
    // its origin.
    EXPECT_EQ(widget->GetStartPos(), start);
    board->GetLinePanel()->SetStartPos(-180, 0);
    stage.step();
    EXPECT_EQ(board->GetCurFrame(), 3U);
    // Three displacements of 10 and -5 add up to 30 and -15.
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), start.x + 30);
    EXPECT_FLOAT_EQ(widget->GetStartPosY(), start.y - 15);

    // Without relative positions the line starts again and takes places, saved as such.
    board->SetCurExtYesNo(true);
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetValueCount(), 4U);
    // Places and displacements cannot share a line: changing the kind empties it and gives it a
    // new sequence type.
    board->SetCurExtYesNo(false);
    EXPECT_FALSE(board->IsRelativePos());
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetSequenceProperty()->getType(), GUISequenceType::Pos);
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetValueCount(), 0U);
    // The marker is still on frame 3, so the single sample lands there and not on frame 0.
    board->OnFocusDragStart();
    stage.step();
    board->OnFocusDragDrop();
    const std::string place = FormatPointF2(start.x + 30, start.y - 15);
    EXPECT_EQ(line(uiAniBoard::kPosLine).GetCell(3)->GetLPTitle()->GetText(), place);
    board->SaveAniChange();
    GUIAnimation* saved = GUIAnimation::GetAnimationByKey("AniFor{KW_TITLE}");
    ASSERT_NE(saved->GetSequence(GUISequenceType::Pos), nullptr);
    // Only frame 3 was sampled, but the saved sequence also has keyframes for frames 0 to 2.
    EXPECT_EQ(saved->GetSequence(GUISequenceType::Pos)->keyframes().size(), 4U);
    EXPECT_EQ(saved->GetSequence(GUISequenceType::DeltaPos), nullptr);
}

TEST_F(AnimationBoard, TheFirstOptionOfAnAlphaDecidesWhetherChildrenFadeToo) {
    board->SetCurBinder(title);
    chooseId("+");
    board->ShowTimeLine("Alpha");
    // This first no leaves the kind as it is; the line turns to plain alpha only at the no that
    // follows a yes.
    board->SetCurExtYesNo(false);
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetSequenceProperty()->getType(), GUISequenceType::AlphaWithChild);
    board->SetCurExtYesNo(true);
    EXPECT_TRUE(board->IsAlphaWithChild());
    board->SetCurExtYesNo(false);
    EXPECT_FALSE(board->IsAlphaWithChild());
    EXPECT_EQ(line(uiAniBoard::kAlphaLine).GetSequenceProperty()->getType(), GUISequenceType::Alpha);
    // Other properties have no such option.
    board->ShowTimeLine("Scale");
    // With the scale line shown, the option touches neither of the two flags: alpha keeps its last
    // answer and positions stay relative.
    board->SetCurExtYesNo(true);
    EXPECT_FALSE(board->IsAlphaWithChild());
    EXPECT_TRUE(board->IsRelativePos());
}

TEST_F(AnimationBoard, TheRecordNamesItsAnimationsAndAChangedKeyReachesTheWidget) {
    CCfg* record = title->GetCfg();
    std::string text;
    struct Case {
        const char* name;
        BOOL playAni;
        const char* text;
    };
    record->SetInAnimationID("In");
    record->SetOutAnimationID("Out");
    for (const Case& each : {Case{"InAnimationID", FALSE, "In"}, Case{"OutAnimationID", FALSE, "Out"},
                             Case{"PlayAni", TRUE, "T"}, Case{"PlayAni", FALSE, "F"}}) {
        // Set in every round, but only the two PlayAni cases depend on it; they expect the letters
        // T and F.
        record->SetPlayAni(each.playAni);
        ASSERT_TRUE(uiAniBoard::GetStringFromCfg(each.name, record, text)) << each.name;
        EXPECT_EQ(text, each.text) << each.name;
    }
    // The lookup answers only for the animation fields; a name such as Caption is reported as not
    // found.
    EXPECT_FALSE(uiAniBoard::GetStringFromCfg("Caption", record, text));

    GUIAnimation::InsertAnimation("Fade", parseCompactKey("GA1_A255Tm0_A0Tm10"));
    // No widget is picked yet, so the record keeps "Out".
    board->SaveChange("OutAnimationID", "Fade");
    EXPECT_EQ(record->GetOutAnimationID(), "Out");
    board->SetCurBinder(title);
    board->SaveChange("OutAnimationID", "Fade");
    EXPECT_EQ(record->GetOutAnimationID(), "Fade");
    // The change goes beyond the record: the widget itself now holds the registered animation.
    EXPECT_EQ(title->GetGui()->GetOutAnimation(), GUIAnimation::GetAnimationByKey("Fade"));
    // An empty ID does not clear the field; "In" stays.
    board->SaveChange("InAnimationID", "");
    EXPECT_EQ(record->GetInAnimationID(), "In");
}

}  // namespace

namespace {

TEST_F(AnimationBoard, GoingToTheFirstFramePutsEveryPropertyOfTheStartStateBack) {
    GUI* widget = title->GetGui();
    board->SetCurBinder(title);
    // The new animation has no keyframes, so whatever comes back later can only come from the
    // start state noted here.
    chooseId("+");
    const uiAniBoard::AniStartState was = board->GetStartState();
    const Point place = widget->GetStartPos();
    const DWORD color = widget->GetColor();
    // From here on each property is moved away from its noted value, so that one left out of the
    // restoring shows up in the checks.
    widget->SetStartPos(place.x + 40, place.y - 7);
    widget->SetAlpha(20, FALSE);
    widget->SetScaleX(2);
    widget->SetScaleY(3);
    widget->SetRotation(45);
    widget->SetColor(0xFF102030);
    widget->SetAnchorPoint(Point(0, 1));
    tapAt(*board->GetBtnGoFirst());
    EXPECT_EQ(board->GetCurFrame(), 0U);
    EXPECT_EQ(widget->GetStartPos(), place);
    EXPECT_EQ(widget->GetAlpha(), was.alpha);
    EXPECT_FLOAT_EQ(widget->GetScaleX(), was.scale.x);
    EXPECT_FLOAT_EQ(widget->GetScaleY(), was.scale.y);
    EXPECT_FLOAT_EQ(widget->GetRotation(), 0);
    EXPECT_EQ(widget->GetColor(), color);
    EXPECT_EQ(widget->GetAnchorPoint(), was.anchor);
    // The state is kept for the next time.
    EXPECT_TRUE(board->HasStartState());
}

}  // namespace
