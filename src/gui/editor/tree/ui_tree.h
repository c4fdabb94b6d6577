// Trees as scrolling lists of 32-pixel rows, with a strip on the right edge to switch between them. In layout mode
// each tree is one root layout record (or template instance) with a row per record, labelled with its caption,
// indented by depth and foldable; a tap chooses the record, a long hold opens the tree tool beside the row. The
// resource board uses it for plain lists of strings.
//
// Rows keep their record as user data for those who ask, but the tree reads records only through weak links: a
// record that has been released since makes its row unchoosable rather than dangling.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/config/record/weak_link.h"
#include "gui/editor/kit/ui_draw_crop.h"

class CCfg;
class TreeToolCallBack;
class uiBrowse;
class uiNode;
class uiSlider;

class uiTree : public uiDrawCrop {
public:
    DECLARE_RUNTIME_CLASS(uiTree);

    static constexpr float kRowHeight = 32;

    struct RootAtr {
        CCfg* root = nullptr;  // null for a string list
        uiNode* rootRow = nullptr;
        uiBrowse* list = nullptr;
        uiNode* filler = nullptr;
        std::string caption;
    };
    using RootMap = std::map<std::string, CCfg*>;

    ~uiTree() override;

    // The trees of the root records, in key order; the tree of `first` is shown.
    BOOL Create(LPCSTR caption, LONG w, LONG h, const RootMap& roots, CCfg* first, HGUI parent);
    // An empty tree for string lists.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI parent);
    using uiDrawCrop::Create;

    // Trees.

    BOOL AddTree(CCfg* record);
    BOOL AddTree(const std::vector<std::string>& texts);
    void ChangeTree(int index);
    int GetTreeIndex() const { return current_; }
    int GetTreeCount() const { return static_cast<int>(trees_.size()); }
    const RootAtr* GetTree(int index) const;
    uiSlider* GetPartSelector() const { return selector_; }

    // Rows.

    // A row for a new record behind the marked row, at its depth, labelled with the record's key.
    BOOL AddNode(CCfg* record);
    BOOL AddNode(const std::string& text);
    BOOL DelNode(const CCfg* record);
    // Behind the target's last descendant, or in front of the target.
    BOOL BringToNode(const CCfg* moved, const CCfg* target, bool after);
    uiNode* CreateNodeWithCfg(uiNode* parentRow, uiBrowse* list, CCfg* record, BYTE depth, bool topLevel);
    BOOL ReleaseNodeWithCfg(uiNode* row, uiBrowse* list);
    // Clicks the row, after a delay in frames during which no tree switch is taken, and scrolls it to the top.
    BOOL ChooseNode(int index, uiNode* row, UINT delayFrames);
    uiNode* FindNodeWithKey(int index, const CCfg* record) const;
    // The record of a row while it lives.
    CCfg* RecordOf(const uiNode* row) const;

    // Marks.

    void SetFocusState(LPCSTR text, bool check);
    void ClearFocusState();
    void ClearFocusStateInIndex(int index);
    void FocusCurCfgTree(const CCfg* record);
    void ShowTreeBack(bool hide);

    // Arranging.

    void ArrangeTree(int index, bool immediate);
    float ArrangeNode(uiNode* row, float y, bool immediate);
    float CalNodeSize(uiNode* row, float y) const;
    static const CCfg* GetLastCfg(const CCfg* record);

    // Whom the tree tool calls when it is opened beside a row.
    void SetToolCallBack(TreeToolCallBack* callback) { toolCallBack_ = callback; }

    // A tree that is away, in animation mode or as the other mode's tree, has its thousands of rows wait: none of
    // them can be held or moved while it is hidden.
    BOOL OnUpdate(FLOAT /*dt*/) override { return IsVisible(); }
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

private:
    uiBrowse* makeList();
    uiNode* makeFiller(uiBrowse& list);
    uiNode* makeRow(uiBrowse& list, const std::string& text, float y);
    bool buildTree(CCfg* record);
    void drawBackground();
    void openTreeTool(uiNode& row);
    void forget(uiNode* row);
    std::vector<uiNode*> rowsOf(int index) const;

    std::vector<std::unique_ptr<RootAtr>> trees_;
    uiSlider* selector_ = nullptr;
    int current_ = -1;
    int toShow_ = -1;
    bool treeChanged_ = false;
    uiNode* pending_ = nullptr;
    std::map<const uiNode*, WeakLink<CCfg>> records_;
    TreeToolCallBack* toolCallBack_ = nullptr;
};
