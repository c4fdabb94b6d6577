/*
 * Checks how a picture cut into slices is laid out over a box and how a widget draws it. The first
 * test feeds slice sizes straight to the layout functions and compares the resulting boxes as
 * text. The others build a bar of three coloured slices, change its size, filling or direction,
 * and compare both the boxes of the visible sprites and pixels of the drawn stage. Boxes are
 * measured from the bottom left, so in a vertical layout the first slice has the highest y.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "gui/core/nodes/nine_slice_sprite_ex.h"
#include "gui/core/nodes/slice_layout.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kBlue{0, 0, 255};

std::string describe(const engine::Rect& rect) {
    return formatText("%g,%g %gx%g; ", rect.x, rect.y, rect.width, rect.height);
}

TEST(SliceLayout, EachPatternCoversTheBox) {
    // The box is 100 by 50. End slices keep their size along the layout and the middle takes the
    // rest: 100 - 5 - 9 = 86 across, 50 - 6 - 3 = 41 down. Four slices form two rows, and the last
    // shares the scale of the one above it: 2 becomes 95, a factor of 47.5, so a width of 1
    // becomes 47.5. Eight slices are nine without the centre. An empty slice stays 0x0, and a
    // count without a pattern, such as 6, yields no places and a natural size of zero.
    const struct {
        std::vector<engine::Size> slices;
        bool vertical;
        engine::Size natural;
        const char* stretched;
    } kCases[] = {
        {{{5, 6}}, true, {5, 6}, "0,0 100x50; "},
        {{{5, 6}, {7, 8}}, false, {12, 6}, "0,0 5x50; 5,0 95x50; "},
        {{{5, 6}, {7, 8}}, true, {5, 14}, "0,44 100x6; 0,0 100x44; "},
        {{{5, 6}, {7, 8}, {9, 3}}, false, {21, 6}, "0,0 5x50; 5,0 86x50; 91,0 9x50; "},
        {{{5, 6}, {7, 8}, {9, 3}}, true, {5, 17}, "0,44 100x6; 0,3 100x41; 0,0 100x3; "},
        {{{5, 6}, {0, 0}, {9, 3}}, false, {14, 6}, "0,0 5x50; 5,0 0x0; 91,0 9x50; "},
        {{{5, 6}, {2, 6}, {5, 4}, {1, 4}}, true, {7, 10}, "0,44 5x6; 5,44 95x6; 0,0 5x44; 5,0 47.5x44; "},
        {{{5, 6}, {2, 6}, {9, 6}, {5, 4}, {9, 4}, {5, 3}, {2, 3}, {9, 3}},
         false,
         {16, 13},
         "0,44 5x6; 5,44 86x6; 91,44 9x6; 0,3 5x41; 91,3 9x41; 0,0 5x3; 5,0 86x3; 91,0 9x3; "},
        {{{5, 6}, {2, 6}, {9, 6}, {5, 4}, {2, 4}, {9, 4}, {5, 3}, {2, 3}, {9, 3}},
         false,
         {16, 13},
         "0,44 5x6; 5,44 86x6; 91,44 9x6; 0,3 5x41; 5,3 86x41; 91,3 9x41; 0,0 5x3; 5,0 86x3; 91,0 9x3; "},
        {std::vector<engine::Size>(6, {5, 6}), false, {0, 0}, ""},
    };
    for (const auto& picture : kCases) {
        std::string stretched;
        auto slice = picture.slices.begin();
        // Places come in the order of the slices, so one iterator keeps pace. A place holds a
        // scale and not a size, so the drawn size is the slice's own size times that scale.
        for (const SlicePlace& place : placeSlices(picture.slices, picture.vertical, {100, 50})) {
            stretched +=
                describe({place.band.x, place.band.y, slice->width * place.scale.x, slice->height * place.scale.y});
            ++slice;
        }
        EXPECT_EQ(stretched, picture.stretched);
        EXPECT_EQ(naturalSliceSize(picture.slices, picture.vertical), picture.natural) << picture.stretched;
    }
}

// A widget whose node is a nine slice sprite. It adopts the node first and then takes its size, so
// that the size is set on a widget that already has its node.
class SlicedGui : public GUI {
public:
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*data*/) override {
        adoptNode(*CNineSliceSpriteEx::create(this), caption, owner);
        return SetSize(w, h);
    }
};

// A bar of 100 by 10 at the window's origin, with a red cap of 10, a green body of 20 and a blue cap of 10.
class ThreeSlices : public testing::Test {
protected:
    // Column x = i % 40 picks the colour, and the three frames cut the sheet at the same columns,
    // 10 and 30, so each slice has one plain colour. Bar.Five exists for the test of a build that
    // fails.
    ThreeSlices() {
        engine::Image sheet(40, 10);
        for (int i = 0; i < 40 * 10; ++i) {
            const int x = i % 40;
            const engine::Color3 color = x < 10 ? kRed : x < 30 ? kGreen : kBlue;
            sheet.at(x, i / 40) = engine::premultiplied(color, engine::kOpaque);
        }
        stage_.writeFile("bar.png", sheet.encode(engine::ImageFormat::kPng));
        stage_.writeFile("bar.xml", R"(
            <group name="Bar"><texture resname="Sheet" filename="bar.png"/>
                <animate resname="Three" filename=""/><animate resname="Five" filename=""/></group>
            <animate name="Bar.Three">
                <frame texresname="Bar.Sheet" texrange="0,0,10,10"/><frame texrange="10,0,20,10"/><frame texrange="30,0,10,10"/>
            </animate>
            <animate name="Bar.Five"><frame texresname="Bar.Sheet"/><frame/><frame/><frame/><frame/></animate>)");
        CResMgr::instance()->parseXML("bar.xml");
        EXPECT_TRUE(bar_->AttachAnimate("Bar.Three", TRUE));
    }

    // Steps and draws first, so that the boxes reflect the latest changes to the widget. Hidden
    // sprites are left out, so only what is on show counts.
    std::string drawnSprites() {
        stage_.stepAndDraw();
        std::string boxes;
        for (const engine::Node* sprite : node_->getBatchNode()->children()) {
            boxes += sprite->isVisible() ? describe(sprite->boundingBox()) : "";
        }
        return boxes;
    }

    GuiStage stage_;
    GUI* bar_ = stage_.addWidget<SlicedGui>("bar", Rect(0, 0, 100, 10));
    CNineSliceSpriteEx* node_ = nodeAs<CNineSliceSpriteEx>(*bar_);
};

TEST_F(ThreeSlices, TheBodyStretchesBetweenTheCaps) {
    EXPECT_EQ(drawnSprites(), "0,0 10x10; 10,0 80x10; 90,0 10x10; ");
    // The body of 20 covers 80 pixels, a stretch of 4, so half a texel is 2 pixels: the samples 12
    // and 87 lie just inside the blended edges. Pixel 100 is the first one beyond the bar.
    const engine::Image shot = stage_.screenshot();
    // Filtering blends the outer half texel of the body, two pixels at this stretch, with its neighbours in the sheet.
    const std::pair<int, engine::Color3> kPixels[] = {{0, kRed},    {9, kRed},   {12, kGreen}, {50, kGreen},
                                                      {87, kGreen}, {90, kBlue}, {99, kBlue},  {100, engine::kBlack}};
    for (const auto& [x, color] : kPixels) {
        EXPECT_TRUE(isNear(shot.at(x, 5), color)) << x << ": " << shot.at(x, 5);
    }
    bar_->DetachAnimate();
    EXPECT_TRUE(isNear(stage_.pixel(50, 5), engine::kBlack));
}

TEST_F(ThreeSlices, FillingRepeatsTheSlicesAndCutsTheLastTile) {
    // Between the caps, 80 pixels hold four tiles of 20. At a width of 50 the remaining 30 hold
    // one whole tile and one cut to 10. Upright, 34 - 20 = 14 leaves a tile of 10 and below it one
    // of 4.
    bar_->SetFilling(TRUE);
    bar_->SetAlpha(128, FALSE);
    EXPECT_EQ(drawnSprites(), "0,0 10x10; 10,0 20x10; 30,0 20x10; 50,0 20x10; 70,0 20x10; 90,0 10x10; ");
    EXPECT_TRUE(isNear(stage_.pixel(40, 5), {0, 128, 0}));
    bar_->SetSize(50, 10);
    EXPECT_EQ(drawnSprites(), "0,0 10x10; 10,0 20x10; 30,0 10x10; 40,0 10x10; ");
    node_->setVertical(TRUE);
    bar_->SetSize(10, 34);
    EXPECT_EQ(drawnSprites(), "0,24 10x10; 0,14 10x10; 0,10 10x4; 0,0 10x10; ");
}

TEST_F(ThreeSlices, StretchesAgainOnceFillingIsSwitchedOff) {
    bar_->SetFilling(TRUE);
    // Draws once while filling, so that the tiles have really been laid out before the switch back
    // to one body of 50 - 20 = 30.
    stage_.stepAndDraw();
    bar_->SetFilling(FALSE);
    bar_->SetSize(50, 10);
    EXPECT_EQ(drawnSprites(), "0,0 10x10; 10,0 30x10; 40,0 10x10; ");
}

TEST_F(ThreeSlices, ARebuildKeepsTheChildWidgetsOnTop) {
    stage_.definePicture("Bar", "White", 4, 4, {255, 255, 255, 255});
    GUI* child = stage_.addWidget("child", Rect(40, 0, 60, 10), bar_);
    child->AttachAnimate("Bar.White", TRUE);
    // Attaching again rebuilds the slices while the child already exists. The child covers 40 to
    // 60, so pixel 50 must stay white while 70 shows the body.
    EXPECT_TRUE(bar_->AttachAnimate("Bar.Three", TRUE));
    stage_.step(2);
    EXPECT_TRUE(isNear(stage_.pixel(50, 5), engine::kWhite));
    EXPECT_TRUE(isNear(stage_.pixel(70, 5), kGreen));
}

TEST_F(ThreeSlices, AFailedBuildLeavesTheWidgetToItsCaller) {
    // This widget lives on the stack, so a failed create must return null without deleting it. The
    // first call fails for want of a resource name on the widget, the second although the name
    // matches, because five frames form no slice pattern.
    GUI uncreated;
    EXPECT_EQ(CNineSliceSpriteEx::create(&uncreated, "Bar.Three"), nullptr) << "the widget does not name the resource";
    uncreated.GetAtr()->SetResName("Bar.Five");
    EXPECT_EQ(CNineSliceSpriteEx::create(&uncreated, "Bar.Five"), nullptr);
}

}  // namespace
