// A widget that the player drags inside its parent: the panel is the content, the parent the window onto it. On
// release it glides on, snaps back into range or snaps to a page.
#pragma once

#include <optional>

#include "gui/bindings/widgets/axis.h"
#include "gui/core/widget/gui.h"

namespace ScrollSizeStyle {

constexpr UINT kFree = 0;
constexpr UINT kInsideParent = 1;
constexpr UINT kPaged = 2;

}  // namespace ScrollSizeStyle

class uiPanel : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiPanel);

    uiPanel();

    void SetScrollSizeStyle(UINT style) { style_ = style; }
    // Without it there is no fling, and a correction is applied at once.
    void SetAutoScroll(BOOL on) { autoScroll_ = on; }
    // With it a fling past the end bounces; without it the fling stops there.
    void SetAdjustMove(BOOL on) { adjustMove_ = on; }
    void EnableScrollHor(BOOL on) { scrollsX_ = on; }
    void EnableScrollVer(BOOL on) { scrollsY_ = on; }

    // 0 at the start of the range, 1 at its end.
    FLOAT GetScrollPosX() const { return scrollPos_.x; }
    FLOAT GetScrollPosY() const { return scrollPos_.y; }
    void CalScrollPosX() { updateScrollPos(kAxisX); }
    void CalScrollPosY() { updateScrollPos(kAxisY); }

    // These bring a position into range, and tell whether they had to. A panel that is smaller than its parent rests
    // at the parent's far end.
    BOOL AdjustParentX(FLOAT& x) const { return keepInside(kAxisX, x); }
    BOOL AdjustParentY(FLOAT& y) const { return keepInside(kAxisY, y); }
    BOOL AdjustSize(Point& position) const;
    // What follows the release of a drag.
    BOOL DoScrollORNot();

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnMove(FLOAT x, FLOAT y) override;
    void OnAutoMoveFinish() override;
    void OnMouseLeave() override;
    void OnToucheMove(const Point& from, const Point& to) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void OnDragTest(Point* proposed, const Point& current) override;

protected:
    bool scrolls(const Axis& axis) const { return axis.isX() ? scrollsX_ : scrollsY_; }
    bool isPaged() const { return style_ == ScrollSizeStyle::kPaged; }
    // Glides there, or jumps without auto scroll.
    void scrollTo(const Point& position);

private:
    void updateScrollPos(const Axis& axis);
    void updateScrollPositions();
    bool keepInside(const Axis& axis, FLOAT& coordinate) const;
    std::optional<FLOAT> pageEdge(const Axis& axis) const;
    std::optional<Point> flingTarget() const;
    void glideTo(const Point& position);
    void stopGlide();
    void bounceAtEdge();

    UINT style_ = ScrollSizeStyle::kInsideParent;
    BOOL autoScroll_ = TRUE;
    BOOL adjustMove_ = TRUE;
    BOOL scrollsX_ = TRUE;
    BOOL scrollsY_ = TRUE;
    Point scrollPos_;
    // The largest step of the drag in its present direction.
    Point flingStep_;
    bool gliding_ = false;
    // The fling aims out of range, by this much: the panel will bounce and come back.
    bool overshootPending_ = false;
    Point overshoot_;
    Point lastCursor_;
};
