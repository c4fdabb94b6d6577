/*
 * Checks the board on which the editor picks a picture: a list of groups, a list of resources for
 * the chosen group, a preview, and buttons that confirm or clear. The fixture defines resources
 * and writes files first, then creates the shared board over them. Tests open the board on a
 * value, touch rows and buttons, and read the answer from a callback object. The board slides its
 * parts in, so tests step the stage 16 times before they touch rows or buttons. The last test
 * checks the resource manager's lookup of the same files by name.
 */
#include "gui/editor/resources/ui_res_board.h"

#include <gtest/gtest.h>

#include "gui/bindings/widgets/browse.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/tree/ui_tree.h"
#include "support/gui/gui_stage.h"

namespace {

struct Picked : ResBoardCallBack {
    // The brackets make an empty answer visible: clearing adds "[]", while no answer at all adds
    // nothing.
    void OnResBoardCallBack(uiResBoard* /*board*/, LPCSTR name) override { heard += std::string("[") + name + "]"; }
    std::string heard;
};

std::vector<std::string> rowTexts(const uiTree& tree, int index) {
    std::vector<GUI*> items;
    tree.GetTree(index)->list->GetGuis(items);
    std::vector<std::string> texts;
    for (GUI* item : items) {
        // The list may hold widgets other than rows; the cast skips them.
        if (auto* row = dynamic_cast<uiNode*>(item)) {
            texts.emplace_back(row->GetText());
        }
    }
    return texts;
}

// The text of the checked row of the tree's shown list, or "".
std::string checkedRow(const uiTree& tree) {
    std::vector<GUI*> items;
    tree.GetTree(tree.GetTreeIndex())->list->GetGuis(items);
    for (GUI* item : items) {
        if (auto* row = dynamic_cast<uiNode*>(item); row && row->IsCheck()) {
            return row->GetText();
        }
    }
    return "";
}

class ResBoard : public testing::Test {
protected:
    // "bg" exists in two groups, so a test can tell whether the group is part of the chosen name.
    // The files cover a picture, a picture in a sub-folder and a file that is no picture. All of
    // it has to be in place before InitResBoard, so that the board can offer it.
    ResBoard() {
        for (const char* name : {"bg", "btn"}) {
            stage.definePicture("Lobby", name, 40, 30, {0, 0, 255, 255});
        }
        stage.definePicture("Table", "bg", 40, 30, {0, 255, 0, 255});
        stage.writePicture("photo.png", 20, 10, {255, 0, 0, 255});
        stage.writePicture("ui/deep.png", 6, 4, {255, 0, 0, 255});
        stage.writeFile("notes.txt", "x");
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiResBoard::InitResBoard(editor);
        board = uiResBoard::shareResBoard();
        board->SetResBoardCallBack(&picked);
    }

    // Taps the row of that text in the tree's shown list.
    void tapRow(const uiTree& tree, const std::string& text) {
        std::vector<GUI*> items;
        tree.GetTree(tree.GetTreeIndex())->list->GetGuis(items);
        for (GUI* item : items) {
            if (auto* row = dynamic_cast<uiNode*>(item); row && row->GetText() == text) {
                const Point at = row->GetWorldPos();
                // A point inside the row, 16 pixels down being the middle of its 32. The 16 steps
                // afterwards let the lists finish moving before the next touch.
                stage.tap(at.x + 20, at.y + 16);
                stage.step(16);
                return;
            }
        }
        // Marks the test as failed but lets it run on, so the expectations that follow still
        // report.
        ADD_FAILURE() << "no row " << text;
    }

    void tapButton(const uiNode* button) {
        const Point at = button->GetWorldPos();
        // The middle of a 120 x 32 button. The touch goes to the screen position, so it also lands
        // there when the board is hidden, which one test relies on.
        stage.tap(at.x + 60, at.y + 16);
        stage.step();
    }

    GuiStage stage;
    GUI* editor = nullptr;
    uiResBoard* board = nullptr;
    Picked picked;
};

TEST_F(ResBoard, ResourcesAreGroupedByTheirFirstDotAndPicturesFilesJoinThem) {
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsRender());
    const std::vector<std::string> groups = rowTexts(*board->GetGroupList(), 0);
    // At least the two groups of the fixture and the temporary one, which comes last. Others may
    // be present, so the two are searched for and not expected at a fixed index.
    ASSERT_GE(groups.size(), 3U);
    EXPECT_EQ(groups.back(), uiResBoard::kTemporaryGroup);
    EXPECT_NE(std::find(groups.begin(), groups.end(), "Lobby"), groups.end());
    EXPECT_NE(std::find(groups.begin(), groups.end(), "Table"), groups.end());
    const uiTree& resources = *board->GetResourceList();
    // Every picture and list file of the folder is offered; other files are not.
    const std::vector<std::string> files = rowTexts(resources, resources.GetTreeCount() - 1);
    EXPECT_NE(std::find(files.begin(), files.end(), "photo.png"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "deep.png"), files.end());
    EXPECT_EQ(std::find(files.begin(), files.end(), "notes.txt"), files.end());

    // The buttons meet at the middle of the preview, on its bottom edge.
    EXPECT_EQ(board->GetView()->GetParent()->GetSize(), Size(560, 426));
    // The preview is 560 wide, so its middle is 280: one 120-pixel button ends there (280 - 120 =
    // 160) and the other starts there. The height gives 426 - 32 = 394.
    EXPECT_EQ(board->GetConfirmButton()->GetStartPos(), Point(160, 394));
    EXPECT_EQ(board->GetClearButton()->GetStartPos(), Point(280, 394));

    std::string path;
    // Only the group before the first dot is cut off, so the dot of the file extension survives. A
    // name from another group is refused.
    EXPECT_TRUE(uiResBoard::SubResName("临时资源.photo.png", path));
    EXPECT_EQ(path, "photo.png");
    EXPECT_FALSE(uiResBoard::SubResName("Lobby.bg", path));
}

TEST_F(ResBoard, OpeningOnAValueMarksItAndConfirmingHandsItBack) {
    board->ShowBoard("Lobby.btn");
    stage.step(16);
    EXPECT_EQ(checkedRow(*board->GetGroupList()), "Lobby");
    EXPECT_EQ(checkedRow(*board->GetResourceList()), "btn");
    // A resource's full name is its group, a dot and its own name, while the rows show the two
    // halves.
    EXPECT_EQ(board->GetSelected(), "Lobby.btn");
    EXPECT_STREQ(board->GetView()->GetResName(), "Lobby.btn");
    tapButton(board->GetConfirmButton());
    EXPECT_EQ(picked.heard, "[Lobby.btn]");
    EXPECT_FALSE(board->IsRender());

    // A bare file name belongs to no named group, so the board opens on the temporary one. The
    // name comes back as bare as it went in.
    board->ShowBoard("photo.png");
    stage.step(16);
    EXPECT_EQ(checkedRow(*board->GetGroupList()), uiResBoard::kTemporaryGroup);
    EXPECT_STREQ(board->GetView()->GetResName(), "photo.png");
    // The preview takes the size of the picture file.
    EXPECT_EQ(board->GetView()->GetSize(), Size(20, 10));
    tapButton(board->GetConfirmButton());
    tapButton(board->GetClearButton());
    EXPECT_EQ(picked.heard, "[Lobby.btn][photo.png]") << "a hidden board has no buttons to tap";

    board->ShowBoard("Table.bg");
    stage.step(16);
    tapButton(board->GetClearButton());
    EXPECT_EQ(picked.heard, "[Lobby.btn][photo.png][]");
}

TEST_F(ResBoard, AGroupAndThenAResourceAreChosenByTouch) {
    board->ShowBoard("");
    stage.step(16);
    tapRow(*board->GetGroupList(), "Table");
    // The resource list stays hidden after opening without a value, and appears once a group is
    // chosen.
    EXPECT_TRUE(board->GetResourceList()->IsRender());
    EXPECT_EQ(board->GetResourceList()->GetWorldPos(), Point(560, 0)) << "out from behind the groups";
    tapRow(*board->GetResourceList(), "bg");
    EXPECT_STREQ(board->GetView()->GetResName(), "Table.bg");
    tapButton(board->GetConfirmButton());
    EXPECT_EQ(picked.heard, "[Table.bg]");

    board->ShowBoard("Table.bg");
    stage.step(16);
    tapRow(*board->GetGroupList(), uiResBoard::kTemporaryGroup);
    tapRow(*board->GetResourceList(), "photo.png");
    // Inside the board the file carries its group's prefix; the preview and the answer use the
    // name without it.
    EXPECT_EQ(board->GetSelected(), "临时资源.photo.png");
    EXPECT_STREQ(board->GetView()->GetResName(), "photo.png");
    tapButton(board->GetConfirmButton());
    EXPECT_EQ(picked.heard, "[Table.bg][photo.png]");
}

TEST_F(ResBoard, TheBackgroundClosesTheBoardWithoutAnAnswer) {
    board->ShowBoard("");
    stage.step(16);
    EXPECT_FALSE(board->GetResourceList()->IsRender());
    // Below the 426-pixel-high panel but still inside the 960 x 640 editor, so the touch meets the
    // background.
    stage.tap(100, 600);
    stage.step();
    EXPECT_FALSE(board->IsRender());
    EXPECT_EQ(picked.heard, "");

    // Closed while its buttons still slide in, it opens again with them in their places.
    board->ShowBoard("Lobby.btn");
    // Five steps stop the slide halfway. If the second opening started from those positions, the
    // buttons would end up somewhere else.
    stage.step(5);
    stage.tap(100, 600);
    stage.step();
    board->ShowBoard("Lobby.btn");
    stage.step(16);
    EXPECT_EQ(board->GetConfirmButton()->GetStartPos(), Point(160, 394));
    EXPECT_EQ(board->GetClearButton()->GetStartPos(), Point(280, 394));
}

TEST_F(ResBoard, OnlyABarePictureFileOfTheWritableFolderIsTakenByItsName) {
    CResMgr& manager = *CResMgr::instance();
    // Refused are a file that does not exist, one that is no picture, and a name that leads out of
    // the folder.
    EXPECT_FALSE(manager.defineWritablePicture("missing.png"));
    EXPECT_FALSE(manager.defineWritablePicture("notes.txt"));
    EXPECT_FALSE(manager.defineWritablePicture("../photo.png"));
    EXPECT_TRUE(manager.defineWritablePicture("photo.png"));
    // Starts at 1 x 1, so the new size proves that the picture was found and attached.
    GUI* picture = stage.addWidget("picture", {0, 0, 1, 1});
    EXPECT_TRUE(picture->AttachAnimate("photo.png", FALSE));
    EXPECT_EQ(picture->GetSize(), Size(20, 10));
    // The board offers the pictures of sub-folders by their bare names, and they are found so.
    EXPECT_TRUE(picture->AttachAnimate("deep.png", FALSE));
    EXPECT_EQ(picture->GetSize(), Size(6, 4));
}

}  // namespace
