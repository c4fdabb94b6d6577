// A subtree that did not change submits what it kept from the last frame. Whatever changes between two frames, the
// picture must be the one that a walk of every node would draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/random.h"
#include "engine/files/file_system.h"
#include "engine/nodes/draw_node.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/system_label.h"
#include "support/common/paths.h"
#include "support/engine/stage.h"
#include "support/engine/text_fixtures.h"

namespace engine {
namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kBlue{0, 0, 255};

// Red and green above blue and white.
Image quarters() {
    constexpr int kSide = 32;
    constexpr Color3 kColors[2][2] = {{kRed, {0, 255, 0}}, {kBlue, kWhite}};
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.at(x, y) = premultiplied(kColors[2 * y / kSide][2 * x / kSide], kOpaque);
        }
    }
    return image;
}

// Clips its subtree to a box, which only its setter changes.
class Clip : public Node {
public:
    // Node knows nothing of the box, so the change has to be announced here; otherwise a kept
    // subtree would go on being submitted with the old scissor.
    void setBox(Rect box) {
        box_ = box;
        invalidateDrawing();
    }
    void visit() override {
        Renderer::instance().setScissor(box_);
        Node::visit();
        Renderer::instance().clearScissor();
    }

private:
    // As large as the stage, so nothing is cut until setBox() is called.
    Rect box_{0, 0, 400, 200};
};

// A table of groups three deep, with sprites of two textures, texts, a hidden sprite and a clipped corner, beside
// a drawing that is never kept.
struct Table {
    // These are plain pointers into the tree under root. They are of no use once root has been
    // removed, so rebuild() fills them all anew.
    Node* root = nullptr;
    Node* group = nullptr;
    Node* inner = nullptr;
    Sprite* deep = nullptr;
    Sprite* behind = nullptr;
    Sprite* hidden = nullptr;
    Sprite* other = nullptr;
    SystemLabel* text = nullptr;
    BitmapLabel* blocks = nullptr;
    Clip* clip = nullptr;
    Sprite* clipped = nullptr;
    DrawNode* dots = nullptr;  // changes without saying so
};

class KeptDrawingTest : public testing::Test {
public:
    // The picture and the font must be on disk before build(), which loads both.
    KeptDrawingTest() {
        files::setFolders(assetsFolder(), folder.path());
        writePng(folder.path() + "quarters.png", quarters());
        blockFont = writeBlockFont(folder.path());
        table = build();
    }

    Sprite* sprite(Node* parent, Point at, const char* file = "quarters.png") {
        Sprite* sprite = Sprite::create(folder.path() + file);
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    }

    Table build() {
        Table built;
        built.root = stage.add(Node::create());
        built.group = Node::create();
        built.group->setPosition({20, 10});
        built.root->addChild(built.group);
        built.inner = Node::create();
        built.inner->setPosition({30, 20});
        built.group->addChild(built.inner);
        // With the offsets of both groups this is 20 + 30 + 40 = 90 across and 10 + 20 + 60 = 90
        // up. The sprite behind it comes to 110, 100; both are 32 wide, so they overlap and a
        // change of their order shows.
        built.deep = sprite(built.inner, {40, 60});
        built.behind = sprite(built.inner, {60, 70});
        built.behind->setZOrder(-1);
        built.hidden = sprite(built.inner, {120, 60});
        built.hidden->setVisible(false);
        writePng(folder.path() + "blue.png", Image(16, 16, premultiplied(kBlue, kOpaque)));
        built.other = sprite(built.inner, {160, 60}, "blue.png");
        sprite(built.group, {250, 150});
        built.text = SystemLabel::create("东南西北", {.fontSize = 20});
        built.text->setPosition({100, 140});
        built.inner->addChild(built.text);
        built.blocks = BitmapLabel::create("ab12", blockFont);
        built.blocks->setPosition({300, 40});
        built.group->addChild(built.blocks);
        built.clip = make<Clip>();
        built.root->addChild(built.clip);
        // Covers the columns 324 to 355, so a box that ends at 345 cuts it, while the first box of
        // 400 does not.
        built.clipped = sprite(built.clip, {340, 160});
        built.dots = DrawNode::create();
        built.dots->drawDot({200, 30}, 6, {1, 0, 0, 1});
        built.root->addChild(built.dots);
        return built;
    }

    void rebuild() {
        table.root->removeFromParent();
        table = build();
        // The first frame keeps what the new nodes draw, the second submits it.
        stage.screenshot();
        stage.screenshot();
    }

    // What a walk of every node draws, without anything kept.
    Image walkedShot() {
        // This draws a frame and replaces what was kept, so the kept picture and the counts of its
        // frame have to be read before walkedShot() is called.
        invalidateAll(*stage.scene());
        return stage.screenshot();
    }
    // Each node is told separately, from the top down, so that no group anywhere in the tree is
    // left with something kept.
    static void invalidateAll(Node& node) {
        node.invalidateDrawing();
        for (Node* child : node.children()) {
            invalidateAll(*child);
        }
    }

    TempFolder folder;
    std::string blockFont;
    Stage stage{400, 200};
    Table table;
};

TEST_F(KeptDrawingTest, AnUnchangedTableSubmitsWhatItKept) {
    // Nothing is kept yet in the first frame, so it is itself a walk. The second submits what that
    // one kept, and the third, which is checked here, does so again.
    const Image walked = stage.screenshot();
    const int walkedCalls = Renderer::instance().drawCallCount();
    EXPECT_EQ(Renderer::instance().keptSubmissionCount(), 0);
    stage.stepAndDraw();
    const Image kept = stage.screenshot();
    // The group and the clip; the table around them holds a drawing that is never kept.
    EXPECT_EQ(Renderer::instance().keptSubmissionCount(), 2);
    // Submitting kept drawings joins batches as a walk does, so the number of draw calls stays the
    // same.
    EXPECT_EQ(Renderer::instance().drawCallCount(), walkedCalls);
    EXPECT_TRUE(kept == walked);
    EXPECT_TRUE(kept == walkedShot());
}

TEST_F(KeptDrawingTest, EveryChangeDeepInAKeptSubtreeIsDrawn) {
    const struct {
        const char* what;
        std::function<void(KeptDrawingTest&, Table&)> change;
    } kChanges[] = {
        {"moved",
         [](auto&, Table& t) {
             t.deep->setPosition({50, 64});
         }},
        {"scaled", [](auto&, Table& t) { t.deep->setScale(0.5F); }},
        {"turned", [](auto&, Table& t) { t.deep->setRotation(90); }},
        {"skewed", [](auto&, Table& t) { t.deep->setSkewX(20); }},
        {"anchored",
         [](auto&, Table& t) {
             t.deep->setAnchorPoint({0, 0});
         }},
        {"sized",
         [](auto&, Table& t) {
             t.deep->setContentSize({20, 20});
         }},
        {"tinted",
         [](auto&, Table& t) {
             t.deep->setColor({255, 128, 0});
         }},
        {"faded", [](auto&, Table& t) { t.deep->setOpacity(100); }},
        {"textured anew", [](auto&, Table& t) { t.deep->setTexture(t.other->texture()); }},
        {"another frame",
         [](auto&, Table& t) {
             t.deep->setTextureRect({0, 16, 16, 16});
         }},
        {"flipped", [](auto&, Table& t) { t.deep->setFlippedY(true); }},
        {"blended",
         [](auto&, Table& t) {
             // Multiplies the sprite by what is below it, so over the black canvas it turns black.
             t.deep->setBlendFunc({BlendFactor::kDstColor, BlendFactor::kZero});
         }},
        {"greyed", [](auto&, Table& t) { t.deep->setProgram(Program::grey()); }},
        {"hidden", [](auto&, Table& t) { t.deep->setVisible(false); }},
        {"shown again", [](auto&, Table& t) { t.hidden->setVisible(true); }},
        {"brought forward", [](auto&, Table& t) { t.behind->setZOrder(1); }},
        {"parent moved",
         [](auto&, Table& t) {
             // No node below the group changes itself, yet all that they draw must shift by 4 and
             // 3.
             t.group->setPosition({24, 13});
         }},
        {"parent turned", [](auto&, Table& t) { t.inner->setRotation(3); }},
        {"removed and replaced",
         [](KeptDrawingTest& test, Table& t) {
             // t.deep is not used after this; the next row starts from a new table.
             t.deep->removeFromParent();
             test.sprite(t.inner, {40, 60}, "blue.png");
         }},
        {"added",
         [](KeptDrawingTest& test, Table& t) {
             test.sprite(t.inner, {80, 110});
         }},
        {"text", [](auto&, Table& t) { t.text->setString("中发白"); }},
        {"text size", [](auto&, Table& t) { t.text->setFontSize(26); }},
        {"text colour", [](auto&, Table& t) { t.text->setColor(kRed); }},
        {"bitmap text", [](auto&, Table& t) { t.blocks->setString("a"); }},
        {"bitmap colour", [](auto&, Table& t) { t.blocks->setColor(kRed); }},
        {"scissor",
         [](auto&, Table& t) {
             t.clip->setBox({0, 0, 345, 200});
         }},
        {"drawn without a word",
         [](auto&, Table& t) {
             // Drawing a dot does not invalidate the node. The change must show all the same, as a
             // subtree that holds such a node is walked on each frame.
             t.dots->drawDot({230, 30}, 6, {0, 0, 1, 1});
         }},
    };
    for (const auto& row : kChanges) {
        SCOPED_TRACE(row.what);
        rebuild();
        const Image before = stage.screenshot();
        // Without anything kept before the change, the row would pass by walking and prove
        // nothing.
        ASSERT_GT(Renderer::instance().keptSubmissionCount(), 0);
        row.change(*this, table);
        const Image after = stage.screenshot();
        // Read before walkedShot(), which draws another frame and with it makes a new count.
        const int calls = Renderer::instance().drawCallCount();
        // A change that cannot be seen would leave the next comparison without meaning.
        EXPECT_FALSE(after == before);
        EXPECT_TRUE(after == walkedShot());
        EXPECT_EQ(Renderer::instance().drawCallCount(), calls);
    }
}

// What is kept is kept for one canvas: a subtree drawn into a picture between two frames walks anew on each.
TEST_F(KeptDrawingTest, APictureDrawnBetweenFramesLeavesTheScreenAsItWas) {
    rebuild();
    const Image before = stage.screenshot();
    const RefPtr<RenderTarget> target = RenderTarget::create(200, 100);
    // The group has been kept for the screen by now. Visiting it for the target, which is of
    // another size, must neither submit that drawing nor leave its own for the screen's next
    // frame.
    target->begin();
    table.group->visit();
    target->end();
    EXPECT_FALSE(target->image() == Image(200, 100));
    EXPECT_TRUE(stage.screenshot() == before);
    EXPECT_TRUE(before == walkedShot());
}

// A text drawn into a picture at another scale paints itself anew there, and lets go of the area that the screen's
// kept drawing shows: another text may take it before the screen's next frame.
TEST_F(KeptDrawingTest, ATextRepaintedInAPictureIsNotShownFromAnAreaItLetGo) {
    // Builds a label under a group under a node of scale 2. The group in between can be visited by
    // itself, which leaves out the scale: a label of size 10 is painted for 20 on the screen and
    // for 10 in the picture.
    const auto scaledText = [&](const char* text, float y) {
        Node* scaled = stage.add(Node::create());
        scaled->setScale(2);
        scaled->setPosition({0, y});
        Node* group = Node::create();
        scaled->addChild(group);
        SystemLabel* label = SystemLabel::create(text, {.fontSize = 10});
        label->setPosition({50, 60});
        group->addChild(label);
        return label;
    };
    Node* group = scaledText("东南西北", 0)->parent();
    // The offset of -60 puts this label at 60 * 2 - 60 = 60 up, clear of the first one at 120.
    SystemLabel* other = scaledText("一二三四", -60);
    stage.screenshot();
    stage.screenshot();
    const RefPtr<RenderTarget> target = RenderTarget::create(200, 100);
    target->begin();
    group->visit();
    target->end();
    stage.screenshot();
    // The new text has four characters at the same size, like the first label, so its picture can
    // fit into the area that the first one let go.
    other->setString("中发白中");
    const Image kept = stage.screenshot();
    EXPECT_TRUE(kept == walkedShot());
}

// A seeded run of changes of every kind, one to three between frames: once the texts have settled at their scales,
// the screen is the one that a walk of every node draws.
TEST_F(KeptDrawingTest, ASeededRunOfChangesDrawsWhatAWalkDraws) {
    // The run makes a tree of its own, so the pointers in table are not used from here on.
    table.root->removeFromParent();
    // The seed is fixed, so a failing step comes up again on the next run.
    RandomStream random(20);
    // Gives a number from 0 to count - 1, so count must not be 0.
    const auto pick = [&](int count) { return random.next() % count; };
    // The braces fix the order of the two picks, x before y, which the arguments of a function
    // call would leave to the compiler.
    const auto somewhere = [&] { return Point{static_cast<float>(pick(300)), static_cast<float>(pick(180))}; };
    std::vector<Node*> groups{stage.add(Node::create())};
    for (int index = 0; index < 6; ++index) {
        // The indices 2 and 5 become clips. The parent is picked from the groups made before this
        // one, so the tree has no loops, and groups[0] stays at the top.
        Node* group = index % 3 == 2 ? make<Clip>() : Node::create();
        group->setPosition({static_cast<float>(pick(100)), static_cast<float>(pick(60))});
        groups[static_cast<size_t>(pick(static_cast<int>(groups.size())))]->addChild(group);
        groups.push_back(group);
    }
    std::vector<Node*> leaves;
    for (int index = 0; index < 14; ++index) {
        Node* leaf = nullptr;
        if (index % 3 == 0) {
            // sprite() needs a parent, so the leaf goes to the top group first and is moved to the
            // picked one below. The indices 0, 6 and 12 are blue, 3 and 9 show the quarters.
            leaf = sprite(groups[0], {}, index % 2 ? "quarters.png" : "blue.png");
        } else if (index % 3 == 1) {
            leaf = SystemLabel::create(index % 2 ? "东南" : "西北", {.fontSize = 12});
        } else {
            leaf = BitmapLabel::create("ab1", blockFont);
        }
        leaf->setPosition(somewhere());
        groups[static_cast<size_t>(pick(static_cast<int>(groups.size())))]->addChild(leaf);
        leaves.push_back(leaf);
    }

    const struct {
        const char* what;
        std::function<void(Node&)> change;
    } kChanges[] = {
        {"moved", [&](Node& node) { node.setPosition(somewhere()); }},
        {"scaled", [&](Node& node) { node.setScale(0.5F + static_cast<float>(pick(4)) / 2); }},
        {"turned", [&](Node& node) { node.setRotation(static_cast<float>(pick(4) * 10)); }},
        {"shown or hidden", [](Node& node) { node.setVisible(!node.isVisible()); }},
        {"reordered", [&](Node& node) { node.setZOrder(pick(5) - 2); }},
        {"moved to another group",
         [&](Node& node) {
             // A group cannot go below itself: the walk up from the chosen group looks for the
             // node, and if it is found, nothing is moved. With group 3 inside group 1, group 1 is
             // not put into 3.
             Node* group = groups[static_cast<size_t>(pick(static_cast<int>(groups.size())))];
             bool inside = false;
             for (const Node* above = group; above; above = above->parent()) {
                 inside = inside || above == &node;
             }
             if (!inside) {
                 group->addChild(&node);
             }
         }},
        {"faded",
         [&](Node& node) {
             if (auto* colored = dynamic_cast<Colored*>(&node)) {
                 colored->setOpacity(static_cast<uint8_t>(pick(256)));
             }
         }},
        {"tinted",
         [&](Node& node) {
             if (auto* colored = dynamic_cast<Colored*>(&node)) {
                 colored->setColor({static_cast<uint8_t>(pick(256)), 0, kOpaque});
             }
         }},
        {"texts",
         [&](Node& node) {
             if (auto* label = dynamic_cast<SystemLabel*>(&node)) {
                 label->setString(pick(2) ? "中发" : "白板九");
             } else if (auto* blocks = dynamic_cast<BitmapLabel*>(&node)) {
                 blocks->setString(pick(2) ? "a" : "b12");
             }
         }},
        {"sprites",
         [&](Node& node) {
             if (Sprite* shown = node.asSprite()) {
                 shown->setFlippedX(!shown->isFlippedX());
                 shown->setProgram(pick(2) ? Program::grey() : nullptr);
                 shown->setTexture(
                     TextureCache::instance().load(folder.path() + (pick(2) ? "quarters.png" : "blue.png")));
             }
         }},
        {"clipped",
         [&](Node& node) {
             if (auto* clip = dynamic_cast<Clip*>(&node)) {
                 clip->setBox({static_cast<float>(pick(100)), 0, 300, 150});
             }
         }},
        {"replaced",
         [&](Node& node) {
             Node* parent = node.parent();
             // Leaves alone are replaced. A group would take its children with it, and groups
             // would go on pointing to it.
             if (!parent || std::ranges::find(leaves, &node) == leaves.end()) {
                 return;
             }
             Node* newcomer = pick(2) ? static_cast<Node*>(SystemLabel::create("一二三", {.fontSize = 14}))
                                      : sprite(parent, {}, "blue.png");
             newcomer->setPosition(somewhere());
             parent->addChild(newcomer);
             // The list must name the newcomer before the node is removed, as the tree may hold
             // the last reference to it.
             std::ranges::replace(leaves, &node, newcomer);
             node.removeFromParent();
         }},
        {"drawn into a picture",
         [](Node& node) {
             const RefPtr<RenderTarget> target = RenderTarget::create(200, 100);
             target->begin();
             node.visit();
             target->end();
         }},
        {"drawn", [this](Node&) { stage.screenshot(); }},
        {"context made again", [this](Node&) { stage.recreateContext(); }},
    };
    // Each step makes 1 to 3 changes and then compares. One row draws a frame and another makes
    // the context again, so frames can also fall between the changes of one step.
    for (int step = 0; step < 300; ++step) {
        std::string changes;
        for (int count = 1 + pick(3); count > 0; --count) {
            const auto& row = kChanges[static_cast<size_t>(pick(static_cast<int>(std::size(kChanges))))];
            // pick(3) is 0 once in three, so a leaf is taken about twice as often as a group. The
            // group index starts at 1 to leave out the top group, which has to stay on the stage.
            Node& node = pick(3) ? *leaves[static_cast<size_t>(pick(static_cast<int>(leaves.size())))]
                                 : *groups[1 + static_cast<size_t>(pick(static_cast<int>(groups.size()) - 1))];
            row.change(node);
            changes += std::string(row.what) + "; ";
        }
        // Two frames let the texts paint themselves at their new scales and the drawing be kept;
        // the third is compared.
        stage.screenshot();
        stage.screenshot();
        const Image kept = stage.screenshot();
        ASSERT_TRUE(kept == walkedShot()) << "step " << step << ": " << changes;
    }
}

}  // namespace
}  // namespace engine
