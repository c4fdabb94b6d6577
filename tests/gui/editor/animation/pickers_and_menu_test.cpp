/*
 * Exercises the animation editor's value pickers, small buttons and property menu, partly by
 * calling their handlers directly and partly through presses on the stage. A base fixture builds
 * one editor widget and fills the static maps of message boxes, sliders and dials and the single
 * anchor picker on it. The menu's fixture extends it, since the menu opens those shared pickers
 * and boxes. Values chosen in sliders and dials are collected by a listener, while the menu's
 * checks arrive as commands at the stage's root.
 */
#include <gtest/gtest.h>

#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "gui/editor/animation/ui_msg_box.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "support/bindings/bindings_test.h"

namespace {

// Keeps the reported values in order, so a test can check the latest one as well as how many there
// were.
struct Heard : ScrollCallBack {
    void OnScrollCallBack(SCROLL_TYPE type, float value) override {
        values.push_back(value);
        last = type;
    }
    void OnScrollState(SCROLL_TYPE /*type*/, SCROLL_STATE state) override { states.push_back(state); }
    std::vector<float> values;
    std::vector<int> states;
    SCROLL_TYPE last = kScrollNone;
};

// Sliders and dials are given the address of heard. The destructor body clears their maps while
// that member still exists, because members are destroyed only after the body has run.
class Pickers : public BindingsTest {
protected:
    Pickers() {
        // KW_T is the widget that the menu tests pick through its binder.
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_T" Size="40,40"/>)");
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiMsgBox::InitMsgBoxMap(editor);
        uiScrollLine::InitScrollLineMap(editor, &heard);
        uiScrollCircle::InitScrollCircleMap(editor, &heard);
        uiAnchor::InitAnchor(editor);
        stage.step();
    }
    ~Pickers() override {
        uiMsgBox::ClearMsgBoxMap();
        uiScrollLine::ClearScrollLineMap();
        uiScrollCircle::ClearScrollCircleMap();
        uiAnchor::ClearAnchor();
    }

    Heard heard;
    GUI* editor = nullptr;
};

TEST_F(Pickers, TheScaleSliderStepsByItsPageAndStaysInRange) {
    uiScrollLine* slider = uiScrollLine::GetScrollLine(kScrollScale);
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->IsRender());
    EXPECT_STREQ(slider->GetLabel()->GetText(), "1.00");
    EXPECT_EQ(uiScrollLine::GetScrollLine(kScrollRotation), nullptr);
    const float thumb = slider->GetThumb()->GetStartPosY();
    // A press past the thumb raises the value by one page of 0.1, from 1.00 to 1.10. The two
    // presses at the top edge that follow lower it to 1.00 and then 0.90.
    slider->OnMouseLButton(16, thumb + 40, PressState::kDown);
    EXPECT_STREQ(slider->GetLabel()->GetText(), "1.10");
    slider->OnMouseLButton(16, 0, PressState::kDown);
    slider->OnMouseLButton(16, 0, PressState::kDown);
    EXPECT_STREQ(slider->GetLabel()->GetText(), "0.90");
    slider->SetScrollPos(5);
    // The value is already at the upper end, so another page must not carry it beyond 5.
    slider->OnMouseLButton(16, 239, PressState::kDown);
    EXPECT_FLOAT_EQ(slider->GetScrollPos(), 5);
    EXPECT_EQ(heard.values.size(), 4U);
    EXPECT_FLOAT_EQ(heard.values.back(), 5);

    struct Page {
        float given;
        float page;
    };
    // A page of 0, or one longer than the range of 10, becomes the whole range; a page of 2 fits
    // and is kept.
    for (const Page& each : {Page{0, 10}, Page{50, 10}, Page{2, 2}}) {
        slider->SetScrollRange(10, each.given);
        EXPECT_FLOAT_EQ(slider->GetScrollPage(), each.page) << each.given;
    }
    // With a range of 0 there is nothing to scroll, so the thumb is hidden.
    slider->SetScrollRange(0, 1);
    EXPECT_FALSE(slider->GetThumb()->IsRender());
}

TEST_F(Pickers, ALyingSliderMovesItsThumbAlongItsWidth) {
    auto* slider = new uiScrollLine();
    ASSERT_TRUE(slider->Create("uiScrollLine", 240, 32, editor, nullptr));
    editor->AppendChild(slider, 100, 500);
    slider->SetCallBack(&heard);
    slider->SetVertical(false);
    // With no decimals the label checked below reads 50.
    slider->SetNumberLen(0);
    slider->SetScrollRange(100, 25);
    slider->SetScrollPos(50);
    // The thumb is as high as the slider is wide: 240 by 240, which leaves it no room to travel.
    EXPECT_FLOAT_EQ(slider->GetTrack().width, 0);
    EXPECT_FALSE(slider->IsRender());
    // A thumb 32 wide leaves 240 - 32 = 208 to travel, so the value 50 of 100 puts its start at
    // 104.
    slider->GetThumb()->SetSize(32, 32);
    slider->SetScrollPos(50);
    EXPECT_FLOAT_EQ(slider->GetTrack().width, 208);
    EXPECT_FLOAT_EQ(slider->GetThumb()->GetStartPosX(), 104);
    EXPECT_TRUE(slider->IsRender());
    // Left of the thumb a tap lowers the value by a page, right of it raises it.
    slider->OnMouseLButton(10, 16, PressState::kDown);
    EXPECT_FLOAT_EQ(slider->GetScrollPos(), 25);
    slider->OnMouseLButton(230, 16, PressState::kDown);
    EXPECT_FLOAT_EQ(slider->GetScrollPos(), 50);
    EXPECT_STREQ(slider->GetLabel()->GetText(), "50");
    EXPECT_FLOAT_EQ(heard.values.back(), 50);
    // This slider is not one of those in the map that the fixture clears, so the test removes it
    // itself.
    slider->RemoveSelf(TRUE);
}

TEST_F(Pickers, TheDialMeasuresClockwiseFromTheTop) {
    // R2D takes radians counted counter-clockwise from the right and gives degrees clockwise from
    // the top, which is 90 minus the angle, brought into the full circle: pi gives 90 - 180 = -90,
    // so 270.
    EXPECT_FLOAT_EQ(uiScrollCircle::R2D(0), 90);
    EXPECT_FLOAT_EQ(uiScrollCircle::R2D(3.141592653589793), 270);
    EXPECT_FLOAT_EQ(uiScrollCircle::R2D(3.141592653589793 / 2), 0);
    // 300 and -60 degrees are the same direction, so D2R must give one radian value for both and
    // not two that lie 2 pi apart.
    EXPECT_NEAR(uiScrollCircle::D2R(300), uiScrollCircle::D2R(-60), 1e-9);
    uiScrollCircle* dial = uiScrollCircle::GetScrollCircle(kScrollRotation);
    ASSERT_NE(dial, nullptr);
    dial->SetScrollAngel(90);
    // On the right of the ring: centre (120 + 96, 120).
    EXPECT_NEAR(dial->GetThumb()->GetStartPosX(), 216 - 24, 1e-3);
    // The start position is the thumb's corner while its middle sits on the ring, so half its
    // size, 24, comes off both coordinates.
    EXPECT_NEAR(dial->GetThumb()->GetStartPosY(), 120 - 24, 1e-3);
    EXPECT_STREQ(dial->GetLabel()->GetText(), "90");

    // Dragged to the left of the centre, the thumb reads 270 and goes onto the ring.
    dial->SetVisible(TRUE);
    // This corner puts the thumb's middle at (34, 120), which is left of the centre but inside the
    // ring of radius 96. The handler rewrites the point it is given, so that the middle lands on
    // the ring at (24, 120) and the corner's x becomes 0.
    Point proposed(10, 120 - 24);
    dial->OnChildDragTest(dial->GetThumb(), &proposed, Point(0, 0));
    EXPECT_FLOAT_EQ(dial->GetScrollAngle(), 270);
    EXPECT_NEAR(proposed.x, 24 - 24, 1e-3);
    EXPECT_FLOAT_EQ(heard.values.back(), 270);
}

TEST_F(Pickers, TheAnchorIsConfirmedOnceAndIsTheMiddleOfAnAreaWithoutExtent) {
    uiAnchor* picker = uiAnchor::GetAnchor();
    ASSERT_NE(picker, nullptr);
    // A second call for the same editor keeps the picker instead of building another.
    uiAnchor::InitAnchor(editor);
    EXPECT_EQ(uiAnchor::GetAnchor(), picker);
    picker->InitWithFocus({10, 10, 74, 42}, {100, 100, 300, 200});
    struct Touch {
        float x;
        float y;
        tagPoint anchor;
    };
    // The anchor runs from 0 to 1 over the area (100, 100) to (300, 200), with y counted upwards
    // from the bottom edge. So (150, 175) gives 50 / 200 = 0.25 and 25 / 100 = 0.25, while (0,
    // 900) lies outside and is held at the corner (0, 0).
    const Touch touches[] = {{100, 200, {0, 0}}, {300, 100, {1, 1}}, {150, 175, {0.25f, 0.25f}}, {0, 900, {0, 0}}};
    for (const Touch& touch : touches) {
        picker->JudgeAlign(touch.x, touch.y);
        EXPECT_FLOAT_EQ(picker->GetAnchorPoint().x, touch.anchor.x);
        EXPECT_FLOAT_EQ(picker->GetAnchorPoint().y, touch.anchor.y);
    }
    tagPoint anchor;
    // Judging touches does not hand out an anchor; there is none to fetch until the OK button
    // confirms it.
    EXPECT_FALSE(picker->GetCacheAnchor(anchor));
    picker->SetVisible(TRUE);
    picker->JudgeAlign(300, 100);
    // Confirming hides the picker and stores the anchor for a single fetch: the first
    // GetCacheAnchor takes it and the second finds nothing. The picker's own point is then back at
    // the middle.
    picker->OnChildCommand(picker->GetBtnOK(), Command::kEditorClick, 0, 0);
    EXPECT_FALSE(picker->IsRender());
    ASSERT_TRUE(picker->GetCacheAnchor(anchor));
    EXPECT_FLOAT_EQ(anchor.x, 1);
    EXPECT_FALSE(picker->GetCacheAnchor(anchor));
    EXPECT_FLOAT_EQ(picker->GetAnchorPoint().x, 0.5f);

    // The area goes from x 50 to x 50, so there is no width to divide by and x becomes 0.5. Its
    // height of 30 still counts, and y 90 is the bottom edge, which gives 0.
    picker->InitWithFocus({0, 0, 10, 10}, {50, 60, 50, 90});
    picker->JudgeAlign(70, 90);
    EXPECT_FLOAT_EQ(picker->GetAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(picker->GetAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(picker->GetBtnOK()->GetGuiW(), 10);
}

TEST_F(Pickers, ButtonsKeepTheirFewStates) {
    auto* holder = stage.addWidget("holder", {0, 0, 300, 100}, editor);
    uiBtnArrow* arrows[3];
    for (int each = 0; each < 3; ++each) {
        arrows[each] = stage.addWidget<uiBtnArrow>("arrow", {static_cast<float>(each) * 60, 0, 50, 50}, holder);
    }
    // The arrows are 50 wide and start 60 apart, so x 25 hits the first and x 145 the third, which
    // covers 120 to 170.
    stage.tap(25, 25);
    stage.step();
    arrows[2]->SetCheck(true);
    EXPECT_FALSE(arrows[0]->IsCheck());
    EXPECT_TRUE(arrows[2]->IsCheck());
    // Tapping an arrow that is already checked leaves it checked, unlike the yes/no button below,
    // which toggles.
    stage.tap(145, 25);
    stage.step();
    EXPECT_TRUE(arrows[2]->IsCheck());

    auto* yesNo = new uiBtnYesNo();
    ASSERT_TRUE(yesNo->Create("BtnYesNo", 80, 32, editor, nullptr));
    editor->AppendChild(yesNo, 400, 400);
    EXPECT_STREQ(yesNo->GetLabel()->GetText(), "否");
    stage.tap(440, 416);
    stage.step();
    EXPECT_STREQ(yesNo->GetLabel()->GetText(), "是");

    // The record button's dot, by its check first: orange when armed, red while recording, grey when not armed.
    auto* record = new uiBtnRecord();
    ASSERT_TRUE(record->Create("BtnRecord", 48, 48, editor, nullptr));
    editor->AppendChild(record, 600, 400);
    // This is the middle of the 48 by 48 button at (600, 400). The pixel is read anew on each
    // call, so it shows the state set just before.
    const auto dot = [this] { return stage.pixel(624, 424); };
    record->SetCheck(true);
    EXPECT_TRUE(isNear(dot(), {0xE2, 0x50, 0x00})) << dot();
    record->SetRecording(true);
    EXPECT_TRUE(record->IsRecording());
    EXPECT_TRUE(isNear(dot(), {0xFF, 0x00, 0x00})) << dot();
    // SetRecording(false) is not called first: clearing the check is enough to turn the dot grey.
    record->SetCheck(false);
    EXPECT_TRUE(isNear(dot(), {0x90, 0x90, 0x90})) << dot();

    auto* ruler = new uiDragLine();
    ASSERT_TRUE(ruler->Create("uiDragLine", 9000, 24, editor, nullptr));
    std::vector<std::string> numbers;
    // The cast holds only while all of the ruler's children are text labels.
    for (HGUI label = ruler->GetNextChild(nullptr); label; label = ruler->GetNextChild(label)) {
        numbers.emplace_back(static_cast<uiBMText*>(label)->GetText());
        EXPECT_FLOAT_EQ(label->GetStartPosX(), 60.0f * static_cast<float>(numbers.size() - 1));
    }
    // A number every 60 over a width of 9000 makes 150 steps, and the 0 at the start makes 151
    // labels.
    ASSERT_EQ(numbers.size(), 151U);
    EXPECT_EQ(numbers.front(), "0");
    EXPECT_EQ(numbers.back(), "150");
    ruler->RemoveSelf(TRUE);
}

// The menu is created with the stage's root as the receiver of its commands but placed in the
// editor. Commands sent during the setup are taken away, so a test starts with none recorded.
class AnimationMenu : public Pickers {
protected:
    AnimationMenu() {
        menu = new uiAniMenu();
        EXPECT_TRUE(menu->Create("uiAniMenu", 80, 640, &stage.root(), nullptr));
        editor->AppendChild(menu, 0, 0);
        stage.step();
        stage.takeCommands();
    }

    void press(uiAniMenu::PROPERTY property) {
        // The property buttons are stacked 32 high, so this is the middle of the button: property
        // 1 is pressed at y 48.
        stage.press(40, static_cast<float>(property) * 32 + 16);
        stage.step();
        stage.lift(40, static_cast<float>(property) * 32 + 16);
        stage.step();
    }
    bool checked(uiAniMenu::PROPERTY property) const { return menu->GetBtnProperty(property)->IsCheck(); }
    // The checks reported to the owner, as "546/1".
    std::string checks() {
        // Only the wparam of each check command goes into the text, followed by a space. All
        // recorded commands are then dropped, so a call returns just what came since the last one.
        std::string heard;
        for (const SentCommand& sent : stage.root().commands) {
            if (sent.cmd == Command::kEditorCheck) {
                heard += std::to_string(sent.wparam) + " ";
            }
        }
        stage.root().commands.clear();
        return heard;
    }

    uiAniMenu* menu = nullptr;
};

TEST_F(AnimationMenu, WithoutAPickedWidgetEveryPressShowsTheNoticeAndNoCheckStays) {
    // SetCurBinder has not been called, so there is no widget to edit: the check is taken back,
    // the notice appears and the owner hears nothing.
    press(uiAniMenu::kScale);
    EXPECT_FALSE(checked(uiAniMenu::kScale));
    EXPECT_TRUE(uiMsgBox::GetMsgBox(uiMsgBox::kChooseAWidgetFirst)->IsRender());
    EXPECT_EQ(checks(), "");
}

TEST_F(AnimationMenu, APropertyShowsItsOptionsAndReportsItsChecks) {
    menu->SetCurBinder(stage.screen().FindBinder("KW_T"));
    press(uiAniMenu::kPos);
    EXPECT_TRUE(checked(uiAniMenu::kPos));
    EXPECT_TRUE(menu->GetBtnYesNo()->IsRender());
    EXPECT_TRUE(menu->GetBtnYesNo()->IsCheck());
    EXPECT_STREQ(menu->GetYesNoLabel(2)->GetText(), "锁定纵向");
    EXPECT_EQ(checks(), "1 ");

    press(uiAniMenu::kRotation);
    EXPECT_TRUE(checked(uiAniMenu::kRotation));
    EXPECT_FALSE(checked(uiAniMenu::kPos));
    EXPECT_FALSE(menu->GetBtnYesNo()->IsRender());
    EXPECT_TRUE(menu->GetBtnAnchor()->IsRender());
    // Changing the property gives two reports, as rotation becomes checked and position unchecked.
    EXPECT_EQ(checks(), "1 0 ");

    press(uiAniMenu::kAlpha);
    EXPECT_STREQ(menu->GetYesNoLabel(0)->GetText(), "附带子GUI");
    // Position and alpha share this button but start it differently: checked for position,
    // unchecked for alpha.
    EXPECT_FALSE(menu->GetBtnYesNo()->IsCheck());
    EXPECT_FALSE(menu->GetBtnAnchor()->IsRender());
    // The option area starts at 288 in a tall menu.
    EXPECT_FLOAT_EQ(menu->GetBtnYesNo()->GetStartPosY(), 288 + 32);
}

TEST_F(AnimationMenu, AFingerDraggedOffAPropertyOpensItsPickerUnderIt) {
    menu->SetCurBinder(stage.screen().FindBinder("KW_T"));
    // Y 48 is the middle of the second button, which is alpha. The finger then leaves the menu,
    // only 80 wide, while still down, and that opens the slider.
    stage.press(40, 48);
    stage.step();
    stage.moveTo(200, 300);
    stage.step();
    uiScrollLine* alpha = uiScrollLine::GetScrollLine(kScrollAlpha);
    EXPECT_TRUE(alpha->IsRender());
    EXPECT_FALSE(uiScrollLine::GetScrollLine(kScrollScale)->IsRender());
    EXPECT_FALSE(uiScrollCircle::GetScrollCircle(kScrollRotation)->IsRender());
    stage.moveTo(260, 320);
    stage.step();
    stage.lift(260, 320);
    stage.step();
    // Opened where the finger left the button, it follows the finger and stays where it lifts.
    EXPECT_EQ(alpha->GetWorldPos(), Point(260, 320));

    // Off the position button nothing opens.
    alpha->SetVisible(FALSE);
    stage.press(40, 16);
    stage.step();
    stage.moveTo(200, 300);
    stage.step();
    stage.lift(200, 300);
    stage.step();
    EXPECT_FALSE(alpha->IsRender());
}

TEST(AnimationMenuLayout, TheOptionsStartHigherInALowMenu) {
    GuiStage stage;
    auto* menu = new uiAniMenu();
    ASSERT_TRUE(menu->Create("uiAniMenu", 80, 300, &stage.root(), nullptr));
    // In a menu 300 high the options start at 236 instead of 288; the button sits 32 below that
    // start in both.
    EXPECT_FLOAT_EQ(menu->GetBtnYesNo()->GetStartPosY(), 236 + 32);
    menu->RemoveSelf(TRUE);
}

}  // namespace
