/*
 * Drives the scene graph frame by frame and checks what happened as one line of text. Witness
 * layers append each event to a string owned by the fixture, and a test compares that string as a
 * whole, so order, missing events and extra events all count. The usual run is to build a tree on
 * the stage, empty the story, make a change, run a frame and read the story again. The director
 * and the application are process-wide instances, so the tests reach them through the stage or
 * directly.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "engine/app/application.h"
#include "engine/core/main_thread.h"
#include "engine/core/notification_center.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

// Writes what happens to it into a shared story.
class Witness : public Layer {
public:
    Witness(std::string& story, const char* name) : story_(story), name_(name) {}
    // Counts the children still attached. The body runs before the base destructor, so a parent
    // that dies first reports a count above zero.
    ~Witness() override { tell(formatText("gone(%zu)", children().size())); }

    void onEnter() override {
        tell("enter");
        Layer::onEnter();
    }
    void onEnterTransitionFinished() override {
        tell("ready");
        Layer::onEnterTransitionFinished();
    }
    void onExit() override {
        tell("exit");
        Layer::onExit();
    }
    // The hook runs before the event is told, so whatever the hook causes stands ahead of "update"
    // in the story. draw() does it the other way round.
    void update(float /*seconds*/) override {
        if (onUpdate) {
            onUpdate();
        }
        tell("update");
    }
    void draw() override {
        tell("draw");
        if (onDraw) {
            onDraw();
        }
    }
    // Reads the first touch only, so the list must not be empty. The story gets the previous
    // place, then the new one.
    void TouchesMoved(const Touches& touches) override {
        const Point from = touches[0].previousLocationInView;
        const Point to = touches[0].locationInView;
        tell(formatText("%g,%g>%g,%g", from.x, from.y, to.x, to.y));
    }
    void onKeyDown(int key, int /*argument*/) override { tell(std::to_string(key)); }
    void onBackKey() override { tell("back"); }

    std::function<void()> onUpdate;
    std::function<void()> onDraw;

private:
    void tell(const std::string& event) { story_ += name_ + "." + event + " "; }

    // A reference, written to even from the destructor, so the string must outlive every witness.
    std::string& story_;
    std::string name_;
};

class SceneGraphTest : public testing::Test {
protected:
    Witness* witness(const char* name) { return make<Witness>(story, name); }
    Scene* sceneOf(const char* name) {
        Scene* scene = Scene::create();
        scene->addChild(witness(name));
        return scene;
    }
    // Empties the story as it returns it, so each expectation covers only the events since the
    // last call.
    std::string told() { return std::exchange(story, {}); }

    // Declared before the stage and so destroyed after it: witnesses released while the stage is
    // torn down can still write here.
    std::string story;
    Stage stage{200, 100};
    Director& director = Director::instance();
};

TEST_F(SceneGraphTest, ThePoolDropsWhatNobodyHoldsAndParentsGoBeforeChildren) {
    delete witness("deleted");
    Witness* parent = witness("parent");
    Witness* child = witness("child");
    parent->addChild(child);
    // A running action must not keep its node alive: the child goes in the same step although the
    // delay has a second to run.
    child->runAction(Delay::create(1));
    // The reference outlasts the expectation, so "held" must be absent from the story.
    const RefPtr<Node> held = witness("held");
    stage.step();
    EXPECT_EQ(told(), "deleted.gone(0) parent.gone(1) child.gone(0) ");
}

TEST_F(SceneGraphTest, ConvertsBetweenSpacesWithClockwiseRotation) {
    Node* parent = stage.add(Node::create());
    parent->setPosition({100, 50});
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setAnchorPoint(kCenterAnchor);
    // With the anchor in the middle of a 20 by 10 node, this puts its lower left corner on the
    // parent's origin. The corner {20, 10} then lies at 100 + 2 * 20 = 140 and 50 + 2 * 10 = 70 in
    // the world. The box counts its far edge as inside.
    node->setPosition({10, 5});
    EXPECT_TRUE(node->boundingBox().contains({20, 10}));
    EXPECT_EQ(node->toWorldSpace({20, 10}), (Point{140, 70}));
    EXPECT_EQ(node->toNodeSpace({140, 70}), (Point{20, 10}));

    // {20, 5} is 10 to the right of the anchor. Turned clockwise it lies 10 below, at y = 5 - 10 =
    // -5 in the parent, which is 50 - 2 * 5 = 40 in the world; the other direction would give 80.
    node->setRotation(90);
    EXPECT_NEAR(node->toWorldSpace({20, 5}).y, 40, 1e-3);
    EXPECT_NEAR(node->boundingBox().height, 20, 1e-3);
    // A zero scale has no inverse, so no meaningful point can come back; it must at least not
    // count as a hit.
    parent->setScale(0);
    EXPECT_FALSE(node->boundingBox().contains(parent->toNodeSpace({100, 50})));
}

TEST_F(SceneGraphTest, DrawsByZOrderThenArrivalAndSkipsHiddenSubtrees) {
    Witness* parent = stage.add(witness("parent"));
    Witness* moved = witness("moved");
    parent->addChild(witness("top"), 3);
    parent->addChild(moved, 0);
    parent->addChild(witness("plain"), 0);
    parent->addChild(witness("behind"), -1);
    // Setting the order it already has still counts as a new arrival, so "moved" is drawn after
    // "plain" although it was added first.
    moved->setZOrder(0);
    Node* hidden = stage.add(Node::create());
    hidden->addChild(witness("hidden"));
    // The child stays visible itself; only its parent is hidden, which must be enough to keep it
    // out of the frame.
    hidden->setVisible(false);
    told();
    director.drawScene();
    EXPECT_EQ(told(), "behind.draw parent.draw plain.draw moved.draw top.draw ");
}

// The drawing keeps marks of the children beside their list; each change between frames, or made by a hook in the
// middle of one, must reach the frame that follows it or the rest of the frame under way.
TEST_F(SceneGraphTest, TheDrawingFollowsEveryChangeOfVisibilityAndOrder) {
    Witness* parent = stage.add(witness("p"));
    Witness* a = witness("a");
    Witness* b = witness("b");
    Witness* c = witness("c");
    Witness* d = witness("d");
    parent->addChild(a, 0);
    parent->addChild(b, 0);
    parent->addChild(c, 0);
    // The first told() drops the events of the change itself, such as a child entering, so only
    // those of the frame are compared.
    const auto frame = [&] {
        told();
        director.drawScene();
        return told();
    };
    EXPECT_EQ(frame(), "p.draw a.draw b.draw c.draw ");
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* drawn;
    };
    // The cases build on each other: each starts from the tree that the one before it left, so
    // their order matters. For example, c stays hidden from "hidden behind" on.
    const Case kCases[] = {
        {"hidden", [&] { b->setVisible(false); }, "p.draw a.draw c.draw "},
        {"shown again", [&] { b->setVisible(true); }, "p.draw a.draw b.draw c.draw "},
        {"sent behind", [&] { c->setZOrder(-1); }, "c.draw p.draw a.draw b.draw "},
        {"brought forward", [&] { c->setZOrder(1); }, "p.draw a.draw b.draw c.draw "},
        {"hidden behind",
         [&] {
             c->setZOrder(-2);
             c->setVisible(false);
         },
         "p.draw a.draw b.draw "},
        {"added", [&] { parent->addChild(d, 0); }, "p.draw a.draw b.draw d.draw "},
        {"removed", [&] { parent->removeChild(a); }, "p.draw b.draw d.draw "},
        {"hidden by an elder sibling's drawing", [&] { b->onDraw = [&] { d->setVisible(false); }; }, "p.draw b.draw "},
        {"shown by an elder sibling's drawing", [&] { b->onDraw = [&] { d->setVisible(true); }; },
         "p.draw b.draw d.draw "},
        {"added by an elder sibling's drawing",
         [&] {
             // Each drawing of b runs the hook, so the flag limits it to one new child. That child
             // enters in the middle of the frame and is still drawn in it, after d.
             b->onDraw = [&, added = false]() mutable {
                 if (!std::exchange(added, true)) {
                     parent->addChild(witness("e"), 0);
                 }
             };
         },
         "p.draw b.draw e.enter e.ready d.draw e.draw "},
    };
    for (const Case& test : kCases) {
        test.make();
        EXPECT_EQ(frame(), test.drawn) << test.change;
    }

    // Past the children whose marks are kept, the drawing reads the children themselves.
    Node* many = stage.add(Node::create());
    std::string expected;
    // The first 70 children go behind their parent and the last 10 in front. As arrival and
    // z-order agree, the expected story simply counts up without the multiples of three: 1, 2, 4,
    // 5 and so on.
    for (int index = 0; index < 80; ++index) {
        Witness* child = witness(std::to_string(index).c_str());
        many->addChild(child, index < 70 ? -1 : 0);
        child->setVisible(index % 3 != 0);
        expected += index % 3 != 0 ? std::to_string(index) + ".draw " : "";
    }
    // Silences the earlier witnesses, so the frame tells of the numbered ones alone.
    parent->setVisible(false);
    EXPECT_EQ(frame(), expected);
}

TEST_F(SceneGraphTest, AFrameRunsTasksActionsAndUpdatesThatMayReschedule) {
    Witness* late = stage.add(witness("late"));
    Witness* early = stage.add(witness("early"));
    Witness* dropped = stage.add(witness("dropped"));
    Witness* added = stage.add(witness("added"));
    stage.step();
    late->scheduleUpdate(-10);
    early->scheduleUpdate(-11);
    dropped->scheduleUpdate();
    // Changes the schedule while it is being run. "dropped" must not update in this frame any
    // more. "added" sorts ahead of the node now updating, so it misses this frame and comes first
    // in the next. "early" removes itself, yet must live until its update has returned: "gone"
    // follows "update".
    early->onUpdate = [=] {
        dropped->unscheduleUpdate();
        added->scheduleUpdate(-20);
        early->removeFromParent();
    };
    late->runAction(Call::create([this](Node*) { story += "action "; }));
    // Posted after the action was started, but tasks run ahead of actions in a frame.
    postToMainThread([this] { story += "task "; });
    told();
    stage.step(2);
    EXPECT_EQ(told(), "task action early.exit early.update early.gone(0) late.update added.update late.update ");
}

TEST_F(SceneGraphTest, ScenesChangeBetweenFrames) {
    director.replaceScene(sceneOf("a"));
    // Asking for a scene changes nothing yet; the switch waits for the next step.
    EXPECT_EQ(told(), "");
    stage.step();
    EXPECT_EQ(told(), "a.enter a.ready ");
    director.pushScene(sceneOf("b"));
    stage.step();
    // A pushed-over scene exits but is not destroyed, and it enters again after the pop.
    EXPECT_EQ(told(), "a.exit b.enter b.ready ");
    director.popScene();
    stage.step();
    EXPECT_EQ(told(), "b.exit b.gone(0) a.enter a.ready ");

    director.replaceScene(CrossFade::create(0.1F, sceneOf("c")));
    stage.step(5);
    // Steps draw no layers by themselves, so the single "a.draw" belongs to the fade. The new
    // scene enters at once but is ready only when the fade is over.
    EXPECT_EQ(told(), "a.draw a.exit a.gone(0) c.enter ");
    stage.step(2);
    EXPECT_EQ(told(), "c.ready ");

    director.end();
    stage.step();
    EXPECT_EQ(told(), "c.exit c.gone(0) ");
    EXPECT_TRUE(Application::instance().hasEnded());
}

TEST_F(SceneGraphTest, InputReachesEnabledLayersInWindowPixels) {
    Witness* layer = stage.add(witness("on"));
    stage.add(witness("off"));
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    // The 200 by 100 stage is shown at twice its size in the middle of 600 by 200, with 100 pixels
    // free on each side. So {120, 20} becomes (120 - 100) / 2 = 10 and 20 / 2 = 10, and {80, 220}
    // becomes -10 and 110: a drag is followed outside the picture.
    Application::instance().surfaceResized(600, 200);
    told();
    stage.moveTo(1, 1);
    stage.drag({120, 20}, {80, 220}, 1);
    stage.key(Key::kBack);
    EXPECT_EQ(told(), "on.10,10>-10,110 on.4 on.back ");
}

TEST_F(SceneGraphTest, TheDelegateLaunchesOnceAndBackgroundTimeDoesNotCount) {
    struct Delegate : ApplicationDelegate {
        explicit Delegate(std::string& shared) : story(shared) {}
        bool applicationDidFinishLaunching() override {
            story += "launch ";
            Director::instance().runWithScene(Scene::create());
            return true;
        }
        void applicationDidEnterBackground() override { story += "background "; }
        void applicationWillEnterForeground() override { story += "foreground "; }
        std::string& story;
    };
    Application& application = Application::instance();
    application.shutDown();
    NotificationCenter::instance().addObserver(this, kCameToForegroundEvent, [this] { story += "context "; });
    stage.needContext();
    const auto factory = [this] { return std::make_unique<Delegate>(story); };
    application.surfaceCreated(200, 100, factory);
    application.renderFrame();
    // Held by reference so that its elapsed time can be read after the frames.
    const RefPtr<Action> wait = stage.scene()->runAction(Delay::create(100));

    application.enterBackground();
    // The second call must not tell the delegate again.
    application.enterBackground();
    // These 30 seconds must not reach the running action; only the 250 milliseconds after the
    // return count. A quarter is exact in binary, so the test can compare for equality.
    stage.clock().advanceSeconds(30);
    application.surfaceCreated(200, 100, factory);
    application.enterForeground();
    application.renderFrame();
    stage.clock().advanceMilliseconds(250);
    application.renderFrame();
    // The observer captures the fixture, while the notification center outlives it.
    NotificationCenter::instance().removeObserver(this, kCameToForegroundEvent);
    EXPECT_EQ(told(), "launch background context foreground ");
    EXPECT_EQ(wait->elapsed(), 0.25);
}

}  // namespace
}  // namespace engine
