/*
 * Checks the tree in which the editor shows a layout's records as rows. The fixture builds a small
 * screen with nested records and one template instance, then creates a tree over it. Tests look up
 * rows by record, touch them, and compare positions, folding and the commands that report a chosen
 * record. Further tests change the records and the rows together, hold a row to open the tool, and
 * build trees from plain strings. Rows are 32 pixels high, which the expected positions are
 * counted in, and moves need 16 steps to settle.
 */
#include "gui/editor/tree/ui_tree.h"

#include <gtest/gtest.h>

#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/tree/ui_tree_tool.h"
#include "support/bindings/bindings_test.h"

namespace {

class LayoutTree : public BindingsTest {
protected:
    // The template is written before an instance of it is put under P, and the tree is created
    // after that, so its rows include the instance. The screen's own record is the root and takes
    // the first row.
    LayoutTree() {
        stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="10,10">
                                  <GUI Type="Gui" Key="KW_LOGO" Size="5,5"/></GUI></DUI>)");
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_A" Caption="甲" Size="10,10">
                               <GUI Type="Gui" Key="KW_A1" Size="10,10"><GUI Type="Gui" Key="KW_A11" Size="1,1"/></GUI>
                               <GUI Type="Gui" Key="KW_A2" Size="10,10"/>
                             </GUI>
                             <GUI Type="Gui" Key="P" Size="100,100"/>
                             <GUI Type="Gui" Key="KW_B" Size="10,10"/>)");
        screen = stage.screen().GetCfg();
        stage.bus.AppendDui("P", "Item", "item", 1);
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiTreeTool::InitTreeTool(editor);
        tree = new uiTree();
        EXPECT_TRUE(tree->Create("tree", 320, 426, {{"screen", screen}}, screen, &stage.root()));
        editor->AppendChild(tree, 0, 0);
        stage.step();
    }

    CCfg* record(const std::string& key) const { return screen->FindCfg(key); }
    // Searches the tree that is shown at the moment; null if the record has no row there.
    uiNode* row(const std::string& key) const { return tree->FindNodeWithKey(tree->GetTreeIndex(), record(key)); }
    // Needs a record that has a row, since the result of the lookup is used directly.
    float rowY(const std::string& key) const { return row(key)->GetStartPosY(); }

    void tapRow(const std::string& key) {
        const Point at = row(key)->GetWorldPos();
        stage.tap(at.x + 100, at.y + 16);
        // One step delivers the choice. A test that checks folded positions adds 16 more for the
        // rows to move.
        stage.step();
    }

    // The records that the tree reported as chosen since the last call.
    std::vector<const CCfg*> chosen() {
        std::vector<const CCfg*> records;
        for (const SentCommand& sent : stage.root().commands) {
            if (sent.cmd == Command::kTreeRowChosen) {
                // The command carries the record's address in lparam.
                records.push_back(reinterpret_cast<const CCfg*>(sent.lparam));
            }
        }
        stage.root().commands.clear();
        return records;
    }

    CCfg* screen = nullptr;
    GUI* editor = nullptr;
    uiTree* tree = nullptr;
};

TEST_F(LayoutTree, RowsFollowTheRecordsAndTheFillerTheLastRow) {
    // The root's row stands at 0, so KW_A starts at 32. P is followed by the row of its instance
    // at 192, which is why KW_B comes at 224 and not at 192.
    const std::pair<const char*, float> kRows[] = {{"KW_A", 32},   {"KW_A1", 64}, {"KW_A11", 96},
                                                   {"KW_A2", 128}, {"P", 160},    {"KW_B", 224}};
    for (const auto& [key, y] : kRows) {
        ASSERT_NE(row(key), nullptr) << key;
        EXPECT_EQ(rowY(key), y) << key;
    }
    EXPECT_STREQ(row("KW_A")->GetText(), "甲");
    EXPECT_STREQ(row(LayoutStage::kScreen)->GetText(), LayoutStage::kScreen)
        << "a record without caption shows its key";
    uiNode* instance = tree->FindNodeWithKey(0, record("item/KW_ITEM"));
    ASSERT_NE(instance, nullptr);
    EXPECT_STREQ(instance->GetText(), "item");
    EXPECT_EQ(instance->GetLPText()->GetTextColor() & 0xFFFFFF, 0xFFE5A5U);
    EXPECT_EQ(tree->FindNodeWithKey(0, record("item/KW_LOGO")), nullptr) << "an instance is one leaf";

    const uiTree::RootAtr* shown = tree->GetTree(0);
    EXPECT_TRUE(shown->filler->IsRender());
    // The filler starts below the last row, 224 + 32 = 256, and covers the rest of the tree's 426
    // pixels.
    EXPECT_EQ(shown->filler->GetStartPosY(), 256);
    EXPECT_EQ(shown->filler->GetGuiH(), 426 - 256);
    EXPECT_EQ(shown->list->GetGuiH(), 426);
}

TEST_F(LayoutTree, FoldingHidesTheWholeSubtreeAndAChosenRowIsReported) {
    tapRow("KW_A");
    EXPECT_EQ(chosen(), std::vector<const CCfg*>{record("KW_A")});
    stage.step(16);
    EXPECT_FALSE(row("KW_A1")->IsRender());
    EXPECT_FALSE(row("KW_A11")->IsRender());
    // Left in view above KW_B are the root, KW_A, P and the instance: 4 * 32 = 128.
    EXPECT_EQ(rowY("KW_B"), 128);
    EXPECT_EQ(rowY("KW_A1"), 64) << "hidden children wait where the next row goes";
    EXPECT_EQ(rowY("KW_A2"), 64);

    tapRow("KW_A");
    stage.step(16);
    EXPECT_TRUE(row("KW_A1")->IsRender());
    EXPECT_TRUE(row("KW_A1")->IsFoldState()) << "children come back folded";
    EXPECT_FALSE(row("KW_A11")->IsRender());
    // KW_A11 stays hidden under the folded KW_A1, so KW_A2 follows directly at 64 + 32 = 96.
    EXPECT_EQ(rowY("KW_A2"), 96);
    EXPECT_TRUE(row("KW_A")->IsCheck());
}

TEST_F(LayoutTree, ARowWhoseRecordHasGoneCannotBeChosen) {
    CCfg* a = record("KW_A");
    // Fetched before the release, because a row is looked up by its record. The row itself remains
    // and can still be touched, but it no longer leads to a record, so no choice is reported.
    uiNode* gone = row("KW_A2");
    ASSERT_TRUE(a->ReleaseChild(record("KW_A2")));
    const Point at = gone->GetWorldPos();
    stage.tap(at.x + 100, at.y + 16);
    stage.step();
    EXPECT_TRUE(chosen().empty());
    EXPECT_EQ(tree->RecordOf(gone), nullptr);
}

TEST_F(LayoutTree, ADelayedChoiceWaitsAndBlocksATreeSwitch) {
    // Adding a tree also shows it, so the index moves to 1. With the instance as its root, the
    // template's inner records get rows that the screen's tree does not give them.
    ASSERT_TRUE(tree->AddTree(record("item/KW_ITEM")));
    EXPECT_EQ(tree->GetTreeIndex(), 1);
    EXPECT_EQ(tree->GetTreeCount(), 2);
    uiNode* logo = tree->FindNodeWithKey(1, record("item/KW_LOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(tree->ChooseNode(1, logo, 15));
    // Refused while a choice is pending, since the row to be chosen belongs to the tree that is
    // shown. The same call succeeds once the 15 steps have passed.
    tree->ChangeTree(0);
    EXPECT_EQ(tree->GetTreeIndex(), 1);
    stage.step(10);
    EXPECT_FALSE(logo->IsCheck());
    stage.step(10);
    EXPECT_TRUE(logo->IsCheck());
    EXPECT_EQ(chosen(), std::vector<const CCfg*>{record("item/KW_LOGO")});
    tree->ChangeTree(0);
    EXPECT_EQ(tree->GetTreeIndex(), 0);
    EXPECT_TRUE(tree->AddTree(record("item/KW_ITEM")));
    EXPECT_EQ(tree->GetTreeCount(), 2) << "a root's tree is shown again, not built twice";
}

TEST_F(LayoutTree, RowsAreAddedDeletedAndMovedWithTheirRecords) {
    tapRow("KW_A2");
    // The record is created first, as a child of KW_A behind KW_A2; AddNode then finds the row's
    // place from the record's position.
    CCfg* added = CCfg::Create("Gui", "NEW", record("KW_A"), record("KW_A2"));
    ASSERT_NE(added, nullptr);
    added->SetCaption("新节点0");
    ASSERT_TRUE(tree->AddNode(added));
    uiNode* newRow = tree->FindNodeWithKey(0, added);
    ASSERT_NE(newRow, nullptr);
    // The label is the key although a caption was set, unlike the row of KW_A, which shows its
    // caption.
    EXPECT_STREQ(newRow->GetText(), "NEW");
    EXPECT_EQ(newRow->GetDepth(), row("KW_A2")->GetDepth());
    EXPECT_EQ(newRow->GetStartPosY(), rowY("KW_A2") + 32);
    // The new row pushes what follows down by one row, so P is now two rows below KW_A2.
    EXPECT_EQ(rowY("P"), rowY("KW_A2") + 64);

    // Behind a target with children means behind its last descendant.
    ASSERT_TRUE(tree->BringToNode(record("KW_B"), record("KW_A"), true));
    stage.step(16);
    EXPECT_EQ(rowY("KW_B"), newRow->GetStartPosY() + 32);
    EXPECT_EQ(row("KW_B")->GetDepth(), row("KW_A")->GetDepth());

    // In front of a first child, and still a row of the list.
    ASSERT_TRUE(tree->BringToNode(record("KW_A2"), record("KW_A1"), false));
    stage.step(16);
    ASSERT_NE(row("KW_A2"), nullptr);
    EXPECT_EQ(rowY("KW_A2"), 64);
    EXPECT_EQ(rowY("KW_A1"), 96);

    // A template instance is one row, though its records go deeper.
    ASSERT_TRUE(tree->BringToNode(record("KW_B"), record("P"), false));
    stage.step(16);
    EXPECT_EQ(rowY("KW_B") + 32, rowY("P"));

    // Into its own subtree there is nowhere to go.
    const float aY = rowY("KW_A");
    // A refused move must leave both the positions and the chain of parents as they were.
    EXPECT_FALSE(tree->BringToNode(record("KW_A"), record("KW_A11"), true));
    stage.step(16);
    EXPECT_EQ(rowY("KW_A"), aY);
    EXPECT_EQ(row("KW_A11")->GetParentNode()->GetParentNode(), row("KW_A"));

    // The whole subtree goes, including the row added above. KW_B, moved in front of P earlier, is
    // then the first row under the root.
    ASSERT_TRUE(tree->DelNode(record("KW_A")));
    EXPECT_EQ(row("KW_A1"), nullptr);
    EXPECT_EQ(tree->FindNodeWithKey(0, added), nullptr);
    EXPECT_EQ(rowY("KW_B"), 32);
}

TEST_F(LayoutTree, AHeldRowOpensTheToolBesideItInsideTheEditor) {
    const Point at = row("KW_B")->GetWorldPos();
    stage.press(at.x + 100, at.y + 16);
    // Long enough for a long press, which opens the tool instead of choosing the row.
    stage.step(100);
    stage.lift(at.x + 100, at.y + 16);
    stage.step();
    uiTreeTool* tool = uiTreeTool::GetTreeTool();
    EXPECT_TRUE(tool->IsRender());
    EXPECT_FALSE(tool->IsFold());
    // Placed while still a bubble: centred on the row, at its right edge.
    EXPECT_EQ(tool->GetWorldPos(), Point(320, 224));
    EXPECT_TRUE(chosen().empty()) << "a long press is no choice";

    // Back to a bubble, so that the second placing starts from the same 32 x 32 shape.
    tool->SetFold(true);
    tree->SetStartPos(800, 500);
    stage.step();
    const Point low = row("KW_B")->GetWorldPos();
    // With the tree at y 500, the row of KW_B lies at 724, below the editor's 640. The touch
    // therefore goes to 630, which meets a row that is still inside.
    stage.press(low.x + 100, 630);
    stage.step(100);
    stage.lift(low.x + 100, 630);
    stage.step();
    // The tree's right edge would be at 800 + 320 = 1120, so the bubble is held back at the
    // editor's corner, its own size away from both edges.
    EXPECT_EQ(tool->GetWorldPos(), Point(960 - 32, 640 - 32));
}

TEST(StringTree, AListIsAtLeastAsHighAsTheTree) {
    GuiStage stage;
    auto* tree = new uiTree();
    ASSERT_TRUE(tree->Create("list", 200, 200, &stage.root()));
    stage.root().AppendChild(tree, 0, 0);
    // A tree without rows is refused and takes no index, so the next one is still tree 0.
    EXPECT_FALSE(tree->AddTree(std::vector<std::string>{}));
    ASSERT_TRUE(tree->AddTree({"a.png", "b.png", "c.png"}));
    // Three rows need 96 pixels, so the list is stretched to the tree's 200. Ten rows need 320,
    // and there the rows decide.
    EXPECT_EQ(tree->GetTree(0)->list->GetGuiH(), 200);
    // Equal texts are not merged: each gets its own row.
    std::vector<std::string> many(10, "x.png");
    ASSERT_TRUE(tree->AddTree(many));
    EXPECT_EQ(tree->GetTreeIndex(), 1);
    EXPECT_EQ(tree->GetTree(1)->list->GetGuiH(), 320);
    EXPECT_FALSE(tree->GetTree(0)->list->IsRender());
    // The row goes into a tree of strings without a record; an empty text is refused.
    EXPECT_TRUE(tree->AddNode(std::string("y.png")));
    EXPECT_FALSE(tree->AddNode(std::string()));
}

}  // namespace
