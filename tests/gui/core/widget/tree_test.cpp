/*
 * Checks the widget tree of the GUI core: child order against the engine's node order, ownership,
 * the lifetime of widgets that leave the tree, and the update pass. The tests build widgets on a
 * GuiStage and drive the engine with stage.step(), which is also when released widgets are
 * destroyed. GuiLink is the probe for lifetime: it turns false once its widget is gone. Panel
 * supplies the hooks through which a test changes the tree from inside a running update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "gui/core/nodes/draw_node_ex.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr Rect kBox(0, 0, 10, 10);

// A widget whose answers to the tree's callbacks are set by the test, with counters to show how
// often the tree called it.
class Panel : public GUI {
public:
    DECLARE_RUNTIME_CLASS(Panel);

    // Runs on each attachment, not once per widget: a panel that is detached and appended again
    // counts 2. The comparison only turns the count into a TRUE answer.
    BOOL OnCreate(LONG, LONG) override { return ++attachments > 0; }
    BOOL OnAttachChild(HGUI, FLOAT, FLOAT) override { return accepts; }
    BOOL OnUpdate(FLOAT) override {
        ++updates;
        if (onUpdate) {
            onUpdate();
        }
        // Read after the callback has run, so a panel released by its own onUpdate still has to
        // exist until this function returns.
        return updatesChildren;
    }
    // Swaps the panel's node for a drawing node while the widget object stays the same, handing
    // the current caption and owner on to the new node.
    void becomeDrawing() { adoptNode(*CDrawNodeEx::create(), GetCaption(), GetOwner()); }

    int attachments = 0;
    int updates = 0;
    // The answer to OnAttachChild; false makes the panel refuse the child.
    bool accepts = true;
    // The answer to OnUpdate; false keeps the update pass from going down to the children.
    bool updatesChildren = true;
    std::function<void()> onUpdate;
};
DEFINE_RUNTIME_CLASS(Panel, GUI);

// Stands two levels below GUI, which is what the class test needs to tell a parent class from a
// grandparent class.
class Browser : public Panel {
public:
    DECLARE_RUNTIME_CLASS(Browser);
};
DEFINE_RUNTIME_CLASS(Browser, Panel);

// Makes a widget with neither parent nor owner. One that is not attached to a tree is destroyed by
// the stage's later steps, so a test must not keep the bare pointer across them.
GUI* created(LPCSTR caption) {
    auto* widget = new GUI();
    widget->Create(caption, 10, 10, nullptr, nullptr);
    return widget;
}

// The children's captions, bottom first. The engine must draw them in that same order.
std::string orderOf(const GUI& parent) {
    std::string listed;
    for (HGUI child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        listed += child->GetCaption();
    }
    std::string drawn;
    // Walks the engine's own child list and maps each node back to its widget, so a list and a
    // node order that drift apart show up at the comparison below, whichever test called.
    for (const engine::Node* node : parent.GetNode()->children()) {
        drawn += widgetOf(node)->GetCaption();
    }
    EXPECT_EQ(listed, drawn);
    return listed;
}

struct WidgetTree : testing::Test {
    GuiStage stage;
    // Bound from stage, so it has to be declared after it.
    GUI& root = stage.root();
};

}  // namespace

TEST_F(WidgetTree, ListOrderIsDrawingOrder) {
    const HGUI a = stage.addWidget("a", kBox);
    const HGUI b = stage.addWidget("b", kBox);
    // The last argument chooses the side of the reference child: FALSE puts c below a, giving
    // "cab", and TRUE puts d right above a, giving "cadb".
    EXPECT_TRUE(root.InsertChild(created("c"), 0, 0, a, FALSE));
    EXPECT_TRUE(root.InsertChildByCaption(created("d"), 0, 0, "a", TRUE));
    // Four children have the indices 0 to 3, so 4 is refused. The next insertion is refused
    // because its reference is no child of root. Neither changes the order.
    EXPECT_FALSE(root.InsertChildByIndex(created("x"), 0, 0, 4, TRUE));
    EXPECT_FALSE(root.InsertChild(a, 0, 0, created("stranger"), TRUE));
    EXPECT_EQ(orderOf(root), "cadb");

    // From "cadb", a on top gives "cdba", then b at the bottom gives "bcda".
    a->BringToTop();
    b->BringToBottom();
    EXPECT_EQ(orderOf(root), "bcda");
    // Puts a directly above b, so "bcda" becomes "bacd". A widget that is no sibling is refused.
    EXPECT_TRUE(a->BringToPre(b));
    EXPECT_FALSE(a->BringToPre(created("stranger")));
    EXPECT_EQ(orderOf(root), "bacd");
    root.ReverseChilds();
    EXPECT_EQ(orderOf(root), "dcab");
    // Backward iteration mirrors GetNextChild: null starts at the top child, and the bottom child
    // has no predecessor.
    EXPECT_EQ(root.GetPrevChild(nullptr), b);
    EXPECT_EQ(root.GetPrevChild(b), a);
    EXPECT_EQ(root.GetPrevChild(root.GetChildByIndex(0)), nullptr);
}

TEST_F(WidgetTree, AChildAppendedAfterRemovalsIsOnTop) {
    for (LPCSTR caption : {"a", "a", "b", "a"}) {
        stage.addWidget(caption, kBox);
    }
    // With FALSE only one match goes; with TRUE all the remaining ones go, here two. The result is
    // the number removed.
    EXPECT_EQ(root.RemoveChildByCaption("a", FALSE, TRUE), 1U);
    EXPECT_EQ(root.RemoveChildByCaption("a", TRUE, TRUE), 2U);
    stage.addWidget("c", kBox);
    EXPECT_EQ(orderOf(root), "bc");
    EXPECT_EQ(root.RemoveAllChilds(TRUE), 2U);
}

TEST_F(WidgetTree, AttachingGivesAnOwnerOnlyToAChildWithout) {
    auto* panel = stage.addWidget<Panel>("panel", kBox);
    const HGUI orphan = created("orphan");
    panel->AppendChild(orphan, 0, 0);
    EXPECT_EQ(orphan->GetOwner(), panel);
    // addWidget has already given this widget root as its owner, and attaching it to panel leaves
    // that alone.
    EXPECT_EQ(stage.addWidget("owned", kBox, panel)->GetOwner(), &root);
    EXPECT_TRUE(orphan->TestAncestorOf(&root));
    // Panel is an ancestor of orphan, so this attachment would close a cycle.
    EXPECT_FALSE(orphan->AppendChild(panel, 0, 0));

    panel->accepts = false;
    const HGUI refused = created("refused");
    // The call answers TRUE even though OnAttachChild refuses; only the missing parent shows that
    // the child was not taken.
    EXPECT_TRUE(panel->AppendChild(refused, 0, 0));
    EXPECT_EQ(refused->GetParent(), nullptr);
    // With no one to receive it, the command comes back as undelivered.
    EXPECT_EQ(refused->SendChildCommand(1, 0, 0), kCommandUndelivered);
}

TEST_F(WidgetTree, EachWayOfLeavingHasItsLifetime) {
    const GuiLink neverAttached = created("never attached");
    const GuiLink released = stage.addWidget("released", kBox);
    const GuiLink grandchild = stage.addWidget("grandchild", kBox, released.get());
    auto* detached = stage.addWidget<Panel>("detached", kBox);
    detached->SetOwner(released.get());

    // Releasing returns null, as the widget is no longer the caller's to use; detaching returns
    // the widget for further use.
    EXPECT_EQ(released->RemoveSelf(TRUE), nullptr);
    EXPECT_EQ(detached->RemoveSelf(FALSE), detached);
    // Nothing is destroyed at the call itself. The links hold until the stage has stepped, and a
    // released widget takes its children along.
    EXPECT_TRUE(neverAttached && released && grandchild);
    stage.step(2);
    EXPECT_FALSE(neverAttached || released || grandchild);

    // A detached widget outlives the steps, even though its owner has just been destroyed. The
    // count of 1 marks the detachment and drops to 0 when the widget is attached again.
    EXPECT_EQ(detached->GetAtr()->GetRemoveRef(), 1);
    EXPECT_EQ(detached->GetAtr()->GetRootScene(), nullptr);
    root.AppendChild(detached, 0, 0);
    EXPECT_EQ(detached->GetAtr()->GetRemoveRef(), 0);
    EXPECT_EQ(detached->GetAtr()->GetRootScene(), &stage.layer());
    EXPECT_EQ(detached->attachments, 2);
}

TEST_F(WidgetTree, AWidgetOutsideATreeMayBeDeletedAndLinksToItDie) {
    const HGUI owner = stage.addWidget("owner", kBox);
    const GuiLink child = stage.addWidget("child", kBox, owner);
    const HGUI owned = stage.addWidget("owned", kBox);
    owned->SetOwner(owner);
    stage.step();
    // RemoveSelf(FALSE) has to come first: it takes the widget out of the tree and hands it over
    // for deletion.
    delete owner->RemoveSelf(FALSE);
    EXPECT_FALSE(child);
    // The owner is gone but owned is still in the tree, so its command must find no receiver
    // instead of following the old pointer.
    EXPECT_EQ(owned->SendChildCommand(1, 0, 0), kCommandUndelivered);
    // Releasing also works on a widget for which Create was not called.
    EXPECT_EQ((new GUI())->RemoveSelf(TRUE), nullptr);
}

TEST_F(WidgetTree, AnUpdateMayReleaseItsOwnAncestorsAndSiblings) {
    auto* outer = stage.addWidget<Panel>("outer", kBox);
    auto* inner = stage.addWidget<Panel>("inner", kBox, outer);
    stage.addWidget("leaf", kBox, inner);
    auto* skipped = stage.addWidget<Panel>("skipped", kBox);
    auto* last = stage.addWidget<Panel>("last", kBox);
    stage.step();

    const GuiLink link = outer;
    // Released by inner before its turn comes, so its update must not run any more.
    skipped->onUpdate = [] { ADD_FAILURE(); };
    // Runs three levels deep in the pass: it releases the parent whose children are being walked,
    // the running widget itself and a sibling of the parent that is still to come.
    inner->onUpdate = [&] {
        outer->RemoveSelf(TRUE);
        inner->RemoveSelf(TRUE);
        skipped->RemoveSelf(TRUE);
    };
    stage.step();
    EXPECT_FALSE(link);
    // One update from the step before and one from this pass, which therefore went on past the
    // released widgets.
    EXPECT_EQ(last->updates, 2);
}

TEST_F(WidgetTree, AnUpdateThatAnswersFalseSkipsOnlyTheChildren) {
    auto* parent = stage.addWidget<Panel>("parent", kBox);
    auto* child = stage.addWidget<Panel>("child", kBox, parent);
    parent->updatesChildren = false;
    parent->AppendPathPoint(3, 4);
    stage.step();
    EXPECT_EQ(child->updates, 0);
    // The parent's own path still moves it, so the false answer holds back nothing but the
    // children.
    EXPECT_EQ(parent->GetStartPos(), Point(3, 4));
}

TEST_F(WidgetTree, ANewNodeTakesOverThePlaceTheChildrenAndTheWidget) {
    auto* panel = stage.addWidget<Panel>("p", kBox);
    stage.addWidget("q", kBox);
    stage.addWidget("c", kBox, panel);
    panel->becomeDrawing();
    stage.step();
    EXPECT_EQ(orderOf(root), "pq");
    EXPECT_EQ(orderOf(*panel), "c");
    // The widget counts as created after the swap too, so a second Create is refused.
    EXPECT_FALSE(panel->Create("p", 1, 1, nullptr, nullptr));
    EXPECT_FALSE(panel->SetColor(0xFF0000));
    EXPECT_EQ(panel->GetAlpha(), 255);

    const GuiLink link = panel;
    panel->RemoveSelf(TRUE);
    stage.step();
    // Releasing the widget after the swap still destroys it, so its lifetime has moved to the new
    // node.
    EXPECT_FALSE(link);
}

// The update pass goes up each list of children as it stands, so a child attached by its turn is updated in the same
// pass. Whatever the updates attach, remove or reorder meanwhile, no child in the list is left out or updated twice,
// and a widget released during the pass goes once the update running on it has ended. Root: a, b (with x below it), c;
// the change runs once, in the update of the widget named first.
TEST_F(WidgetTree, AnUpdatePassReachesEveryChildOfTheListAsItStands) {
    // Records one round of a case: the captions in the order of their updates, and a link to each
    // widget to see which survive.
    struct Pass {
        WidgetTree& tree;
        std::string visits;
        std::map<std::string, GuiLink> links;

        Panel* add(LPCSTR caption, HGUI parent = nullptr) {
            auto* panel = tree.stage.addWidget<Panel>(caption, kBox, parent);
            // Captures the address of this Pass, so the Pass must stay in place while its widgets
            // are updated.
            panel->onUpdate = [this, caption] { visits += caption; };
            links[caption] = panel;
            return panel;
        }
        Panel& operator[](const char* caption) { return *static_cast<Panel*>(links.at(caption).get()); }
        std::string gone() const {
            std::string captions;
            // The map is sorted by caption, so the expected strings are alphabetical: releasing b
            // with x below it reads "bx".
            for (const auto& [caption, link] : links) {
                captions += link ? "" : caption;
            }
            return captions;
        }
    };
    struct Case {
        const char* by;
        const char* change;
        std::function<void(Pass&)> make;
        const char* thisPass;
        const char* gone;
        const char* nextPass;
    };
    auto release = [](const char* caption) { return [caption](Pass& pass) { pass[caption].RemoveSelf(TRUE); }; };
    auto detach = [](const char* caption) { return [caption](Pass& pass) { pass[caption].RemoveSelf(FALSE); }; };
    auto append = [](const char* caption) { return [caption](Pass& pass) { pass.add(caption); }; };
    // Columns: the widget whose update makes the change, its label, the change, the visits of that
    // pass, the destroyed widgets, and the visits of the next pass. Reversing during a's update
    // gives c, b, a; a has had its turn, so the pass goes on with c, b and x and reads "acbx", and
    // the next one reads "cbxa".
    const Case kCases[] = {
        {"a", "none", [](Pass&) {}, "abxc", "", "abxc"},
        {"a", "append", append("d"), "abxcd", "", "abxcd"},
        {"c", "append at the top child", append("d"), "abxcd", "", "abxcd"},
        {"x", "append at a grandchild", append("d"), "abxcd", "", "abxcd"},
        {"a", "insert above", [](Pass& pass) { pass.tree.root.InsertChild(pass.add("d"), 0, 0, &pass["a"], TRUE); },
         "adbxc", "", "adbxc"},
        {"b", "insert below", [](Pass& pass) { pass.tree.root.InsertChild(pass.add("d"), 0, 0, &pass["b"], FALSE); },
         "abxdc", "", "adbxc"},
        {"b", "release an earlier one", release("a"), "abxc", "a", "bxc"},
        {"x", "release an earlier one at a grandchild", release("a"), "abxc", "a", "bxc"},
        {"b", "release itself", release("b"), "abxc", "bx", "ac"},
        {"x", "release its parent", release("b"), "abxc", "bx", "ac"},
        {"a", "release a later one", release("b"), "ac", "bx", "ac"},
        {"b", "detach an earlier one", detach("a"), "abxc", "", "bxc"},
        {"a", "detach a later one", detach("c"), "abx", "", "abx"},
        {"a", "come back", [](Pass& pass) { pass.tree.root.AppendChild(pass["b"].RemoveSelf(FALSE), 0, 0); }, "acbx",
         "", "acbx"},
        {"c", "come back after its turn",
         [](Pass& pass) { pass.tree.root.AppendChild(pass["a"].RemoveSelf(FALSE), 0, 0); }, "abxc", "", "bxca"},
        {"a", "reverse", [](Pass& pass) { pass.tree.root.ReverseChilds(); }, "acbx", "", "cbxa"},
        {"a", "to top", [](Pass& pass) { pass["a"].BringToTop(); }, "abxc", "", "bxca"},
        {"c", "to bottom", [](Pass& pass) { pass["c"].BringToBottom(); }, "abxc", "", "cabx"},
        {"a", "new node", [](Pass& pass) { pass["b"].becomeDrawing(); }, "abxc", "", "abxc"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(std::string(test.by) + ": " + test.change);
        // Comes before the step because the widgets of the previous round still hold callbacks
        // into a Pass that is gone.
        root.RemoveAllChilds(TRUE);
        stage.step();
        Pass pass{*this};
        pass.add("a");
        pass.add("x", pass.add("b"));
        pass.add("c");
        stage.step();
        pass.visits.clear();
        // Replaces the recording callback from add. The visit is noted before the change, so a
        // widget that releases itself is still listed, and the flag is set before the change runs,
        // so later passes only record.
        pass[test.by].onUpdate = [&pass, &test, changed = false]() mutable {
            pass.visits += test.by;
            if (!std::exchange(changed, true)) {
                test.make(pass);
            }
        };
        stage.step();
        // Takes the visits and empties the string for the next pass.
        EXPECT_EQ(std::exchange(pass.visits, {}), test.thisPass);
        EXPECT_EQ(pass.gone(), test.gone);
        stage.step();
        EXPECT_EQ(pass.visits, test.nextPass);
    }
}

TEST(WidgetClass, KindOfLooksOneLevelUp) {
    EXPECT_TRUE(Panel().TestKindOf(GUI::GetThisClassInfo()));
    EXPECT_TRUE(Browser().TestKindOf(&Panel::classPanel));
    // Browser derives from Panel and Panel from GUI; the test matches the class itself or its
    // direct parent, so GUI is out of reach.
    EXPECT_FALSE(Browser().TestKindOf(GUI::GetThisClassInfo()));
    EXPECT_FALSE(Browser().TestClassInfo(&Panel::classPanel));
    EXPECT_FALSE(GUI().TestKindOf(nullptr));
}

TEST(WidgetDeathTest, UsingAWidgetBeforeItsCreationNamesTheOperation) {
    // Runs the death test in a freshly started process instead of a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message must name the operation first and the failed expression after it.
    EXPECT_DEATH(GUI().SetVisible(TRUE), "SetVisible.*m_lpAtr->GetNode");
}
