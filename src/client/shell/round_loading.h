// The turn clock: a picture that is swept from one percentage to another over a given time.
#pragma once

#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

namespace engine {
class RadialProgress;
}

class uiRoundLoading : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiRoundLoading);

    // The picture becomes the clock's face when the widget is first attached.
    BOOL FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* data) override;
    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;

    // The face's top left corner.
    BOOL SetProgressPicStartPos(FLOAT x, FLOAT y);
    // A run whose time is up shows nothing, whatever its last percentage.
    void DoLoading(FLOAT seconds, FLOAT fromPercent, FLOAT toPercent, BOOL reverse);

    bool isRunning() const { return running_; }
    // Null until the first attach. The widget's node owns it.
    const engine::RadialProgress* face() const { return face_; }

private:
    engine::RadialProgress* face_ = nullptr;
    FLOAT fromPercent_ = 0;
    FLOAT toPercent_ = 0;
    bool running_ = false;
    uint32_t startTick_ = 0;
    FLOAT seconds_ = 0;
    GuiLink picture_;
};
