// The one holder of the edit history, a hidden widget in the editor's tree. The history itself is an EditHistory;
// this widget gives the editor's panels one place to reach it.
#pragma once

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/editor/history/edit_history.h"

class uiHistory : public uiDrawCtrl, public EditHistory {
public:
    DECLARE_RUNTIME_CLASS(uiHistory);

    // The first call makes the holder under the parent; later ones do nothing while it lives.
    static void InitHistory(HGUI parent);
    // Null while there is none: before the first start, or once the editor that held it has gone.
    static uiHistory* GetHistory();
    using EditHistory::GetHistory;

    void OnSize(LONG w, LONG h) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;
};
