// The bridge between widgets and engine nodes: conversions, the picture a sprite shows, and the way in for touches.
//
// A GUI position is a box's top-left corner with y growing downwards; an engine position is its anchor point with y
// growing upwards. Positions ignore the widget's own scale and rotation; hit tests do not.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/input.h"
#include "gui/core/widget/gui.h"

// 0 to 10, in the order of engine::BlendFactor.
using BlendingFactor = int32_t;

class CNodeToGUI {
public:
    CNodeToGUI() = delete;

    // Types only: nothing is flipped. Colours are 0xAARRGGBB.

    static engine::Point getPoint(const tagPoint& point) { return {point.x, point.y}; }
    static tagPoint getPoint(const engine::Point& point) { return {point.x, point.y}; }
    static engine::Size getSize(const tagSize& size) { return {size.width, size.height}; }
    static tagSize getSize(const engine::Size& size) { return {size.width, size.height}; }
    static engine::Rect getRect(const tagRect& rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }
    static tagRect getRect(const engine::Rect& rect) { return {rect.x, rect.y, rect.maxX(), rect.maxY()}; }
    static DWORD getColor(engine::Color3 color);
    static engine::Color3 getColor(DWORD color);
    static DWORD getColor4f(const engine::ColorF& color);
    static engine::ColorF getColor4f(DWORD color);
    static engine::BlendFactor getBlendFactor(BlendingFactor code);

    // Positions. The engine positions are in the space of the node's parent.

    static tagPoint nodePosEngineToGUI(const engine::Node* node);
    static engine::Point nodePosGUIToEngine(const GUI* widget, const tagPoint& position);
    static engine::Point nodePosGUIToEngine(const engine::Node& node, const tagPoint& position);
    static engine::Point nodePosGUIToEngine(const GUI* widget, float x, float y) {
        return nodePosGUIToEngine(widget, tagPoint(x, y));
    }
    static tagPoint worldPosEngineToGUI(const engine::Node* node);
    static engine::Point worldPosGUIToEngine(const GUI* widget, const tagPoint& position);
    static engine::Point worldPosGUIToEngine(const GUI* widget, float x, float y) {
        return worldPosGUIToEngine(widget, tagPoint(x, y));
    }
    // Relative to the reference's top-left corner.
    static tagPoint calReferencePos(const GUI* widget, const GUI* reference, HOR_ALIGN horizontal, VER_ALIGN vertical,
                                    const tagPoint& offset);

    // Pictures. An offset moves the widget from where it is, each time it is applied.

    // Shows a frame of the widget's resource.
    static BOOL updateTexture(engine::Node* node, int frameIndex, BOOL keepSize);
    static BOOL updateTexture(engine::Node* node, LPCSTR textureName, float x, float y, float width, float height,
                              float offsetX, float offsetY, BYTE alpha, BOOL keepSize);
    static void fadeWithChild(engine::Node* node, BYTE opacity);

    // Touches. Only the first of an event counts, and a null root does nothing.

    static BOOL TouchBegan(HGUI root, const engine::Touches& touches);
    static BOOL TouchMoved(HGUI root, const engine::Touches& touches);
    static void TouchEnded(HGUI root, const engine::Touches& touches);
    static BOOL TouchCancelled(HGUI root, const engine::Touches& touches);

    // Against the node's bounding box. The points are locations in view.
    static BOOL IsMyTouch(const engine::Node* node, engine::Point location);
    static BOOL IsMyTouch(const engine::Node* node, const engine::Touches& touches);
    static BOOL IsMyTouch(const engine::Node* node, engine::Point corner, engine::Point oppositeCorner);
    // From the widget's top-left corner.
    static tagPoint nodePosOfTouch(const engine::Node* node, const engine::Touches& touches);
    static tagPoint worldPosOfTouch(const engine::Node* node, const engine::Touches& touches);
};
