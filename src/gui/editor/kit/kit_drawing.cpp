#include "gui/editor/kit/kit_drawing.h"

#include "base/clock.h"
#include "gui/editor/kit/editor_commands.h"

namespace {

constexpr uint32_t kLongPressMilliseconds = 1500;

}  // namespace

void fillControl(uiDrawCtrl& control, DWORD fill, DWORD border) {
    const float w = control.GetGuiW();
    const float h = control.GetGuiH();
    const tagPoint corners[] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    control.DrawPolygon(corners, std::size(corners), fill, border != 0 ? 1 : 0, border);
}

BOOL createPanel(uiDrawCtrl& panel, LPCSTR caption, LONG w, LONG h, HGUI owner, void* param,
                 const std::function<bool()>& buildItems) {
    const BOOL created = panel.uiDrawCtrl::Create(caption, w, h, owner, param);
    if (!created) {
        return created;
    }
    constexpr float kEdge = 2;
    const float width = panel.GetGuiW();
    const float height = panel.GetGuiH();
    const tagPoint edge[] = {{0, 0}, {0, kEdge}, {width, kEdge}, {width, 0}};
    panel.DrawPolygon(edge, std::size(edge), EditorLook::kBorder, 0, 0);
    const tagPoint body[] = {{0, kEdge}, {0, height}, {width, height}, {width, kEdge}};
    panel.DrawPolygon(body, std::size(body), EditorLook::kReleasedFill, 0, 0);
    buildItems();
    return created;
}

void fillByClickState(uiDrawCtrl& control, int clickState, bool withBorder) {
    if (clickState == 0 || clickState == 1) {
        fillControl(control, clickState == 0 ? EditorLook::kReleasedFill : EditorLook::kPressedFill,
                    withBorder ? EditorLook::kBorder : 0);
    }
}

void LongPress::down() {
    timing_ = true;
    pressTick_ = GetTickCount();
}

void LongPress::poll(GUI& control) {
    if (timing_ && GetTickCount() - pressTick_ > kLongPressMilliseconds) {
        timing_ = false;
        fired_ = true;
        control.SendChildCommand(Command::kEditorLongPress, 0, 1);
    }
}

void LongPress::leave(GUI& control) {
    timing_ = false;
    if (fired_) {
        fired_ = false;
        control.SendChildCommand(Command::kEditorLongPress, 0, 0);
    }
}
