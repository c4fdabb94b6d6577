/*
 * Builds the animation editor's panels under a given parent and takes down their shared state
 * again. The static menu, history, message box and anchor helpers are set up on the editor root
 * first; the scroll pickers follow the board because they are given it.
 */
#include "support/animation_editing/animation_panels.h"

#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "gui/editor/animation/ui_msg_box.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/menus/ui_menu.h"

AnimationPanels::AnimationPanels(GUI& parent) {
    editor = new GUI();
    editor->Create("uiPretty", static_cast<LONG>(kWidth), static_cast<LONG>(kHeight), nullptr, nullptr);
    parent.AppendChild(editor, 0, 0);
    uiMenu::InitMenuMap(editor);
    uiHistory::InitHistory(editor);
    uiMsgBox::InitMsgBoxMap(editor);
    uiAnchor::InitAnchor(editor);
    menu = new uiAniMenu();
    // A twelfth of the width goes to the menu, 80 of 960. The board gets the other 880 and a
    // height of 53, placed at the bottom.
    menu->Create("uiAniMenu", static_cast<LONG>(kWidth / 12), static_cast<LONG>(kHeight), editor, nullptr);
    editor->AppendChild(menu, 0, 0);
    board = new uiAniBoard();
    board->Create("uiAniBoard", static_cast<LONG>(kWidth - kWidth / 12), static_cast<LONG>(kHeight / 12), editor,
                  nullptr);
    editor->AppendChild(board, kWidth / 12, kHeight * 11 / 12);
    uiScrollLine::InitScrollLineMap(editor, board);
    uiScrollCircle::InitScrollCircleMap(editor, board);
    uiAniBoard::SetTickSource([this] { return ticks; });
}

// The tick source captures this object, so it is dropped first. The panels are not deleted here,
// having been appended to the parent's tree.
AnimationPanels::~AnimationPanels() {
    uiAniBoard::SetTickSource(nullptr);
    uiMenu::ClearMenuMap();
    uiMsgBox::ClearMsgBoxMap();
    uiScrollLine::ClearScrollLineMap();
    uiScrollCircle::ClearScrollCircleMap();
    uiAnchor::ClearAnchor();
}

void AnimationPanels::chooseId(const std::string& text) const {
    board->GetIDItem()->SetText(text.c_str());
    board->OnChildCommand(board->GetIDItem(), Command::kRowCommitted, 0, 0);
}
