// The editor's own two boxes: a question with "是" and "否", and a notice without buttons that leaves through its
// out animation. They are fetched by type, given a callback and shown by their users.
#pragma once

#include <map>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/core/widget/gui_link.h"

class uiBMText;
class uiMsgBox;
class uiNode;

class MsgBoxCallBack {
public:
    virtual ~MsgBoxCallBack() = default;
    // The answer is 1 for yes and 0 for no.
    virtual void OnMsgBoxCallBack(uiMsgBox* box, signed char answer) = 0;
};

class uiMsgBox : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiMsgBox);

    enum MSGBOX_TYPE { kAskNewAnimation = 0, kChooseAWidgetFirst = 1 };

    // Builds both boxes under the editor root, unless they stand already.
    static void InitMsgBoxMap(HGUI root);
    // Null for a type whose box could not be built or has gone with its editor.
    static uiMsgBox* GetMsgBox(int type);
    // Forgets the boxes, so that the next editor builds its own.
    static void ClearMsgBoxMap();

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    BOOL OnUpdate(FLOAT /*dt*/) override { return TRUE; }
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    void SetMsgBoxCallBack(MsgBoxCallBack* callback) { callback_ = callback; }
    MsgBoxCallBack* GetMsgBoxCallBack() const { return callback_; }
    uiNode* GetBtnOK() const { return ok_; }
    uiNode* GetBtnCancel() const { return cancel_; }
    uiBMText* GetText() const { return text_; }

    void Refresh();

    // The boxes by type, while they live; only those that were built stand here.
    static inline std::map<int, GuiLink> ms_mapMsgBox;

private:
    uiNode* ok_ = nullptr;
    uiNode* cancel_ = nullptr;
    uiBMText* text_ = nullptr;
    MsgBoxCallBack* callback_ = nullptr;
};
