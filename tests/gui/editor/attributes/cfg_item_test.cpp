/*
 * Drives the attribute rows, their menu and resource board, and the alignment picker with
 * simulated touches on a test stage. The fixture sets up the menus and the board under one editor
 * widget before a test adds rows, because the rows are bound to them by an Init call. A tap then
 * opens the menu or board, a second tap chooses, and the choice shows both in the row's text and
 * as a command at the stage root. Commands pile up in the root until a test reads or clears them.
 */
#include "gui/editor/attributes/ui_cfg_item.h"

#include <gtest/gtest.h>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "support/gui/gui_stage.h"

namespace {

class AttributeRow : public testing::Test {
protected:
    // The menus and the board must exist before a test runs, since rows are bound to what GetMenu
    // and shareResBoard return.
    AttributeRow() {
        stage.definePicture("Lobby", "bg", 40, 30, {0, 0, 255, 255});
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiMenu::InitMenuMap(editor);
        uiResBoard::InitResBoard(editor);
    }
    ~AttributeRow() override { uiMenu::ClearMenuMap(); }

    uiCfgItem* addRow(LPCSTR caption, const Rect& box) {
        auto* row = stage.addWidget<uiCfgItem>(caption, box, editor);
        row->SetUserData(row);
        return row;
    }

    void tapAt(float x, float y) {
        stage.tap(x, y);
        stage.step();
    }

    // The rows that reported a committed value since the last call, by caption.
    std::string commits() {
        std::string rows;
        for (const SentCommand& sent : stage.root().commands) {
            if (sent.cmd == Command::kRowCommitted) {
                rows += reinterpret_cast<GUI*>(sent.wparam)->GetCaption() + std::string(" ");
            }
        }
        // This drops commands of every kind, not only commits, so a test that needs another kind
        // has to look before it calls commits().
        stage.root().commands.clear();
        return rows;
    }

    GuiStage stage;
    GUI* editor = nullptr;
};

TEST_F(AttributeRow, AMenuRowOpensItsMenuInsideTheScreenAndTakesOnlyItsOwnChoice) {
    uiCfgItem* left = addRow("Render", {0, 100, 100, 124});
    uiCfgItem* low = addRow("Capture", {400, 620, 600, 644});
    uiMenu* menu = uiMenu::GetMenu(uiMenu::kTrueFalse);
    left->InitWithMenu(menu);
    low->InitWithMenu(menu);
    left->SetText("T");
    EXPECT_STREQ(left->GetText(), "T");

    tapAt(50, 112);
    EXPECT_TRUE(menu->IsRender());
    // The menu is 150 by 64 and lines up with the row's right edge: 100 - 150 = -50 would leave
    // the screen, so x becomes 0. Vertically it is centred on the row, 112 - 32 = 80.
    EXPECT_EQ(menu->GetWorldPos(), Point(0, 112 - 32));
    // Entries are 32 high, so 48 below the menu's top is the middle of the second one, F.
    tapAt(70, 112 - 32 + 48);
    EXPECT_STREQ(left->GetText(), "F");
    EXPECT_EQ(commits(), "Render ");

    EXPECT_TRUE(menu->FindMenuNode("F")->IsCheck());
    tapAt(500, 632);
    // Centred on y 632 the menu would span 600 to 664, past the screen's 640, so it moves up to
    // 576; x needs no correction.
    EXPECT_EQ(menu->GetWorldPos(), Point(600 - 150, 640 - 64));
    EXPECT_FALSE(menu->FindMenuNode("F")->IsCheck()) << "opening clears the last choice's mark";
    // The menu now answers the low row; the left one stays as it is.
    tapAt(450 + 70, 576 + 16);
    EXPECT_STREQ(low->GetText(), "T");
    EXPECT_STREQ(left->GetText(), "F");
    EXPECT_EQ(commits(), "Capture ");
}

TEST_F(AttributeRow, AResourceRowTakesTheBoardsChoiceAndATextRowCommitsOnReturn) {
    uiCfgItem* res = addRow("Res", {100, 500, 300, 524});
    res->InitWithResBoard(uiResBoard::shareResBoard());
    res->SetText("Lobby.bg");
    tapAt(200, 512);
    uiResBoard* board = uiResBoard::shareResBoard();
    EXPECT_TRUE(board->IsRender());
    stage.step(16);
    EXPECT_EQ(board->GetSelected(), "Lobby.bg");
    const Point clear = board->GetClearButton()->GetWorldPos();
    tapAt(clear.x + 60, clear.y + 16);
    // Clearing counts as a choice: the text becomes empty and the row still commits.
    EXPECT_STREQ(res->GetText(), "");
    EXPECT_EQ(commits(), "Res ");

    uiCfgItem* text = addRow("OffsetX", {100, 400, 300, 424});
    text->InitWithEdit(engine::InputMode::kDecimal);
    ASSERT_NE(text->GetEdit(), nullptr);
    // Text set from code is not a commit; the row reports only once the edit sends its return
    // command.
    text->SetText("-200");
    EXPECT_STREQ(text->GetText(), "-200");
    EXPECT_EQ(commits(), "");
    text->GetEdit()->SendChildCommand(Command::kEditReturn, 0, 0);
    EXPECT_EQ(commits(), "OffsetX ");
}

TEST_F(AttributeRow, ThePickerFollowsTheFinger) {
    auto* picker = stage.addWidget<uiAlign>("align", {100, 100, 156, 156}, editor);
    std::vector<CommandParam> picked;
    stage.root().onCommand = [&](HGUI, const SentCommand& sent) {
        if (sent.cmd == Command::kAlignPicked) {
            picked.push_back(sent.wparam);
        }
    };
    const std::pair<Point, uiAlign::ALIGN_TYPE> kTouches[] = {
        {{28, 28}, uiAlign::kCC}, {{50, 50}, uiAlign::kRB}, {{10, 10}, uiAlign::kLT}};
    // The picker is 56 wide and high and works in thirds of about 18.7, so 10, 28 and 50 fall into
    // the first, middle and last third of each axis.
    for (const auto& [at, point] : kTouches) {
        picker->JudgeAlign(at.x, at.y);
        EXPECT_EQ(picker->GetAlignType(), point);
    }
    picked.clear();
    stage.press(110, 128);
    stage.moveTo(130, 128);
    stage.moveTo(150, 128);
    stage.lift(150, 128);
    stage.step();
    // Local x runs 10, 30, 50 at y 28, which crosses the middle row of points 3, 4 and 5. Lifting
    // on the last point adds no further command.
    EXPECT_EQ(picked, (std::vector<CommandParam>{3, 4, 5}));

    picked.clear();
    EXPECT_FALSE(picker->SetAlignTypeWithString("XX"));
    // The drag ended on point 5, which is RC, so the call succeeds without a change to report.
    EXPECT_TRUE(picker->SetAlignTypeWithString("RC"));
    EXPECT_TRUE(picked.empty()) << "the current point sends nothing";
}

}  // namespace
