#include "gui/editor/kit/kit_drawing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "gui/editor/kit/editor_commands.h"

namespace {

constexpr uint32_t kLongPressMilliseconds = 1500;
// How far a glyph may reach beyond the box of its text.
constexpr float kGlyphOverhang = 8;

engine::Rect widened(const engine::Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// The child and its own children, in the space that the transform leads to.
engine::Rect boundsWithChildren(const engine::Node& child, const engine::Transform& toWindow) {
    const engine::Transform toChild = toWindow * child.nodeToParent();
    engine::Rect box = toWindow.bounds(child.boundingBox());
    for (const engine::Node* grandchild : child.children()) {
        const engine::Rect inner = toChild.bounds(grandchild->boundingBox());
        const float left = std::min(box.x, inner.x);
        const float bottom = std::min(box.y, inner.y);
        box = {left, bottom, std::max(box.maxX(), inner.maxX()) - left, std::max(box.maxY(), inner.maxY()) - bottom};
    }
    return widened(box, kGlyphOverhang);
}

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

void renderChildrenInClip(const GUI& widget) {
    engine::Node* node = widget.GetNode();
    if (!node) {
        return;
    }
    const engine::Renderer& renderer = engine::Renderer::instance();
    const std::optional<engine::Rect> clip = renderer.scissor();
    // By index, as the engine draws children: a hook that changes the list at worst disturbs this one frame.
    const std::vector<engine::Node*>& children = node->children();
    for (size_t index = 0; index < children.size(); ++index) {
        engine::Node* child = children[index];
        if (child->zOrder() < 0 || !child->isVisible()) {
            continue;
        }
        if (!clip || boundsWithChildren(*child, renderer.transform()).intersects(*clip)) {
            const engine::RefPtr<engine::Node> held(child);
            child->visit();
        }
    }
}
