// The editor's animation side laid out as the editor lays it out at 960 by 640, without the editor's shell: an
// editor root under the given parent with the shared menus, history, boxes and pickers, the animation menu on the
// left and the animation board along the bottom, whose clock the fixture drives.
//
//     AnimationPanels panels(stage.root());
//     panels.board->SetCurBinder(binding);
//     panels.chooseId("+");
//     panels.ticks += 150;
#pragma once

#include <string>

#include "gui/core/widget/gui.h"

class uiAniBoard;
class uiAniMenu;

class AnimationPanels {
public:
    static constexpr float kWidth = 960;
    static constexpr float kHeight = 640;

    explicit AnimationPanels(GUI& parent);
    // Forgets the shared panels and gives the board its own clock back.
    ~AnimationPanels();
    AnimationPanels(const AnimationPanels&) = delete;
    AnimationPanels& operator=(const AnimationPanels&) = delete;

    // As when the text is chosen in the ID field's menu.
    void chooseId(const std::string& text) const;

    GUI* editor = nullptr;
    uiAniMenu* menu = nullptr;
    uiAniBoard* board = nullptr;
    // The board's clock, in milliseconds.
    int32_t ticks = 1000;
};
