/*
 * Drives the TV focus with keys and checks where it lands. Widgets carry a weight that is also
 * their key, so a walk reads as a list of weights. After each key the stage is stepped once before
 * the focus is read. The expected walks show how weights work: the hundreds form rows, and within
 * a row the higher number is preferred.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/config/types/cfg_gui.h"
#include "gui/config/types/widget_types.h"
#include "support/layout/layout_stage.h"

namespace {

using namespace KeyCode;

// Moves a focus of its own, as a list does: it borrows the keys, and hands them back with the next one.
class KeyBorrower : public Binding<GUI, CGUICfg> {
public:
    LONG OnCommand(HGUI /*sender*/, UINT command, CommandParam /*wparam*/, CommandParam lparam) override {
        // Gaining the focus switches the tool's own key handling off and makes this widget the
        // receiver of the keys.
        if (command == Command::kTVKeyFocus && lparam == TvFocus::kGained) {
            EnableTVToolKey(false, TvDirection::kNone);
            SetKeyFocus(this);
        }
        return 0;
    }

    void OnKeyDown(UINT key, UINT /*flags*/) override {
        ++keysTaken;
        // Handing the keys back with the direction of the key just pressed lets the focus move on
        // at once, so the user need not press twice.
        EnableTVToolKey(true, TvDirection::ofKey(key));
    }

    int keysTaken = 0;
};

// A widget keyed by its weight.
std::string target(int weight, int x, int y, const char* type = "Gui") {
    // The weight is written as both Key and TV, which is why focus() can return it as text.
    return formatText(R"(<GUI Type="%s" Key="%d" TV="%d" Offset="%d,%d" Size="60,40"/>)", type, weight, weight, x, y);
}

class Tv : public testing::Test {
protected:
    void build(const std::string& widgets) {
        // Defined before the screen is built, so the picture for the focus ring is there when the
        // tool needs it.
        stage.definePicture("TV", "TVFocus", 8, 8, {255, 255, 0, 255});
        ASSERT_EQ(stage.buildScreen(widgets, true), ClientResult::kOk);
        stage.step();
    }

    uiTVTool& tool() { return *stage.screen().GetTVTool(); }
    std::string focus() { return tool().GetKeyFocusGui() ? tool().GetKeyFocusGui()->GetKey() : "none"; }

    // The focus after each key.
    std::string walk(std::initializer_list<UINT> keys) {
        std::string visited;
        for (const UINT key : keys) {
            stage.key(static_cast<int>(key));
            stage.step();
            visited += (visited.empty() ? "" : " ") + focus();
        }
        return visited;
    }

    LayoutStage stage{1280, 720};
};

TEST_F(Tv, TheFocusStartsOnTheHighestPriorityWrapsAndTaps) {
    build(target(1101, 100, 100) + target(1102, 200, 100) + target(1103, 300, 100));
    EXPECT_EQ(focus(), "1103");
    // The three stand in one row. Right from 1103, the last, wraps to 1101, and Left from 1101
    // wraps back. Up has no other row to go to, and the menu key moves nothing.
    EXPECT_EQ(walk({kRight, kRight, kLeft, kLeft, kUp, kMenu, kRight}), "1101 1102 1101 1103 1103 1103 1101");

    stage.key(kCenter);
    EXPECT_EQ(stage.shell().takeCommands(), "1101:33 1101:36/1 1101:36/0 1101:35 1101:36/2");

    // The widget is moved after it got the focus; the ring has to follow on the next step.
    stage.widget("1101")->SetOffset(7, 9);
    stage.step();
    const GUI* ring = tool().GetChildByCaption("焦点圈选");
    ASSERT_TRUE(ring && ring->IsVisible());
    EXPECT_EQ(ring->GetSize(), tagSize(60, 40));
    EXPECT_NEAR(ring->GetWorldPosX(), stage.widget("1101")->GetWorldPosX(), 0.01);
    EXPECT_NEAR(ring->GetWorldPosY(), stage.widget("1101")->GetWorldPosY(), 0.01);
}

TEST_F(Tv, UpAndDownStayInTheRowFirstThenLandOnTheNextRowsBest) {
    build(target(1109, 100, 0) + target(1101, 300, 50) + target(1102, 120, 50) +  //
          target(1201, 100, 200) + target(1205, 400, 200) + target(1300, 100, 400));
    // The first Down stays in row 11 and takes 1102, which at x 120 is closer to 1109 than 1101 at
    // 300. The next goes to 1205, the higher weight, although 1201 is straight below. After 1300
    // it wraps to 1109.
    EXPECT_EQ(walk({kDown, kDown, kDown, kDown, kUp, kUp, kUp}), "1102 1205 1300 1109 1300 1205 1109");
}

TEST_F(Tv, ADialogTakesTheFocusAndGivesItBack) {
    // 3101 has the highest weight but sits under a parent with Capture="0", so it does not get the
    // focus.
    build(target(1100, 0, 0) + target(1101, 100, 0) + R"(<GUI Type="Gui" Capture="0">)" + target(3101, 0, 0) +
          R"(</GUI><GUI Type="Gui" Key="KW_DIALOG" Render="0" AutoRelease="1">)" + target(2101, 0, 0) + "</GUI>");
    EXPECT_EQ(focus(), "1101");
    GUI* dialog = stage.widget("KW_DIALOG");
    dialog->SetRender(TRUE);
    stage.step();
    EXPECT_EQ(focus(), "2101");

    stage.shell().takeCommands();
    // Hiding the dialog inside its first command cuts the tap short: 33 arrives, the commands that
    // normally follow it do not.
    stage.shell().onCommand = [&](const RecordingShell::Event&) { dialog->SetRender(FALSE); };
    stage.key(kEnter);
    EXPECT_EQ(stage.shell().takeCommands(), "2101:33");
    stage.step();
    EXPECT_EQ(focus(), "1101");

    stage.send(ClientInterface::EVENT::BASIC::EventSetTVKeyFocus{.key = "1100"});
    // With 1101 gone, 1100 has no neighbour left and Right keeps it.
    stage.widget("1101")->RemoveSelf(TRUE);
    EXPECT_EQ(walk({kMenu, kRight}), "1100 1100");
}

TEST_F(Tv, AWidgetBorrowsTheKeysAndHandsThemBack) {
    constexpr WidgetType kTypes[] = {widgetType<CGUICfg, KeyBorrower>("Borrower")};
    // Must come before build, which looks up "Borrower" while it loads the screen.
    registerWidgetTypes(kTypes);
    build(target(1109, 100, 0) + target(1101, 200, 0, "Borrower") + target(1102, 300, 0));
    // The first Right lands on the borrower, the second is taken by it and passed on to 1102, the
    // third wraps to 1109.
    EXPECT_EQ(walk({kRight, kRight, kRight}), "1101 1102 1109");
    EXPECT_EQ(stage.widget<KeyBorrower>("1101")->keysTaken, 1);
}

}  // namespace
