/*
 * Turns drawing calls in the control's coordinates into shapes of a draw node. Points are flipped
 * by toNode and colours converted by CNodeToGUI before withNode hands them over. Create has to
 * come first, and it works only while the widget has no node.
 */
#include "gui/config/controls/ui_draw_ctrl.h"

#include <vector>

#include "gui/core/nodes/draw_node_ex.h"

DEFINE_RUNTIME_CLASS(uiDrawCtrl, GUI);

namespace {

constexpr UINT kFewestCorners = 3;

}  // namespace

BOOL uiDrawCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*param*/) {
    // Tested before anything is made, so a second call leaves the existing drawing as it is.
    if (GetNode()) {
        return FALSE;
    }
    CDrawNodeEx* node = CDrawNodeEx::create();
    node->setContentSize({static_cast<float>(w), static_cast<float>(h)});
    return startWith(node, caption, owner);
}

void uiDrawCtrl::DrawDot(tagPoint center, FLOAT radius, DWORD color) {
    withNode(&CDrawNodeEx::drawDot, toNode(center), radius, CNodeToGUI::getColor4f(color));
}

void uiDrawCtrl::DrawSegment(tagPoint from, tagPoint to, FLOAT radius, DWORD color) {
    withNode(&CDrawNodeEx::drawSegment, toNode(from), toNode(to), radius, CNodeToGUI::getColor4f(color));
}

void uiDrawCtrl::DrawPolygon(const tagPoint* points, UINT count, DWORD fillColor, FLOAT borderWidth,
                             DWORD borderColor) {
    if (!points || count < kFewestCorners) {
        return;
    }
    std::vector<engine::Point> corners;
    // The flip uses the height at the time of the call: with a height of 100, y = 30 becomes 70. A
    // later change of height does not convert shapes already drawn.
    for (const tagPoint& point : std::span(points, count)) {
        corners.push_back(toNode(point));
    }
    withNode(&CDrawNodeEx::drawPolygon, std::span(corners), CNodeToGUI::getColor4f(fillColor), borderWidth,
             CNodeToGUI::getColor4f(borderColor));
}

void uiDrawCtrl::SetBlendFunc(BlendingFactor source, BlendingFactor destination) {
    withNode(&CDrawNodeEx::setBlendFunc,
             engine::BlendFunc{CNodeToGUI::getBlendFactor(source), CNodeToGUI::getBlendFactor(destination)});
}

void uiDrawCtrl::Clear() {
    withNode(&CDrawNodeEx::clear);
}
