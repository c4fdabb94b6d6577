// A marquee. Queued messages run from right to left through a clipped strip, one after the other, and the widget
// hides itself when none is left.
#pragma once

#include <deque>

#include "gui/bindings/widgets/scroll_message.h"
#include "gui/config/controls/ui_style_ctrl.h"

class uiBMText;

class uiScrollText : public uiStyleCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiScrollText);

    // Counts only until the first message.
    void setFontSize(LONG size) { fontSize_ = size; }
    void setTicksPerPixel(FLOAT ticks) { ticksPerPixel_ = ticks; }

    // See scroll_message.h for the form of the text.
    virtual void AddScrollText(const std::string& text);
    // Puts the next run's text and colours on the label. False when the queue is empty.
    virtual bool GetScrollTextMsg();
    // Starts that run.
    virtual bool OnUpdateScrollTextMsg();
    // Builds the strip with its label, unless they exist.
    virtual bool OnCreatChild();

    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    void runNextOrHide();

    LONG fontSize_ = 16;
    FLOAT ticksPerPixel_ = 1;
    std::deque<ScrollTextMsgUiRoot> queue_;
    bool hasRun_ = false;
    uiBMText* label_ = nullptr;
};
