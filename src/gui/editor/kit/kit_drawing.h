// What the editor's controls share: their dark look, the press that turns long, and drawing the whole rectangle.
#pragma once

#include <functional>

#include "gui/config/controls/ui_draw_ctrl.h"

namespace EditorLook {
constexpr DWORD kReleasedFill = 0xff181818;
constexpr DWORD kPressedFill = 0xff3d3d3d;
constexpr DWORD kBorder = 0xff000000;
constexpr DWORD kLightText = 0xfffafafa;
constexpr DWORD kDimText = 0xff8e8e8e;
constexpr DWORD kCheckedText = 0xffff0000;
}  // namespace EditorLook

// The full rectangle of the control, with a 1-pixel border unless the border colour is 0.
void fillControl(uiDrawCtrl& control, DWORD fill, DWORD border);
// Makes the node of a panel of the animation mode, the board or the menu, draws its dark body under a black top edge
// 2 pixels high, and then builds its items. The node's result: items that cannot all be built leave the panel made.
BOOL createPanel(uiDrawCtrl& panel, LPCSTR caption, LONG w, LONG h, HGUI owner, void* param,
                 const std::function<bool()>& buildItems);
// The released or pressed fill, by a click state of 0 or 1; any other state draws nothing.
void fillByClickState(uiDrawCtrl& control, int clickState, bool withBorder = true);

// For a long strip seen through a clip, such as the 151 cells of a time line or of the frame ruler: draws those of
// the widget's children, in their order, that reach into the clip box, a child together with its own children (a
// cell and its text); without a clip, all of them. Called from the widget's OnRender, which then answers FALSE.
void renderChildrenInClip(const GUI& widget);

// A press held for more than 1500 ms becomes a long press, which the owner hears of as it begins and as it ends.
// A long press is no click.
class LongPress {
public:
    void down();
    // Polled every frame.
    void poll(GUI& control);
    // After every touch up, and when the touch moves away.
    void leave(GUI& control);
    bool fired() const { return fired_; }

private:
    bool timing_ = false;
    uint32_t pressTick_ = 0;
    bool fired_ = false;
};
