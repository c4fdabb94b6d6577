// An animation recorded with the editor's animation board over the lobby, saved, and played by the lobby of a new
// process on the same files.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/history/layout_files.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/menus/ui_menu.h"
#include "support/animation_editing/animation_panels.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"

namespace {

constexpr char kId[] = "AniFor{KW_TITLE}";
// Where the first process leaves its saved files for the second.
constexpr char kSavedFolder[] = "VELMORA_EDITED_RESOURCES";
constexpr char kFiles[][32] = {"FrameworkConfig.xml", "GUIAnimation.xml"};

// The board of a 960 by 640 editor over the lobby, as the editor places it, on the title.
class AnimationEditing : public testing::Test, public AppStage {
protected:
    void openBoard() {
        panels = std::make_unique<AnimationPanels>(*widget("KW_MAINMENU").GetParent());
        board = panels->board;
        title = dynamic_cast<CBinder*>(&widget("KW_TITLE"));
        ASSERT_NE(title, nullptr);
        board->SetCurBinder(title);
        step();
    }

    std::string cell(UINT frame) const {
        return board->GetTimeLine(uiAniBoard::kScaleLine)->GetCell(frame)->GetLPTitle()->GetText();
    }

    LogCapture log;
    std::unique_ptr<AnimationPanels> panels;
    uiAniBoard* board = nullptr;
    CBinder* title = nullptr;
};

TEST_F(AnimationEditing, ARecordedScaleIsSavedAndPlaysInANewProcess) {
    ASSERT_TRUE(launch());
    openBoard();
    EXPECT_STREQ(board->GetIDItem()->GetText(), "110");

    tapWidget(*board->GetIDItem());
    tapWidget(*uiMenu::GetMenu(uiMenu::kAnimationIds)->FindMenuNode("+"));
    ASSERT_STREQ(board->GetIDItem()->GetText(), kId);
    tapWidget(*board->GetBtnRecord());
    board->ShowTimeLine("Scale");
    // The scale slider's thumb, pressed and moved down a fifth of its 208-pixel track, before the next frame.
    uiScrollLine* slider = uiScrollLine::GetScrollLine(kScrollScale);
    slider->SetWorldPos(500, 100);
    slider->SetVisible(TRUE);
    step();
    const Point thumb = slider->GetThumb()->GetWorldPos();
    press(thumb.x + 16, thumb.y + 16);
    moveTo(thumb.x + 16, thumb.y + 16 + 41.6f);
    for (int frame = 0; frame < 30; ++frame) {
        step();
        panels->ticks += 150;
    }
    lift(thumb.x + 16, thumb.y + 16 + 41.6f);
    step();
    EXPECT_NEAR(title->GetGui()->GetScaleX(), 2, 1e-4);

    // The board's save button lies under the folded tool bar's place at (440, 554.67).
    tap(480, 570);
    step();
    uiHistory* history = uiHistory::GetHistory();
    ASSERT_EQ(history->GetHistoryCount(), 1U);
    EXPECT_EQ(history->entries()[0].attributes.at("InAnimationID"), kId);
    EXPECT_EQ(history->GetAniIDCount(), 1U);
    const GUISequenceProperty* scale = GUIAnimation::GetAnimationByKey(kId)->GetSequence(GUISequenceType::Scale);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->keyframes().size(), 30U);

    ASSERT_TRUE(LayoutSaving::SaveXMLToGUI(*history));
    ASSERT_TRUE(LayoutSaving::SaveXMLToANI(*history));
    const std::string saved = GetWritablePath("Resources");
    TiXmlDocument animations;
    ASSERT_TRUE(animations.LoadFile((saved + "/GUIAnimation.xml").c_str()));
    const TiXmlElement* last = animations.RootElement();
    while (last->NextSiblingElement()) {
        last = last->NextSiblingElement();
    }
    EXPECT_STREQ(last->Attribute("ID"), kId);
    int rows = 0;
    for (const TiXmlElement* row = last->FirstChildElement(); row; row = row->NextSiblingElement(), ++rows) {
        EXPECT_EQ(std::string(row->Value()), "KeyFrame");
        EXPECT_EQ(std::string(row->Attribute("Time")), std::to_string(rows));
        EXPECT_STREQ(row->Attribute("Scale"), "2.00,2.00");
        EXPECT_EQ(row->FirstAttribute()->Next()->Next(), nullptr);
    }
    EXPECT_EQ(rows, 30);

    // The animation file is read once a process: the lobby of a new one plays what was saved.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kSavedFolder) + "='" + saved + "' '" + program +
                                "' --gtest_filter=AnimationEditing.TheSavedAnimationPlaysInANewProcess";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// Run by the test above in a process of its own; skipped on its own.
TEST_F(AnimationEditing, TheSavedAnimationPlaysInANewProcess) {
    const char* from = std::getenv(kSavedFolder);
    if (!from) {
        GTEST_SKIP() << "runs in the process that the test of saving starts";
    }
    const std::string into = GetWritablePath("Resources");
    ASSERT_TRUE(makeFolders(into));
    for (const char* file : kFiles) {
        std::filesystem::copy_file(std::string(from) + "/" + file, into + "/" + file);
    }
    ASSERT_TRUE(launch());
    GUI& shown = widget("KW_TITLE");
    EXPECT_NEAR(shown.GetScaleX(), 2, 1e-4);
    EXPECT_NEAR(shown.GetScaleY(), 2, 1e-4);

    openBoard();
    EXPECT_STREQ(board->GetIDItem()->GetText(), kId);
    EXPECT_EQ(board->GetLastFrame(), 30U);
    for (UINT frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(cell(frame), "2.00,2.00") << frame;
    }
    EXPECT_EQ(cell(30), "");
}

}  // namespace
