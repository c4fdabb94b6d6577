// Where a widget is, how large it is, and how it is laid out against another.
#include <cmath>
#include <numeric>
#include <optional>

#include <boost/container/small_vector.hpp>

#include "engine/nodes/sprite.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// Where a widget belongs, noted before a change of size or anchor and restored after it.
class Placement {
public:
    // Whether the widget may be destroyed before its place is restored. The widget whose own operation notes the
    // places is not: that operation goes on with it afterwards.
    enum class Life { kMayEnd, kOutlasts };

    explicit Placement(GUI& widget, Life life = Life::kMayEnd)
        : lasting_(life == Life::kOutlasts ? &widget : nullptr),
          link_(life == Life::kMayEnd ? GuiLink(&widget) : GuiLink()),
          parent_(widget.GetParent()) {
        if (!widget.GetAtr()->isAligned()) {
            corner_ = widget.GetStartPos();
        }
    }

    // A hook may have removed the widget in between.
    void restore() const {
        GUI* widget = lasting_ ? lasting_ : link_.get();
        if (!widget || widget->GetParent() != parent_) {
            return;
        }
        if (corner_) {
            widget->SetStartPos(*corner_);
        } else {
            widget->SetReference(parent_);
        }
    }

private:
    GUI* lasting_;
    GuiLink link_;
    HGUI parent_;
    std::optional<Point> corner_;
};

// Most widgets that change size have no more children than this, and so note their places without the heap.
constexpr size_t kUsualChildren = 7;

void resizeInPlace(GUI& widget, Size size) {
    const auto& children = widget.GetAtr()->GetChildren();
    // A widget is sized while it is built, before its children come: then only its own place is kept.
    if (children.empty()) {
        const Placement own(widget, Placement::Life::kOutlasts);
        widget.GetNode()->setContentSize(CNodeToGUI::getSize(size));
        own.restore();
        return;
    }
    boost::container::small_vector<Placement, kUsualChildren + 1> placements;
    placements.reserve(children.size() + 1);
    placements.emplace_back(widget, Placement::Life::kOutlasts);
    for (const HGUI child : children) {
        placements.emplace_back(*child);
    }
    widget.GetNode()->setContentSize(CNodeToGUI::getSize(size));
    for (const Placement& placement : placements) {
        placement.restore();
    }
}

Point positionAllowedBy(GUI& widget, const Point& wanted) {
    Point adjusted = wanted;
    return widget.OnMoving(adjusted.x, adjusted.y) ? adjusted : wanted;
}

BOOL alignTo(GUI& widget, HGUI reference, HOR_ALIGN horizontal, VER_ALIGN vertical, const Point& offset) {
    const HGUI parent = widget.GetParent();
    if (!reference || !reference->GetNode() || !parent) {
        return FALSE;
    }
    const Point referenceCorner = reference == parent ? Point() : reference->GetWorldPos() - parent->GetWorldPos();
    widget.SetStartPos(CNodeToGUI::calReferencePos(&widget, reference, horizontal, vertical, offset) + referenceCorner);
    return TRUE;
}

FLOAT spanBetween(double length, double fromFraction, double fromOffset, double toFraction, double toOffset) {
    return static_cast<FLOAT>(
        std::trunc(std::fabs((toOffset + length * toFraction) - (fromOffset + length * fromFraction))));
}

Point accumulatedScale(const engine::Node& node) {
    Point scale(1, 1);
    for (const engine::Node* level = &node; level; level = level->parent()) {
        scale.x *= level->scaleX();
        scale.y *= level->scaleY();
    }
    return scale;
}

}  // namespace

// Placement asks for the node so often that the operations below look at the record first and call on the widget's
// check of the node only when there is none.

BOOL GUI::SetStartPos(FLOAT x, FLOAT y) {
    const engine::Node* present = m_lpAtr->GetNode();
    if (!(present ? *present : requireNode()).parent()) {
        return FALSE;
    }
    const Point position = positionAllowedBy(*this, {x, y});
    engine::Node& node = *GetNode();
    node.setPosition(CNodeToGUI::nodePosGUIToEngine(node, position));
    OnMove(position.x, position.y);
    return TRUE;
}

Point GUI::GetStartPos() const {
    return CNodeToGUI::nodePosEngineToGUI(&requireNode());
}

BOOL GUI::SetWorldPos(FLOAT x, FLOAT y) {
    const engine::Node& node = requireNode();
    if (!node.parent()) {
        return FALSE;
    }
    const engine::Point shift = CNodeToGUI::worldPosGUIToEngine(this, x, y) - node.position();
    return SetStartPos(GetStartPos() + Point(shift.x, -shift.y));
}

Point GUI::GetWorldPos() const {
    return CNodeToGUI::worldPosEngineToGUI(&requireNode());
}

BOOL GUI::SetOffset(FLOAT dx, FLOAT dy) {
    SetStartPos(GetStartPos() + Point(dx, dy));
    return TRUE;
}

BOOL GUI::SetSize(Size size) {
    const engine::Node* present = m_lpAtr->GetNode();
    const Size current = CNodeToGUI::getSize((present ? *present : requireNode()).contentSize());
    LONG w = wholePixels(size.width);
    LONG h = wholePixels(size.height);
    if (OnSizing(w, h)) {
        size = {static_cast<FLOAT>(w), static_cast<FLOAT>(h)};
    } else {
        size = {size.width > 0 ? size.width : current.width, size.height > 0 ? size.height : current.height};
    }

    engine::Node* const after = m_lpAtr->GetNode();
    engine::Node& node = after ? *after : requireNode();
    if (size == CNodeToGUI::getSize(node.contentSize())) {
        node.setContentSize(CNodeToGUI::getSize(size));
    } else {
        resizeInPlace(*this, size);
        if (IsFilling() && nodeAs<engine::Sprite>(*this)) {
            CNodeToGUI::updateTexture(GetNode(), 0, TRUE);
            return TRUE;
        }
    }
    OnSize(wholePixels(size.width), wholePixels(size.height));
    return TRUE;
}

BOOL GUI::SetSize(LONG w, LONG h) {
    return SetSize(Size(static_cast<FLOAT>(w), static_cast<FLOAT>(h)));
}

BOOL GUI::SetSize(HGUI reference, SIZE_ALIGN from, SIZE_ALIGN to, const Point& fromOffset, const Point& toOffset) {
    if (!reference) {
        return FALSE;
    }
    const Size box = reference->GetSize();
    const AlignFractions start = fractionsOf(from);
    const AlignFractions end = fractionsOf(to);
    return SetSize(Size(spanBetween(box.width, start.first, fromOffset.x, end.first, toOffset.x),
                        spanBetween(box.height, start.second, fromOffset.y, end.second, toOffset.y)));
}

Size GUI::GetSize() const {
    const engine::Node* present = m_lpAtr->GetNode();
    return CNodeToGUI::getSize((present ? *present : requireNode()).contentSize());
}

BOOL GUI::SetAnchorPoint(const Point& anchor) {
    if (anchor != GetAnchorPoint()) {
        const Placement placement(*this);
        GetNode()->setAnchorPoint(CNodeToGUI::getPoint(anchor));
        placement.restore();
    }
    return TRUE;
}

Point GUI::GetAnchorPoint() const {
    return CNodeToGUI::getPoint(requireNode().anchorPoint());
}

BOOL GUI::SetReference(HGUI reference, HOR_ALIGN horizontal, VER_ALIGN vertical, const Point& offset) {
    if (!alignTo(*this, reference, horizontal, vertical, offset)) {
        return FALSE;
    }
    m_lpAtr->SetHorAlign(horizontal);
    m_lpAtr->SetVerAlign(vertical);
    m_lpAtr->SetOffset(offset);
    return TRUE;
}

BOOL GUI::SetReference(HGUI reference) {
    return alignTo(*this, reference, GetHorAlign(), GetVerAlign(), GetOffset());
}

HOR_ALIGN GUI::GetHorAlign() const {
    return m_lpAtr->GetHorAlign();
}

VER_ALIGN GUI::GetVerAlign() const {
    return m_lpAtr->GetVerAlign();
}

Point GUI::GetOffset() const {
    return m_lpAtr->GetOffset();
}

BOOL GUI::SetCenter(HGUI reference, FLOAT x, FLOAT y) {
    const engine::Node* target = reference ? reference->GetNode() : nullptr;
    if (!target) {
        return FALSE;
    }
    engine::Point center;
    if (target->parent()) {
        center = target->parent()->toWorldSpace(target->position() + engine::Point{x, -y});
    }
    engine::Node& node = requireNode();
    if (node.parent()) {
        node.setPosition(node.parent()->toNodeSpace(center));
    }
    return TRUE;
}

BOOL GUI::SetStartRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
    SetStartPos(left, top);
    return SetSize(wholePixels(right - left), wholePixels(bottom - top));
}

Rect GUI::GetStartRect(Rect& rect) const {
    rect = Rect(GetStartPos(), GetSize());
    return rect;
}

BOOL GUI::SetWorldRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
    SetWorldPos(left, top);
    return SetSize(wholePixels(right - left), wholePixels(bottom - top));
}

Rect GUI::GetWorldRect(Rect& rect) const {
    rect = Rect(GetWorldPos(), GetSize());
    return rect;
}

BOOL GUI::SetWorldRectInScale(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
    const Point scale = accumulatedScale(requireNode());
    if (scale.x == 0 || scale.y == 0) {
        return FALSE;
    }
    const Size drawn(right - left, bottom - top);
    const Point corner(left - (1 - scale.x) * drawn.width / 2, top - (1 - scale.y) * drawn.height / 2);
    SetWorldRect(corner.x, corner.y, corner.x + drawn.width / scale.x, corner.y + drawn.height / scale.y);
    return TRUE;
}

Rect GUI::GetWorldRectInScale(Rect& rect) const {
    const Point scale = accumulatedScale(requireNode());
    const Size size(std::trunc(GetGuiW()), std::trunc(GetGuiH()));
    const Point inset((1 - scale.x) * size.width / 2, (1 - scale.y) * size.height / 2);
    rect = Rect(GetWorldPos() + inset, Size(size.width * scale.x, size.height * scale.y));
    return rect;
}

BOOL GUI::TestPointIn(FLOAT x, FLOAT y) const {
    return CNodeToGUI::IsMyTouch(&requireNode(), engine::Point{x, y});
}

BOOL GUI::TestRectOverlap(const Rect* rect) const {
    const engine::Node& node = requireNode();
    return rect && CNodeToGUI::IsMyTouch(&node, {rect->left, rect->top}, {rect->right, rect->bottom});
}

void GUI::AppendPathPoint(const Point& step) {
    m_lpAtr->AddPathStep(step, false);
    m_lpAtr->SetMoving(TRUE);
}

void GUI::InsertPathPoint(const Point& step) {
    m_lpAtr->AddPathStep(step, true);
    m_lpAtr->SetMoving(TRUE);
}

void GUI::ClearPathPoint() {
    m_lpAtr->ClearPaths();
    m_lpAtr->SetMoving(FALSE);
}

UINT GUI::CountPathPoint(Point* end) const {
    const std::vector<Point>& path = m_lpAtr->GetPaths();
    if (end) {
        *end = std::accumulate(path.begin(), path.end(), GetStartPos());
    }
    return static_cast<UINT>(path.size());
}

UINT GUI::FlushPathPoint() {
    Point end;
    const UINT steps = CountPathPoint(&end);
    SetStartPos(end);
    ClearPathPoint();
    return steps;
}

BOOL GUI::IsAutoMoving() const {
    return m_lpAtr->IsMoving();
}
