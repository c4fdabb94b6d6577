// The root widget of the layout editor. Opened over a running screen, it shrinks the screen's root widget into the
// upper right of the display and surrounds it with its panels: the tree of layout records (or of template instances)
// on the left, the attribute board along the bottom and the tool bar on the right. The designer picks a widget by
// touching it on the shrunken screen or by choosing its row; every panel then shows that widget's binding. The shell
// routes the panels' commands, carries out the tree tool's structure commands and runs the saves. In animation mode
// the animation menu on the left and the animation board along the bottom take the places of the tree and the
// attribute board.
//
// There is one editor at a time. It lies under the parent of the edited root widget while it is open and is kept,
// detached, while it is closed. When its screen goes, it goes with it, and its end clears every process-wide mark
// of it, so that the next start builds a new one. Bindings and records are only reached through weak links.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/config/binder/binder.h"
#include "gui/config/binder/editor_link.h"
#include "gui/config/record/weak_link.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/tree/ui_tree_tool.h"

class CCfg;
class CCfgUI;
class uiAniBoard;
class uiAniMenu;
class uiBtnFold;
class uiCfgBoard;
class uiFocus;
class uiNode;
class uiToolBar;
class uiTree;

class uiPretty : public GUI, public TreeToolCallBack, public EditedLayout {
public:
    DECLARE_RUNTIME_CLASS(uiPretty);

    using CfgMap = std::map<std::string, CCfg*>;

    // Opens the editor over the binding's widget; nothing without a binding, widget or parent.
    static void StartPretty(CBinder* binding);
    // Closes the editor when it is open.
    static void RemovePretty();
    // The one editor, open or kept; null before the first start and after its end.
    static uiPretty* GetPretty();
    // As in a new process, the next added node is keyed 新节点0. The game never calls it: a test does at its start.
    static void forgetAddedNodes();
    // The binding being edited; null while the editor is closed.
    static CBinder* GetRootBinder() { return ms_pRootBinder.get(); }

    ~uiPretty() override;

    // The binding to edit comes as the user data.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    // Panels and modes.

    void ShowPretty(bool show, bool immediate);
    void ShowAni(bool on);
    void ShowDuiTree(bool on, bool immediate);
    bool IsDuiTreeMode() const { return duiMode_; }

    // Picking and choosing.

    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    LONG ChooseFocus(CCfg* record);
    LONG ClearFocus();
    void SetRoot(CBinder* binding) { root_ = binding; }
    CBinder* GetRoot() const { return root_.get(); }
    uiFocus* GetFocus() const { return focus_; }
    CBinder* FindBinder(CCfg* record);
    // Lists, outer before inner, the rendered bindings whose widgets hold the window point.
    bool FindBinderPointIn(CBinder* binding, FLOAT x, FLOAT y, std::vector<CBinder*>& hits);
    CBinder* AutoCreateCfg(CCfg* record, CCfgUI* container);
    bool AutoReleaseCfg(CCfg* record, CCfgUI* container);
    // The template instances below the root records, by key; the first record of a key wins.
    static bool FindAllDuiCfg(const CfgMap& roots, CfgMap& instances);
    static bool FindDuiCfg(CCfg* record, CfgMap& instances);
    // The layout offset that puts the widget where it stands now, by its alignment codes.
    static bool GetAttOffset(GUI* widget, tagPoint& offset);

    // Commands.

    // A drag of the selection frame goes to the animation board.
    void OnChildDragStart(HGUI child) override;
    void OnChildDragging(HGUI child) override;
    void OnChildDragDrop(HGUI child) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;
    // The tree tool's structure commands; the text plays no part.
    void OnTreeToolCallBack(TreeToolBtn button, LPCSTR text) override;

    // Saving. Each answers whether its file was written.

    static bool SaveXMLToGUI();
    static bool SaveXMLToDUI();
    static bool SaveXMLToUUI(const std::string& id);
    static bool SaveXMLToANI();
    static bool CreateDirectory(const std::string& folder);

    // The panels, null where one could not be made.

    uiTree* GetTree() const { return tree_; }
    uiTree* GetDuiTree() const { return duiTree_; }
    uiCfgBoard* GetCfgBoard() const { return cfgBoard_; }
    uiAniBoard* GetAniBoard() const { return aniBoard_; }
    uiAniMenu* GetAniMenu() const { return aniMenu_; }
    uiToolBar* GetToolBar() const;
    uiBtnFold* GetDuiFold() const { return duiFold_; }
    uiNode* GetLayoutTab() const { return layoutTab_; }
    uiNode* GetAnimationTab() const { return aniTab_; }

private:
    // The edited root widget while it has a parent; null otherwise.
    static GUI* editedWidget();
    // The width and height of the display area: the parent of the edited root widget.
    float areaWidth() const;
    float areaHeight() const;
    bool createPanels(CBinder& binding);
    bool buildTrees(CBinder& binding);
    // Whether the trees stand for exactly these root records and template instances, all still alive.
    bool treesShow(const CfgMap& roots, const CfgMap& instances) const;
    uiNode* makeTab(float x, float y, LONG w, LONG h, LPCSTR text, const tagSize& label);
    void chooseFromTree(HGUI tree, CCfg* record);
    void writeDraggedOffsets(GUI* widget);
    void refreshRow(CCfg* record);
    void toggleGameTouches();
    // A close in animation mode puts the panels of layout mode back at once, so that the next start opens in it.
    void leaveAnimationModeAtOnce(float w, float h);
    void onAnimationMenuClick(HGUI button, CommandParam state);
    void onAnimationMenuCheck(uiNode* node, CommandParam state);
    // Structure commands.
    void addNode(CBinder& chosen);
    void deleteNode(CBinder& chosen);
    void moveNode(CBinder& moved, CBinder& target, bool after);

    static inline WeakLink<CBinder> ms_pRootBinder;
    // Once per editor: the edited root's scale and its correction are taken on the first show.
    static inline bool ms_firstShow = true;
    static inline bool ms_gameTouches = false;

    uiTree* tree_ = nullptr;
    uiTree* duiTree_ = nullptr;
    uiCfgBoard* cfgBoard_ = nullptr;
    uiAniBoard* aniBoard_ = nullptr;
    uiAniMenu* aniMenu_ = nullptr;
    uiFocus* focus_ = nullptr;
    // Lies under the screen's parent, not under the editor.
    GuiLink toolBar_;
    uiBtnFold* duiFold_ = nullptr;
    uiNode* layoutTab_ = nullptr;
    uiNode* aniTab_ = nullptr;
    // The records that the trees were built from, in the order of their maps: roots, then instances.
    std::vector<std::pair<CCfg*, WeakLink<CCfg>>> treeRecords_;
    WeakLink<CBinder> root_;
    bool duiMode_ = false;
    bool savedDuiMode_ = false;
    // Animation mode, from its entry until the layout tab or a close ends it.
    bool aniMode_ = false;
    float rootScaleX_ = 1;
    float rootScaleY_ = 1;
    float rootOffsetX_ = 1;
    float rootOffsetY_ = 1;
};
