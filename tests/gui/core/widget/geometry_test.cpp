/*
 * Checks how widgets turn positions, sizes, alignments and path steps into places on the stage.
 * Widget coordinates run down from the parent's top left corner, while engine nodes are placed by
 * their anchor with y running up, so many expected numbers come from converting between the two. A
 * small widget class with hooks shows that moves and sizes can be changed before they take effect.
 */
#include <gtest/gtest.h>

#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

// Stays left of x = 50, and is always square.
class Constrained : public GUI {
public:
    // Changes the proposed position through the reference; returning TRUE lets the move go ahead
    // with the changed value.
    BOOL OnMoving(FLOAT& x, FLOAT&) override {
        x = std::min(x, 50.0F);
        return TRUE;
    }
    BOOL OnSizing(LONG& w, LONG& h) override {
        h = w;
        return TRUE;
    }
    void OnMove(FLOAT x, FLOAT y) override { moved = {x, y}; }

    Point moved;
};

struct WidgetGeometry : testing::Test {
    GuiStage stage;
    // Rectangles are left, top, right, bottom: the panel is 200 by 100 with its corner at (100,
    // 50), and the child is 50 by 20.
    HGUI panel = stage.addWidget("panel", {100, 50, 300, 150});
    HGUI child = stage.addWidget("child", {10, 20, 60, 40}, panel);
};

}  // namespace

TEST_F(WidgetGeometry, PositionsAreTopLeftCornersWhateverTheAnchor) {
    // The child's centre is 10 + 25 = 35 from the left and 20 + 10 = 30 from the top, which is 100
    // - 30 = 70 from the panel's bottom.
    EXPECT_EQ(child->GetNode()->position(), (engine::Point{35, 70}));
    EXPECT_EQ(child->GetWorldPos(), Point(110, 70));
    child->SetAnchorPoint({1, 1});
    EXPECT_EQ(child->GetStartPos(), Point(10, 20));
    child->SetWorldPos(150, 60);
    EXPECT_EQ(child->GetStartPos(), Point(50, 10));

    child->RemoveSelf(FALSE);
    // Without a parent a position has nothing to relate to, so setting it fails and reading it
    // gives (0, 0).
    EXPECT_FALSE(child->SetStartPos(1, 1));
    EXPECT_FALSE(child->SetReference(panel));
    EXPECT_EQ(child->GetStartPos(), Point());
}

TEST_F(WidgetGeometry, WorldPositionsIgnoreTheOwnScaleAndHitTestsDoNot) {
    panel->SetScale(2);
    EXPECT_EQ(panel->GetWorldPos(), Point(100, 50));
    // Scaled by 2 about its centre (200, 100), the panel is drawn from (0, 0) to (400, 200), so
    // (5, 5) hits it although its world position stays (100, 50).
    EXPECT_TRUE(panel->TestPointIn(5, 5));
    Rect drawn;
    EXPECT_EQ(child->GetWorldRectInScale(drawn), Rect(20, 40, 120, 80));
    const Rect touching(120, 80, 130, 90);
    const Rect apart(121, 80, 130, 90);
    EXPECT_TRUE(child->TestRectOverlap(&touching));
    EXPECT_FALSE(child->TestRectOverlap(&apart));

    child->SetWorldPos(200, 120);
    EXPECT_EQ(child->GetWorldPos(), Point(200, 120));
}

TEST_F(WidgetGeometry, AlignmentCodesNameTheReferenceEdgeThenTheOwn) {
    const FLOAT kLefts[] = {0, -25, -50, 100, 75, 50, 200, 175, 150};
    const FLOAT kTops[] = {0, -10, -20, 50, 40, 30, 100, 90, 80};
    for (int code = 0; code < 9; ++code) {
        // A code is 3 times the reference edge plus the own edge. Code 4 is centre to centre: 100
        // - 25 = 75 across and 50 - 10 = 40 down, before the offset of (1, 2).
        child->SetReference(panel, HOR_ALIGN{code}, VER_ALIGN{code}, {1, 2});
        EXPECT_EQ(child->GetStartPos(), Point(kLefts[code] + 1, kTops[code] + 2)) << code;
    }
    const HGUI other = stage.addWidget("other", {400, 400, 500, 500});
    child->SetReference(other, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, {});
    EXPECT_EQ(child->GetWorldPos(), Point(425, 440));
    child->SetCenter(other, 0, 10);
    EXPECT_EQ(child->GetWorldPos(), Point(425, 450));
    // The size is measured along the reference, here 100 by 100: its right edge less 10 gives 90,
    // its vertical centre gives 50.
    child->SetSize(other, SIZE_ALIGN::kRightBottom, SIZE_ALIGN::kLeftCenter, {-10, 0}, {});
    EXPECT_EQ(child->GetSize(), Size(90, 50));
}

TEST_F(WidgetGeometry, ResizingKeepsCornersAndAlignsAgain) {
    const HGUI centred = stage.addWidget("centred", {0, 0, 20, 20}, panel);
    centred->SetReference(panel, HOR_ALIGN::kCenterCenter, VER_ALIGN::kBottomBottom, {});
    // A width of 0 keeps the present 200, as the height of -5 below keeps 20. The aligned child
    // moves to (200 - 20) / 2 = 90 and 300 - 20 = 280.
    panel->SetSize(0, 300);
    EXPECT_EQ(panel->GetSize(), Size(200, 300));
    EXPECT_EQ(panel->GetStartPos(), Point(100, 50));
    EXPECT_EQ(child->GetStartPos(), Point(10, 20));
    EXPECT_EQ(centred->GetStartPos(), Point(90, 280));
    centred->SetSize(40, -5);
    EXPECT_EQ(centred->GetStartPos(), Point(80, 280));
}

TEST_F(WidgetGeometry, HooksAdjustMovesAndSizesInTheParentsCoordinates) {
    auto* widget = stage.addWidget<Constrained>("widget", {0, 0, 10, 10}, panel);
    widget->SetWorldPos(400, 80);
    EXPECT_EQ(widget->GetStartPos(), Point(50, 30));
    EXPECT_EQ(widget->moved, Point(50, 30));
    // The hook copies the width of 0 into the height, and its result is taken as it is, so 0 does
    // not mean "keep" here.
    widget->SetSize(0, 30);
    EXPECT_EQ(widget->GetSize(), Size(0, 0));
}

TEST_F(WidgetGeometry, APathTakesAStepEachFrameAndReportsOnlyAnEndItReached) {
    child->AppendPathPoint(1, 0);
    child->InsertPathPoint(0, 2);
    stage.step();
    EXPECT_EQ(child->GetStartPos(), Point(10, 22));
    EXPECT_TRUE(child->IsAutoMoving());
    stage.step();
    EXPECT_FALSE(child->IsAutoMoving());
    EXPECT_EQ(stage.takeCommands(), "child:240/0");

    child->AppendPathPoint(5, 5);
    child->AppendPathPoint(5, 5);
    // Flushing takes both remaining steps at once, from (11, 22) to (21, 32), and sends no command
    // because the path was not walked to its end.
    EXPECT_EQ(child->FlushPathPoint(), 2U);
    stage.step();
    EXPECT_EQ(child->GetStartPos(), Point(21, 32));
    EXPECT_EQ(stage.takeCommands(), "");
}
