// A canvas for dots, segments and polygons, which stay until it is cleared. Points count from the control's top-left
// corner with y growing downwards. Colours are 0xAARRGGBB, so one without an alpha byte is invisible.
#pragma once

#include "gui/config/controls/node_control.h"
#include "gui/core/widget/node_to_gui.h"

class CDrawNodeEx;

class uiDrawCtrl : public NodeControl<CDrawNodeEx> {
public:
    DECLARE_RUNTIME_CLASS(uiDrawCtrl);

    // FALSE for a widget that already has a node.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    void DrawDot(tagPoint center, FLOAT radius, DWORD color);
    // The radius is half the thickness.
    void DrawSegment(tagPoint from, tagPoint to, FLOAT radius, DWORD color);
    // Fewer than three points draw nothing.
    void DrawPolygon(const tagPoint* points, UINT count, DWORD fillColor, FLOAT borderWidth, DWORD borderColor);
    void SetBlendFunc(BlendingFactor source, BlendingFactor destination);
    void Clear();

private:
    engine::Point toNode(tagPoint point) const { return {point.x, GetGuiH() - point.y}; }
};
