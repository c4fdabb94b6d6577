/*
 * Works each control as a player or the game would: by touch, remote keys, bus calls and the
 * passing of frames. A test builds its screen from XML, acts on it, and compares what the widgets
 * show with what they reported. Reports read "key:code/value", parted by spaces, and takeReports
 * empties the list, so each check covers only what happened since the last one. The ScrollMessage
 * tests call the message parser alone and need no stage.
 */
#include <cmath>

#include "gui/bindings/widgets/clock.h"
#include "gui/bindings/widgets/message_box.h"
#include "gui/bindings/widgets/scroll_message.h"
#include "gui/config/controls/ui_bm_text.h"
#include "support/bindings/bindings_test.h"
#include "support/engine/sound_capture.h"

namespace {

using Controls = BindingsTest;

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOnItself) {
    stage.buildScreen(R"(<GUI Type="Button" Key="B" Res="Test.Check" Size="0,0"/>
                         <GUI Type="Gui" Key="OTHER" Offset="100,0" Size="40,40"/>)");
    stage.press(20, 20);
    // The frames tell the state: 0 at rest, 1 pressed, 2 disabled.
    EXPECT_EQ(stage.widget("B")->GetAniFrameFocus(), 1);
    // The finger leaves the button and lifts over OTHER, so the press is dropped without a report
    // from either.
    stage.moveTo(120, 20);
    stage.lift(120, 20);
    EXPECT_EQ(stage.widget("B")->GetAniFrameFocus(), 0);
    EXPECT_EQ(stage.takeReports(), "");

    stage.tapWidget("B");
    EXPECT_EQ(stage.takeReports(), "B:544/1");
    bus.SetEnabled("B", FALSE);
    stage.tapWidget("B");
    EXPECT_EQ(stage.takeReports(), "");
    EXPECT_EQ(stage.widget("B")->GetAniFrameFocus(), 2);
}

TEST_F(Controls, ChecksToggleAndRadiosExcludeEachOther) {
    stage.buildScreen(R"(<GUI Type="PushButton" Key="C" Res="Test.Check" Size="0,0"/>
                         <GUI Type="PushButton" Key="R1" Res="Test.Check" Size="0,0" Offset="50,0" Radio="1" Check="T"/>
                         <GUI Type="PushButton" Key="R2" Res="Test.Check" Size="0,0" Offset="100,0" Radio="1"/>)");
    for (const char* key : {"C", "C", "R2", "R2"}) {
        stage.tapWidget(key);
    }
    // The check goes on and off again. The radio stays on at its second tap, but reports that tap
    // too.
    EXPECT_EQ(stage.takeReports(), "C:545/1 C:545/0 R2:546/1 R2:546/1");
    EXPECT_FALSE(bus.GetCheck("R1"));
    // A radio can't be switched off through the bus, only by another of its group, and a value of
    // 5 doesn't check a box. Changes made by the bus send no reports.
    bus.SetCheck("R2", 0);
    bus.SetCheck("C", 5);
    EXPECT_TRUE(bus.GetCheck("R2"));
    EXPECT_FALSE(bus.GetCheck("C"));
    EXPECT_EQ(stage.takeReports(), "");
}

TEST_F(Controls, NumbersShowSignsPaddingAndStyles) {
    stage.buildScreen(R"(<GUI Type="Number" Key="N" Res="Test.Digits" Size="0,0" Text="0"/>)");
    EXPECT_EQ(digitsOf("N"), Frames{0});
    bus.SetNumber("N", -5, TRUE);
    bus.SetNumber("N", -6, FALSE);
    bus.SetNumber("N", 1000000000, FALSE);
    // Frame 11 is the minus sign. The -6 without a sign and the number of ten digits are both
    // refused, so -5 stays on show.
    EXPECT_EQ(digitsOf("N"), (Frames{11, 5}));
    bus.SetNumberWithBits("N", 7, 3, FALSE);
    EXPECT_EQ(digitsOf("N"), (Frames{0, 0, 7}));
    // Padding to three digits widens the number to three frames of 10.
    EXPECT_EQ(stage.widget("N")->GetSize(), Size(30, 16));
    bus.SetNumberUI("N", 3, TRUE, 1);
    // Each style takes 12 frames, so style 1 starts at 12: the plus sign is 12 + 10 = 22 and the
    // digit 12 + 3 = 15.
    EXPECT_EQ(digitsOf("N"), (Frames{22, 15}));
}

TEST_F(Controls, TheClockWarnsAndRunsOut) {
    BusStage::loadGameAssets();
    stage.buildScreen(R"(<GUI Type="Clock" Key="CLOCK" Size="50,50" Render="F" Effect="Game.snd_start">
                           <GUI Type="Number" Key="KW_RIGHT_NUM" Res="Test.Digits" Size="0,0"/>
                           <GUI Type="Gui" Key="KW_BLINK_BACK" Res="Test.Key"/>
                           <GUI Type="Gui" Key="KW_ASPECT" Res="Test.Key"/>
                         </GUI>)");
    const SoundCapture sounds;
    // Runs for 8 seconds and reports 7 when it ends.
    EXPECT_TRUE(bus.SetClock("CLOCK", 1, 7, 8));
    stage.stepSeconds(2.5);
    // 5.5 seconds are left, shown rounded up.
    EXPECT_EQ(digitsOf("KW_RIGHT_NUM"), Frames{6});
    // The remainder by 360 makes equal directions compare equal, however many turns the angle
    // holds.
    EXPECT_NEAR(std::remainder(stage.widget("KW_ASPECT")->GetRotation() - 270, 360), 0, 0.01);
    stage.stepSeconds(1);
    // 4.5 seconds are left, shown as 5 in the second style, which starts at frame 12.
    EXPECT_EQ(digitsOf("KW_RIGHT_NUM"), Frames{12 + 5});
    EXPECT_EQ(sounds.played.size(), 0U);

    // The pause lasts longer than the 4.5 seconds left, so a clock that went on counting would
    // report its end here.
    stage.widget<uiClock>("CLOCK")->PauseClock(0, TRUE);
    stage.stepSeconds(10);
    stage.widget<uiClock>("CLOCK")->PauseClock(0, FALSE);
    stage.stepSeconds(0.2);
    EXPECT_TRUE(bus.IsRender("KW_BLINK_BACK"));
    EXPECT_EQ(stage.takeReports(), "");
    stage.stepSeconds(10);
    EXPECT_EQ(sounds.played.size(), 5U);
    EXPECT_EQ(stage.takeReports(), "CLOCK:1106/7");
}

TEST_F(Controls, TheReceiverOfATimeOutCanSetTheClockAgain) {
    stage.buildScreen(R"(<GUI Type="Clock" Key="CLOCK"/>)");
    stage.shell().onCommand = [this](const auto& event) {
        // Only the first time-out sets the clock again; without this test for 1, the second would
        // start a third run. The call comes while the clock is still reporting, which it has to
        // bear.
        if (event.command == Command::kClockOut && event.wparam == 1) {
            bus.SetClock("CLOCK", 2, 1);
        }
    };
    bus.SetClock("CLOCK", 1, 1);
    stage.stepSeconds(3);
    EXPECT_EQ(stage.takeReports(), "CLOCK:1106/1 CLOCK:1106/2");
}

TEST_F(Controls, AMessageBoxReportsWhatClosedIt) {
    stage.buildScreen(R"(<GUI Type="MessageBox" Key="BOX" Render="F">
                           <GUI Type="Button" Key="KW_MESSAGE_BOX_OK" Res="Test.Key" Size="0,0" Offset="100,0"/>
                           <GUI Type="Button" Key="KW_MESSAGE_BOX_CANCEL" Res="Test.Key" Size="0,0" Offset="300,0"/>
                           <GUI Type="TextCtrl" Key="KW_MESSAGE_BOX_OUTTEXT" Size="200,30" Offset="0,100"/>
                         </GUI>)");
    bus.ShowMessageBox("BOX", TRUE, 8);
    // Showing the box again while it is open replaces the value to report: 9 comes back, not 8.
    bus.ShowMessageBox("BOX", TRUE, 9);
    // With TRUE, OK stands midway between its own 100 and Cancel's 300, so a tap at 220 meets it.
    // With FALSE, Cancel is tapped at its layout place.
    stage.tap(220, 20);
    bus.ShowMessageBox("BOX", FALSE, 10);
    stage.tap(320, 20);
    EXPECT_EQ(stage.takeReports(), "KW_MESSAGE_BOX_OK:544/1 BOX:1109/9 KW_MESSAGE_BOX_CANCEL:544/1 BOX:1110/10");

    bus.ShowMessageBox("BOX", FALSE, 0);
    // Closes after 10 seconds and reports 11. After 3 seconds the text counts 7 left.
    stage.widget<uiMessageBox>("BOX")->SetOutTime(10, 11);
    stage.stepSeconds(3);
    EXPECT_STREQ(bus.GetText("KW_MESSAGE_BOX_OUTTEXT"), "7秒后关闭");
    stage.stepSeconds(8.1);
    EXPECT_EQ(stage.takeReports(), "BOX:1107/11");
    EXPECT_FALSE(bus.IsRender("BOX"));
}

TEST_F(Controls, ABufferLinesUpOrSwitches) {
    stage.buildScreen(R"(<GUI Type="Buffer" Key="BUFFER" DisX="10" Size="1,1">
                           <GUI Type="Gui" Key="A" Size="50,20" Render="F"/>
                           <GUI Type="Gui" Key="B" Size="50,30" Render="F"/>
                           <GUI Type="Gui" Key="C" Size="50,30" Render="F"/>
                         </GUI>)");
    bus.SetRender("A", TRUE);
    bus.SetRender("C", TRUE);
    stage.step();
    // The hidden B takes no room: A's 50, the gap of 10 and C's 50 make 110. The height is 20,
    // that of A, though C is 30 high.
    EXPECT_EQ(stage.widget("BUFFER")->GetSize(), Size(110, 20));
    EXPECT_EQ(stage.widget("C")->GetStartPos(), Point(60, 0));

    // Without a gap the buffer changes its way of working: the child shown last replaces the
    // others instead of lining up beside them.
    bus.UpdateSelf("BUFFER", "DisX", "0");
    bus.SetRender("B", TRUE);
    stage.step();
    EXPECT_FALSE(bus.IsRender("A") || bus.IsRender("C"));
    EXPECT_TRUE(bus.IsRender("B"));
}

TEST_F(Controls, ACropClipsItsChildren) {
    stage.buildScreen(
        R"(<GUI Type="Crop" Key="CROP" Size="50,20"><GUI Type="Gui" Res="Test.Row" Size="0,0" Key="R"/></GUI>)");
    EXPECT_TRUE(isNear(stage.pixel(45, 10), {200, 200, 200}));
    EXPECT_TRUE(isNear(stage.pixel(55, 10), {0, 0, 0}));
    // A width of zero hides everything; it doesn't mean "no clipping".
    bus.SetSize("CROP", 0, 20);
    EXPECT_TRUE(isNear(stage.pixel(5, 10), {0, 0, 0}));
}

TEST_F(Controls, TheMarqueeRunsAMessageAsOftenAsItSays) {
    stage.buildScreen(R"(<GUI Type="ScrollText" Key="M" Size="110,30" Render="F" MoveSpeed="0.5"/>)");
    // The fields are the text, the argument with its color, the color of the rest, and the number
    // of runs. The argument "xy" lands at characters 1 and 2, which are red among green.
    bus.ShowScrollText("M", "A%sB|xy,0xFFFF0000|0xFF00FF00|2");
    auto* label = dynamic_cast<uiBMText*>(stage.widget("M")->GetChildByIndex(0)->GetChildByIndex(0));
    EXPECT_STREQ(label->GetText(), "AxyB");
    for (UINT index = 0; index < 4; ++index) {
        EXPECT_EQ(label->GetCharColor(index) & 0xFFFFFF, index == 1 || index == 2 ? 0xFF0000U : 0x00FF00U) << index;
    }
    int runs = 1;
    // The bound of 600 frames turns a marquee that doesn't stop into a failure instead of a hang.
    for (int frame = 0; frame < 600 && bus.IsRender("M"); ++frame) {
        const FLOAT x = label->GetStartPosX();
        stage.step();
        // The label moves left within a run, so a frame that ends further right than it began
        // marks a new run.
        runs += label->GetStartPosX() > x;
    }
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(bus.IsRender("M"));
}

TEST(ScrollMessage, OnlyTheTextPlaceholderTakesAnArgument) {
    EXPECT_EQ(parseScrollMessage("5%n|0xffffffff|1")->text, "5%n");
    // Without arguments the placeholder stays in the text as it is.
    EXPECT_EQ(parseScrollMessage("100%s")->text, "100%s");
    // An argument that is itself "%s" is not filled in again, so the second argument goes to the
    // second placeholder.
    EXPECT_EQ(parseScrollMessage("%s与%s|%s|乙,1,2")->text, "%s与乙");
    EXPECT_FALSE(parseScrollMessage("%s and %s|one"));
    const TextIndexColorUiRoot range = parseScrollMessage("恭喜%s|小明,0xFF0000FF")->ranges.at(0);
    // The range counts characters, not bytes, and its end is exclusive: "恭喜" takes 0 and 1, "小明"
    // takes 2 and 3.
    EXPECT_EQ(std::pair(range.start, range.end), std::pair(2U, 4U));
}

TEST(ScrollMessage, AnEmptyFieldKeepsItsPlace) {
    const ScrollTextMsgUiRoot message = parseScrollMessage("hello||3").value();
    EXPECT_EQ(message.color, ScrollTextMsgUiRoot::kWhite);
    EXPECT_EQ(message.repeat, 3);
    EXPECT_EQ(parseScrollMessage("hello|0xFF00FF00|")->repeat, 1);
    // An empty color or repeat falls back to a default, but an empty argument for a placeholder
    // refuses the whole message.
    EXPECT_FALSE(parseScrollMessage("%s wins||0xFF00FF00"));
}

TEST_F(Controls, EveryMovingLineStartsEvenWhenItHadToWaitForRoom) {
    stage.buildScreen(R"(<GUI Type="MovingText" Key="M" Size="200,30" Delay="10" MoveHeight="-100" MoveFrame="60"
                              FadeOutFrame="90"/>)");
    bus.SetMovingText("M", "1");
    bus.SetMovingText("M", "2");
    stage.step(5);
    const std::vector<GUI*> lines = childrenOf(*stage.widget("M"));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_FALSE(lines[1]->IsRender());
    EXPECT_LT(lines[0]->GetAlpha(), 255);
    stage.step(25);
    EXPECT_TRUE(lines[1]->IsRender());
    stage.step(90);
    // The lines have been released by now, so their pointers must not be used; only the count is
    // read.
    EXPECT_EQ(stage.widget("M")->GetChildTotal(), 0);
}

TEST_F(Controls, AnEditTakesTheRemoteAndHandsItBack) {
    stage.buildScreen(R"(<GUI Type="EditCtrl" Key="EDIT" TV="1202" Size="200,30"/>
                         <GUI Type="Button" Key="B" TV="1101" Res="Test.Key" Size="0,0" Offset="0,100"/>)",
                      true);
    stage.step(2);
    pressKeys({KeyCode::kRight, KeyCode::kCenter});
    EXPECT_TRUE(bus.IsFocus("EDIT"));
    // Down isn't kept by the focused edit; it takes the remote on to the button below.
    pressKeys({KeyCode::kDown});
    EXPECT_EQ(tvTool().GetKeyFocusGui(), stage.widget("B"));
}

}  // namespace
