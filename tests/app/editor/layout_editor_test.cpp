// The layout editor over the running lobby, driven by touches as a designer drives it.

#include "app/editor/layout_editor.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "engine/scene/input.h"
#include "engine/text/keyboard.h"
#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_board.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/menus/ui_menu.h"
#include "gui/editor/shell/ui_focus.h"
#include "gui/editor/shell/ui_pretty.h"
#include "gui/editor/shell/ui_tool_bar.h"
#include "gui/editor/tree/ui_tree.h"
#include "gui/editor/tree/ui_tree_tool.h"
#include "lobby/services/scene_flow.h"
#include "support/app/app_stage.h"
#include "support/common/heap_use.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace {

// Key of the lobby's root widget. The history keys checked below end in this text plus an index,
// so changing it means changing those literals too.
constexpr char kScreen[] = "KW_MAINMENU";

// Every test starts with the app launched and the editor's switch on, yet with the editor closed:
// a test calls open() when it wants it. State that outlives the fixture, such as the switch and
// the update blocks, has to be put back in TearDown.
class LayoutEditor : public testing::Test, public AppStage {
protected:
    // A failed launch is a fatal failure here, so gtest skips the test body and the helpers below
    // never look for widgets of an app that did not start.
    void SetUp() override {
        ASSERT_TRUE(launch());
        enableLayoutEditor();
    }
    // The switch belongs to the class CBinder and not to the fixture, so it would otherwise stay
    // on for the next test in the same process.
    void TearDown() override {
        CBinder::SetPrettyCanInit(false);
        // Update blocks stay read for the process; the next test has a data folder of its own.
        CLCFG::ms_UpdateCfgMap.clear();
    }

    // This toggles, so calling it while the editor is open closes it instead. The 30 frames let
    // the opening movement finish; positions read earlier would be those of a screen still
    // shrinking.
    void open() {
        toggleLayoutEditor();
        step(30);
    }

    // Dereferences without a check, as do the helpers built on it. They hold only once the editor
    // exists, which is why tests about its absence ask uiPretty::GetPretty() directly.
    static uiPretty& editor() { return *uiPretty::GetPretty(); }
    static uiCfgBoard& board() { return *editor().GetCfgBoard(); }
    static uiToolBar& bar() { return *editor().GetToolBar(); }
    // Returns a copy of the history, so a result shows the moment of the call. Call it again after
    // an edit rather than keeping an earlier result.
    static std::vector<THistory> entries() { return uiHistory::GetHistory()->entries(); }
    static std::string rowText(const std::string& name) { return board().GetItem(name)->GetText(); }
    // The cast is to a reference: a key that names a widget which is no CBinder throws
    // std::bad_cast here instead of handing back null.
    static CCfg* record(const std::string& key) { return dynamic_cast<CBinder&>(widget(key)).GetCfg(); }
    // The box as it appears in the window, with the scales of the widgets above applied. Touch
    // points must come from it, because the editor shows the screen shrunken.
    static Rect drawn(const GUI& widget) {
        tagRect box;
        widget.GetWorldRectInScale(box);
        return box;
    }

    // Taps the row, puts the text into its field and confirms it with Return.
    void typeIntoRow(const std::string& name, const std::string& text) {
        // The keyboard calls below name no field, so it is this tap that decides which row
        // receives the text.
        tapWidget(*board().GetItem(name));
        engine::keyboard::replace(text);
        engine::keyboard::confirm();
        step();
    }
    // Expects the bar folded, as it is after opening. The fold button is tapped first, and 20
    // frames pass so that the wanted button has reached its unfolded place before it is tapped
    // there.
    void pressToolBar(uiToolBar::Button button) {
        tapWidget(*bar().GetFoldButton());
        step(20);
        tapWidget(*bar().GetButton(button));
        step();
    }
    // A file that was not written reads as an empty string, so a search in it gives npos. Tests
    // that look for something missing therefore also look for something present.
    static std::string savedFile(const std::string& name) {
        return readFile(GetWritablePath(("Resources/" + name).c_str())).value_or("");
    }

    // Gathers what the app logs while a test runs; the test of the failed save searches it for the
    // path that could not be written.
    LogCapture log;
};

// The window is 960 by 640 and the screen is shown at two thirds: 640 by 426.67, pushed right by
// the tree's 320. The board takes the rest below, a third of the height in whole pixels, 213.
TEST_F(LayoutEditor, OpensOverTheScreenAndClosesBackToIt) {
    GUI& screen = widget(kScreen);
    open();
    ASSERT_NE(uiPretty::GetPretty(), nullptr);
    EXPECT_EQ(editor().GetTree()->GetWorldPos(), Point(0, 0));
    EXPECT_EQ(editor().GetTree()->GetSize(), Size(320, 426));
    EXPECT_EQ(board().GetSize(), Size(960, 213));
    EXPECT_NEAR(board().GetWorldPosY(), 426.67, 0.01);
    EXPECT_TRUE(bar().IsFold());
    EXPECT_NEAR(bar().GetWorldPosX(), 930, 0.01);
    EXPECT_NEAR(bar().GetWorldPosY(), 382.67, 0.01);
    const Rect shrunk = drawn(screen);
    EXPECT_NEAR(shrunk.left, 320, 0.01);
    EXPECT_NEAR(shrunk.top, 0, 0.01);
    EXPECT_NEAR(shrunk.right, 960, 0.01);
    EXPECT_NEAR(shrunk.bottom, 426.67, 0.01);

    uiPretty::StartPretty(&dynamic_cast<CBinder&>(screen));
    step(30);
    EXPECT_EQ(drawn(screen).left, shrunk.left) << "a second start with the same binding changes nothing";

    // Closing detaches the editor but does not destroy it: editor() is still dereferenced below,
    // and its parent is null. The root binding and the history are emptied, and the screen is back
    // at full size.
    pressToolBar(uiToolBar::kClose);
    step(15);
    EXPECT_EQ(screen.GetScaleX(), 1);
    EXPECT_EQ(screen.GetWorldPos(), Point(0, 0));
    EXPECT_EQ(editor().GetParent(), nullptr);
    EXPECT_EQ(uiPretty::GetRootBinder(), nullptr);
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);

    toggleLayoutEditor();
    step(30);
    EXPECT_EQ(editor().GetParent(), screen.GetParent()) << "F12 opens the kept editor again";
    toggleLayoutEditor();
    step(15);
    EXPECT_EQ(editor().GetParent(), nullptr);
}

// SetUp has already turned the switch on, so it is turned off again before the toggle. The toggle
// must then neither create an editor nor shrink the screen.
TEST_F(LayoutEditor, WithoutTheSwitchThereIsNoEditor) {
    CBinder::SetPrettyCanInit(false);
    toggleLayoutEditor();
    step(30);
    EXPECT_EQ(uiPretty::GetPretty(), nullptr);
    EXPECT_EQ(widget(kScreen).GetScaleX(), 1);
}

TEST_F(LayoutEditor, ATouchEditSavedWithANewNodeSurvivesARestart) {
    open();
    GUI& title = widget("KW_TITLE");
    tapWidget(title);
    EXPECT_EQ(rowText("Key"), "KW_TITLE");
    EXPECT_EQ(rowText("OffsetX"), "-200");
    EXPECT_EQ(rowText("OffsetY"), "-20");
    EXPECT_EQ(rowText("HorAlign"), "CC");

    // Taken before the edit, since the check is on the distance moved: from -200 to -180 is 20,
    // whatever place the alignment gives the title.
    const float before = title.GetStartPosX();
    typeIntoRow("OffsetX", "-180");
    EXPECT_EQ(title.GetStartPosX() - before, 20);
    uiNode* save = board().GetSaveButton();
    ASSERT_TRUE(save->IsVisible());
    EXPECT_NEAR(save->GetWorldPosX(), 440, 0.01);
    EXPECT_NEAR(save->GetWorldPosY(), 394.67, 0.01);
    // Confirming a row changes the widget at once, but the history gets its entry from this
    // button. Without the tap there would be nothing to write to the file.
    tapWidget(*save);
    ASSERT_EQ(entries().size(), 1U);
    EXPECT_EQ(entries()[0].kind, HistoryKind::kAttribute);
    // A history key is the record's key, its parent's key and its index among the siblings, run
    // together: KW_TITLE, KW_MAINMENU and 1.
    EXPECT_EQ(entries()[0].key, "KW_TITLEKW_MAINMENU1");
    // X and Y share one attribute, so an edit of X alone records the whole pair with the untouched
    // -20. Other attributes of the title stay out of the entry.
    EXPECT_EQ(entries()[0].attributes, (std::map<std::string, std::string>{{"Offset", "-180,-20"}}));

    uiTree& tree = *editor().GetTree();
    uiNode* row = tree.FindNodeWithKey(tree.GetTreeIndex(), record("KW_TITLE"));
    ASSERT_NE(row, nullptr);
    const Rect rowBox = drawn(*row);
    // A press held for 1.6 seconds brings out the tree tool, where a short tap would just choose
    // the row. The following 20 frames let the tool slide out to the tree's right edge at x 320.
    press(rowBox.left + 100, rowBox.top + 16);
    stepSeconds(1.6);
    lift(rowBox.left + 100, rowBox.top + 16);
    step(20);
    uiTreeTool& tool = *uiTreeTool::GetTreeTool();
    EXPECT_TRUE(tool.IsRender());
    EXPECT_FALSE(tool.IsFold());
    EXPECT_EQ(tool.GetWorldPos(), Point(320, 0));
    // The new record goes directly behind the chosen one. KW_TITLE has index 1, so the new one is
    // expected at index 2, and its row one row height below.
    tapWidget(*tool.GetElement("BtnAdd"));
    CCfg* added = record(kScreen)->FindCfg("新节点0");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetType(), "Gui");
    const auto& children = record(kScreen)->GetChildren();
    EXPECT_EQ(children[2], added) << "behind KW_TITLE";
    uiNode* addedRow = tree.FindNodeWithKey(tree.GetTreeIndex(), added);
    ASSERT_NE(addedRow, nullptr);
    EXPECT_EQ(addedRow->GetStartPosY(), row->GetStartPosY() + uiTree::kRowHeight);
    ASSERT_EQ(entries().size(), 2U);
    EXPECT_EQ(entries()[1].kind, HistoryKind::kAdd);
    const std::map<std::string, std::string> kAdded = {
        {"Caption", "新节点0"}, {"Keyword", "新节点0"}, {"Size", "0,0"}, {"Type", "Gui"}};
    EXPECT_EQ(entries()[1].attributes, kAdded);

    pressToolBar(uiToolBar::kSaveXml);
    const std::string layout = savedFile("FrameworkConfig.xml");
    // From here the text is cut to the title's own element, from its key to the closing "/>", so
    // that an equal offset on another element cannot satisfy the check.
    const size_t at = layout.find("Key=\"KW_TITLE\"");
    ASSERT_NE(at, std::string::npos);
    const size_t end = layout.find("/>", at);
    EXPECT_NE(layout.substr(at, end - at).find("Offset=\"-180,-20\""), std::string::npos);
    // Both searches must land on the same spot: the next element after the title, and the first
    // place where the new node's exact text occurs. That proves position and attributes together.
    EXPECT_EQ(layout.find("<GUI", end),
              layout.find("<GUI Type=\"Gui\" Keyword=\"新节点0\" Caption=\"新节点0\" Size=\"0,0\" />"))
        << layout.substr(at, 400);
    // Just the file that the edits touch is written. Neither templates nor animations changed, so
    // their files must not appear in the writable folder.
    EXPECT_FALSE(std::filesystem::exists(GetWritablePath("Resources/DUI.xml")));
    EXPECT_FALSE(std::filesystem::exists(GetWritablePath("Resources/GUIAnimation.xml")));
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);

    // The second launch builds the lobby from the saved file, so these checks cover reading as
    // well as writing.
    ASSERT_TRUE(launch());
    EXPECT_EQ(widget("KW_TITLE").GetStartPos(), Point(80, 225));
    EXPECT_EQ(record(kScreen)->GetChildren()[2]->GetKey(), "新节点0");
}

TEST_F(LayoutEditor, RevertRestoresTheExactValue) {
    open();
    tapWidget(widget("KW_TITLE"));
    // 0.35 is saved to the history and 1.5 is not. The second value shows on the widget but must
    // vanish when another record is chosen.
    typeIntoRow("ScaleX", "0.35");
    tapWidget(*board().GetSaveButton());
    typeIntoRow("ScaleX", "1.5");
    EXPECT_EQ(widget("KW_TITLE").GetScaleX(), 1.5F);
    // Choosing another record drops the unsaved 1.5. The checks compare with == against 0.35F, so
    // a value that came back through rounded text and differed in the last bit would fail.
    editor().ChooseFocus(record("KW_BACKDROP"));
    step();
    EXPECT_EQ(board().GetCurBinder()->GetCfg(), record("KW_BACKDROP"));
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 0.35F);
    EXPECT_EQ(widget("KW_TITLE").GetScaleX(), 0.35F);
    EXPECT_FALSE(board().GetSaveButton()->IsVisible());
    ASSERT_EQ(entries().size(), 1U);
    EXPECT_EQ(entries()[0].attributes, (std::map<std::string, std::string>{{"ScaleX", "0.35"}}));

    // After the revert the saved 0.35 is what new input is measured against: 0.3 differs from it,
    // so the save button has to show again.
    editor().ChooseFocus(record("KW_TITLE"));
    step();
    typeIntoRow("ScaleX", "0.3");
    EXPECT_TRUE(board().GetSaveButton()->IsVisible());
    EXPECT_EQ(record("KW_TITLE")->GetScaleX(), 0.3F);
}

}  // namespace

namespace {

// The closing quote is part of the search, so KW_GROUP_PANEL does not match KW_GROUP_PANEL_LEFT. A
// key that is not in the text gives npos, which is larger than any position.
size_t positionOf(const std::string& text, const std::string& key) {
    return text.find("Key=\"" + key + "\"");
}

TEST_F(LayoutEditor, StructureCommandsChangeScreenTreeAndFileAlikeAndRefuseWhatCannotBe) {
    open();
    CCfg* screen = record(kScreen);
    // Reads the children anew at each call, so the same index can name another record after a move
    // or delete.
    const auto keyAt = [screen](size_t index) { return screen->GetChildren()[index]->GetKey(); };
    ASSERT_EQ(keyAt(2), "KW_GROUP_CROP");
    ASSERT_EQ(keyAt(3), "KW_GROUP_PANEL_LEFT");
    uiTree& tree = *editor().GetTree();
    const auto rowY = [&](const std::string& key) {
        return tree.FindNodeWithKey(tree.GetTreeIndex(), record(key))->GetStartPosY();
    };
    const auto choose = [&](const std::string& key) {
        editor().ChooseFocus(record(key));
        step();
    };

    choose("KW_GROUP_PANEL_LEFT");
    // Moving up swaps the record with the sibling before it: index 3 becomes 2. The order is then
    // checked in three places that must agree: the records, the widgets and the tree's rows.
    editor().OnTreeToolCallBack(kTreeToolUp, nullptr);
    step(20);
    EXPECT_EQ(keyAt(2), "KW_GROUP_PANEL_LEFT");
    EXPECT_EQ(widget(kScreen).GetNextChild(&widget("KW_GROUP_PANEL_LEFT")), &widget("KW_GROUP_CROP"));
    EXPECT_LT(rowY("KW_GROUP_PANEL_LEFT"), rowY("KW_GROUP_CROP"));
    ASSERT_EQ(entries().size(), 1U);
    EXPECT_EQ(entries()[0].kind, HistoryKind::kMove);
    // Both keys carry the indexes from before the move, 3 for the moved record and 2 for the
    // sibling it goes next to. An "after" of 0 places it in front of that sibling, 1 behind it.
    EXPECT_EQ(entries()[0].key, "KW_GROUP_PANEL_LEFTKW_MAINMENU3");
    EXPECT_EQ(entries()[0].attributes, (std::map<std::string, std::string>{{"Key", "KW_GROUP_CROPKW_MAINMENU2"}}));
    EXPECT_EQ(entries()[0].after, 0);

    choose("KW_BACKDROP");
    editor().OnTreeToolCallBack(kTreeToolUp, nullptr);
    choose(screen->GetChildren().back()->GetKey());
    editor().OnTreeToolCallBack(kTreeToolDown, nullptr);
    EXPECT_EQ(entries().size(), 1U) << "the first goes no higher, the last no lower";

    choose("KW_GROUP_PANEL_TOP");
    CCfg* top = record("KW_GROUP_PANEL_TOP");
    // Fetched before the delete, because afterwards the row can no longer be found by its record.
    // The later RecordOf call asks whether the tree still links this row to anything.
    uiNode* topRow = tree.FindNodeWithKey(tree.GetTreeIndex(), top);
    uiTreeTool& tool = *uiTreeTool::GetTreeTool();
    // Marking swaps two buttons of the tool: BtnRight, which marks, gives way to BtnLeft, which
    // moves the marked node. Clearing the mark must swap them back.
    editor().OnTreeToolCallBack(kTreeToolMark, nullptr);
    GUI& markButton = *tool.GetElement("BtnRight");
    GUI& moveHereButton = *tool.GetElement("BtnLeft");
    ASSERT_TRUE(moveHereButton.IsRender());
    editor().OnTreeToolCallBack(kTreeToolDelete, nullptr);
    step();
    EXPECT_EQ(tool.GetCacheBinder(), nullptr);
    EXPECT_TRUE(markButton.IsRender()) << "the mark goes with what it marked";
    EXPECT_FALSE(moveHereButton.IsRender());
    EXPECT_EQ(screen->FindCfg("KW_GROUP_PANEL_TOP"), nullptr);
    EXPECT_EQ(dynamic_cast<CBinder&>(widget(kScreen)).FindBinderFromChild("KW_GROUP_PANEL_TOP"), nullptr);
    EXPECT_EQ(tree.RecordOf(topRow), nullptr);
    ASSERT_EQ(entries().size(), 2U);
    EXPECT_EQ(entries()[1].kind, HistoryKind::kDelete);
    EXPECT_EQ(entries()[1].key, "KW_GROUP_PANEL_TOPKW_MAINMENU5");
    // The deleted record was the chosen one, so the board and the selection frame must let go of
    // it too, or they would keep pointing at a binding that is gone.
    EXPECT_EQ(board().GetCurBinder(), nullptr);
    EXPECT_EQ(editor().GetFocus()->GetFocusBinder(), nullptr);

    choose("KW_GROUP_CROP");
    // KW_GROUP_PANEL is a child of KW_GROUP_CROP. Moving the parent into its own child would cut
    // both from the screen, so the command is refused, adds no history entry and still uses up the
    // mark.
    editor().OnTreeToolCallBack(kTreeToolMark, nullptr);
    EXPECT_NE(uiTreeTool::GetTreeTool()->GetCacheBinder(), nullptr);
    choose("KW_GROUP_PANEL");
    editor().OnTreeToolCallBack(kTreeToolMoveHere, nullptr);
    EXPECT_EQ(record("KW_GROUP_PANEL")->GetParentCfg(), record("KW_GROUP_CROP")) << "not into itself";
    EXPECT_EQ(entries().size(), 2U);
    EXPECT_EQ(uiTreeTool::GetTreeTool()->GetCacheBinder(), nullptr);

    choose(kScreen);
    editor().OnTreeToolCallBack(kTreeToolDelete, nullptr);
    EXPECT_EQ(entries().size(), 2U) << "the screen stays";
    EXPECT_NE(tree.FindNodeWithKey(tree.GetTreeIndex(), screen), nullptr);

    pressToolBar(uiToolBar::kSaveXml);
    const std::string layout = savedFile("FrameworkConfig.xml");
    // Order of the keys in the text, nested ones included: KW_GROUP_PANEL stands inside
    // KW_GROUP_CROP and so comes between it and KW_GROUP_PANEL_RIGHT.
    const std::vector<std::string> kOrder = {"KW_BACKDROP",        "KW_TITLE",       "KW_GROUP_PANEL_LEFT",
                                             "KW_GROUP_CROP",      "KW_GROUP_PANEL", "KW_GROUP_PANEL_RIGHT",
                                             "KW_GROUP_PANEL_DOWN"};
    for (size_t i = 1; i < kOrder.size(); ++i) {
        EXPECT_LT(positionOf(layout, kOrder[i - 1]), positionOf(layout, kOrder[i])) << kOrder[i];
    }
    EXPECT_EQ(positionOf(layout, "KW_GROUP_PANEL_TOP"), std::string::npos);
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);

    ASSERT_TRUE(launch());
    // These are the direct children of the screen, so KW_GROUP_PANEL is absent here although the
    // file still has it, one level down.
    const std::vector<std::string> kRestarted = {"KW_BACKDROP",          "KW_TITLE",
                                                 "KW_GROUP_PANEL_LEFT",  "KW_GROUP_CROP",
                                                 "KW_GROUP_PANEL_RIGHT", "KW_GROUP_PANEL_DOWN"};
    for (size_t i = 0; i < kRestarted.size(); ++i) {
        EXPECT_EQ(record(kScreen)->GetChildren()[i]->GetKey(), kRestarted[i]);
    }
}

TEST_F(LayoutEditor, AMarkedNodeMovesBehindTheChosenOneAndAMarkGoesWithWhatItMarks) {
    open();
    CCfg* screen = record(kScreen);
    // For a record that is not a direct child, std::find gives end() and the result equals the
    // number of children.
    const auto indexOf = [screen](const std::string& key) {
        const auto& children = screen->GetChildren();
        return std::find(children.begin(), children.end(), record(key)) - children.begin();
    };
    const auto choose = [&](const std::string& key) {
        editor().ChooseFocus(record(key));
        step();
    };
    uiTreeTool& tool = *uiTreeTool::GetTreeTool();
    const std::string target = "KW_GROUP_PANEL_RIGHT";
    // Built before the move, since the history names the target by its index at that time. Taking
    // KW_TITLE away from in front of it lowers that index by one.
    const std::string targetKey = target + kScreen + std::to_string(indexOf(target));

    choose("KW_TITLE");
    editor().OnTreeToolCallBack(kTreeToolMark, nullptr);
    choose(target);
    editor().OnTreeToolCallBack(kTreeToolMoveHere, nullptr);
    step(20);
    EXPECT_EQ(indexOf("KW_TITLE"), indexOf(target) + 1);
    EXPECT_EQ(widget(kScreen).GetNextChild(&widget(target)), &widget("KW_TITLE"));
    EXPECT_EQ(tool.GetCacheBinder(), nullptr);
    ASSERT_EQ(entries().size(), 1U);
    EXPECT_EQ(entries()[0].kind, HistoryKind::kMove);
    EXPECT_EQ(entries()[0].key, "KW_TITLEKW_MAINMENU1");
    EXPECT_EQ(entries()[0].attributes, (std::map<std::string, std::string>{{"Key", targetKey}}));
    EXPECT_EQ(entries()[0].after, 1);

    // Deleting a node takes a mark inside it along.
    choose("KW_GROUP_PANEL");
    // The mark is on KW_GROUP_PANEL, but its parent KW_GROUP_CROP is what gets deleted. The tool
    // must therefore drop marks on descendants as well as on the deleted record itself.
    editor().OnTreeToolCallBack(kTreeToolMark, nullptr);
    ASSERT_NE(tool.GetCacheBinder(), nullptr);
    choose("KW_GROUP_CROP");
    editor().OnTreeToolCallBack(kTreeToolDelete, nullptr);
    step();
    EXPECT_EQ(screen->FindCfg("KW_GROUP_CROP"), nullptr);
    EXPECT_EQ(tool.GetCacheBinder(), nullptr);
    EXPECT_TRUE(tool.GetElement("BtnRight")->IsRender()) << "the mark button is back";
    EXPECT_FALSE(tool.GetElement("BtnLeft")->IsRender());
    EXPECT_STREQ(dynamic_cast<uiNode&>(*tool.GetElement("BtnText")).GetText(), "");
    // One entry for the move and one for the delete; setting and losing a mark is not an edit and
    // records nothing.
    EXPECT_EQ(entries().size(), 2U);
}

TEST_F(LayoutEditor, TemplateInstanceAndScreenRootsReachTheirOwnElements) {
    open();
    const std::string card = offlineGroupKey();
    // The part of the card's key before the first slash names the template instance, and the
    // elements inside that instance are reached as instance/element.
    const std::string instanceKey = card.substr(0, card.find('/'));
    GUI& logo = widget(instanceKey + "/KW_GROUP_CONSOLE_LOGO");
    // Kept as a number, to be compared with the logo of the lobby that the second launch builds at
    // the end.
    const float logoY = logo.GetStartPosY();
    // The logo belongs to a template instance, so tapping it on the screen also brings the
    // template tree forward in place of the layout tree.
    tapWidget(logo);
    step(20);
    uiTree& templates = *editor().GetDuiTree();
    EXPECT_TRUE(editor().IsDuiTreeMode());
    EXPECT_TRUE(templates.IsVisible());
    CCfg* logoRecord = record(instanceKey + "/KW_GROUP_CONSOLE_LOGO");
    EXPECT_EQ(board().GetCurBinder()->GetCfg(), logoRecord);
    typeIntoRow("OffsetY", "40");
    tapWidget(*board().GetSaveButton());

    // The logo's parent is the root of the instance. An edit there has to reach the template's own
    // top element in DUI.xml and not the place in the layout that uses the template.
    CCfg* instance = logoRecord->GetParentCfg();
    ASSERT_TRUE(instance->IsDui());
    uiNode* instanceRow = templates.FindNodeWithKey(templates.GetTreeIndex(), instance);
    ASSERT_NE(instanceRow, nullptr);
    tapWidget(*instanceRow);
    EXPECT_EQ(board().GetCurBinder()->GetCfg(), instance);
    typeIntoRow("Caption", "单机牌桌");
    tapWidget(*board().GetSaveButton());

    // Back to the layout tree, because the screen's own record has its row there. Its caption must
    // go to FrameworkConfig.xml, while the two edits before go to DUI.xml.
    tapWidget(*editor().GetDuiFold());
    step(20);
    EXPECT_FALSE(editor().IsDuiTreeMode());
    uiTree& layouts = *editor().GetTree();
    tapWidget(*layouts.FindNodeWithKey(layouts.GetTreeIndex(), record(kScreen)));
    typeIntoRow("Caption", "大厅");
    tapWidget(*board().GetSaveButton());
    ASSERT_EQ(entries().size(), 3U);

    pressToolBar(uiToolBar::kSaveXml);
    const std::string templatesFile = savedFile("DUI.xml");
    // Cuts out the text of one template, so that the finds below show in which template the values
    // landed. The searches from consoleEnd on then make sure that later templates did not get
    // them.
    const size_t console = templatesFile.find("<DUI Type=\"DGroupConsole\">");
    const size_t consoleEnd = templatesFile.find("</DUI>", console);
    const std::string inConsole = templatesFile.substr(console, consoleEnd - console);
    EXPECT_NE(inConsole.find("Caption=\"单机牌桌\""), std::string::npos) << inConsole;
    EXPECT_NE(inConsole.find("Offset=\"0,40\""), std::string::npos) << inConsole;
    EXPECT_EQ(templatesFile.find("单机牌桌", consoleEnd), std::string::npos) << "the other cards keep theirs";
    EXPECT_EQ(templatesFile.find("Offset=\"0,40\"", consoleEnd), std::string::npos);
    const std::string layout = savedFile("FrameworkConfig.xml");
    const size_t top = layout.find("<GUI Key=\"KW_MAINMENU\"");
    ASSERT_NE(top, std::string::npos);
    EXPECT_NE(layout.substr(top, layout.find('>', top) - top).find("Caption=\"大厅\""), std::string::npos);
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);

    ASSERT_TRUE(launch());
    EXPECT_EQ(widget(instanceKey + "/KW_GROUP_CONSOLE_LOGO").GetStartPosY() - logoY, 6);
}

TEST_F(LayoutEditor, AnUpdateBlockNamesTheWidgetAndIsRewrittenInPlace) {
    open();
    tapWidget(widget("KW_TITLE"));
    typeIntoRow("ScaleY", "1.25");
    tapWidget(*board().GetSaveButton());
    pressToolBar(uiToolBar::kSaveUpdate);
    const std::string layout = savedFile("FrameworkConfig.xml");
    // An update block is named after the window's width and height, so edits made at 960 by 640
    // land in the block 960-640.
    const size_t block = layout.find("ID=\"960-640\"");
    ASSERT_NE(block, std::string::npos) << layout.substr(layout.rfind("<UUI"));
    const std::string inBlock = layout.substr(block, layout.find("</UUI>", block) - block);
    EXPECT_NE(inBlock.find("<UUI Keyword=\"KW_TITLE\" ScaleY=\"1.25\" />"), std::string::npos) << inBlock;
    // The first place in the whole file equals the first place from the block on, so the value
    // does not occur before the block, where the layout's own element stands.
    EXPECT_EQ(layout.find("ScaleY=\"1.25\""), layout.find("ScaleY=\"1.25\"", block)) << "the layout itself keeps 1";
    EXPECT_FALSE(std::filesystem::exists(GetWritablePath("Resources/GUIAnimation.xml")));
    // Unlike saving the layout, saving an update block keeps the history. The same entry is
    // therefore written a second time below, which must replace the title's line and not add
    // another.
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 1U);

    pressToolBar(uiToolBar::kSaveUpdate);
    const std::string again = savedFile("FrameworkConfig.xml");
    const size_t first = again.find("Keyword=\"KW_TITLE\"");
    EXPECT_EQ(again.find("Keyword=\"KW_TITLE\"", first + 1), std::string::npos) << "rewritten, not added";

    // Update blocks are read once per process: a new one reads them again.
    CLCFG::ms_UpdateCfgMap.clear();
    ASSERT_TRUE(launch());
    EXPECT_EQ(record("KW_TITLE")->GetScaleY(), 1.25F);
    // The block is that of 960 x 640: in a window of another size the title keeps the scale of its layout.
    CLCFG::ms_UpdateCfgMap.clear();
    ASSERT_TRUE(launchAt(1280, 720));
    EXPECT_EQ(record("KW_TITLE")->GetScaleY(), 0.9F);
}

TEST_F(LayoutEditor, AFailedSaveKeepsTheWorkAndSaysWhere) {
    open();
    tapWidget(widget("KW_TITLE"));
    typeIntoRow("OffsetX", "-180");
    tapWidget(*board().GetSaveButton());
    typeIntoRow("ScaleY", "1.25");
    tapWidget(*board().GetSaveButton());
    // Two saves on the same record stay two entries; they are not merged by record.
    ASSERT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 2U);
    const std::string blocked = GetWritablePath("Resources/FrameworkConfig.xml");
    // A folder in the place of the file makes writing it impossible, and the file put inside keeps
    // that folder from being empty and so from being simply replaced.
    std::filesystem::create_directories(blocked);
    ASSERT_TRUE(replaceFile(blocked + "/inside", "kept"));

    EXPECT_FALSE(uiPretty::SaveXMLToGUI());
    EXPECT_NE(log.text().find(blocked), std::string::npos);
    EXPECT_EQ(readFile(blocked + "/inside"), "kept");
    // The history may be emptied only after a successful write. Since both entries are still
    // there, the same save succeeds below once the folder is gone, with no edit typed again.
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 2U);

    std::filesystem::remove_all(blocked);
    EXPECT_TRUE(uiPretty::SaveXMLToGUI());
    EXPECT_NE(savedFile("FrameworkConfig.xml").find("Offset=\"-180,-20\""), std::string::npos);
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);
}

}  // namespace

namespace {

// Counts the widget itself and everything under it. GetNextChild(nullptr) gives the first child,
// and a null result ends the list, so a widget without children counts as 1.
size_t widgetsBelow(const GUI& widget) {
    size_t count = 1;
    for (GUI* child = widget.GetNextChild(nullptr); child; child = widget.GetNextChild(child)) {
        count += widgetsBelow(*child);
    }
    return count;
}

// The widgets of the screen, and those of the editor while it is kept closed.
size_t liveWidgets() {
    // A closed editor has no parent and cannot be reached from the root, so it is added
    // separately. An open one already hangs under the root and would be counted twice without the
    // parent check.
    const uiPretty* editor = uiPretty::GetPretty();
    return widgetsBelow(AppStage::root()) + (editor && !editor->GetParent() ? widgetsBelow(*editor) : 0);
}

// Returns whether the table's scene was reached, so that callers can assert it and stop instead of
// working on with the wrong screen.
bool openTable(AppStage& app) {
    app.tapWidget(app.offlineGroupKey());
    return app.runUntilScene(SceneId::kOfflineTable);
}

bool leaveTable(AppStage& app) {
    app.key(engine::Key::kBack);
    return app.runUntilScene(SceneId::kLobby);
}

TEST_F(LayoutEditor, GoesWithItsScreenAndOpensAnewOverTheNext) {
    open();
    // With the editor open, a tap on the screen normally chooses a widget. After this button taps
    // go to the game, which is how the next line can open the table through the shrunken lobby.
    pressToolBar(uiToolBar::kPlayGame);
    ASSERT_TRUE(openTable(*this)) << "the touch reaches the shrunken lobby";
    // Leaving the screen destroys the editor, while closing it would keep it. GetPretty() must be
    // null so that no binding of the lobby survives into the next scene.
    EXPECT_EQ(uiPretty::GetPretty(), nullptr);
    EXPECT_EQ(uiPretty::GetRootBinder(), nullptr);

    open();
    ASSERT_NE(uiPretty::GetPretty(), nullptr);
    EXPECT_EQ(uiPretty::GetRootBinder()->GetCfg()->GetKey(), "KW_FRAMEWORK");
    uiTree* templates = editor().GetDuiTree();
    ASSERT_NE(templates, nullptr);
    // Climbs from the root of each template tree to the topmost record. If a tree still listed an
    // instance of the lobby, the climb would end at another key than that of the table's screen.
    for (int i = 0; i < templates->GetTreeCount(); ++i) {
        const CCfg* top = templates->GetTree(i)->root;
        while (top->GetParentCfg()) {
            top = top->GetParentCfg();
        }
        EXPECT_EQ(top->GetKey(), "KW_FRAMEWORK") << "no instance of the lobby";
    }
}

TEST_F(LayoutEditor, OpeningClosingAndTripsLeaveNothingBehind) {
    constexpr int kOpens = 50;
    constexpr int kTrips = 20;
    constexpr int kWarmUpTrips = 5;
    constexpr size_t kLeeway = 512 * 1024;
    // Log text gathered in memory over the many rounds would count in the heap figures compared at
    // the end, so the sink is emptied first.
    setLogSink({});
    open();
    toggleLayoutEditor();
    step(15);
    // The baseline is taken with the editor already created and closed, since the first opening
    // builds it and later ones reuse it.
    const size_t widgets = liveWidgets();
    // Two frames are far fewer than opening or closing takes, so each toggle interrupts the
    // movement of the one before. Widgets left behind by an interrupted movement would show in the
    // count.
    for (int i = 0; i < kOpens; ++i) {
        toggleLayoutEditor();
        step(2);
        toggleLayoutEditor();
        step(2);
    }
    step(15);
    EXPECT_EQ(liveWidgets(), widgets);

    size_t afterWarmUp = 0;
    size_t lobbyWidgets = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        ASSERT_TRUE(openTable(*this)) << trip;
        open();
        ASSERT_NE(uiPretty::GetRootBinder(), nullptr) << trip;
        // Closes and leaves at once, so the scene changes while the editor is still on its way
        // out.
        toggleLayoutEditor();
        ASSERT_TRUE(leaveTable(*this)) << trip;
        open();
        ASSERT_NE(uiPretty::GetRootBinder(), nullptr) << trip;
        toggleLayoutEditor();
        step(15);
        device().forgetCalls();
        // The figures are taken after the fifth trip, when what is loaded once is in place. The
        // leeway of 524288 bytes then covers the 15 trips left, so a steady loss of about 35 KB a
        // trip fails the test.
        if (trip + 1 == kWarmUpTrips) {
            afterWarmUp = heapInUse();
            lobbyWidgets = liveWidgets();
        }
    }
    EXPECT_EQ(liveWidgets(), lobbyWidgets);
    EXPECT_LT(heapInUse(), afterWarmUp + kLeeway)
        << "bytes after the first " << kWarmUpTrips << " trips: " << afterWarmUp;
}

}  // namespace

namespace {

// Searches depth first and tests a record before its children, so the first match in document
// order wins. Returns null if no record below has the type.
CCfg* instanceOfType(CCfg* record, const std::string& type) {
    if (record->GetDuiType() == type) {
        return record;
    }
    for (CCfg* child : record->GetChildren()) {
        if (CCfg* found = instanceOfType(child, type)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(LayoutEditor, AnInstanceRootReachesTheRootOfItsOwnTemplate) {
    // The table has to be open before the editor, because the editor takes its root from the
    // screen it opens over, and the instance is looked for under that root.
    ASSERT_TRUE(openTable(*this));
    open();
    CCfg* info = instanceOfType(uiPretty::GetRootBinder()->GetCfg(), "DPlayerInfo");
    ASSERT_NE(info, nullptr);
    editor().ChooseFocus(info);
    step(20);
    // On the layout tree an instance only switches trees; its root is chosen on the template tree.
    ASSERT_TRUE(editor().IsDuiTreeMode());
    uiTree& instances = *editor().GetDuiTree();
    uiNode* root = instances.FindNodeWithKey(instances.GetTreeIndex(), info);
    ASSERT_NE(root, nullptr);
    tapWidget(*root);
    ASSERT_NE(board().GetCurBinder(), nullptr);
    ASSERT_EQ(board().GetCurBinder()->GetCfg(), info);
    typeIntoRow("Caption", "信息");
    tapWidget(*board().GetSaveButton());
    pressToolBar(uiToolBar::kSaveXml);
    const std::string templates = savedFile("DUI.xml");
    const size_t face = templates.find("<DUI Type=\"DPlayerFace\">");
    const size_t own = templates.find("<DUI Type=\"DPlayerInfo\">");
    ASSERT_NE(own, std::string::npos);
    // The caption's first place in the whole file is also its first place from this template on,
    // so no template before it was changed. The next check keeps it in front of this template's
    // end.
    EXPECT_EQ(templates.find("Caption=\"信息\""), templates.find("Caption=\"信息\"", own));
    EXPECT_LT(templates.find("Caption=\"信息\"", own), templates.find("</DUI>", own));
    const std::string faceTemplate = templates.substr(face, templates.find("</DUI>", face) - face);
    EXPECT_EQ(faceTemplate.find("信息"), std::string::npos) << "DPlayerFace's root, keyed alike, stays as it was";
}

}  // namespace

namespace {

TEST_F(LayoutEditor, TheTabsSwitchToAnimationModeAndBackToTheTreeThatWasShown) {
    open();
    const std::string card = offlineGroupKey();
    const std::string logo = card.substr(0, card.find('/')) + "/KW_GROUP_CONSOLE_LOGO";
    // Starts from the template tree on purpose: animation mode has to remember which tree was
    // shown, and the later pick of KW_TITLE has to change that.
    tapWidget(widget(logo));
    step(20);
    ASSERT_TRUE(editor().IsDuiTreeMode());

    tapWidget(*editor().GetAnimationTab());
    step(16);
    uiAniBoard& animations = *editor().GetAniBoard();
    EXPECT_EQ(editor().GetAniMenu()->GetWorldPos(), Point(0, 0));
    // In animation mode the screen is shown at 11/12, which is 880 by 586.67 of 960 by 640. That
    // leaves 80 at the left for the menu and 53.33 below for this board.
    EXPECT_NEAR(animations.GetWorldPosX(), 80, 0.01);
    EXPECT_NEAR(animations.GetWorldPosY(), 586.67, 0.01);
    EXPECT_EQ(animations.GetCurBinder(), board().GetCurBinder());
    // The new panels have arrived after 16 frames, but the old ones need a few more before they
    // are hidden.
    step(4);
    EXPECT_FALSE(editor().GetDuiTree()->IsVisible());
    EXPECT_FALSE(board().IsVisible());
    EXPECT_TRUE(editor().GetLayoutTab()->IsVisible());
    EXPECT_NEAR(widget(kScreen).GetScaleX(), 11.0 / 12, 1e-4);

    // Picked in animation mode, a record of the screen takes the layout tree back with it.
    tapWidget(widget("KW_TITLE"));
    EXPECT_EQ(animations.GetCurBinder()->GetCfg(), record("KW_TITLE"));
    tapWidget(*editor().GetLayoutTab());
    step(20);
    EXPECT_FALSE(editor().IsDuiTreeMode());
    EXPECT_TRUE(editor().GetTree()->IsVisible());
    EXPECT_EQ(editor().GetTree()->GetWorldPos(), Point(0, 0));
    EXPECT_NEAR(board().GetWorldPosY(), 426.67, 0.01);
    EXPECT_EQ(rowText("Key"), "KW_TITLE");
    EXPECT_NEAR(widget(kScreen).GetScaleX(), 2.0 / 3, 1e-4);
}

TEST_F(LayoutEditor, ClosedInAnimationModeItOpensAgainInLayoutMode) {
    open();
    tapWidget(*editor().GetAnimationTab());
    step(20);
    ASSERT_TRUE(editor().GetAniMenu()->IsVisible());

    // The editor is kept when closed, so its panels also keep their state. Opening has to reset
    // mode, positions and alpha, or the animation panels would come back over the layout ones.
    toggleLayoutEditor();
    step(15);
    toggleLayoutEditor();
    step(30);
    EXPECT_FALSE(editor().GetAniMenu()->IsVisible());
    EXPECT_FALSE(editor().GetAniBoard()->IsVisible());
    EXPECT_FALSE(editor().GetLayoutTab()->IsVisible());
    EXPECT_TRUE(editor().GetAnimationTab()->IsVisible());
    // Switching modes fades the panels, so being visible is not enough: a panel left faded out by
    // the earlier switch would pass that check and still not be seen.
    EXPECT_EQ(editor().GetAnimationTab()->GetAlpha(), 255);
    EXPECT_TRUE(editor().GetTree()->IsVisible());
    EXPECT_TRUE(board().IsVisible());
    EXPECT_EQ(board().GetAlpha(), 255);
    EXPECT_NEAR(board().GetWorldPosY(), 426.67, 0.01);
    EXPECT_NEAR(widget(kScreen).GetScaleX(), 2.0 / 3, 1e-4);

    // The animation tab then takes the editor into animation mode as before.
    tapWidget(*editor().GetAnimationTab());
    step(20);
    EXPECT_TRUE(editor().GetAniMenu()->IsVisible());
    EXPECT_EQ(editor().GetAniMenu()->GetWorldPos(), Point(0, 0));
}

}  // namespace

namespace {

// The board records at its own pace: a clock that the test moves.
class AnimationMode : public LayoutEditor {
protected:
    void SetUp() override {
        // The base starts the app first; the tick source is set after it and stays in force until
        // TearDown.
        LayoutEditor::SetUp();
        uiAniBoard::SetTickSource([this] { return ticks; });
    }
    void TearDown() override {
        // The source captures this fixture, so it must be removed before the fixture is destroyed;
        // otherwise the board would call into a dead object.
        uiAniBoard::SetTickSource(nullptr);
        LayoutEditor::TearDown();
    }

    // Time stands still for the board unless a test adds to this value. The tests add 150 a frame,
    // which makes the board take one recorded frame per step.
    int32_t ticks = 1000;
};

TEST_F(AnimationMode, ARecordedScaleIsSavedWithTheLayoutByTheToolBar) {
    constexpr char kId[] = "AniFor{KW_TITLE}";
    open();
    tapWidget(widget("KW_TITLE"));
    // The animation tab runs up the left edge under the layout tree, over (0-30, 426.67-640).
    const Rect tab = drawn(*editor().GetAnimationTab());
    EXPECT_EQ(tab.left, 0);
    EXPECT_EQ(tab.right, 30);
    EXPECT_NEAR(tab.top, 426.67, 0.01);
    EXPECT_NEAR(tab.bottom, 640, 0.5);  // a third of the height in whole pixels
    tap(15, 600);
    step(16);
    uiAniBoard& animations = *editor().GetAniBoard();
    EXPECT_EQ(editor().GetAniMenu()->GetWorldPos(), Point(0, 0));
    EXPECT_NEAR(animations.GetWorldPosX(), 80, 0.01);
    EXPECT_NEAR(animations.GetWorldPosY(), 586.67, 0.01);
    EXPECT_STREQ(animations.GetIDItem()->GetText(), "110");
    tapWidget(*animations.GetIDItem());
    // The title starts with the animation "110". The "+" entry makes a new animation named after
    // the widget, so recording does not change a shipped one; its time lines start empty.
    tapWidget(*uiMenu::GetMenu(uiMenu::kAnimationIds)->FindMenuNode("+"));
    ASSERT_STREQ(animations.GetIDItem()->GetText(), kId);
    for (int each = 0; each < uiAniBoard::kLineCount; ++each) {
        EXPECT_EQ(animations.GetTimeLine(static_cast<uiAniBoard::LINE>(each))->GetValueCount(), 0U) << each;
    }
    // The record button's dot: grey, orange once armed, red while it records.
    const Rect recordBox = drawn(*animations.GetBtnRecord());
    // Samples the drawn picture at the middle of the button, 20 below its top. It reads the pixel
    // anew at each call, so a frame must have been drawn since the state changed.
    const auto recordDot = [&] {
        return pixel(static_cast<int>(recordBox.left + recordBox.width() / 2), static_cast<int>(recordBox.top + 20));
    };
    EXPECT_TRUE(isNear(recordDot(), {0x90, 0x90, 0x90})) << recordDot();
    tapWidget(*animations.GetBtnRecord());
    EXPECT_TRUE(isNear(recordDot(), {0xE2, 0x50, 0x00})) << recordDot();

    // Pressed and slid off, the property button leaves its slider under the finger.
    const Rect button = drawn(*editor().GetAniMenu()->GetBtnProperty(uiAniMenu::kScale));
    const Point on(button.left + button.width() / 2, button.top + button.height() / 2);
    press(on.x, on.y);
    step();
    moveTo(on.x + 120, on.y);
    step();
    moveTo(on.x + 160, on.y + 30);
    step();
    lift(on.x + 160, on.y + 30);
    step();
    uiScrollLine* slider = uiScrollLine::GetScrollLine(kScrollScale);
    ASSERT_TRUE(slider->IsVisible());
    EXPECT_NEAR(slider->GetWorldPosX(), on.x + 160, 0.01);
    EXPECT_NEAR(slider->GetWorldPosY(), on.y + 30, 0.01);
    const Point thumb = slider->GetThumb()->GetWorldPos();
    // The thumb is held 16 in from its corner, so a move of the finger by 41.6 moves the thumb by
    // the same amount, which brings the scale to 2.
    press(thumb.x + 16, thumb.y + 16);
    moveTo(thumb.x + 16, thumb.y + 16 + 41.6F);
    for (int frame = 0; frame < 30; ++frame) {
        // The step comes before the clock moves on, so the first frame is recorded at the starting
        // tick and 30 rounds give 30 keyframes, numbered 0 to 29.
        step();
        ticks += 150;
    }
    EXPECT_TRUE(isNear(recordDot(), {0xFF, 0x00, 0x00})) << "red while recording: " << recordDot();
    lift(thumb.x + 16, thumb.y + 16 + 41.6F);
    step();
    EXPECT_NEAR(widget("KW_TITLE").GetScaleX(), 2, 1e-4);

    EXPECT_NEAR(animations.GetBtnSave()->GetWorldPosX(), 440, 0.01);
    EXPECT_NEAR(animations.GetBtnSave()->GetWorldPosY(), 554.67, 0.01);
    tapWidget(*animations.GetBtnSave());
    GUIAnimation* saved = GUIAnimation::GetAnimationByKey(kId);
    // Goes through the sequence types up to Sound and expects a sequence for Scale alone. A
    // property that was not touched must not be saved, as it would then override the widget's
    // value in playback.
    for (int type = 0; type <= static_cast<int>(GUISequenceType::Sound); ++type) {
        const auto each = static_cast<GUISequenceType>(type);
        EXPECT_EQ(saved->GetSequence(each) != nullptr, each == GUISequenceType::Scale) << type;
    }
    const GUISequenceProperty* scale = saved->GetSequence(GUISequenceType::Scale);
    ASSERT_NE(scale, nullptr);
    std::vector<GUIKeyframe*> keyframes;
    scale->getKeyframes(keyframes);
    ASSERT_EQ(keyframes.size(), 30U);
    for (size_t k = 0; k < keyframes.size(); ++k) {
        // Keyframes are stored 1/60 of a second apart, whatever ticks passed while recording:
        // number 29 is at 29/60, about 0.483. The division is done in double and then narrowed, as
        // the comparison is exact.
        EXPECT_EQ(keyframes[k]->getTime(), static_cast<float>(static_cast<double>(k) / 60)) << k;
    }
    EXPECT_EQ(record("KW_TITLE")->GetInAnimationID(), kId);
    ASSERT_EQ(entries().size(), 1U);
    EXPECT_EQ(entries()[0].attributes, (std::map<std::string, std::string>{{"InAnimationID", kId}}));
    EXPECT_EQ(uiHistory::GetHistory()->GetAniIDCount(), 1U);

    // The tool bar with its save button belongs to layout mode, so the test goes back there first.
    tapWidget(*editor().GetLayoutTab());
    step(20);
    pressToolBar(uiToolBar::kSaveXml);
    EXPECT_EQ(uiHistory::GetHistory()->GetHistoryCount(), 0U);
    // The shipped animations, each as it was, and then the new one.
    TiXmlDocument shipped;
    TiXmlDocument written;
    ASSERT_TRUE(shipped.LoadFile((assetsFolder() + "GUIAnimation.xml").c_str()));
    ASSERT_TRUE(written.LoadFile(GetWritablePath("Resources/GUIAnimation.xml")));
    // The file has several elements at its top level, so RootElement() is just the first of them
    // and the rest are reached as its siblings.
    const TiXmlElement* ours = written.RootElement();
    for (const TiXmlElement* kept = shipped.RootElement(); kept; kept = kept->NextSiblingElement()) {
        ASSERT_NE(ours, nullptr);
        TiXmlPrinter keptText;
        TiXmlPrinter oursText;
        // Both elements are printed by the same printer, so differences in the files' spacing do
        // not count while attributes, their order and the children do.
        kept->Accept(&keptText);
        ours->Accept(&oursText);
        EXPECT_EQ(oursText.Str(), keptText.Str());
        ours = ours->NextSiblingElement();
    }
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(ours->NextSiblingElement(), nullptr);
    EXPECT_STREQ(ours->Value(), "GUIAnimation");
    EXPECT_STREQ(ours->Attribute("ID"), kId);
    int rows = 0;
    for (const TiXmlElement* row = ours->FirstChildElement(); row; row = row->NextSiblingElement(), ++rows) {
        EXPECT_STREQ(row->Value(), "KeyFrame");
        // The file holds the frame number, 0 to 29, where the loaded keyframe holds seconds.
        EXPECT_EQ(row->Attribute("Time"), std::to_string(rows));
        EXPECT_STREQ(row->Attribute("Scale"), "2.00,2.00");
        // The second attribute has no successor, so a row consists of Time and Scale and nothing
        // else.
        EXPECT_EQ(row->FirstAttribute()->Next()->Next(), nullptr) << rows;
    }
    EXPECT_EQ(rows, 30);
    const std::string layout = savedFile("FrameworkConfig.xml");
    const size_t at = layout.find("Key=\"KW_TITLE\"");
    ASSERT_NE(at, std::string::npos);
    const std::string title = layout.substr(at, layout.find('>', at) - at);
    EXPECT_NE(title.find(std::string("InAnimationID=\"") + kId + "\""), std::string::npos) << title;
}

}  // namespace

namespace {

TEST_F(AnimationMode, APositionDraggedWithTheSelectionFrameIsRecordedAndPlayedBack) {
    open();
    tapWidget(widget("KW_TITLE"));
    tapWidget(*editor().GetAnimationTab());
    step(20);
    uiAniBoard& animations = *editor().GetAniBoard();
    tapWidget(*animations.GetIDItem());
    tapWidget(*uiMenu::GetMenu(uiMenu::kAnimationIds)->FindMenuNode("+"));
    tapWidget(*animations.GetBtnRecord());
    // Checked, the position lets the frame be dragged.
    tapWidget(*editor().GetAniMenu()->GetBtnPos());
    ASSERT_TRUE(editor().GetFocus()->IsDragDrop());
    const float start = widget("KW_TITLE").GetStartPosX();

    // Five frames of 10 pixels each on the screen, which is shown at 11/12 of its size.
    const Rect box = drawn(*editor().GetFocus());
    const Point from(box.left + box.width() / 2, box.top + box.height() / 2);
    press(from.x, from.y);
    // This frame passes with the finger down but not yet moved. It becomes the first recorded
    // value, an empty one, and makes the count 6 for five moves.
    step();
    for (int frame = 1; frame <= 5; ++frame) {
        ticks += 150;
        moveTo(from.x + 10 * static_cast<float>(frame), from.y);
        step();
    }
    lift(from.x + 50, from.y);
    step();
    const uiTimeLine& moves = *animations.GetTimeLine(uiAniBoard::kPosLine);
    ASSERT_EQ(moves.GetValueCount(), 6U);
    EXPECT_EQ(moves.values()[0], PropertyValue{});
    for (UINT frame = 1; frame <= 5; ++frame) {
        // A finger movement of 10 pixels on a screen shown at 11/12 is 10 * 12 / 11, about 10.91,
        // in the layout's own units. The values are steps from frame to frame, not distances from
        // the start.
        EXPECT_NEAR(moves.values()[frame].x, 10 * 12.0 / 11, 1e-3) << frame;
        EXPECT_NEAR(moves.values()[frame].y, 0, 1e-3) << frame;
    }
    // Recording is no layout edit.
    EXPECT_TRUE(entries().empty());
    // The drag moved the widget but must leave its record alone; otherwise the offset would change
    // in the layout as well as in the animation.
    EXPECT_EQ(record("KW_TITLE")->GetOffsetX(), -200);

    // Going to the first frame puts the title back where it stood before the drag, so the playback
    // below starts from a known place.
    tapWidget(*animations.GetBtnGoFirst());
    EXPECT_FLOAT_EQ(widget("KW_TITLE").GetStartPosX(), start);
    tapWidget(*animations.GetBtnPlay());
    // Ten rounds are more than the six recorded frames need, so the playback has to stop by itself
    // before the loop ends.
    for (int frame = 0; frame < 10; ++frame) {
        ticks += 150;
        step();
    }
    EXPECT_FALSE(animations.IsPlaying());
    // The five steps add up on playback: 50 * 12 / 11 is about 54.55 to the right of the start.
    EXPECT_NEAR(widget("KW_TITLE").GetStartPosX(), start + 50 * 12.0 / 11, 1e-2);
}

}  // namespace
