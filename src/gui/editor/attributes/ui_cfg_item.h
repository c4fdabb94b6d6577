// One attribute row: a caption left of a light value box, and in the box one of three editors: a text field, a
// value chosen from a shared menu, or a resource chosen on the resource board. A committed value is reported to the
// owner (1027 with the row's user data).
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/editor/menus/ui_menu.h"
#include "gui/editor/resources/ui_res_board.h"

class uiBMText;

class uiCfgItem : public uiDrawCtrl, public MenuCallBack, public ResBoardCallBack {
public:
    DECLARE_RUNTIME_CLASS(uiCfgItem);

    // Also makes the caption label; FALSE when it cannot be made, and the row is then not drawn.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    void InitWithEdit(EditCtrlInputMode mode);
    // A null menu or board changes nothing.
    void InitWithMenu(uiMenu* menu);
    void InitWithResBoard(uiResBoard* board);

    // Into the text field, else the value label, else the caption.
    void SetText(LPCSTR text);
    // The text field's text, else the value label's, else null.
    LPCSTR GetText();
    uiBMText* GetLPTitle() const { return title_; }
    uiBMText* GetLPContent() const { return content_; }
    uiEditCtrl* GetEdit() const { return edit_; }
    void SetUserData(void* data) { userData_ = data; }
    void* GetUserData() const { return userData_; }
    void SetClickState(int state);
    int GetClickState() const { return clickState_; }
    void Refresh();

    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;
    void OnMenuCallBack(uiMenu* menu, LPCSTR text) override;
    void OnResBoardCallBack(uiResBoard* board, LPCSTR name) override;

private:
    void makeContent();
    void openMenu();
    void commit();

    void* userData_ = nullptr;
    uiBMText* title_ = nullptr;
    uiEditCtrl* edit_ = nullptr;
    uiMenu* menu_ = nullptr;
    uiResBoard* board_ = nullptr;
    uiBMText* content_ = nullptr;
    int clickState_ = 0;
};

// The nine-point alignment picker: touching or sliding over it picks a corner, an edge centre or the centre
// (1026 with the point).
class uiAlign : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiAlign);

    enum ALIGN_TYPE { kLT = 0, kCT, kRT, kLC, kCC, kRC, kLB, kCB, kRB };

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void SetAlignType(ALIGN_TYPE point);
    // FALSE, changing nothing, for a text that names none of the nine points.
    bool SetAlignTypeWithString(const std::string& text);
    ALIGN_TYPE GetAlignType() const { return point_; }
    void JudgeAlign(FLOAT x, FLOAT y);
    void Refresh();

    void OnMouseMove(FLOAT x, FLOAT y) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

private:
    ALIGN_TYPE point_ = kLT;
};
