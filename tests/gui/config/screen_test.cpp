/*
 * Opens whole screens on a stage and checks what a player would meet: size and scale, updates,
 * taps, animations and refused calls. The XML is written to the stage's layout file, opening it
 * builds the widgets, and the tests then read widgets, records or the commands that reached the
 * shell. Most results depend on the window size given to the stage, because the screen is scaled
 * from its reference size to the window.
 */
#include <gtest/gtest.h>

#include "gui/config/binder/commands.h"
#include "gui/config/record/cfg.h"
#include "support/common/log_capture.h"
#include "support/layout/layout_stage.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

// A widget held in the bottom right corner, where an error in the screen's size or scale shows up
// most.
constexpr char kCornerButton[] = R"(<GUI Type="Gui" Key="KW_OK" HorAlign="RR" VerAlign="BB" Size="80,40"/>)";

void writeScreen(const LayoutStage& stage, const std::string& attributes, const std::string& widgets,
                 const std::string& updates = "") {
    stage.writeFile(LayoutStage::kFile,
                    R"(<Layout><GUI Key="KW_SCREEN" )" + attributes + ">" + widgets + "</GUI>" + updates + "</Layout>");
}

// The smaller of the two ratios is the scale, and the size grows to fill the rest. For 1280x720
// over 960x640 the ratios are 1.333 and 1.125; with 1.125 the size is 1280 / 1.125 = 1137 (cut
// from 1137.8) by 640. With FullScreenGUI="ALL" the size stays 960x640 and each axis takes its own
// ratio. A reference size of 0,0 means the window's own size at scale 1.
TEST(Screen, IsScaledToCoverItsParent) {
    const struct {
        int width, height;
        const char* attributes;
        tagSize size;
        float scaleX, scaleY;
    } kCases[] = {
        {1280, 720, R"(RefSize="960,640")", {1137, 640}, 1.125F, 1.125F},
        {800, 480, R"(RefSize="960,640")", {1066, 640}, 0.75F, 0.75F},
        {1280, 720, R"(FullScreenGUI="ALL")", {960, 640}, 4.0F / 3, 1.125F},
        {800, 480, R"(RefSize="0,0")", {800, 480}, 1, 1},
    };
    const LogCapture quiet;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.attributes);
        LayoutStage stage(c.width, c.height);
        writeScreen(stage, c.attributes, "");
        ASSERT_EQ(stage.openScreen(), ClientResult::kOk);

        GUI* root = stage.widget(LayoutStage::kScreen);
        EXPECT_EQ(root->GetSize(), c.size);
        EXPECT_FLOAT_EQ(root->GetScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(root->GetScaleY(), c.scaleY);
        Rect drawn;
        root->GetWorldRectInScale(drawn);
        // One pixel of tolerance, since the size is cut to whole numbers.
        EXPECT_NEAR(drawn.left, 0, 1);
        EXPECT_NEAR(drawn.bottom, c.height, 1);
    }
}

TEST(Screen, ASecondBuildReadsNoFileAndReplacesTheFirst) {
    LayoutStage stage(1280, 720);
    stage.buildScreen(kCornerButton);
    const GUI* first = stage.widget("KW_OK");
    // Copied as a value now, because the second open replaces this widget.
    const tagPoint place = first->GetWorldPos();

    // The file no longer holds a layout, so the open below can succeed only with the records kept
    // from the first build.
    stage.writeFile(LayoutStage::kFile, "no longer a layout");
    ASSERT_EQ(stage.openScreen(), ClientResult::kOk);
    EXPECT_NE(stage.widget("KW_OK"), first);
    EXPECT_EQ(stage.root().GetChildTotal(), 1);
    stage.step(2);
    EXPECT_EQ(stage.widget("KW_OK")->GetWorldPos(), place);
}

// The window gives a scale of 1.125 and a screen of 1137x640. The names without a widget,
// KW_ABSENT in the backdrop list and in the update, must not fail the open.
TEST(Screen, AnUpdateChangesWidgetsAndRecordsAndStretchesTheBackdrop) {
    LayoutStage stage(1280, 720);
    writeScreen(stage, R"(FullScreenGUI="KW_EMPTY,KW_BACK,KW_ABSENT")",
                R"(<GUI Type="Gui" Key="KW_BACK" Size="640,640"/><GUI Type="Gui" Key="KW_EMPTY" Size="0,0"/>
                   <GUI Type="Gui" Key="KW_BAR" StartOffset="10,0" EndSizeAlign="RT" EndOffset="-10,50"/>)",
                R"(<UUI Key="KW_SCREEN" ID="960-640"><UUI Key="KW_BAR" Offset="10,20" Rotation="90" Capture="F"/>
                   <UUI Key="KW_ABSENT" Render="0"/></UUI>)");
    ASSERT_EQ(stage.openScreen(), ClientResult::kOk);

    const GUI* bar = stage.widget("KW_BAR");
    // From 10 on the left to 10 before the right edge: 1137 - 20 = 1117. The update moves the top
    // from 0 to 20, yet the height stays 50 and does not shrink to 30.
    EXPECT_EQ(bar->GetSize(), tagSize(1117, 50));
    EXPECT_NEAR(bar->GetStartPosY(), 20, 0.01);
    EXPECT_EQ(bar->GetRotation(), 90);
    EXPECT_FALSE(bar->IsCapture());
    // The update is written to the record as well as to the widget.
    EXPECT_EQ(stage.screen().GetCfg()->FindCfg("KW_BAR")->GetOffsetY(), 20);
    // To cover 1280 pixels the 640 wide backdrop needs a factor of 2, of which the screen already
    // supplies 1.125. The widget of size 0 has no such factor and keeps scale 1.
    EXPECT_NEAR(stage.widget("KW_BACK")->GetScaleX(), 2 / 1.125, 0.001);
    EXPECT_EQ(stage.widget("KW_EMPTY")->GetScaleX(), 1);
}

TEST(Screen, ATapReachesTheShellUnderTheWidgetsKey) {
    LayoutStage stage(1280, 720);
    // At scale 1.125 the 80x40 button is drawn 90x45, from about 1189,675 to 1279,720. An unscaled
    // box from the same corner would end near 1269,715 and miss the tap below.
    stage.buildScreen(kCornerButton);
    // Outside the widget's unscaled box, inside the one drawn.
    stage.tap(1277, 718);
    EXPECT_EQ(stage.shell().takeCommands(), "KW_OK:128/1 KW_OK:33 KW_OK:36/1 KW_OK:36/0 KW_OK:35 KW_OK:36/2");
}

// The handler sends a second command while the first is still being handled, then reads the first
// event again. Its key and pointer must not have been overwritten by the nested event.
TEST(Screen, APointerArrivesIntactAcrossANestedCommand) {
    constexpr UINT kOuter = 1091;
    LayoutStage stage;
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_A"/><GUI Type="Gui" Key="KW_B"/>)");
    std::string seen;
    stage.shell().onCommand = [&](const EventChildCmd& event) {
        if (event.command == kOuter) {
            stage.widget("KW_B")->SendChildCommand(Command::kButtonClick, 1, 2);
            seen = std::string(event.key) + " " + paramToPointer<const char>(event.lparam);
        }
    };
    // Only the address travels with the command, so the string has to live until SendChildCommand
    // returns.
    const std::string text = "KW_BTN_DELETE";
    stage.widget("KW_A")->SendChildCommand(kOuter, 0, pointerToParam(text.c_str()));
    EXPECT_EQ(seen, "KW_A KW_BTN_DELETE");
    EXPECT_EQ(stage.shell().commands.size(), 2U);
}

TEST(Screen, TheEditModeButtonOnlyHidesItself) {
    LayoutStage stage;
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_BTN_EDIT_MODE"/>)");
    GUI* button = stage.widget("KW_BTN_EDIT_MODE");
    button->SendChildCommand(Command::kButtonClick, 1, 0);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_EQ(stage.shell().takeCommands(), "");
}

TEST(Screen, WidgetsThatOutliveTheViewReportToNobody) {
    LayoutStage stage;
    stage.buildScreen(kCornerButton);
    // The view goes away inside the first command of the tap. The rest of the tap still runs on
    // the widget, but the shell hears no more than that first command.
    stage.shell().onCommand = [&](const EventChildCmd&) { stage.releaseView(); };
    stage.tap(950, 630);
    EXPECT_EQ(stage.shell().takeCommands(), "KW_OK:128/1");
}

// With 60 ticks to the second, showing answers 500 ms for the nested 30-tick animation. The
// 60-tick child lacks PlayAni, and the two AutoRelease widgets with 120 ticks are not counted
// either. Hiding answers 250 ms for the 15 ticks of KW_A.
TEST(Screen, ItsAnimationsAnswerTheLongestTime) {
    LayoutStage stage;
    stage.buildScreen(R"(
        <GUI Type="Gui" Key="KW_GONE" PlayAni="1" AutoRelease="1" InAnimationID="GA1_A0Tm0_A255Tm120"/>
        <GUI Type="Gui" Key="KW_A" PlayAni="1" InAnimationID="GA1_A0Tm0_A255Tm15" OutAnimationID="GA1_A255Tm0_A0Tm15">
            <GUI Type="Gui" PlayAni="1" InAnimationID="GA1_A0Tm0_A255Tm30"/>
            <GUI Type="Gui" InAnimationID="GA1_A0Tm0_A255Tm60"/>
        </GUI>
        <GUI Type="Gui" Key="KW_LATE" PlayAni="1" AutoRelease="1" InAnimationID="GA1_A0Tm0_A255Tm120"/>)");
    stage.widget("KW_GONE");
    stage.widget("KW_LATE");
    EXPECT_EQ(stage.send(EventStartCfgAni{.show = TRUE}), 500);
    // The steps go slightly past the tick counts, 32 for 30 and 17 for 15, so the animation has
    // ended before the next check.
    stage.step(32);
    EXPECT_EQ(stage.send(EventStartCfgAni{.show = FALSE}), 250);
    stage.step(17);
    EXPECT_FALSE(stage.widget("KW_A")->IsVisible());
}

TEST(Screen, TheViewRefusesWhatItCannotServe) {
    LayoutStage stage;
    IGameView& view = stage.view();
    EXPECT_EQ(CreateClientInterfaceEx(nullptr), ClientResult::kNullArgument);
    EXPECT_FALSE(view.Create(nullptr));
    EXPECT_EQ(stage.widget(""), &stage.root());
    // No screen is open yet, so there is nothing to arrange.
    EXPECT_EQ(stage.send(EventArrange{}), ClientResult::kFailed);
    const EventCreateCfgGui create;
    EXPECT_EQ(view.Invoke(nullptr, create.kId, reinterpret_cast<const char*>(&create), sizeof create),
              ClientResult::kFailed);

    stage.buildScreen(kCornerButton);
    const char zeros[kEventKeySize + 1] = {};
    // The same bytes are accepted at the event's exact length and refused one byte longer: the
    // length is part of the check.
    EXPECT_EQ(view.Invoke(nullptr, EventId::kArrange, zeros, kEventKeySize), ClientResult::kOk);
    EXPECT_EQ(view.Invoke(nullptr, EventId::kArrange, zeros, sizeof zeros), ClientResult::kFailed);
    EXPECT_EQ(view.Invoke(nullptr, EventId::kGetCfgGui, nullptr, 0), ClientResult::kFailed);
    EXPECT_EQ(stage.send(EventArrange{.key = "KW_ABSENT"}), ClientResult::kFailed);
    EXPECT_EQ(stage.send(EventChildCmd{}), ClientResult::kFailed);
}

// One widget that cannot be made costs neither the open nor its neighbour. KW_LOGO has Size="0,0"
// and takes the 30x20 of its picture.
TEST(Screen, AWidgetWithoutItsPictureIsLeftOutAlone) {
    const LogCapture log;
    LayoutStage stage;
    stage.definePicture("S", "Logo", 30, 20, {255, 0, 0, 255});
    ASSERT_EQ(stage.buildScreen(R"(<GUI Type="Gui" Key="KW_BAD" Res="S.Absent"/>
                                   <GUI Type="Gui" Key="KW_LOGO" Res="S.Logo" Size="0,0"/>)"),
              ClientResult::kOk);
    EXPECT_TRUE(log.contains("[BINDER_LOG][KW_BAD,Gui,,S.Absent] CreateSelf Failed ! "));
    EXPECT_FALSE(stage.widget("KW_BAD"));
    EXPECT_EQ(stage.widget("KW_LOGO")->GetSize(), tagSize(30, 20));
}

TEST(Screen, HitsAreListedOuterFirst) {
    LayoutStage stage;
    stage.buildScreen(R"(<GUI Type="Gui" Key="A" Size="50,50"><GUI Type="Gui" Key="A_INNER" Size="20,20"/></GUI>
                         <GUI Type="Gui" Key="HIDDEN" Size="50,50" Render="0"/>)");
    CBinder& screen = stage.screen();
    CBinder::Bindings hits;
    // The search is started on A and still begins at the screen. The point lies within HIDDEN as
    // well, which is left out because it is not rendered.
    screen.FindBinderFromChild("A")->FindPointInFromRoot({10, 10}, hits);
    EXPECT_EQ(hits, (CBinder::Bindings{&screen, screen.FindBinder("A"), screen.FindBinderFromChildWithSubKey("INN")}));
}

}  // namespace
