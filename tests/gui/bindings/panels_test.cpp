/*
 * Moves, taps and fills the panel types, the list box and the scroll bar, and checks positions,
 * reports and the remote's focus. The fixture writes an item template and puts one panel in a
 * window of 480 by 320, with a button below it for the remote to leave to. Taps on panel items are
 * gathered in one string, while the list box and scroll bar are checked by the stage's reports.
 * Positions are those of the panel inside its window, so scrolling on makes them more negative.
 */
#include "gui/bindings/registry/panel_types.h"
#include "gui/bindings/widgets/list_box.h"
#include "gui/bindings/widgets/list_item.h"
#include "gui/core/animation/gui_animation.h"
#include "support/bindings/bindings_test.h"

namespace {

// Keeps the panel tests short: build makes the panel and its items, and taps holds each item tap
// as the item's number and name, such as "7a ", or a button's name in place of the item's.
class Panels : public BindingsTest {
protected:
    Panels() {
        stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,100">
                                  <GUI Type="Button" Key="KW_BTN_DELETE" Res="Test.Key" Size="0,0"/>
                                  <GUI Type="Button" Key="KW_BTN_OTHER" Res="Test.Key" Size="0,0" Offset="50,0"/>
                                  <GUI Type="Gui" Key="KW_DISLINE" Size="100,2" Offset="0,98"/>
                                </GUI></DUI>)");
        stage.shell().onCommand = [this](const auto& event) {
            if (event.command == Command::kGridItemTap) {
                // Runs before the tap is written down, so a test can clear the panel here and
                // prove that the name in lparam outlives the item it came from.
                onTap();
                taps += std::to_string(event.wparam) + reinterpret_cast<const char*>(event.lparam) + " ";
            }
        };
    }

    // Items get the keys a, b, c and the numbers 7, 8, 9, and so on, in order. The stage owns the
    // panel returned, which lasts as long as its screen.
    CCfgPanel& build(const std::string& attributes, int items, const std::string& type = "Panel", bool tv = false) {
        stage.buildScreen(
            R"(<GUI Type="Gui" Key="WINDOW" Size="480,320"><GUI Key="P" DragDrop="T" Type=")" + type + "\" " +
                attributes +
                R"(/></GUI><GUI Type="Button" Key="BELOW" TV="1101" Res="Test.Key" Size="0,0" Offset="0,400"/>)",
            tv);
        for (int item = 0; item < items; ++item) {
            EXPECT_TRUE(bus.AppendDui("P", "Item", std::string(1, static_cast<char>('a' + item)), 7 + item));
        }
        return *stage.widget<CCfgPanel>("P");
    }

    void tapItemAndButtons() {
        // This point lies on the first item, which covers 30 to 130 both ways, but on neither
        // button, so it tests the item itself.
        stage.tap(80, 100);
        stage.tapWidget("a/KW_BTN_DELETE");
        stage.tapWidget("a/KW_BTN_OTHER");
    }

    // Ends with a step of this length.
    void flick(float step) {
        // The finger lifts right after a single move, so the length of that move decides the
        // speed. A negative step scrolls on, to the left.
        stage.press(240, 200);
        stage.moveTo(240 + step, 200);
        stage.lift(240 + step, 200);
    }

    // Does nothing by default instead of being empty, because calling an empty std::function
    // throws.
    std::function<void()> onTap = [] {};
    std::string taps;
};

TEST_F(Panels, ItemsAreLaidOutAndReportTaps) {
    const CCfgPanel& panel = build("", 3);
    EXPECT_EQ(stage.widget("a")->GetStartPos(), Point(30, 30));
    EXPECT_EQ(stage.widget("b")->GetStartPos(), Point(230, 30));
    EXPECT_EQ(stage.widget("c")->GetStartPos(), Point(430, 30));
    // The last item starts at 430 and is 100 wide, so the panel ends at 530 without a margin after
    // it. The height is the window's.
    EXPECT_EQ(panel.GetSize(), Size(530, 320));
    // Not the number of items, which is three.
    EXPECT_EQ(bus.GetPanelCount("P"), 9);
    EXPECT_TRUE(bus.IsRender("b/KW_DISLINE"));
    // The dividing line is hidden on the last item only.
    EXPECT_FALSE(bus.IsRender("c/KW_DISLINE"));

    stage.tap(80, 100);
    // Clearing the panel from within the report of its own item must neither crash nor lose the
    // report.
    onTap = [this] { bus.ClearDuis("P"); };
    stage.tapWidget("b/KW_BTN_DELETE");
    stage.step();
    EXPECT_EQ(taps, "7a 8KW_BTN_DELETE ");
    EXPECT_EQ(bus.GetPanelCount("P"), 0);
}

TEST_F(Panels, PanelExTakesTapsOnlyOnButtons) {
    build("", 1, "PanelEx");
    tapItemAndButtons();
    EXPECT_EQ(taps, "7KW_BTN_DELETE 7KW_BTN_OTHER ");
}

TEST_F(Panels, PanelMatchExTakesTapsOnOneButtonOfARow) {
    build("", 1, "PanelMatchEx");
    tapItemAndButtons();
    // The same three taps as for PanelEx, but here the bare item and KW_BTN_OTHER both stay
    // silent.
    EXPECT_EQ(taps, "7KW_BTN_DELETE ");
}

TEST_F(Panels, ItemsThatTheContainerReleasesAreForgotten) {
    build("", 2);
    // The key is in use already: the old item goes and the new one joins at the end, after b, at
    // 230 instead of 30.
    bus.AppendDui("P", "Item", "a", 1);
    EXPECT_EQ(stage.widget("a")->GetStartPos(), Point(230, 30));
    // The items are released by the container, not through the panel, which must drop its own
    // pointers to them. If it kept them, the next item would not be placed first.
    bus.ClearAllDui();
    EXPECT_EQ(bus.GetPanelCount("P"), 0);
    stage.step();
    EXPECT_TRUE(bus.AppendDui("P", "Item", "a", 1));
    EXPECT_EQ(stage.widget("a")->GetStartPos(), Point(30, 30));
    EXPECT_FALSE(bus.AppendDui("P", "NoSuchTemplate", "z", 1));
}

TEST_F(Panels, ADragIsNoTap) {
    build("", 3);
    // Both ends lie on the first item, so it is the distance of 20 and not the place that rules
    // out a tap.
    stage.drag({80, 100}, {60, 100});
    EXPECT_EQ(taps, "");
}

TEST_F(Panels, AFlickGlidesOnAndBouncesAtTheEnd) {
    CCfgPanel& panel = build(R"(Size="2000,320" VerScroll="F")", 0);
    panel.SetStartPos(-480, 0);
    // The finger brings the panel from -480 to -500, and the glide adds another 144.
    flick(-20);
    stage.step(62);
    EXPECT_NEAR(panel.GetStartPosX(), -644, 0.5);
    FLOAT position = 0;
    bus.GetScrollPosX("P", position);
    // The share of the way scrolled: 644 of 2000 - 480 = 1520.
    EXPECT_NEAR(position, 0.4237, 0.001);

    // A step of 10 is too slow for a glide, so the panel stays where the finger left it, at -644 +
    // 10.
    flick(10);
    stage.step(62);
    EXPECT_NEAR(panel.GetStartPosX(), -634, 0.5);

    panel.SetStartPos(-100, 0);
    flick(40);
    FLOAT furthest = 0;
    // The overshoot is gone by the end, so each frame is looked at. The panel passes its start by
    // more than 10 but less than 150 and then comes back to 0.
    for (int frame = 0; frame < 120; ++frame) {
        stage.step();
        furthest = std::max(furthest, panel.GetStartPosX());
    }
    EXPECT_GT(furthest, 10);
    EXPECT_LT(furthest, 150);
    EXPECT_NEAR(panel.GetStartPosX(), 0, 0.5);
}

TEST_F(Panels, PagesSnapAndTheirSignsFollow) {
    CCfgPanel& panel = build(R"(SizeStyle="2" VerScroll="F" DisX="120")", 5);
    EXPECT_EQ(panel.GetGuiW(), 1440);
    // The third item starts 30 into the second page of 480, so a page holds two items, and five
    // items need three pages, 1440 in all.
    EXPECT_EQ(stage.widget("c")->GetStartPosX(), 510);
    // The picture must be set before CreateSign, which makes the signs from it.
    panel.SetLPPanelSign(addPicture(stage.root(), "sign", "Test.Check"));
    ASSERT_TRUE(panel.CreateSign());

    flick(-15);
    stage.step(62);
    // The flick is short of a page, but the panel still comes to rest exactly on the second one.
    EXPECT_NEAR(panel.GetStartPosX(), -480, 0.5);
    const GUI& window = *panel.GetParent();
    // The panel is child 0 of its window and the signs follow it, one for each page. Frame 1 marks
    // the page in view.
    EXPECT_EQ(window.GetChildByIndex(1)->GetAniFrameFocus(), 0);
    EXPECT_EQ(window.GetChildByIndex(2)->GetAniFrameFocus(), 1);
    // Jumps to the item's page at once, without a step.
    bus.ShowPanelDui("P", "a");
    EXPECT_EQ(panel.GetStartPosX(), 0);
}

TEST_F(Panels, AnItemPlaysItsEntranceAsFarAsItIsInView) {
    stage.writeFile("Motions.xml", R"(<GUIAnimation ID="900" FinishVisible="T">
<KeyFrame Time="0" Scale="1,1"/><KeyFrame Time="60" Scale="2,2"/>
</GUIAnimation>)");
    GUIAnimation::InitAnimationMap("Motions.xml");
    CCfgPanel& panel = build(R"(PlayAni="T" StartXHor="0" DisX="240")", 4);
    GUI& item = *stage.widget("c");
    // The map must be loaded before this, or there is no animation 900 to find.
    item.SetInAnimation(GUIAnimation::GetAnimationByID(900));
    // At 0 the item lies just past the window's right edge, at 480. Moving the panel by -50 brings
    // half of its 100 into view, so the scale is halfway from 1 to 2. The positions go back and
    // forth to show that the entrance follows the place and not the time.
    for (const auto& [x, scale] : {std::pair{-50, 1.5}, {-150, 2.0}, {-75, 1.75}, {-25, 1.25}, {0, 1.0}}) {
        panel.SetStartPos(static_cast<FLOAT>(x), 0);
        stage.step();
        EXPECT_NEAR(item.GetScaleX(), scale, 0.03) << x;
    }
}

TEST_F(Panels, TheRemoteWalksThroughTheItems) {
    // These items have no buttons, so OK presses the item itself.
    stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,100"/></DUI>)");
    build(R"(TV="1201" DisY="120")", 5, "Panel", true);
    bus.SetTVKeyFocus("BELOW");
    bus.SetTVKeyFocus("P");
    pressKeys({KeyCode::kRight, KeyCode::kRight, KeyCode::kCenter, KeyCode::kRight, KeyCode::kEnter, KeyCode::kDown});
    // The items stand in columns of two: a and b, c and d, then e. Right twice goes from a over c
    // to e, number 11. Right from the last column goes on to b, number 8, and Down from there
    // leaves the panel. Center and Enter both press.
    EXPECT_EQ(taps, "11e 8b ");
    EXPECT_EQ(tvTool().GetKeyFocusGui(), stage.widget("BELOW"));
}

// A reply may fill a list while the remote's keys are on another widget, or after its panel was closed: the ring stays
// on that widget, which OK presses; once the keys are the list's, a new item puts the ring where its focus is.
TEST_F(Panels, ItemsAddedWhileTheKeysAreElsewhereLeaveTheRing) {
    stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,100"/></DUI>)");
    build(R"(TV="1201" DisY="120")", 2, "Panel", true);
    bus.SetTVKeyFocus("BELOW");
    for (const bool shown : {true, false}) {
        stage.widget("P")->SetRender(shown);
        EXPECT_TRUE(bus.AppendDui("P", "Item", shown ? "c" : "d", 20));
        EXPECT_EQ(tvTool().GetCircleFocusGui(), stage.widget("BELOW")) << shown;
    }

    stage.widget("P")->SetRender(TRUE);
    bus.SetTVKeyFocus("P");
    EXPECT_TRUE(bus.AppendDui("P", "Item", "e", 21));
    // The ring goes to a, which has the list's focus, and not to e, which was just added.
    EXPECT_EQ(tvTool().GetCircleFocusGui(), stage.widget("a"));
}

// An empty list that the remote moves onto leaves the keys to the remote, and its first item takes the ring when it
// comes, unless the list has been hidden meanwhile.
TEST_F(Panels, AnEmptyListThatHasTheFocusGivesTheRingToItsFirstItem) {
    stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,100"/></DUI>)");
    build(R"(TV="1201" DisY="120")", 0, "Panel", true);
    for (const bool shown : {false, true}) {
        stage.widget("P")->SetRender(shown);
        bus.SetTVKeyFocus("P");
        ASSERT_EQ(tvTool().GetKeyFocusGui(), stage.widget("P"));
        EXPECT_TRUE(bus.AppendDui("P", "Item", "a", 7));
        EXPECT_EQ(tvTool().GetCircleFocusGui(), shown ? stage.widget("a") : stage.widget("P")) << shown;
        // The next round must start from an empty list again, or its item would not be the first.
        bus.ClearDuis("P");
    }
}

TEST_F(Panels, AListBoxStacksOpensAndDeletesRows) {
    stage.buildScreen(R"(<GUI Type="ListBox" Key="L" Size="200,1" ResCenter="Test.Row" DisY="5">
                           <GUI Type="Button" Key="KW_LIST_ITEM_HOVER" Res="Test.Key" Size="0,0"/>
                           <GUI Type="Button" Key="KW_LIST_ITEM_OPEN" Res="Test.Key" Size="0,0" Offset="60,0"/>
                           <GUI Type="Button" Key="KW_LIST_ITEM_DELETE" Res="Test.Key" Size="0,0" Offset="120,0"/>
                           <GUI Type="BMText" Key="KW_LIST_ITEM_TEXT" Size="100,30" Capture="F"/>
                         </GUI>)");
    const uiListBox& list = *stage.widget<uiListBox>("L");
    // The list is still empty here, and deleting all of nothing must do no harm.
    bus.DeleteAllItems("L");
    for (const char* text : {"a", "b", "c"}) {
        // An index of -1 adds the row at the end.
        bus.InsertItem("L", text, -1);
    }
    EXPECT_EQ(list.GetItem(2)->GetStartPosY(), 90);
    // The rows are 40 high and 45 apart, but the height counts the rows alone: 3 * 40, without the
    // gaps.
    EXPECT_EQ(list.GetGuiH(), 120);

    // Row 1 is still closed, so its delete button doesn't answer. The tap at 20,20 reports row 0,
    // the one at 80,65 opens row 1, and once it has had its frames to open, the same delete button
    // works.
    stage.tap(140, 65);
    stage.tap(20, 20);
    stage.tap(80, 65);
    stage.step(12);
    stage.tap(140, 65);
    EXPECT_EQ(stage.takeReports(), "L:1088/0 L:1090/1");
    EXPECT_STREQ(list.GetItemText(1), "c");
    EXPECT_EQ(list.GetItem(1)->GetStartPosY(), 45);
    EXPECT_EQ(list.GetGuiH(), 80);

    bus.InsertItem("L", "d", 0);
    // The new row at the top is closed, so its delete button is silent as well.
    stage.tap(140, 20);
    EXPECT_EQ(stage.takeReports(), "");
}

TEST_F(Panels, AScrollBarFollowsButtonsTrackThumbAndRemote) {
    stage.buildScreen(R"(<GUI Type="ScrollBar" Key="S" Size="320,40" TV="1201">
                           <GUI Type="Button" Key="KW_SCROLL_BTN_LAST" Res="Test.Check" Size="0,0"/>
                           <GUI Type="Button" Key="KW_SCROLL_BTN_MOVE" Res="Test.Check" Size="0,0"/>
                           <GUI Type="Button" Key="KW_SCROLL_BTN_NEXT" Res="Test.Check" Size="0,0" Offset="280,0"/>
                         </GUI>)",
                      true);
    stage.step(2);
    bus.SetScrollBarPos("S", 50);
    // Between the two end buttons of 40 lie 240, of which the thumb takes 40. That leaves 200 for
    // the positions 0 to 100, so 50 stands at 40 + 100.
    EXPECT_EQ(stage.widget("KW_SCROLL_BTN_MOVE")->GetStartPosX(), 140);
    EXPECT_EQ(stage.takeReports(), "");
    pressKeys({KeyCode::kLeft});
    // A key on the remote moves by 10, and the new position is reported twice. Setting it through
    // the bus was not reported.
    EXPECT_EQ(stage.takeReports(), "S:560/40 S:560/40");

    stage.tapWidget("KW_SCROLL_BTN_NEXT");
    stage.tap(260, 20);
    // The end button moves by 1, and a tap on the track beyond the thumb by a page of 10.
    EXPECT_EQ(stage.takeReports(), "KW_SCROLL_BTN_NEXT:544/1 S:560/41 S:560/51");
    // At 51 the thumb covers 142 to 182, so the drag takes hold of it. Pulled past the end of the
    // track, it stops at 100.
    stage.drag({160, 20}, {300, 30});
    EXPECT_EQ(bus.GetScrollBarPos("S"), 100);

    bus.SetScrollBarRange("S", 5, 20, 0);
    EXPECT_EQ(std::pair(bus.GetScrollBarPage("S"), bus.GetScrollBarLine("S")), std::pair(5, 1));
    // With nothing to scroll, the bar hides itself.
    bus.SetScrollBarRange("S", 0, 0, 0);
    EXPECT_FALSE(bus.IsRender("S"));
}

}  // namespace
