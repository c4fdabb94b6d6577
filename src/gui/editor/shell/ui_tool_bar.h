// The editor's tool bar: "关闭", "保存XML", "保存XML(UUI)" and "操作游戏" from the right end, and a fold knob that
// slides the bar out of the way. It reports the buttons to its owner (577 with the button's index).
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"

class uiBtnFold;
class uiNode;

class uiToolBar : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiToolBar);

    enum Button { kClose = 0, kSaveXml = 1, kSaveUpdate = 2, kPlayGame = 3 };

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void CreateBtns();
    // Takes the present position as the unfolded one, and jumps to the folded one.
    void InitStartPos();
    void SetFold(bool folded);
    bool IsFold() const { return folded_; }
    uiBtnFold* GetFoldButton() const { return fold_; }
    uiNode* GetButton(Button button) const { return buttons_[button]; }

    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    void OnSize(LONG w, LONG h) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

private:
    Point foldedPosition() const;

    uiNode* buttons_[4] = {};
    uiBtnFold* fold_ = nullptr;
    Point unfolded_;
    bool folded_ = true;
};
