/*
 * Checks the editor's message boxes on a stage that delivers taps and frames. The boxes live in a
 * static map, which a test fills by calling InitMsgBoxMap on its own editor widget and the fixture
 * clears afterwards, so no box reaches the next test. The tests follow a question box through its
 * two answers, a notice through its timed exit, and the boxes' lifetime when their editor is
 * removed.
 */
#include "gui/editor/animation/ui_msg_box.h"

#include <gtest/gtest.h>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/ui_node.h"
#include "support/gui/gui_stage.h"

namespace {

// Appends each answer as a tagged number, so one string shows which box spoke, what it said and
// how often; an unwanted second callback would appear as an extra entry.
struct Answers : MsgBoxCallBack {
    void OnMsgBoxCallBack(uiMsgBox* box, signed char answer) override {
        heard += (box == uiMsgBox::GetMsgBox(0) ? "ask:" : "other:") + std::to_string(answer) + " ";
    }
    std::string heard;
};

class EditorMsgBox : public testing::Test {
protected:
    EditorMsgBox() { editor = stage.addWidget("editor", {0, 0, 960, 640}); }
    ~EditorMsgBox() override { uiMsgBox::ClearMsgBoxMap(); }

    void tap(float x, float y) {
        stage.tap(x, y);
        stage.step();
    }

    GuiStage stage;
    GUI* editor = nullptr;
};

TEST_F(EditorMsgBox, TheQuestionAnswersOnceAndHides) {
    uiMsgBox::InitMsgBoxMap(editor);
    uiMsgBox* ask = uiMsgBox::GetMsgBox(uiMsgBox::kAskNewAnimation);
    ASSERT_NE(ask, nullptr);
    // Filling the map again for the same editor must keep the boxes it holds, so the pointer
    // fetched above stays valid.
    uiMsgBox::InitMsgBoxMap(editor);
    EXPECT_EQ(uiMsgBox::GetMsgBox(uiMsgBox::kAskNewAnimation), ask);
    EXPECT_EQ(uiMsgBox::GetMsgBox(2), nullptr);
    EXPECT_FALSE(ask->IsRender());
    EXPECT_STREQ(ask->GetText()->GetText(), "是否创建新的动画ID？");

    Answers answers;
    ask->SetMsgBoxCallBack(&answers);
    ask->SetVisible(TRUE);
    stage.step();
    // The box is centred: 400 by 200 at (280, 220); "是" at (126, 158) in it, "否" at (210, 158).
    tap(300, 240);
    // The tap landed 20 by 20 inside the box but on neither button, so there is no answer.
    EXPECT_EQ(answers.heard, "");
    // Adding 32 and 16 moves from a button's corner to a point inside it: (522, 394) answers 0
    // here, and (438, 394) below answers 1.
    tap(280 + 210 + 32, 220 + 158 + 16);
    EXPECT_EQ(answers.heard, "ask:0 ");
    EXPECT_FALSE(ask->IsRender());
    ask->SetVisible(TRUE);
    stage.step();
    tap(280 + 126 + 32, 220 + 158 + 16);
    EXPECT_EQ(answers.heard, "ask:0 ask:1 ");
}

TEST_F(EditorMsgBox, TheNoticeHasNoButtonsAndLeavesThroughItsAnimation) {
    uiMsgBox::InitMsgBoxMap(editor);
    uiMsgBox* notice = uiMsgBox::GetMsgBox(uiMsgBox::kChooseAWidgetFirst);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->GetBtnOK()->IsRender());
    EXPECT_FALSE(notice->GetBtnCancel()->IsRender());
    EXPECT_EQ(notice->GetOutAnimation(),
              GUIAnimation::GetAnimationByKey("GA1_W255Tm0_W255Tm140_W0Tm150_S100Tm0_S100Tm140_S30Tm150"));
    EXPECT_EQ(notice->GetGuiH(), 100);

    // Told to go as it is shown: its text stays opaque for 140 frames, then fades as the box shrinks.
    notice->SetVisible(TRUE);
    notice->SetRender(FALSE);
    stage.step(30);
    EXPECT_EQ(static_cast<int>(notice->GetText()->GetAlpha()), 255);
    // Frame 30 + 115 = 145 is halfway through the fade from 140 to 150, so alpha is near 255 / 2 =
    // 127. One frame changes it by about 25, hence the tolerance of 30.
    stage.step(115);
    EXPECT_NEAR(static_cast<int>(notice->GetText()->GetAlpha()), 127, 30);
    EXPECT_LT(notice->GetScaleX(), 1);
    stage.step(10);
    EXPECT_FALSE(notice->IsVisible());
}

TEST_F(EditorMsgBox, TheBoxesGoWithTheirEditorAndTheNextOneBuildsItsOwn) {
    uiMsgBox::InitMsgBoxMap(editor);
    // The link reads as false once its box is gone, which a plain pointer could not show.
    const GuiLink first(uiMsgBox::GetMsgBox(0));
    editor->RemoveSelf(TRUE);
    stage.step(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(uiMsgBox::GetMsgBox(0), nullptr);
    GUI* next = stage.addWidget("next", {0, 0, 960, 640});
    uiMsgBox::InitMsgBoxMap(next);
    ASSERT_NE(uiMsgBox::GetMsgBox(1), nullptr);
    EXPECT_EQ(uiMsgBox::GetMsgBox(1)->GetParent(), next);
}

}  // namespace
