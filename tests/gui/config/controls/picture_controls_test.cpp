/*
 * Checks controls that draw pictures, shapes and particles by looking for red areas in
 * screenshots. Everything meant to be found is pure red, so the bounding rectangle of that colour
 * gives position and size at once. The tests also reuse a control after failed or repeated
 * creation, and follow removed widgets through links until some steps have passed.
 */
#include <gtest/gtest.h>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/controls/ui_particle.h"
#include "gui/config/controls/ui_style_ctrl.h"
#include "gui/core/nodes/nine_slice_sprite_ex.h"
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_atr.h"
#include "support/engine/text_fixtures.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr engine::Color3 kRed = {255, 0, 0};

class PictureControls : public testing::Test {
protected:
    PictureControls() { stage.definePicture("Test", "Red", 40, 20, {255, 0, 0, 255}); }

    engine::Rect redArea() { return areaOfColor(stage.screenshot(), kRed); }

    GuiStage stage{300, 200};
};

TEST_F(PictureControls, AStyleNeverShrinksBelowItsSlices) {
    // Cuts the picture, 40 wide, into slices of 10, 20 and 10.
    stage.writeFile("bar.xml", R"(
        <group name="Test"><animate resname="Bar" filename=""/></group>
        <animate name="Test.Bar">
            <frame texresname="Test.Red" texrange="0,0,10,20" alpha="255"/>
            <frame texresname="Test.Red" texrange="10,0,30,20" alpha="255"/>
            <frame texresname="Test.Red" texrange="30,0,40,20" alpha="255"/>
        </animate>)");
    CBaseScene::LoadRes("bar.xml");
    auto* bar = new uiStyleCtrl();
    EXPECT_FALSE(bar->FromAnimate("bar", "Test.None", 0, 0, nullptr, nullptr));
    // A height of 0 takes the picture's own, so the bar measures 100 by 20.
    ASSERT_TRUE(bar->FromAnimate("bar", "Test.Bar", 100, 0, nullptr, nullptr));
    stage.root().AppendChild(bar, 10, 10);
    EXPECT_EQ(redArea(), (engine::Rect{10, 10, 100, 20}));

    bar->SetSize(5, 0);
    EXPECT_EQ(bar->GetNode()->contentSize(), nodeAs<CNineSliceSpriteEx>(*bar)->getMinSize());
    EXPECT_FALSE(bar->FromAnimate("bar", "Test.None", 0, 0, nullptr, nullptr));

    // Creating the same control as a plain widget drops the slices, and with them both the lower
    // bound on its size and the red.
    ASSERT_TRUE(bar->Create("bar", 50, 50, nullptr, nullptr));
    bar->SetSize(5, 5);
    EXPECT_EQ(bar->GetGuiW(), 5);
    EXPECT_EQ(redArea(), engine::Rect());
}

TEST_F(PictureControls, ACanvasDrawsFromItsTopLeftAndGoesWithItsParent) {
    GUI* parent = stage.addWidget("parent", {0, 0, 300, 200});
    auto* canvas = stage.addWidget<uiDrawCtrl>("canvas", {50, 20, 150, 120}, parent);
    const tagPoint corners[] = {{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    // The origin is the canvas's top left corner, so the corner {0, 0} lands at (50, 20) on the
    // stage.
    canvas->DrawPolygon(corners, 4, 0xFFFF0000, 0, 0);
    // The alpha byte is zero, so the segment adds nothing to the red area.
    canvas->DrawSegment({0, 50}, {90, 50}, 5, 0x00FF0000);
    EXPECT_EQ(redArea(), (engine::Rect{50, 20, 30, 10}));

    canvas->Clear();
    canvas->DrawDot({0, 100}, 8, 0xFFFF0000);
    // The dot's centre lies at 20 + 100 = 120 and its radius is 8, so it begins at 112. Any
    // polygon left over would begin at 20.
    EXPECT_NEAR(redArea().y, 112, 1);

    const GuiLink link(canvas);
    // Only the parent is removed; the link shows that the canvas went with it.
    parent->RemoveSelf(TRUE);
    stage.step(2);
    EXPECT_FALSE(link);
}

TEST_F(PictureControls, ParticlesComeFromAStyleOrAFile) {
    using Style = uiParticle::StyleParticle;
    auto* effect = new uiParticle();
    EXPECT_FALSE(effect->FromStyle("effect", "Test.None", Style::kFire, 0));
    // A number outside the known styles is refused, as is a file that does not exist yet.
    EXPECT_FALSE(effect->FromStyle("effect", "Test.Red", static_cast<Style>(11), 0));
    EXPECT_FALSE(effect->FromFile("effect", "Test.Red", "sparks.xml"));
    ASSERT_TRUE(effect->FromStyle("effect", "Test.Red", Style::kExplosion, 7));
    EXPECT_FALSE(effect->FromStyle("effect", "Test.Red", Style::kFire, 0));
    stage.root().AppendChild(effect, 100, 50);
    stage.step(10);
    EXPECT_TRUE(effect->IsFull());

    stage.writeFile("sparks.xml", R"(<Particles total="50" size="10"/>)");
    ASSERT_TRUE(effect->FromFile("effect", "Test.Red", "sparks.xml"));
    stage.step(10);
    // The file gives no motion, so all particles cover one square of 10 around (100, 50), which
    // begins at (95, 45).
    EXPECT_EQ(redArea(), (engine::Rect{95, 45, 10, 10}));

    const GuiLink link(effect);
    effect->RemoveSelf(TRUE);
    stage.step(2);
    EXPECT_FALSE(link);
}

}  // namespace
