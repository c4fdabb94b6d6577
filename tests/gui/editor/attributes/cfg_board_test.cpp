/*
 * Checks the attribute board, which shows the layout record of one bound widget in rows and writes
 * edits back to it. A committed row changes the record at once, is reported to the board's owner
 * and leaves its old value with the board. Saving turns the pending edits into a history entry,
 * whereas switching to another binding without saving puts the old values back. The tests drive
 * this by sending the board the commands of its rows and its save button, and one compares the
 * list of rows with the layout's attribute table.
 */
#include "gui/editor/attributes/ui_cfg_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "gui/config/binder/binder.h"
#include "gui/config/binder/layout_attributes.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/ui_node.h"
#include "support/bindings/bindings_test.h"

namespace {

class AttributeBoard : public BindingsTest {
protected:
    AttributeBoard() {
        // KW_TITLE holds values finer than its rows display, 0.35 and 30.5, so a test can tell the
        // exact value from the shown text. KW_SPAN is sized by its start and end offsets and so
        // needs other rows.
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_PANEL" Size="400,300">
                               <GUI Type="Gui" Key="KW_TITLE" HorAlign="LR" VerAlign="BC" Offset="10,30.5"
                                    Size="40,20" ScaleX="0.35"/>
                               <GUI Type="Gui" Key="KW_SPAN" FixSize="F" StartOffset="4,4" EndOffset="-4,-4"/>
                             </GUI>)");
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiMenu::InitMenuMap(editor);
        uiResBoard::InitResBoard(editor);
        uiHistory::InitHistory(editor);
        board = new uiCfgBoard();
        EXPECT_TRUE(board->Create("uiCfgBoard", 960, 213, nullptr, nullptr));
        editor->AppendChild(board, 0, 426.67F);
        board->SetOwner(&stage.root());
        // The texts of a report live only as long as the call.
        stage.root().onCommand = [this](HGUI, const SentCommand& sent) {
            // For a committed row, wparam and lparam point to its name and its new value, which
            // are copied into seen here.
            if (sent.cmd == Command::kRowCommitted) {
                seen += std::string(reinterpret_cast<const char*>(sent.wparam)) + "=" +
                        reinterpret_cast<const char*>(sent.lparam) + " ";
            } else if (sent.cmd == Command::kLayoutChanged) {
                seen += "layout ";
            }
        };
        stage.step();
    }
    ~AttributeBoard() override {
        uiMenu::ClearMenuMap();
        // The history is reached through a static getter and may be gone by now, hence the check.
        // Resetting it keeps one test's entries out of the next.
        if (uiHistory* history = uiHistory::GetHistory()) {
            history->Reset();
        }
    }

    CBinder* binding(const std::string& key) { return stage.screen().FindBinderFromChild(key); }
    CCfg* record(const std::string& key) { return binding(key)->GetCfg(); }
    std::string text(const std::string& name) { return board->GetItem(name)->GetText(); }
    bool shown(const std::string& name) { return board->GetItem(name)->IsVisible(); }

    // Types into a row and commits it, as the row does on Return.
    void commitRow(const std::string& name, const char* value) {
        uiCfgItem* row = board->GetItem(name);
        row->SetText(value);
        board->OnChildCommand(row, Command::kRowCommitted, 0, 0);
    }

    // "name=value" of every change the board reported, and whether the layout changed, since the last call.
    std::string reports() { return std::exchange(seen, {}); }

    const std::vector<THistory>& entries() { return uiHistory::GetHistory()->entries(); }

    GUI* editor = nullptr;
    uiCfgBoard* board = nullptr;
    std::string seen;
};

TEST_F(AttributeBoard, ShowsTheRecordAndOnlyTheRowsThatApply) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    EXPECT_EQ(text("Key"), "KW_TITLE");
    EXPECT_EQ(text("HorAlign"), "LR");
    EXPECT_EQ(text("VerAlign"), "BC");
    // The first letters of LR and BC, L and B, name the reference point, and the second letters, R
    // and C, the widget's own point.
    EXPECT_EQ(board->GetPicker(CfgRows::kPositionReference)->GetAlignType(), uiAlign::kLB);
    EXPECT_EQ(board->GetPicker(CfgRows::kPositionOwn)->GetAlignType(), uiAlign::kRC);
    // The float nearest to 0.35 lies just below it, so with one decimal it reads 0.3 whether it is
    // rounded or cut.
    EXPECT_EQ(text("ScaleX"), "0.3") << "shown with one decimal";
    EXPECT_EQ(text("OffsetY"), "30");
    EXPECT_EQ(text("SizeW"), "40");
    EXPECT_TRUE(shown("SizeW"));
    EXPECT_FALSE(shown("StartOffsetX"));
    EXPECT_FALSE(board->GetPicker(CfgRows::kSizeStart)->IsVisible());
    EXPECT_FALSE(shown("FlipX")) << "no picture, no picture rows";
    // A layout report would be accepted here, but a name with a value would mean that filling the
    // rows was taken for editing them.
    EXPECT_TRUE(reports().find('=') == std::string::npos) << "loading tracks nothing";
    EXPECT_FALSE(board->GetSaveButton()->IsVisible());

    board->SetBoardWithBinder(binding("KW_SPAN"), false);
    EXPECT_FALSE(shown("SizeW"));
    EXPECT_TRUE(shown("StartOffsetX"));
    EXPECT_EQ(text("StartOffsetX"), "4");

    board->SetBoardWithBinder(nullptr, false);
    EXPECT_EQ(text("Key"), "");
}

// The board's rows and the table of the layout's attributes join by name: each row has its attribute and its own turn
// in the filling, and each attribute that the table fills in has a row.
TEST(AttributeRows, EachRowEditsAnAttributeOfTheTable) {
    // The checks together pair rows and attributes one to one. Each row finds an attribute with a
    // positive boardFill, insert fails on a number used twice, and the equal counts at the end
    // rule out a filled attribute without a row.
    std::set<int> fills;
    for (const CfgRows::Row& row : CfgRows::rows()) {
        const LayoutAttributes::Attribute* attribute = LayoutAttributes::find(row.name);
        ASSERT_NE(attribute, nullptr) << row.name;
        EXPECT_GT(attribute->boardFill, 0) << row.name;
        EXPECT_TRUE(fills.insert(attribute->boardFill).second) << row.name;
        if (!attribute->appliedAs.empty()) {
            EXPECT_NE(LayoutAttributes::find(attribute->appliedAs), nullptr) << row.name;
        }
    }
    const auto filled =
        std::ranges::count_if(LayoutAttributes::all(), [](const auto& each) { return each.boardFill > 0; });
    EXPECT_EQ(static_cast<size_t>(filled), CfgRows::rows().size());
}

TEST_F(AttributeBoard, RevertBringsBackTheExactValuesAndTheExactValueDecidesWhatChanged) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    reports();
    commitRow("ScaleX", "1.5");
    commitRow("OffsetY", "40");
    // The offset moves the widget and is followed by a layout report; the scale is not.
    EXPECT_EQ(reports(), "ScaleX=1.5 OffsetY=40 layout ");
    EXPECT_TRUE(board->GetSaveButton()->IsVisible());
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 1.5F);
    EXPECT_EQ(binding("KW_TITLE")->GetGui()->GetScaleX(), 1.5F);

    // Nothing was saved, so leaving the binding undoes both edits in the record, and the scale in
    // the widget too. The scale returns to 0.35 and not to the 0.3 that its row showed, so the old
    // values cannot be taken from the rows' texts.
    board->SetBoardWithBinder(binding("KW_SPAN"), false);
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 0.35F);
    EXPECT_EQ(binding("KW_TITLE")->GetGui()->GetScaleX(), 0.35F);
    EXPECT_EQ(record("KW_TITLE")->GetOffsetY(), 30.5F);
    EXPECT_FALSE(board->GetSaveButton()->IsVisible());
    EXPECT_TRUE(board->oldValues().empty());

    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    reports();
    // The row shows 0.3 at this point. Typing 0.35 alters the text but not the value, and typing
    // 0.3 afterwards does the reverse, so a change must be judged against the record and not
    // against the row.
    commitRow("ScaleX", "0.35");
    EXPECT_EQ(reports(), "") << "the value it has already";
    commitRow("ScaleX", "0.3");
    EXPECT_EQ(reports(), "ScaleX=0.3 ") << "its display text is another value";
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 0.3F);

    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    EXPECT_EQ(board->oldValues().size(), 1U) << "the same binding without force keeps the edits";
    // With force the same binding is loaded again, which undoes the pending edit.
    board->SetBoardWithBinder(binding("KW_TITLE"), true);
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 0.35F);
}

TEST_F(AttributeBoard, ASideOfTheSizeReachesTheWidget) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    reports();
    commitRow("SizeW", "64");
    commitRow("SizeH", "18.5");
    // The edit reaches the widget when the row is committed, without waiting for a save.
    EXPECT_EQ(binding("KW_TITLE")->GetGui()->GetGuiW(), 64);
    EXPECT_EQ(record("KW_TITLE")->GetSizeCY(), 18.5F);
    EXPECT_EQ(reports(), "SizeW=64 layout SizeH=18.5 layout ");
}

TEST_F(AttributeBoard, NumbersKeepAtMostTwoDecimals) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    // Digits past the second decimal go, then trailing zeros, so 2.50 becomes 2.5. Text that is
    // not a number counts as 0, and as that case comes last, the record ends at 0.
    const std::pair<const char*, const char*> kCases[] = {
        {"3.14159", "3.14"}, {"2.50", "2.5"}, {"2", "2"}, {"-0.50", "-0.5"}, {"abc", "0"}};
    for (const auto& [typed, kept] : kCases) {
        commitRow("SkewX", typed);
        EXPECT_EQ(text("SkewX"), kept) << typed;
    }
    EXPECT_EQ(record("KW_TITLE")->GetSkewX(), 0.0F);
}

TEST_F(AttributeBoard, APickedPointChangesOnlyItsLetters) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    reports();
    // The own point goes from RC to CC. Only the second letter of HorAlign differs, LR to LC, so
    // VerAlign gets neither a report nor an old value.
    board->GetPicker(CfgRows::kPositionOwn)->SetAlignType(uiAlign::kCC);
    EXPECT_EQ(text("HorAlign"), "LC");
    EXPECT_EQ(text("VerAlign"), "BC");
    EXPECT_EQ(record("KW_TITLE")->GetHorAlign(), HOR_ALIGN::kLeftCenter);
    EXPECT_EQ(reports(), "HorAlign=LC layout ");
    EXPECT_EQ(board->oldValues().size(), 1U);
}

TEST_F(AttributeBoard, ACommitMergesPairsAndNamesTheRecordAsTheFilesKnowIt) {
    board->SetBoardWithBinder(binding("KW_TITLE"), false);
    commitRow("OffsetX", "12");
    commitRow("OffsetY", "-3");
    commitRow("FixSize", "T");  // unchanged: nothing
    commitRow("SizeW", "50");
    commitRow("Key", "KW_HEAD");
    board->OnChildCommand(board->GetSaveButton(), Command::kEditorClick, 0, 0);
    ASSERT_EQ(entries().size(), 1U);
    const THistory& first = entries()[0];
    EXPECT_EQ(first.kind, HistoryKind::kAttribute);
    // The entry's key joins the widget's key, its parent's key and a 0.
    EXPECT_EQ(first.key, "KW_TITLEKW_PANEL0") << "the key before this commit's rename";
    // Pairs are written whole even if one half was edited: SizeW became 50 and the height of 20
    // comes from the layout. FixSize is left out because its value did not change.
    const std::map<std::string, std::string> kFirst = {{"Key", "KW_HEAD"}, {"Offset", "12,-3"}, {"Size", "50,20"}};
    EXPECT_EQ(first.attributes, kFirst);
    EXPECT_FALSE(board->GetSaveButton()->IsVisible());
    EXPECT_TRUE(board->oldValues().empty());

    commitRow("ScaleY", "2");
    board->OnChildCommand(board->GetSaveButton(), Command::kEditorClick, 0, 0);
    ASSERT_EQ(entries().size(), 2U);
    EXPECT_EQ(entries()[1].key, "KW_HEADKW_PANEL0") << "renamed by the entry before it";
    // Key, Offset and Size from the first commit and the new ScaleY make four.
    EXPECT_EQ(entries()[1].attributes.size(), 4U) << "a later commit carries the earlier changes again";

    board->SetBoardWithBinder(binding("KW_SPAN"), false);
    // Saving emptied the old values, so switching the binding has nothing to undo.
    EXPECT_EQ(record("KW_HEAD")->GetScaleY(), 2.0F) << "committed edits stay";
    commitRow("FixSize", "T");
    board->OnChildCommand(board->GetSaveButton(), Command::kEditorClick, 0, 0);
    // KW_SPAN has no Size in its layout, so the size written for it is 0,0.
    const std::map<std::string, std::string> kFixed = {{"Size", "0,0"}};
    EXPECT_EQ(entries().back().attributes, kFixed) << "a fixed size carries its size, not the flag";
}

}  // namespace
