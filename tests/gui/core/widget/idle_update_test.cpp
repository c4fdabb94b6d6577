// The update pass steps over subtrees in which no widget has work, and still reaches every piece of work that turns up
// deep inside one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/actions/composite.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr Rect kBox(0, 0, 10, 10);

class Counting : public GUI {
public:
    BOOL OnUpdate(FLOAT) override {
        ++updates;
        if (onUpdate) {
            onUpdate();
        }
        return TRUE;
    }

    int updates = 0;
    std::function<void()> onUpdate;
};

// Says that it keeps the default hook; a class below it that has a hook of its own says nothing.
class Plain : public GUI {
public:
    Plain() { declareUpdateHook(*this); }
};

class HookedBelowPlain : public Plain {
public:
    BOOL OnUpdate(FLOAT) override { return ++updates > 0; }

    int updates = 0;
};

// A hook that has work only in its first update, unless told otherwise.
class Settling : public GUI {
public:
    Settling() { declareUpdateHook(*this); }
    BOOL OnUpdate(FLOAT) override {
        ++updates;
        GetAtr()->SetUpdateQuiet(typeid(Settling), true);
        return TRUE;
    }

    int updates = 0;
};

// Runs the quiet hook, and has work of its own all the same.
class BusyBelowSettling : public Settling {
public:
    BOOL OnUpdate(FLOAT dt) override { return Settling::OnUpdate(dt); }
};

// root - top - middle - deep, all plain, beside a widget with a hook of its own.
struct IdleSubtree : testing::Test {
    IdleSubtree() { stage.step(3); }

    bool idle() const { return top->GetAtr()->IsUpdateIdle(); }

    GuiStage stage;
    HGUI top = stage.addWidget("top", kBox);
    HGUI middle = stage.addWidget("middle", kBox, top);
    HGUI deep = stage.addWidget("deep", kBox, middle);
    Counting* beside = stage.addWidget<Counting>("beside", kBox);
};

template <typename Widget>
std::function<bool()> updatedEachFrame(Widget& widget) {
    return [&widget, frames = 0]() mutable { return widget.updates == ++frames; };
}

template <typename Widget>
std::function<bool()> updatedEachFrameBelowDeep(IdleSubtree& tree) {
    return updatedEachFrame(*tree.stage.addWidget<Widget>("added", kBox, tree.deep));
}

}  // namespace

TEST_F(IdleSubtree, IsSteppedOverWhileItsNeighboursAreUpdated) {
    EXPECT_TRUE(idle());
    EXPECT_FALSE(beside->GetAtr()->IsUpdateIdle());
    EXPECT_FALSE(stage.root().GetAtr()->IsUpdateIdle());
    stage.step();
    EXPECT_EQ(beside->updates, 4);
}

// Each case puts work on the deep widget and then checks, a frame at a time, that the work is done.
TEST_F(IdleSubtree, WorkThatTurnsUpDeepInsideIsDone) {
    struct Case {
        const char* work;
        std::function<std::function<bool()>(IdleSubtree&)> start;  // gives what must hold after one frame
    };
    const Case kCases[] = {
        {"path",
         [](IdleSubtree& tree) {
             tree.deep->AppendPathPoint(2, 3);
             tree.deep->AppendPathPoint(2, 3);
             return [&tree, steps = 0.0F]() mutable {
                 ++steps;
                 return tree.deep->GetStartPos() == Point(2 * steps, 3 * steps);
             };
         }},
        {"hook of its own", updatedEachFrameBelowDeep<Counting>},
        {"subtree that has work",
         [](IdleSubtree& tree) {
             auto* branch = new GUI();
             branch->Create("branch", 10, 10, nullptr, nullptr);
             auto* leaf = new Counting();
             leaf->Create("leaf", 10, 10, nullptr, nullptr);
             branch->AppendChild(leaf, 0, 0);
             tree.deep->AppendChild(branch, 0, 0);
             return updatedEachFrame(*leaf);
         }},
        {"class below a plain one", updatedEachFrameBelowDeep<HookedBelowPlain>},
        {"action",
         [](IdleSubtree& tree) {
             tree.deep->GetNode()->runAction(engine::MoveBy::create(1, {60, 0}));
             return [&tree, before = tree.deep->GetNode()->position().x]() mutable {
                 const float now = tree.deep->GetNode()->position().x;
                 return std::exchange(before, now) < now;
             };
         }},
        {"delayed call",
         [](IdleSubtree& tree) {
             auto calls = std::make_shared<int>(0);
             tree.deep->GetNode()->runAction(engine::Sequence::create(
                 {engine::Delay::create(0), engine::Call::create([calls](engine::Node*) { ++*calls; })}));
             return [calls] { return *calls == 1; };
         }},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.work);
        deep->RemoveAllChilds(TRUE);
        stage.step(2);
        ASSERT_TRUE(idle());
        const std::function<bool()> done = test.start(*this);
        for (int frame = 0; frame < 2; ++frame) {
            stage.step();
            EXPECT_TRUE(done()) << "frame " << frame;
        }
    }
}

TEST_F(IdleSubtree, AQuietHookLetsItRestUntilItHasWorkAgain) {
    struct Case {
        const char* wake;
        std::function<void(CGAtr&)> make;
    };
    const Case kCases[] = {
        {"work again", [](CGAtr& record) { record.SetUpdateQuiet(typeid(Settling), false); }},
        {"a drag", [](CGAtr& record) { record.SetDragging(TRUE); }},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.wake);
        deep->RemoveAllChilds(TRUE);
        auto* settling = stage.addWidget<Settling>("settling", kBox, deep);
        stage.step(3);
        EXPECT_EQ(settling->updates, 1);
        EXPECT_TRUE(idle());
        test.make(*settling->GetAtr());
        stage.step(3);
        EXPECT_EQ(settling->updates, 2);
    }
    auto* below = stage.addWidget<BusyBelowSettling>("below", kBox, deep);
    stage.step(3);
    EXPECT_EQ(below->updates, 3);
}

TEST_F(IdleSubtree, APathThatEndsLetsItRestAndOneThatStartsAgainWakesIt) {
    deep->AppendPathPoint(1, 0);
    stage.step();
    EXPECT_EQ(deep->GetStartPos(), Point(1, 0));
    EXPECT_EQ(stage.takeCommands(), "deep:240/0");
    stage.step();
    EXPECT_TRUE(idle());
    deep->InsertPathPoint(0, 5);
    EXPECT_FALSE(idle());
    stage.step();
    EXPECT_EQ(deep->GetStartPos(), Point(1, 5));
    EXPECT_EQ(stage.takeCommands(), "deep:240/0");
}

// A widget removed with release goes at the end of the first widget update after the removal, as it did when every
// widget was visited: here that of the idle first child, before the second child's hook. The released widget lies in
// a list that no walk under way has begun with, which would keep it until its end.
TEST_F(IdleSubtree, AReleasedWidgetGoesWhereTheSkippedUpdateWouldHaveEnded) {
    auto* parent = stage.addWidget<Counting>("parent", kBox);
    stage.addWidget("idle first", kBox, parent);
    auto* second = stage.addWidget<Counting>("second", kBox, parent);
    const GuiLink released = stage.addWidget("released", kBox, top);
    stage.step(2);
    parent->onUpdate = [&] { released->RemoveSelf(TRUE); };
    second->onUpdate = [&] { EXPECT_FALSE(released); };
    stage.step();
    EXPECT_FALSE(released);
    EXPECT_EQ(second->updates, 3);
}

// The pass keeps marks of the idle children beside their list. A widget with work that takes an idle one's place in
// the list, or lies past the marked ones, is still updated in every frame.
TEST_F(IdleSubtree, AWidgetWithWorkThatMovesInTheListIsStillUpdated) {
    struct Case {
        const char* change;
        std::function<void(HGUI parent, HGUI idle, HGUI busy)> make;
    };
    const Case kCases[] = {
        {"brought to the bottom", [](HGUI, HGUI, HGUI busy) { busy->BringToBottom(); }},
        {"the idle one removed before it", [](HGUI parent, HGUI idle, HGUI) { parent->RemoveChild(idle, TRUE); }},
        {"reversed", [](HGUI parent, HGUI, HGUI) { parent->ReverseChilds(); }},
        {"an idle one inserted before it",
         [](HGUI parent, HGUI, HGUI) {
             auto* added = new GUI();
             added->Create("added", 10, 10, nullptr, nullptr);
             parent->InsertChildByIndex(added, 0, 0, 0, FALSE);
         }},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.change);
        HGUI parent = stage.addWidget("parent", kBox);
        HGUI idle = stage.addWidget("idle", kBox, parent);
        stage.addWidget("idle too", kBox, parent);
        auto* busy = stage.addWidget<Counting>("busy", kBox, parent);
        stage.step(2);
        test.make(parent, idle, busy);
        stage.step(2);
        EXPECT_EQ(busy->updates, 4);
        parent->RemoveSelf(TRUE);
        stage.step();
    }

    HGUI many = stage.addWidget("many", kBox);
    for (int index = 0; index < 80; ++index) {
        stage.addWidget("idle", kBox, many);
    }
    auto* last = stage.addWidget<Counting>("last", kBox, many);
    stage.step(3);
    EXPECT_EQ(last->updates, 3);
}
