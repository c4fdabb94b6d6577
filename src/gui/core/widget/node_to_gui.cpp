/*
 * Converts colours, blend codes and positions between widgets and engine nodes, puts textures on a
 * widget's sprite and tests touches against nodes. The position conversions share anchorToCorner,
 * which bridges the engine's anchor point and the GUI's top-left corner. Touch tests first bring
 * the location in view into the space of the node's parent, where its bounding box is expressed.
 * Both updateTexture versions resolve the widget and the texture before they change anything, so
 * FALSE leaves the node as it was.
 */
#include "gui/core/widget/node_to_gui.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"

namespace {

constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr float kFullChannel = 255;

// Clamped before the cast, since converting a negative or too large float to an integer is
// undefined. The fraction is dropped, not rounded: 0.5 gives 127.5 and so 127.
DWORD channelByte(float channel) {
    return static_cast<DWORD>(std::clamp(channel, 0.0F, 1.0F) * kFullChannel);
}

// The cast to BYTE keeps the low eight bits, so callers shift without masking: 0x80FF0000 shifted
// by 24 is 128, about 0.502.
float channelFraction(DWORD bits) {
    return static_cast<float>(static_cast<BYTE>(bits)) / kFullChannel;
}

engine::Point flipY(engine::Point point) {
    return engine::Director::instance().flipY(point);
}

// From the anchor point to the top-left corner of the unscaled box, in the engine's axes.
engine::Point anchorToCorner(const engine::Node& node) {
    // A 100 by 40 box anchored at its middle gives (-50, 20): 50 to the left and 20 up.
    const engine::Size size = node.contentSize();
    const engine::Point anchor = node.anchorPoint();
    return {-size.width * anchor.x, size.height * (1 - anchor.y)};
}

engine::Point viewToParentSpace(const engine::Node& node, engine::Point location) {
    const engine::Point world = flipY(location);
    return node.parent() ? node.parent()->toNodeSpace(world) : world;
}

template <typename Align>
float alignedCoordinate(Align align, Align last, float offset, float referenceLength, float ownLength) {
    // An alignment outside the enumeration gives 0 and drops the offset too.
    if (align < Align{} || align > last) {
        return 0;
    }
    // The first fraction picks a point on the reference, the second the point on the widget that
    // meets it. With 0.5 for both, offset 4, a reference of 200 and a widget of 50 give 4 + 100 -
    // 25 = 79.
    const AlignFractions edges = fractionsOf(align);
    return offset + referenceLength * edges.first - ownLength * edges.second;
}

void showFrame(GUI& widget, engine::Sprite& sprite, engine::Texture& texture, const AniFrame& frame, BOOL keepSize) {
    sprite.setTexture(&texture);
    sprite.setOpacity(static_cast<BYTE>(frame.alpha));
    sprite.setScaleX(frame.scaleX);
    sprite.setScaleY(frame.scaleY);
    widget.SetOffset(frame.offset.x, frame.offset.y);

    // Read before the texture rectangle is set, so that keepSize has the old size to put back.
    const engine::Size size = sprite.contentSize();
    if (widget.IsFilling()) {
        // A filling widget repeats the texture over its present size; the frame's rectangle and
        // keepSize play no part.
        sprite.setTextureRect({0, 0, size.width, size.height});
        texture.setRepeating(true);
        return;
    }
    sprite.setTextureRect(CNodeToGUI::getRect(frame.rect));
    if (keepSize && size.width != 0 && size.height != 0) {
        sprite.setContentSize(size);
    }
}

}  // namespace

DWORD CNodeToGUI::getColor(engine::Color3 color) {
    return DWORD{color.r} << kRedShift | DWORD{color.g} << kGreenShift | color.b;
}

engine::Color3 CNodeToGUI::getColor(DWORD color) {
    return {static_cast<BYTE>(color >> kRedShift), static_cast<BYTE>(color >> kGreenShift), static_cast<BYTE>(color)};
}

DWORD CNodeToGUI::getColor4f(const engine::ColorF& color) {
    return channelByte(color.a) << kAlphaShift | channelByte(color.r) << kRedShift |
           channelByte(color.g) << kGreenShift | channelByte(color.b);
}

engine::ColorF CNodeToGUI::getColor4f(DWORD color) {
    return {channelFraction(color >> kRedShift), channelFraction(color >> kGreenShift), channelFraction(color),
            channelFraction(color >> kAlphaShift)};
}

engine::BlendFactor CNodeToGUI::getBlendFactor(BlendingFactor code) {
    constexpr auto kLastCode = static_cast<BlendingFactor>(engine::BlendFactor::kSrcAlphaSaturate);
    return code >= 0 && code <= kLastCode ? static_cast<engine::BlendFactor>(code) : engine::BlendFactor::kZero;
}

tagPoint CNodeToGUI::nodePosEngineToGUI(const engine::Node* node) {
    if (!node->parent()) {
        return {};
    }
    // A 100 by 40 node anchored at its middle, at (200, 100) in a parent 300 high, has its corner
    // at (150, 120) and so the GUI position (150, 180).
    const engine::Point corner = node->position() + anchorToCorner(*node);
    return {corner.x, node->parent()->contentSize().height - corner.y};
}

engine::Point CNodeToGUI::nodePosGUIToEngine(const GUI* widget, const tagPoint& position) {
    return nodePosGUIToEngine(*widget->GetNode(), position);
}

// Undoes nodePosEngineToGUI: (150, 180) in a parent 300 high is the corner (150, 120), and taking
// off (-50, 20) gives (200, 100). Without a parent the position is ignored.
engine::Point CNodeToGUI::nodePosGUIToEngine(const engine::Node& node, const tagPoint& position) {
    engine::Point corner;
    if (const engine::Node* parent = node.parent()) {
        corner = {position.x, parent->contentSize().height - position.y};
    }
    return corner - anchorToCorner(node);
}

tagPoint CNodeToGUI::worldPosEngineToGUI(const engine::Node* node) {
    const engine::Point anchor = node->parent() ? node->parent()->toWorldSpace(node->position()) : engine::Point{};
    // The corner offset is added in world space at the node's unscaled size, so a scaled parent
    // moves the anchor but does not stretch the box.
    return getPoint(flipY(anchor + anchorToCorner(*node)));
}

engine::Point CNodeToGUI::worldPosGUIToEngine(const GUI* widget, const tagPoint& position) {
    const engine::Node& node = *widget->GetNode();
    const engine::Point anchor = flipY(getPoint(position)) - anchorToCorner(node);
    return node.parent() ? node.parent()->toNodeSpace(anchor) : anchor;
}

tagPoint CNodeToGUI::calReferencePos(const GUI* widget, const GUI* reference, HOR_ALIGN horizontal, VER_ALIGN vertical,
                                     const tagPoint& offset) {
    const tagSize own = widget->GetSize();
    const tagSize box = reference->GetSize();
    return {alignedCoordinate(horizontal, HOR_ALIGN::kRightRight, offset.x, box.width, own.width),
            alignedCoordinate(vertical, VER_ALIGN::kBottomBottom, offset.y, box.height, own.height)};
}

BOOL CNodeToGUI::updateTexture(engine::Node* node, int frameIndex, BOOL keepSize) {
    const HGUI widget = widgetOf(node);
    const CResMgr& resources = *CResMgr::instance();
    const AniFrame* frame =
        widget ? resources.getAniFrame(widget->GetResName(), static_cast<UINT>(frameIndex)) : nullptr;
    engine::Texture* texture = frame ? resources.getTexture(frame->textureName) : nullptr;
    if (!texture) {
        return FALSE;
    }
    // Recorded even when the node is no sprite; the call then still returns TRUE, with no picture
    // changed.
    widget->GetAtr()->SetAniIndex(frameIndex);
    if (engine::Sprite* sprite = node->asSprite()) {
        showFrame(*widget, *sprite, *texture, *frame, keepSize);
    }
    return TRUE;
}

BOOL CNodeToGUI::updateTexture(engine::Node* node, LPCSTR textureName, float x, float y, float width, float height,
                               float offsetX, float offsetY, BYTE alpha, BOOL keepSize) {
    const HGUI widget = widgetOf(node);
    engine::Texture* texture = widget ? CResMgr::instance()->getTexture(textOrEmpty(textureName)) : nullptr;
    if (!texture) {
        return FALSE;
    }
    if (engine::Sprite* sprite = node->asSprite()) {
        sprite->setTexture(texture);
        sprite->setOpacity(alpha);
        widget->SetOffset(offsetX, offsetY);
        const engine::Size size = sprite->contentSize();
        sprite->setTextureRect({x, y, width, height});
        if (keepSize) {
            sprite->setContentSize(size);
        }
    }
    return TRUE;
}

void CNodeToGUI::fadeWithChild(engine::Node* node, BYTE opacity) {
    // Node and descendants get the same opacity; it is not multiplied down the tree. A node that
    // is not coloured is passed over, but its children are still visited.
    if (auto* colored = node->asColored()) {
        colored->setOpacity(opacity);
    }
    for (engine::Node* child : node->children()) {
        fadeWithChild(child, opacity);
    }
}

BOOL CNodeToGUI::IsMyTouch(const engine::Node* node, engine::Point location) {
    return node->boundingBox().contains(viewToParentSpace(*node, location));
}

BOOL CNodeToGUI::IsMyTouch(const engine::Node* node, const engine::Touches& touches) {
    return IsMyTouch(node, touches.front().locationInView);
}

BOOL CNodeToGUI::IsMyTouch(const engine::Node* node, engine::Point corner, engine::Point oppositeCorner) {
    const engine::Point a = viewToParentSpace(*node, corner);
    const engine::Point b = viewToParentSpace(*node, oppositeCorner);
    // The flip of y swaps which corner is lower, so the rectangle is built from the smaller
    // coordinates and the absolute differences. Converted y values of 290 and 250 give a bottom of
    // 250 and a height of 40.
    return node->boundingBox().intersects(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)});
}

tagPoint CNodeToGUI::nodePosOfTouch(const engine::Node* node, const engine::Touches& touches) {
    // The node's own space undoes its scale and rotation. In a node 40 high, a local y of 30 from
    // the bottom is 10 from the top.
    const engine::Point local = node->toNodeSpace(flipY(touches.front().locationInView));
    return {local.x, node->contentSize().height - local.y};
}

tagPoint CNodeToGUI::worldPosOfTouch(const engine::Node*, const engine::Touches& touches) {
    return getPoint(touches.front().locationInView);
}
