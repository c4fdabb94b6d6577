/*
 * Sends presses, moves and lifts to a tray with two children and checks which widget receives
 * which commands, clicks and drag hooks. Widget a covers x 0 to 100 and b covers 200 to 300, both
 * down to y = 100, so points between or below them hit the tray itself. In the command strings 33
 * and 35 mark entering and leaving, 36 a button event and 128 a change of focus. The later tests
 * remove widgets from inside hooks and handlers while a touch is still under way.
 */
#include <gtest/gtest.h>

#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

// Notes the drag and cursor hooks, and lets its children move only sideways.
class Tray : public GUI {
public:
    void OnMouseLButton(FLOAT x, FLOAT y, UINT) override { pressedAt = {x, y}; }
    // Overwrites the proposed y with the one at the start of the drag, so only x follows the
    // finger.
    void OnChildDragTest(HGUI, Point* proposed, const Point& start) override { proposed->y = start.y; }
    void OnChildDragStart(HGUI) override { hooks += "start "; }
    void OnChildDragDrop(HGUI) override { hooks += "drop "; }
    void OnChildCursorDrop(HGUI child) override {
        hooks += "left ";
        if (releasesLeftChildren) {
            child->RemoveSelf(TRUE);
        }
    }

    Point pressedAt;
    std::string hooks;
    bool releasesLeftChildren = false;
};

struct WidgetTouch : testing::Test {
    GuiStage stage;
    Tray* tray = stage.addWidget<Tray>("tray", {0, 0, 400, 200});
    HGUI a = stage.addWidget("a", {0, 0, 100, 100}, tray);
    HGUI b = stage.addWidget("b", {200, 0, 300, 100}, tray);
};

}  // namespace

TEST_F(WidgetTouch, TheClickComesAfterTheLeave) {
    stage.tap(50, 50);
    // The click, 36/2, comes last, after the leave. The second tap lacks 128/1 because a has kept
    // the focus.
    EXPECT_EQ(stage.takeCommands(), "a:128/1 a:33 a:36/1 a:36/0 a:35 a:36/2");
    stage.tap(50, 50);
    EXPECT_EQ(stage.takeCommands(), "a:33 a:36/1 a:36/0 a:35 a:36/2");
    stage.press(250, 50);
    EXPECT_EQ(stage.takeCommands(), "a:128/0 b:128/1 b:33 b:36/1");
}

TEST_F(WidgetTouch, OnlyTheWidgetThatWasPressedIsClicked) {
    stage.press(50, 50);
    stage.takeCommands();
    stage.moveTo(250, 50);
    stage.lift(250, 50);
    EXPECT_EQ(stage.takeCommands(), "a:36/4 a:35 b:33 b:36/0 b:35");

    stage.press(250, 50);
    stage.moveTo(50, 50);
    stage.takeCommands();
    // The lift lands on b without a move before it, so entering b and the click both come from
    // this call. It counts as a click because b was also the widget pressed.
    stage.lift(250, 50);
    EXPECT_EQ(stage.takeCommands(), "a:36/4 a:35 b:33 b:36/0 b:35 b:36/2");
}

TEST_F(WidgetTouch, ATouchThatIsCancelledOrEndsOutsideTheWindowClicksNothing) {
    stage.press(50, 50);
    stage.takeCommands();
    stage.cancelTouch(50, 50);
    EXPECT_EQ(stage.takeCommands(), "");

    stage.press(50, 50);
    stage.takeCommands();
    // At x = -1 the touch is outside the window: a is left without a click but keeps the focus.
    stage.lift(-1, 50);
    EXPECT_EQ(stage.takeCommands(), "a:36/4 a:35");
    EXPECT_TRUE(a->IsFocus());
}

TEST_F(WidgetTouch, TheTopmostVisibleCapturingWidgetTakesTheTouch) {
    const HGUI cover = stage.addWidget("cover", {0, 0, 400, 200});
    const HGUI inner = stage.addWidget("inner", {0, 0, 100, 100}, cover);
    const auto tapped = [&] {
        stage.tap(50, 50);
        return a->GetHoverFocus();
    };
    EXPECT_EQ(tapped(), inner);
    inner->SetVisible(FALSE);
    EXPECT_EQ(tapped(), cover);
    inner->SetVisible(TRUE);
    // With capture off, the cover is passed over together with its visible child, so the touch
    // falls through to a.
    cover->SetCapture(FALSE);
    EXPECT_EQ(tapped(), a);
}

TEST_F(WidgetTouch, HooksGetLocalPositionsAndDragsFollowTheFingerUnderAScaledRoot) {
    stage.root().SetScale(0.5);  // its corner is now at (240, 160)
    stage.tap(240 + 75, 160 + 80);
    EXPECT_EQ(tray->pressedAt, Point(150, 160));

    a->SetDragDrop(TRUE);
    stage.press(260, 180);
    // At half scale a finger move of (10, 5) is (20, 10) in local units, and the tray then holds y
    // at 0.
    stage.moveTo(270, 185);
    EXPECT_TRUE(a->IsDragging());
    EXPECT_FALSE(b->SetDragging());
    EXPECT_EQ(a->GetStartPos(), Point(20, 0));
    stage.lift(270, 185);
    EXPECT_FALSE(a->IsDragging());
    EXPECT_EQ(tray->hooks, "start drop ");
}

TEST_F(WidgetTouch, CodeCanStartAndCancelADrag) {
    stage.press(150, 150);
    // The press was on the bare tray, so this drag starts from code alone. After the cancel at x =
    // 210 the move to 190 no longer counts.
    EXPECT_TRUE(b->SetDragging());
    stage.moveTo(160, 150);
    EXPECT_FALSE(a->CancelDragging());
    EXPECT_TRUE(b->CancelDragging());
    stage.moveTo(190, 150);
    stage.lift(190, 150);
    EXPECT_EQ(b->GetStartPos(), Point(210, 0));
    EXPECT_EQ(tray->hooks, "start drop ");
}

TEST_F(WidgetTouch, TheCursorIsDroppedOnceEvenByAHookThatRemovesTheWidget) {
    stage.press(50, 50);
    stage.moveTo(150, 50);
    stage.moveTo(50, 50);
    // The finger leaves a for the second time within one touch, yet the hook runs only once.
    stage.moveTo(150, 50);
    stage.lift(150, 50);
    EXPECT_EQ(tray->hooks, "left ");

    tray->releasesLeftChildren = true;
    stage.press(250, 50);
    stage.moveTo(500, 500);
    // Lets the released widget go before the lift, which then has to manage without it.
    stage.step();
    stage.lift(500, 500);
    EXPECT_EQ(tray->GetChildTotal(), 1);
}

TEST_F(WidgetTouch, AHandlerMayReleaseTheTreeAtAnyCommandOfADrag) {
    // Each round lets the handler release the tree one command later, from the first command of
    // the drag up to the sixth.
    for (size_t fatal = 1; fatal <= 6; ++fatal) {
        const GuiLink parent = stage.addWidget<Tray>("parent", {500, 0, 700, 200});
        const HGUI dragged = stage.addWidget("dragged", {0, 0, 100, 100}, parent.get());
        dragged->SetDragDrop(TRUE);
        stage.step();
        // The handler compares the number of recorded commands with fatal, so the count has to
        // start from zero.
        stage.takeCommands();
        stage.root().onCommand = [&](HGUI, const SentCommand&) {
            if (stage.root().commands.size() == fatal) {
                parent->RemoveSelf(TRUE);
            }
        };
        stage.press(550, 50);
        stage.step();
        stage.moveTo(560, 50);
        stage.lift(560, 50);
        stage.step();
        // The handler captures this round's variables by reference and must not outlive them.
        stage.root().onCommand = nullptr;
        // Also shows that the round sent at least as many commands as fatal, since otherwise the
        // parent would still be alive.
        EXPECT_FALSE(parent) << fatal;
        EXPECT_EQ(CGAtr::ms_lpDrag, nullptr);
    }
}
