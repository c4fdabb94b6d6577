/*
 * Checks how the editor turns a widget's position into the offset stored for its alignment. One
 * widget stays at one place while the alignment codes change, so each row of the table shows what
 * a code measures from and to.
 */
#include <gtest/gtest.h>

#include "gui/editor/shell/ui_pretty.h"
#include "support/gui/gui_stage.h"

namespace {

// A dragged widget's offset is where it stands, measured from the points that its alignment codes name.
TEST(DraggedOffset, IsMeasuredFromTheAlignedPoints) {
    struct Case {
        HOR_ALIGN horizontal;
        VER_ALIGN vertical;
        tagPoint offset;
    };
    // A 100 x 50 widget at (150, 125) in a 400 x 300 parent.
    const Case kCases[] = {
        {HOR_ALIGN::kLeftLeft, VER_ALIGN::kTopTop, {150, 125}},
        {HOR_ALIGN::kLeftRight, VER_ALIGN::kTopCenter, {250, 150}},
        {HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, {0, 0}},
        {HOR_ALIGN::kCenterRight, VER_ALIGN::kCenterBottom, {50, 25}},
        {HOR_ALIGN::kRightLeft, VER_ALIGN::kBottomTop, {-250, -175}},
        {HOR_ALIGN::kRightRight, VER_ALIGN::kBottomBottom, {-150, -125}},
    };
    GuiStage stage;
    GUI* parent = stage.addWidget("parent", {0, 0, 400, 300});
    GUI* widget = stage.addWidget("widget", {0, 0, 100, 50}, parent);
    for (const Case& row : kCases) {
        widget->SetReference(parent, row.horizontal, row.vertical, Point(0, 0));
        // Set after the reference, so that the widget stands at the tested place whatever the
        // alignment did to it.
        widget->SetStartPos(150, 125);
        // (7, 7) is not an expected result of any row, so an offset that was not written shows up.
        tagPoint offset(7, 7);
        ASSERT_TRUE(uiPretty::GetAttOffset(widget, offset));
        EXPECT_EQ(offset, row.offset) << static_cast<int>(row.horizontal) << static_cast<int>(row.vertical);
    }
    tagPoint untouched(7, 7);
    EXPECT_FALSE(uiPretty::GetAttOffset(nullptr, untouched));
}

}  // namespace
