/*
 * Draws small scenes of widgets and reads pixels back, to check grey, opacity, clipping, drawing
 * hooks, flips, screenshots and the move of a widget to another node. The fixture defines one red
 * picture and addRed makes a widget that shows it, so red against the black stage tells whether
 * something was drawn. Crop clips and can hold back its children through the drawing hooks;
 * Rehomed swaps the node below a living widget. Several tests draw the same scene more than once,
 * since a drawing kept from an earlier frame may hide a mistake in the first.
 */
#include <gtest/gtest.h>

#include "gui/core/nodes/sprite_ex.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr engine::Color3 kRed{255, 0, 0};

// Clips its children to its own box: the clip is set before they are drawn and lifted afterwards,
// so widgets drawn later are not cut. OnRender calls the base first and then uses showsChildren as
// its answer, which decides whether the children are drawn.
class Crop : public GUI {
public:
    void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
        GUI::OnBeforeRender(x, y, w, h);
        SetClipBound(x, y, w, h);
    }
    BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override { return GUI::OnRender(x, y, w, h) && showsChildren; }
    void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override {
        SetClipBound(nullptr);
        GUI::OnAfterRender(x, y, w, h);
    }

    bool showsChildren = true;
};

// A widget that a test moves from node to node, as a new creation would.
class Rehomed : public GUI {
public:
    void moveTo(engine::Node& node) { adoptNode(node, "rehomed", nullptr); }
};

struct WidgetPixels : testing::Test {
    WidgetPixels() { stage.definePicture("Sprite", "Red", 16, 16, {255, 0, 0, 255}); }

    // The box is relative to the parent, or to the stage without one. FromAnimate then gives the
    // widget the red picture at the size of that box.
    HGUI addRed(const Rect& box, HGUI parent = nullptr) {
        const HGUI widget = stage.addWidget("red", box, parent);
        EXPECT_TRUE(widget->FromAnimate("red", "Sprite.Red", wholePixels(box.width()), wholePixels(box.height()),
                                        nullptr, nullptr));
        return widget;
    }

    GuiStage stage{200, 100};
};

}  // namespace

TEST_F(WidgetPixels, GreyIsTheLumaWhateverTheOpacityUntilTheNextCreation) {
    const HGUI widget = addRed({10, 10, 50, 50});
    EXPECT_EQ(stage.pixel(45, 45), (engine::Color4{255, 0, 0, 255}));
    // Pure red has a luma of 0.299 * 255, which is 76. Even an alpha of 0 leaves the grey picture
    // fully drawn.
    widget->SetGray(TRUE);
    widget->SetAlpha(0, FALSE);
    EXPECT_EQ(stage.pixel(45, 45), (engine::Color4{76, 76, 76, 255}));

    // Alpha is put back first, so that the red seen below depends on the new creation having
    // cleared the grey.
    widget->SetAlpha(255, FALSE);
    EXPECT_TRUE(widget->FromTexture("red", "Sprite.Red", nullptr, nullptr));
    EXPECT_FALSE(widget->IsGray());
    EXPECT_TRUE(isNear(stage.pixel(30, 30), kRed));
}

TEST_F(WidgetPixels, AClippedChildDrawsNothingOutsideAndLaterWidgetsAreNotClipped) {
    auto* crop = stage.addWidget<Crop>("crop", {20, 10, 60, 40});
    // Offset by the crop's corner (20,10), this child covers 0 to 100 both ways, so every black
    // pixel outside the crop in the scanned square is the work of the clip.
    addRed({-20, -10, 80, 90}, crop);
    addRed({150, 0, 200, 50});
    const engine::Image picture = stage.screenshot();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 20 && x < 60 && y >= 10 && y < 40;
            ASSERT_TRUE(isNear(picture.at(x, y), inside ? kRed : engine::kBlack)) << x << "," << y;
        }
    }
    EXPECT_TRUE(isNear(picture.at(175, 25), kRed));

    // The clip must be lifted even when OnRender answers false, or the widget at 150 would vanish
    // as well.
    crop->showsChildren = false;
    EXPECT_TRUE(isNear(stage.pixel(30, 20), engine::kBlack));
    EXPECT_TRUE(isNear(stage.pixel(175, 25), kRed));
}

// A widget of a class that keeps the default drawing hooks is drawn without them, and through its new node once it
// has one; a class below a declared one keeps its own hooks.
TEST_F(WidgetPixels, DeclaredDrawingHooksAreTheWidgetsOwnEvenAfterANewNode) {
    const HGUI plain = addRed({10, 10, 50, 50});
    declareUpdateHook(*plain);
    auto* crop = stage.addWidget<Crop>("crop", {100, 10, 140, 40});
    // The cast makes the call see a plain GUI while the object is a Crop, so its own hooks must be
    // found from the object and not from the declared class.
    declareUpdateHook(static_cast<GUI&>(*crop));
    addRed({-20, -10, 80, 90}, crop);
    for (int frame = 0; frame < 2; ++frame) {
        const engine::Image picture = stage.screenshot();
        EXPECT_TRUE(isNear(picture.at(30, 30), kRed));
        // The crop's child reaches from x 80 to 180, so this point would be red if the clip hook
        // were passed over.
        EXPECT_TRUE(isNear(picture.at(90, 5), engine::kBlack));
        EXPECT_TRUE(isNear(picture.at(120, 20), kRed));
    }

    // Creation gives the widget a new node after the hook was declared. The old place must go
    // black and the new one red, in the second frame too.
    ASSERT_TRUE(plain->FromTexture("red", "Sprite.Red", nullptr, nullptr));
    plain->SetStartPos(60, 60);
    crop->showsChildren = false;
    for (int frame = 0; frame < 2; ++frame) {
        const engine::Image picture = stage.screenshot();
        EXPECT_TRUE(isNear(picture.at(30, 30), engine::kBlack));
        EXPECT_TRUE(isNear(picture.at(70, 70), kRed));
        EXPECT_TRUE(isNear(picture.at(120, 20), engine::kBlack));
    }
    plain->SetVisible(FALSE);
    EXPECT_TRUE(isNear(stage.pixel(70, 70), engine::kBlack));
}

TEST_F(WidgetPixels, OpacityReachesTheDescendantsOnlyWhenAsked) {
    const HGUI parent = stage.addWidget("parent", {0, 0, 50, 50});
    // The red widget is a grandchild, so the alpha has to pass through a level that draws no
    // picture. Over black, 128 turns 255 into 128.
    addRed({0, 0, 50, 50}, stage.addWidget("between", {0, 0, 50, 50}, parent));
    parent->SetAlpha(128, FALSE);
    EXPECT_TRUE(isNear(stage.pixel(25, 25), kRed));
    parent->SetAlpha(128, TRUE);
    EXPECT_TRUE(isNear(stage.pixel(25, 25), {128, 0, 0}));
}

TEST_F(WidgetPixels, AFailedCreationLeavesTheWidgetAsItWas) {
    const HGUI widget = addRed({10, 10, 50, 50});
    // Each call passes the caption "other", so a caption that still reads "red" shows that nothing
    // was taken over before the failure.
    EXPECT_FALSE(widget->FromTextureEx("other", "missing.png", nullptr, nullptr));
    EXPECT_FALSE(widget->FromTexture("other", "Sprite.Missing", nullptr, nullptr));
    EXPECT_FALSE(widget->FromAnimateEx("other", "Sprite.Red", 1, 0, 0, 0, nullptr, nullptr));
    EXPECT_STREQ(widget->GetCaption(), "red");
    EXPECT_STREQ(widget->GetResPath(), "Red.png");
    EXPECT_EQ(widget->GetSize(), Size(40, 40));
    EXPECT_TRUE(isNear(stage.pixel(30, 30), kRed));
}

TEST_F(WidgetPixels, AScreenshotOfAWidgetLoadsAsItsPicture) {
    const HGUI source = addRed({100, 10, 120, 20});
    // The widget is 20 by 10, so at twice the scale the saved picture is 40 by 20, the size the
    // copy takes on below.
    source->SetScale(2);
    stage.needContext();
    EXPECT_TRUE(source->ShootToLocal("shot", IMAGE_TYPE::kPng));
    // A name that leads out of the folder is refused.
    EXPECT_FALSE(source->ShootToLocal("../shot", IMAGE_TYPE::kPng));
    EXPECT_EQ(source->GetStartPos(), Point(100, 10));

    const HGUI copy = stage.addWidget("copy", {0, 50, 40, 70});
    ASSERT_TRUE(copy->FromTextureEx("copy", "shot.png", nullptr, nullptr));
    EXPECT_EQ(copy->GetSize(), Size(40, 20));
    EXPECT_TRUE(isNear(stage.pixel(1, 51), kRed));
    EXPECT_TRUE(isNear(stage.pixel(38, 68), kRed));
}

TEST_F(WidgetPixels, AFlipTurnsTheSpriteOfAWidgetAndANodeWithoutPictureRefusesIt) {
    auto* widget = stage.addWidget<Rehomed>("flipped", {10, 10, 50, 50});
    ASSERT_TRUE(widget->FromAnimate("flipped", "Sprite.Red", 50, 50, nullptr, nullptr));
    // Belongs to the widget's present node, so it is not read again once moveTo has replaced that
    // node.
    auto* sprite = nodeAs<engine::Sprite>(*widget);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(widget->SetFlipX(TRUE));
    EXPECT_TRUE(widget->SetFlipY(TRUE));
    EXPECT_TRUE(sprite->isFlippedX() && sprite->isFlippedY());
    EXPECT_TRUE(widget->SetFlipX(FALSE));
    EXPECT_FALSE(sprite->isFlippedX());

    widget->moveTo(*engine::Node::create());
    EXPECT_FALSE(widget->SetFlipX(TRUE));
    EXPECT_FALSE(widget->SetFlipY(TRUE));
    // A plain node does not own its widget: a widget node takes it back, so that the scene frees it.
    widget->moveTo(*CSpriteEx::create());
}

// The steps follow the widget to each node it moves to.
TEST_F(WidgetPixels, TheRenderStepsAreThoseOfTheWidgetsPresentNode) {
    auto* widget = stage.addWidget<Rehomed>("moved", {10, 10, 50, 50});
    ASSERT_TRUE(widget->FromAnimate("moved", "Sprite.Red", 50, 50, nullptr, nullptr));
    EXPECT_EQ(stage.pixel(45, 45), (engine::Color4{255, 0, 0, 255}));
    EXPECT_EQ(widget->GetAtr()->renderSteps(), dynamic_cast<RenderSteps*>(widget->GetNode()));
    // Without this check the comparison above would also hold if both pointers were null.
    EXPECT_NE(widget->GetAtr()->renderSteps(), nullptr);

    widget->moveTo(*engine::Node::create());
    EXPECT_EQ(widget->GetAtr()->renderSteps(), nullptr);
    EXPECT_EQ(stage.pixel(45, 45), (engine::Color4{0, 0, 0, 255}));

    CSpriteEx* next = CSpriteEx::create();
    widget->moveTo(*next);
    // The cast turns the node pointer into a pointer to its RenderSteps base, the type that
    // renderSteps returns.
    EXPECT_EQ(widget->GetAtr()->renderSteps(), static_cast<RenderSteps*>(next));
}

// A panel of default hooks keeps what it draws from frame to frame, but not around a child that runs hooks of its
// own: those may draw otherwise in any frame without a word.
TEST_F(WidgetPixels, AChildWithHooksOfItsOwnIsDrawnAnewInsideAKeptPanel) {
    const HGUI panel = stage.addWidget("panel", {0, 0, 200, 100});
    declareUpdateHook(*panel);
    const HGUI plain = addRed({10, 10, 30, 30}, panel);
    declareUpdateHook(*plain);
    auto* crop = stage.addWidget<Crop>("crop", {100, 10, 140, 40}, panel);
    addRed({-20, -10, 80, 90}, crop);
    // Several frames pass first, so that the panel has had the chance to keep its drawing before
    // the flag changes.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(isNear(stage.pixel(120, 20), kRed));
    }
    // A bare field changes here and no widget is told, so the crop has to be asked again in the
    // very next frame while its plain sibling stays on show.
    crop->showsChildren = false;
    EXPECT_TRUE(isNear(stage.pixel(120, 20), engine::kBlack));
    EXPECT_TRUE(isNear(stage.pixel(20, 20), kRed));
    // Moving a widget inside the panel must renew what the panel keeps: the old place turns black
    // and the new one, 40 to 60, turns red.
    plain->SetStartPos(40, 40);
    const engine::Image moved = stage.screenshot();
    EXPECT_TRUE(isNear(moved.at(20, 20), engine::kBlack));
    EXPECT_TRUE(isNear(moved.at(50, 50), kRed));
}
