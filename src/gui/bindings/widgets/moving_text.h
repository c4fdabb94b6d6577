// Launches short floating lines. Each starts at the widget's centre, travels while it fades out, and is removed; the
// next waits for a delay and for enough room.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui.h"

class uiBMText;

class uiMovingText : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiMovingText);

    // What the gap to the line before is measured between. With any other value a line never waits for room.
    static constexpr BYTE kGapBetweenStarts = 0;
    static constexpr BYTE kGapBetweenEdges = 1;

    struct Settings {
        LONG lineLimit = 512;
        DWORD textColor = 0xFFFFFFFF;
        LONG fontSize = 16;
        UINT delayMs = 500;
        Point travel = {0, -400};
        LONG moveFrames = 400;
        LONG fadeOutFrames = 100;
        Point gap;
        BYTE gapType = kGapBetweenEdges;
    };

    void configure(const Settings& settings) { settings_ = settings; }
    void SetMoveSize(FLOAT x, FLOAT y) { settings_.travel = {x, y}; }

    virtual bool PushOneText(const std::string& text);
    // A new, empty label among the children, or null.
    virtual uiBMText* GetOneTextUI();
    // Starts the next line, or keeps it prepared until there is room. False when there is none.
    virtual bool StartToMoveOneTextUI();
    virtual bool CheckMovePos(uiBMText* label);

    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    uiBMText* buildNextLine();
    void launch(uiBMText& label);

    Settings settings_;
    std::deque<std::string> pending_;
    std::vector<GUI*> finished_;
    CTickTimer delay_;
    // The line that started last, while it moves.
    uiBMText* current_ = nullptr;
    uiBMText* prepared_ = nullptr;
};
