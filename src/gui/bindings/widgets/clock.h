// A countdown of up to 99 seconds, with a warning in the last ones and a pointer that turns towards a local seat.
// When the time is over it sends Command::kClockOut.
#pragma once

#include <optional>
#include <string>

#include "gui/bindings/widgets/commands.h"
#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

class uiClock : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiClock);

    static constexpr UINT kDefaultWarningTime = 5;

    // Children of the clock; any may be missing. The digits are uiNumbers.
    struct Parts {
        GuiLink tens;
        GuiLink ones;
        GuiLink flash;
        GuiLink pointer;
    };

    void setParts(const Parts& parts);
    void setWarningSound(const std::string& name) { warningSound_ = name; }
    void setWarningTime(UINT seconds) { warningTime_ = seconds; }

    // Ignored outside 1 to 99 seconds. The id comes back with the command.
    virtual void SetClock(UINT id, UINT seconds);
    // These act whatever the id.
    virtual void KillClock(UINT id);
    virtual void PauseClock(UINT id, BOOL pause);
    virtual void SetLocal(int16_t seat);

    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    void countSecond();
    void warn();
    void showSeconds();
    void stopFlash();
    void stop();

    Parts parts_;
    std::string warningSound_;
    UINT warningTime_ = kDefaultWarningTime;
    UINT seconds_ = 0;
    UINT ownerId_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool flashing_ = false;
    // The angle of a turn's second leg.
    std::optional<FLOAT> pendingTurn_;
    CTickTimer second_;
};
