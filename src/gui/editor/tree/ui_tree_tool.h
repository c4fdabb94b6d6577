// The floating panel of icon buttons beside a held row of the layout tree: add, delete, up, down, mark and move the
// marked node here. Folded it is a bubble that can be dragged and opens when tapped. It only reports the button;
// the editor root carries the command out.
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/record/weak_link.h"

class CBinder;
class uiBtnFold;
class uiBtnNode;
class uiNode;

enum TreeToolBtn {
    kTreeToolAdd = 1,
    kTreeToolDelete = 2,
    kTreeToolUp = 3,
    kTreeToolDown = 4,
    kTreeToolMoveHere = 5,
    kTreeToolMark = 6,
    kTreeToolCopy = 7,
};

class TreeToolCallBack {
public:
    virtual ~TreeToolCallBack() = default;
    virtual void OnTreeToolCallBack(TreeToolBtn button, LPCSTR text) = 0;
};

class uiTreeTool : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiTreeTool);

    // The first call makes the tool under the editor root; later ones do nothing while it lives.
    static void InitTreeTool(HGUI root);
    static uiTreeTool* GetTreeTool();

    // Also makes the buttons, and lets the tool be dragged.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    void SetFold(bool folded);
    bool IsFold() const { return folded_; }

    // The marked binding, shown by its record's caption; null clears the mark. A marked binding that has gone
    // reads as no mark.
    void SetCacheBinder(CBinder* binding);
    CBinder* GetCacheBinder() const;
    void Reset() { SetCacheBinder(nullptr); }

    void SetCallBack(TreeToolCallBack* callback) { callback_ = callback; }
    TreeToolCallBack* GetCallBack() const { return callback_; }

    // The elements, by their names; null when one could not be made.
    GUI* GetElement(LPCSTR name) const;

    void OnSize(LONG w, LONG h) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void OnDragTest(Point* proposed, const Point& start) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

private:
    void CreateBtns();
    // Each element with its place in the unfolded tool, and the button value it reports (0 for none).
    struct Element {
        GUI* widget;
        tagPoint place;
        int value;
    };
    std::vector<Element> elements() const;

    uiBtnNode* close_ = nullptr;
    uiBtnNode* add_ = nullptr;
    uiBtnNode* delete_ = nullptr;
    uiBtnNode* copy_ = nullptr;
    uiBtnNode* up_ = nullptr;
    uiBtnNode* down_ = nullptr;
    uiBtnNode* moveHere_ = nullptr;
    uiBtnNode* mark_ = nullptr;
    uiBtnFold* fold_ = nullptr;
    uiNode* text_ = nullptr;
    bool folded_ = true;
    tagPoint pressPos_;
    int pressState_ = -1;
    TreeToolCallBack* callback_ = nullptr;
    WeakLink<CBinder> marked_;
};
