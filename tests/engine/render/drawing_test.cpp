/*
 * Draws small scenes on a canvas of 560 x 40 and checks pixels, the number of draw calls, and what
 * the texture cache and the shared texture pages hold. The fixture makes its temporary folder the
 * place for files and writes a test picture there; tests then place sprites, draw a frame and read
 * the result. The renderer counts draw calls for one frame, so a count is read before the next
 * frame is drawn. Node positions count y upwards, while screenshots count rows downwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/files.h"
#include "engine/files/file_system.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/radial_progress.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_page.h"
#include "engine/scene/director.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr int kCell = 40;  // the gallery is one row of cells
constexpr int kCells = 14;

// Red and green above blue and white.
Image quarters() {
    constexpr int kSide = 32;
    constexpr Color3 kColors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The product comes before the division: y = 15 gives 30 / 32 = 0 and y = 16 gives 32
            // / 32 = 1, so each colour fills 16 x 16 texels. Dividing first would give 0 for every
            // texel.
            image.at(x, y) = premultiplied(kColors[2 * y / kSide][2 * x / kSide], kOpaque);
        }
    }
    return image;
}

// Columns of red and blue, a texel wide.
Image stripes() {
    constexpr int kSide = 8;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.at(x, y) = premultiplied(x % 2 == 0 ? kRed : kBlue, kOpaque);
        }
    }
    return image;
}

// Draws its children under a scissor. The box reaches the renderer as it was given, without this
// node's own position, and the scissor is cleared after the children so that later siblings are
// drawn whole.
class Clip : public Node {
public:
    explicit Clip(Rect box) : box_(box) {}
    void visit() override {
        Renderer::instance().setScissor(box_);
        Node::visit();
        Renderer::instance().clearScissor();
    }

private:
    Rect box_;
};

struct Square {
    Color3 color;
    float x;  // of the centre of an 8 x 8 square
    bool clipped = false;
};
struct Probe {
    int x;
    Color3 color;
};

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        files::setFolders(folder.path(), folder.path());
        writePng(folder.path() + "quarters.png", quarters());
    }

    // Cell 3 gives x = 3.5 * 40 = 140 and y = 20. The node is on the stage when it is returned, so
    // a caller that wants it elsewhere moves it with addChild().
    template <typename NodeType>
    NodeType* inCell(int cell, NodeType* node) {
        node->setPosition({(cell + 0.5F) * kCell, kCell / 2.0F});
        return stage.add(node);
    }
    Sprite* spriteIn(int cell) { return inCell(cell, Sprite::create("quarters.png")); }

    void buildGallery() {
        spriteIn(0);
        spriteIn(1)->setFlippedX(true);
        spriteIn(2)->setColor({255, 128, 0});
        spriteIn(3)->setOpacity(128);
        spriteIn(4)->setProgram(Program::grey());
        // In the top left corner red lies under blue, as the second picture is flipped upside
        // down; adding them with factors of one gives {255, 0, 255}.
        spriteIn(5);
        Sprite* added = inCell(5, Sprite::createWithTexture(Texture::fromImage(quarters())));
        added->setFlippedY(true);
        added->setBlendFunc({BlendFactor::kOne, BlendFactor::kOne});
        // spriteIn() has put the sprite on the stage already, and addChild() moves it under the
        // clip. The box begins at y = 20 and y counts upwards, so the rows 0 to 19 of the
        // screenshot stay.
        stage.add(make<Clip>(Rect{6 * kCell, kCell / 2, kCell, kCell}))->addChild(spriteIn(6));
        spriteIn(7)->setRotation(90);
        Sprite* stretched = spriteIn(8);
        stretched->setTextureRect({18, 2, 8, 8});
        stretched->setContentSize({32, 32});
        // The rect is twice the size of the texture and drawn at half scale, so each repeat takes
        // 16 pixels. The probe at 24 is 20.5 pixels in, which is texel 41 and wraps to 9, a red
        // one.
        Sprite* tiled = inCell(9, Sprite::createWithTexture(Texture::fromImage(quarters()), {0, 0, 64, 64}));
        tiled->texture()->setRepeating(true);
        tiled->setScale(0.5F);

        // 30 percent is 108 degrees clockwise from the top: the probe at 34, 22 lies at about 100
        // degrees and shows, the one at 24, 34 at about 163 and does not. The reversed one below
        // counts the other way round.
        inCell(10, RadialProgress::create(Sprite::create("quarters.png")))->setPercentage(30);
        RadialProgress* reversed = inCell(11, RadialProgress::create(Sprite::create("quarters.png")));
        reversed->setPercentage(55);
        reversed->setReversed(true);

        DrawNode* strokes = inCell(12, DrawNode::create());
        strokes->drawDot({-8, 8}, 8, {1, 0, 0, 1});
        // The ends are round, with a radius of 5: the pixel at 30, 23 is 4.5 right of the end
        // point and 4.5 above it, 6.4 away, so it stays black where a square end would cover it.
        strokes->drawSegment({-6, -8}, {6, -8}, 5, {0, 1, 0, 0.5F});
        const Point square[] = {{-14, -14}, {14, -14}, {14, 14}, {-14, 14}};
        inCell(13, DrawNode::create())->drawPolygon(square, {0, 0, 1, 1}, 2, {1, 1, 1, 1});
    }

    // An 8 x 8 square of one colour, one texture for each colour.
    Texture* squareOf(Color3 color) {
        // Red, green and blue get the keys 255, 510 and 1020, so the three colours used here have
        // textures of their own and squares of one colour share one.
        RefPtr<Texture>& texture = squares_[color.r + 2 * color.g + 4 * color.b];
        if (!texture) {
            texture = Texture::fromImage(Image(8, 8, premultiplied(color, kOpaque)));
        }
        return texture.get();
    }

    TempFolder folder;
    Stage stage{kCells * kCell, kCell};
    TextureCache& cache = TextureCache::instance();

private:
    std::map<int, RefPtr<Texture>> squares_;
};

TEST_F(DrawingTest, TheGalleryShowsEachEffect) {
    const struct {
        const char* what;
        int cell, x, y;
        Color3 color;
    } kProbes[] = {
        {"top left", 0, 4, 4, kRed},
        {"bottom right", 0, 35, 35, kWhite},
        {"outside", 0, 3, 4, kBlack},
        {"flip", 1, 10, 10, kGreen},
        {"tint", 2, 30, 30, {255, 128, 0}},
        {"opacity", 3, 10, 10, {128, 0, 0}},
        {"grey of red", 4, 10, 10, {76, 76, 76}},
        {"grey of green", 4, 30, 10, {150, 150, 150}},
        {"additive", 5, 10, 10, {255, 0, 255}},
        {"inside the scissor", 6, 10, 19, kRed},
        {"outside the scissor", 6, 10, 20, kBlack},
        {"clockwise", 7, 30, 10, kRed},
        {"stretched", 8, 5, 34, kGreen},
        {"tiled", 9, 24, 24, kRed},
        {"swept", 10, 34, 22, kWhite},
        {"not yet swept", 10, 24, 34, kBlack},
        {"swept backwards", 11, 10, 30, kBlue},
        {"not swept backwards", 11, 30, 10, kBlack},
        {"dot", 12, 12, 12, kRed},
        {"beside the dot", 12, 4, 4, kBlack},
        {"round end", 12, 29, 28, {0, 128, 0}},
        {"beside the round end", 12, 30, 23, kBlack},
        {"fill", 13, 20, 20, kBlue},
        {"border corner", 13, 4, 4, kWhite},
    };
    buildGallery();
    const Image shot = stage.screenshot();
    writePng(buildFolder() + "screenshots/engine_gallery.png", shot);
    for (const auto& probe : kProbes) {
        EXPECT_PRED3(isNear, shot.at(probe.cell * kCell + probe.x, probe.y), probe.color, 2) << probe.what;
    }
}

TEST_F(DrawingTest, ANewContextGivesTheSamePixels) {
    buildGallery();
    const Image before = stage.screenshot();
    stage.recreateContext();
    EXPECT_TRUE(stage.screenshot() == before);
}

// A frame sets only the GL state that differs from what was set last, so each picture must come out as it does in a
// new context, whatever was drawn before it: a frame, a framebuffer of another size, another letter box.
TEST_F(DrawingTest, EachPictureIsTheSameWhateverWasDrawnBefore) {
    buildGallery();
    const Size window = Director::instance().windowSize();
    const auto framed = [&] { return stage.screenshot(); };
    // A design of 280 x 80 fits the window of 560 x 40 at a scale of 0.5, so it is 140 wide with a
    // bar of 210 on each side. The design size is set back before returning, so the next frame
    // fills the window again.
    const auto letterBoxed = [&] {
        Director::instance().setDesignSize({window.width / 2, window.height * 2});
        Image shot = stage.screenshot();
        Director::instance().setDesignSize(window);
        return shot;
    };
    // spriteIn() leaves one more sprite on the stage at each call, but it lies exactly over the
    // same opaque picture in cell 0, so the frames compared here do not change.
    const auto target = [&] {
        RenderTarget* target = RenderTarget::create(kCell / 2, kCell * 2);
        target->begin();
        spriteIn(0)->visit();
        target->end();
        return target->image();
    };
    const auto fresh = [&](const auto& picture) {
        stage.recreateContext();
        return picture();
    };
    const Image kFramed = fresh(framed);
    const Image kLetterBoxed = fresh(letterBoxed);
    const Image kTarget = fresh(target);
    // If the letter box changed nothing, the checks below could not tell one state from the other.
    ASSERT_FALSE(kFramed == kLetterBoxed);

    EXPECT_TRUE(framed() == kFramed);
    EXPECT_TRUE(target() == kTarget) << "after a frame";
    EXPECT_TRUE(framed() == kFramed) << "after a framebuffer";
    EXPECT_TRUE(letterBoxed() == kLetterBoxed) << "after a frame";
    EXPECT_TRUE(framed() == kFramed) << "after a letter box";
    EXPECT_TRUE(target() == kTarget) << "after a letter box";
    EXPECT_TRUE(letterBoxed() == kLetterBoxed) << "after a framebuffer";
}

TEST_F(DrawingTest, SpritesOfOneMaterialShareADrawCall) {
    for (int cell = 0; cell < kCells; ++cell) {
        // Neither opacities from 100 to 113 nor the sprites without a texture in between may split
        // the batch.
        spriteIn(cell)->setOpacity(100 + cell);
        stage.add(Sprite::create());
    }
    stage.stepAndDraw();
    EXPECT_EQ(Renderer::instance().drawCallCount(), 1);
}

// A batch joins an earlier draw of its texture only over batches that it does not touch, so every pixel still shows
// the last thing drawn on it.
TEST_F(DrawingTest, ABatchJoinsAnEarlierDrawOnlyPastWhatItDoesNotTouch) {
    // A square at 20 covers the columns 16 to 23, one at 24 covers 20 to 27. A red one at 28
    // shares 24 to 27 with the blue one; joining the first draw would put it under the blue, so
    // that case needs 3 draws. A red one at 60 touches nothing in between and joins, so 2 are
    // enough.
    const struct {
        const char* what;
        std::vector<Square> squares;
        int drawCalls;
        std::vector<Probe> probes;
    } kCases[] = {
        {"apart", {{kRed, 20}, {kBlue, 40}, {kRed, 60}}, 2, {{20, kRed}, {40, kBlue}, {60, kRed}}},
        {"over the first only", {{kRed, 20}, {kBlue, 24}, {kRed, 60}}, 2, {{18, kRed}, {22, kBlue}, {60, kRed}}},
        {"over what it would pass", {{kRed, 20}, {kBlue, 24}, {kRed, 28}}, 3, {{18, kRed}, {22, kBlue}, {26, kRed}}},
        {"past another texture",
         {{kRed, 20}, {kBlue, 40}, {kGreen, 44}, {kRed, 60}, {kGreen, 80}},
         3,
         {{37, kBlue}, {42, kGreen}, {60, kRed}, {80, kGreen}}},
    };
    for (const auto& drawn : kCases) {
        Node* row = stage.add(Node::create());
        for (const Square& square : drawn.squares) {
            Sprite* sprite = Sprite::createWithTexture(squareOf(square.color));
            sprite->setPosition({square.x, kCell / 2.0F});
            row->addChild(sprite);
        }
        const Image shot = stage.screenshot();
        EXPECT_EQ(Renderer::instance().drawCallCount(), drawn.drawCalls) << drawn.what;
        for (const Probe& probe : drawn.probes) {
            EXPECT_PRED3(isNear, shot.at(probe.x, kCell / 2), probe.color, 0) << drawn.what << " at " << probe.x;
        }
        row->removeFromParent();
    }
}

// A scissor clips what is submitted under it, and nothing before or after; a batch that it does not cut joins the
// draws around it.
TEST_F(DrawingTest, AScissorClipsOnlyWhatIsDrawnUnderIt) {
    // The square at 40 covers the columns 36 to 43. A box of 36 to 39 cuts it and costs a draw,
    // while boxes of 30 to 49 and of exactly 36 to 43 cut nothing, so one draw is enough. In the
    // last case the red square at 24 covers the blue one in the columns 26 and 27, so it cannot
    // pass it and makes a third draw.
    const struct {
        const char* what;
        Rect clip;
        std::vector<Square> squares;
        int drawCalls;
        std::vector<Probe> probes;
    } kCases[] = {
        {"cut between two",
         {36, 0, 4, kCell},
         {{kRed, 20, false}, {kRed, 40, true}, {kRed, 60, false}},
         2,
         {{20, kRed}, {37, kRed}, {39, kRed}, {40, kBlack}, {43, kBlack}, {60, kRed}}},
        {"within the scissor",
         {30, 0, 20, kCell},
         {{kRed, 20, false}, {kRed, 40, true}, {kRed, 60, false}},
         1,
         {{20, kRed}, {36, kRed}, {43, kRed}, {60, kRed}}},
        {"touching its edges",
         {36, 16, 8, 8},
         {{kRed, 40, true}, {kRed, 60, false}},
         1,
         {{35, kBlack}, {36, kRed}, {43, kRed}, {44, kBlack}, {60, kRed}}},
        {"over what was cut",
         {0, 0, 22, kCell},
         {{kRed, 20, true}, {kBlue, 30, false}, {kRed, 24, false}},
         3,
         {{17, kRed}, {21, kRed}, {23, kRed}, {27, kRed}, {29, kBlue}, {33, kBlue}}},
    };
    for (const auto& drawn : kCases) {
        Node* row = stage.add(Node::create());
        Node* clip = nullptr;
        for (const Square& square : drawn.squares) {
            Sprite* sprite = Sprite::createWithTexture(squareOf(square.color));
            sprite->setPosition({square.x, kCell / 2.0F});
            // An unclipped square ends the run: the next clipped one gets a new Clip, which keeps
            // the squares in their listed order. Clipped squares in a row share one.
            if (!square.clipped) {
                clip = nullptr;
                row->addChild(sprite);
                continue;
            }
            if (!clip) {
                clip = make<Clip>(drawn.clip);
                row->addChild(clip);
            }
            clip->addChild(sprite);
        }
        const Image shot = stage.screenshot();
        EXPECT_EQ(Renderer::instance().drawCallCount(), drawn.drawCalls) << drawn.what;
        for (const Probe& probe : drawn.probes) {
            EXPECT_PRED3(isNear, shot.at(probe.x, kCell / 2), probe.color, 0) << drawn.what << " at " << probe.x;
        }
        row->removeFromParent();
    }
}

// A picture on a shared page, beside another, is filtered at its edges as a texture of its own would be, and pictures
// of one page share a draw.
TEST_F(DrawingTest, PicturesOnAPageLookAsOnTheirOwn) {
    const Image striped = stripes();
    const PagedPicture paged = PagedPicture::place(striped);
    const PagedPicture beside = PagedPicture::place(Image(8, 8, premultiplied(kGreen, kOpaque)));
    ASSERT_EQ(paged.texture(), beside.texture());
    // area() is given in fractions of the page, while a sprite's rect is in texels.
    const auto texels = [](const PagedPicture& picture) {
        const Rect area = picture.area();
        const Size page = picture.texture()->size();
        return Rect{area.x * page.width, area.y * page.height, area.width * page.width, area.height * page.height};
    };

    Sprite* green = stage.add(Sprite::createWithTexture(beside.texture(), texels(beside)));
    green->setPosition({10, kCell / 2.0F});
    stage.add(Sprite::createWithTexture(paged.texture(), texels(paged)))->setPosition({30, kCell / 2.0F});
    stage.screenshot();
    EXPECT_EQ(Renderer::instance().drawCallCount(), 1);
    stage.scene()->removeAllChildren();

    // Each case takes 80 columns, the lone texture in the first 40 and the paged one in the next.
    // The distance is a whole number of pixels, so both fall on the pixel grid alike and can be
    // compared column by column.
    constexpr int kApart = 40;
    const RefPtr<Texture> own = Texture::fromImage(striped);
    const struct {
        float scale;
        float rotation;
    } kCases[] = {{1, 0}, {2.5F, 0}, {0.75F, 0}, {1.5F, 30}};
    for (size_t index = 0; index < std::size(kCases); ++index) {
        // The offsets of 0.3 and 0.2 keep pixel centres off texel centres, so filtering mixes
        // neighbours, and at the edges it would show what lies beside the picture on the page.
        const float x = kCell / 2.0F + 2 * kApart * static_cast<float>(index) + 0.3F;
        Sprite* sprites[] = {Sprite::createWithTexture(own.get()),
                             Sprite::createWithTexture(paged.texture(), texels(paged))};
        for (int side = 0; side < 2; ++side) {
            stage.add(sprites[side])->setPosition({x + side * kApart, kCell / 2.0F + 0.2F});
            sprites[side]->setScale(kCases[index].scale);
            sprites[side]->setRotation(kCases[index].rotation);
        }
    }
    const Image shot = stage.screenshot();
    for (size_t index = 0; index < std::size(kCases); ++index) {
        const int left = 2 * kApart * static_cast<int>(index);
        for (int y = 0; y < kCell; ++y) {
            for (int x = left; x < left + kApart; ++x) {
                const Color4 alone = shot.at(x, y);
                EXPECT_PRED3(isNear, shot.at(x + kApart, y), (Color3{alone.r, alone.g, alone.b}), 1)
                    << "scale " << kCases[index].scale << " at " << x << ", " << y;
            }
        }
    }
}

// An area comes free once what was drawn from it is done, so texts that keep changing need no more pages.
TEST_F(DrawingTest, APageTakesBackWhatWasLetGo) {
    const size_t pages = PagedPicture::pageCount();
    const size_t shared = PagedPicture::sharedCount();
    const Image small(30, 12, premultiplied(kRed, kOpaque));
    PagedPicture first = PagedPicture::place(small);
    const PagedPicture second = PagedPicture::place(small);
    const Rect firstArea = first.area();
    EXPECT_NE(second.area(), firstArea);

    first = {};
    const PagedPicture third = PagedPicture::place(small);
    EXPECT_NE(third.area(), firstArea) << "taken again before what was drawn from it is done";
    // third still holds its area, so the one that fourth gets can only be what this flush set
    // free.
    Renderer::instance().flush();
    const PagedPicture fourth = PagedPicture::place(small);
    EXPECT_EQ(fourth.area(), firstArea);

    // A picture as wide as kLargestShared gets a texture of its own: its area is the whole
    // texture, and it is not in the shared count below.
    const PagedPicture large = PagedPicture::place(Image(PagedPicture::kLargestShared, 8));
    EXPECT_NE(large.texture(), second.texture());
    EXPECT_EQ(large.area(), (Rect{0, 0, 1, 1}));

    // Sizes run from 20 to 109 by 10 to 39. Each text is let go at the end of its round, after
    // that round's flush, so its area comes free at the next one; the flush after the loop frees
    // the last.
    for (int change = 0; change < 2000; ++change) {
        PagedPicture text = PagedPicture::place(Image(20 + change % 90, 10 + change % 30));
        Renderer::instance().flush();
    }
    Renderer::instance().flush();
    // This test makes the first page if there was none, hence at least 1. The three shared
    // pictures still held are second, third and fourth.
    EXPECT_EQ(PagedPicture::pageCount(), std::max<size_t>(pages, 1));
    EXPECT_EQ(PagedPicture::sharedCount(), shared + 3);
    EXPECT_TRUE(PagedPicture::place(Image()).texture() == nullptr);
}

// The nearest texel is taken only where filtering would give the same, and blending left out only where nothing
// below shows through.
TEST_F(DrawingTest, PicturesKeepTheirFilteringAndBlending) {
    // At 60.5 the picture begins at 56.5, and the centre of pixel 57 falls on the edge between a
    // red and a blue texel: half of each. At scale 2 it begins at 92, and pixel 93 reads at 0.75
    // texels, a quarter of the way from the first texel's centre to the next: 191 red and 64 blue.
    // At opacity 128 the white below keeps 127 of 255.
    const struct {
        const char* what;
        float x;  // of the stripes' centre
        float scale;
        uint8_t opacity;
        int probe;  // a column of pixels
        Color3 color;
    } kCases[] = {
        {"texels on pixels", 20, 1, kOpaque, 16, kRed},
        {"the next texel", 20, 1, kOpaque, 17, kBlue},
        {"half a pixel beside", 60.5F, 1, kOpaque, 57, {128, 0, 128}},
        {"twice as large", 100, 2, kOpaque, 93, {191, 0, 64}},
        {"half seen over white", 140, 1, 128, 136, {255, 127, 127}},
    };
    const RefPtr<Texture> white = Texture::fromImage(Image(8, 8, premultiplied(kWhite, kOpaque)));
    const RefPtr<Texture> striped = Texture::fromImage(stripes());
    for (const auto& drawn : kCases) {
        stage.add(Sprite::createWithTexture(white))->setPosition({drawn.x, kCell / 2.0F});
        Sprite* sprite = stage.add(Sprite::createWithTexture(striped));
        sprite->setPosition({drawn.x, kCell / 2.0F});
        sprite->setScale(drawn.scale);
        sprite->setOpacity(drawn.opacity);
    }
    const Image shot = stage.screenshot();
    for (const auto& drawn : kCases) {
        EXPECT_PRED3(isNear, shot.at(drawn.probe, kCell / 2), drawn.color, 2) << drawn.what;
    }
}

TEST_F(DrawingTest, WhatLiesBeyondTheCanvasCostsNoDrawCall) {
    Sprite* sprite = spriteIn(0);
    // The sprite spans -32 to 0 and touches the edge without covering a pixel. At -10 it spans -26
    // to 6, so six columns show.
    sprite->setPosition({-16, kCell / 2.0F});
    stage.stepAndDraw();
    EXPECT_EQ(Renderer::instance().drawCallCount(), 0);

    sprite->setPosition({-10, kCell / 2.0F});
    const Image shot = stage.screenshot();
    EXPECT_EQ(Renderer::instance().drawCallCount(), 1);
    EXPECT_PRED3(isNear, shot.at(3, 30), kWhite, 2);
}

TEST_F(DrawingTest, ALetterBoxScalesPictureAndScissor) {
    Director::instance().setDesignSize({20, 20});
    Sprite* sprite = Sprite::create("quarters.png");
    sprite->setPosition({10, 10});
    stage.add(make<Clip>(Rect{0, 0, 15, 20}))->addChild(sprite);
    // The 20 x 20 design is scaled by 2 and centred: (560 - 40) / 2 = 260. The box of 15 becomes
    // 30 pixels, and the sprite of 32 is larger than the design, so it is the scissor that ends
    // the green.
    const int left = (kCells - 1) * kCell / 2;
    const Image shot = stage.screenshot();
    EXPECT_TRUE(isNear(shot.at(left - 1, 5), kBlack));
    EXPECT_TRUE(isNear(shot.at(left, 5), kRed));
    EXPECT_TRUE(isNear(shot.at(left + 29, 5), kGreen));
    EXPECT_TRUE(isNear(shot.at(left + 30, 5), kBlack));
}

TEST_F(DrawingTest, ACrossFadeMixesBothScenes) {
    spriteIn(0);
    stage.stepAndDraw();
    Director::instance().replaceScene(CrossFade::create(0.1F, Scene::create()));
    // Three frames are half of the 0.1 seconds. The new scene is empty, so the old red is seen at
    // half strength.
    stage.stepAndDraw(3);
    EXPECT_TRUE(isNear(stage.pixel(10, 10), {127, 0, 0}));
}

TEST_F(DrawingTest, ARenderTargetIsSavedUprightWithItsAlpha) {
    stage.needContext();
    Sprite* sprite = spriteIn(0);
    sprite->setOpacity(128);
    RenderTarget* target = RenderTarget::create(kCell, kCell);
    target->begin();
    sprite->visit();
    target->end();

    ASSERT_TRUE(target->saveToFile("shot.png", ImageFormat::kPng));
    const Image png = Image::decode(readFile(folder.path() + "shot.png").value()).value();
    // The file has the full red beside its alpha, not the 128 that multiplying by alpha would
    // give.
    EXPECT_EQ(png.at(10, 10), (Color4{255, 0, 0, 128}));
    EXPECT_EQ(png.at(0, 0).a, 0);
    // The content tells the format, not the name.
    ASSERT_TRUE(target->saveToFile("jpeg.png", ImageFormat::kJpeg));
    // JPEG has no alpha, so the half seen red comes out as 128; the wide tolerance of 12 is for
    // its lossy compression.
    EXPECT_TRUE(isNear(loadTextureImage(folder.path() + "jpeg.png").value().at(11, 11), {128, 0, 0}, 12));
    EXPECT_FALSE(target->saveToFile("../outside.png", ImageFormat::kPng));
}

TEST_F(DrawingTest, TheCacheForgetsFailuresAndUnusedTextures) {
    const LogCapture log;
    folder.write("late.png", quarters().encode(ImageFormat::kPng).substr(0, 60));
    EXPECT_EQ(cache.load("late.png"), nullptr);
    EXPECT_TRUE(log.contains("late.png"));
    writePng(folder.path() + "late.png", 2, 2, {});
    EXPECT_EQ(cache.load("late.png")->width(), 2);

    const Sprite* used = spriteIn(0);
    writePng(folder.path() + "late.png", 4, 4, {});
    // Nothing but the cache holds late.png, so it goes, while the sprite keeps quarters.png. The
    // next load then reads the new 4 x 4 file.
    cache.removeUnused();
    EXPECT_EQ(cache.find("quarters.png"), used->texture());
    EXPECT_EQ(cache.find("late.png"), nullptr);
    EXPECT_EQ(cache.load("late.png")->width(), 4);

    // The name is looked up again at each load, and the Resources folder comes before its parent,
    // so the 4 x 4 texture still in the cache is not returned.
    writePng(folder.path() + "Resources/late.png", 8, 8, {});
    EXPECT_EQ(cache.load("late.png")->width(), 8);
}

using TextureThreadTest = DrawingTest;

TEST_F(TextureThreadTest, EachRequestIsReportedOnceInOrder) {
    writePng(folder.path() + "cached.png", 2, 2, {});
    cache.load("cached.png");
    std::vector<int> widths;
    for (const char* file : {"quarters.png", "missing.png", "cached.png", "quarters.png"}) {
        // A null texture is noted as 0. The cached picture waits its turn behind the two requests
        // before it, and nothing is reported from inside loadAsync().
        cache.loadAsync(file, [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); });
    }
    cache.removeUnused();
    EXPECT_TRUE(widths.empty());
    stage.step(2);
    EXPECT_EQ(widths, (std::vector{32, 0, 2, 32}));

    // Clearing the cache drops the requests that are still waiting; the step after it gives a late
    // report its chance to fail the test.
    cache.loadAsync("quarters.png", [](Texture*) { ADD_FAILURE() << "reported after the cache was cleared"; });
    cache.clear();
    stage.step();
}

}  // namespace
}  // namespace engine
