// A dialog with OK, Cancel and Close buttons and an optional time-out. It hides itself and reports what closed it.
#pragma once

#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

class uiMessageBox : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiMessageBox);

    uiMessageBox();

    // Children of the box; any may be missing. The countdown is a uiTextCtrl.
    struct Parts {
        GuiLink ok;
        GuiLink cancel;
        GuiLink close;
        GuiLink countdown;
    };

    void setParts(const Parts& parts) { parts_ = parts; }
    // A box that the player can drag returns to the middle of its parent when it closes.
    void setRecentre(BOOL recentre) { recentre_ = recentre; }

    // The value comes back with every command.
    BOOL ShowMessageBox(BOOL onlyOk, int value);
    UINT GetValue() const { return value_; }
    void SetOnlyShowOK(BOOL onlyOk);
    // Arms the time-out from now on, and only 0 disarms it: neither showing the box nor its buttons do either.
    UINT SetOutTime(UINT seconds, UINT value);
    UINT GetOutTime() const { return outTime_; }

    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    void closeWith(UINT command);

    Parts parts_;
    BOOL recentre_ = FALSE;
    UINT value_ = 0;
    UINT outTime_ = 0;
    UINT deadline_ = 0;  // in seconds of the tick count; 0 when not armed
    FLOAT okHomeX_ = 0;
    bool onlyOk_ = false;
};
