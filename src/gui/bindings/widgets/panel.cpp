/*
 * Moves a draggable panel within its parent and settles it after a release. The drag records its
 * largest step in flingStep_; DoScrollORNot() turns that into a fling, a correction into range or
 * a snap to a page. A fling that aims past the end first glides there, is stopped at the edge by
 * bounceAtEdge() from OnUpdate(), runs out along a short path, and is brought back by
 * OnAutoMoveFinish(). The flags gliding_ and overshootPending_ carry this sequence from one hook
 * to the next, and a new press resets both.
 */
#include "gui/bindings/widgets/panel.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "gui/core/animation/ticks.h"
#include "gui/core/widget/gui_atr.h"

namespace {

constexpr UINT kGlideTicks = 60;
constexpr FLOAT kSlowestFlingStep = 10;
constexpr int kMostPages = 100;

constexpr int kBounceSteps = 6;
// The bounce is never faster than the length of the parent in this time.
constexpr FLOAT kBounceSeconds = 0.1F;

// Gives the factor from drag step to fling distance. Inside the parent it grows with the step: 50
// gives 50 * 16 / 100 + 4 = 12, a fling of 600.
FLOAT flingGain(FLOAT step, UINT style) {
    return style == ScrollSizeStyle::kInsideParent ? std::abs(step) * 16 / 100 + 4 : 10;
}

// The slope of the glide's curve, 1 - 2^(-10 t).
FLOAT glideSpeed(FLOAT seconds) {
    // 6.9314 is 10 * ln 2, which comes from differentiating the curve. The result is the share of
    // the whole distance covered per second, about 6.93 at the start.
    return std::exp2(-10 * seconds) * 6.9314F;
}

}  // namespace

DEFINE_RUNTIME_CLASS(uiPanel, GUI);

uiPanel::uiPanel() {
    declareUpdateHook(*this);
}

// Range and pages.

void uiPanel::updateScrollPos(const Axis& axis) {
    // A panel of 1000 in a parent of 400 has a range of 600, so a start at -150 gives 0.25.
    // Without a positive range the last value stays, which also avoids a division by zero.
    const FLOAT range = GetParent() ? axis.of(GetSize()) - axis.of(GetParent()->GetSize()) : 0;
    if (range > 0) {
        axis.of(scrollPos_) = -axis.of(GetStartPos()) / range;
    }
}

void uiPanel::updateScrollPositions() {
    CalScrollPosX();
    CalScrollPosY();
}

bool uiPanel::keepInside(const Axis& axis, FLOAT& coordinate) const {
    if (!GetParent()) {
        return false;
    }
    // The start position runs from 0 down to this negative value: 400 - 1000 = -600. For a panel
    // smaller than its parent it is positive, and the outer max lets it win over 0.
    const FLOAT farEnd = axis.of(GetParent()->GetSize()) - axis.of(GetSize());
    const bool outside = coordinate > 0 || coordinate < farEnd;
    coordinate = std::max(std::min(coordinate, 0.0F), farEnd);
    return outside;
}

// Finds the page that holds the start position, then picks one of its edges: by the direction of
// the drag, or the nearer one without a step. With pages of 400, a panel of 1200 and a position of
// -500, a step of -12 gives -800 and no step gives -400. Gives nothing for a position below 0 if
// the axis doesn't scroll or lies beyond the page limit. The caller must have checked the parent.
std::optional<FLOAT> uiPanel::pageEdge(const Axis& axis) const {
    const FLOAT position = axis.of(GetStartPos());
    if (position >= 0) {
        return 0;
    }
    const FLOAT page = axis.of(GetParent()->GetSize());
    const FLOAT step = axis.of(flingStep_);
    for (int index = 0; index < kMostPages && scrolls(axis); ++index) {
        const FLOAT nearEdge = -page * static_cast<FLOAT>(index);
        const FLOAT farEdge = nearEdge - page;
        if (position >= farEdge) {
            const bool onwards = step != 0 ? step < 0 : position - farEdge < nearEdge - position;
            const FLOAT edge = onwards ? farEdge : nearEdge;
            // Keeps the far edge of the last page from becoming a target. A panel of 800 with
            // pages of 400 ends at -400, so an edge of -800 is moved back by one page.
            const bool pastLastPage = std::abs(edge) - page >= std::abs(axis.of(GetSize()) - page);
            return pastLastPage ? edge + page : edge;
        }
    }
    return std::nullopt;
}

BOOL uiPanel::AdjustSize(Point& position) const {
    if (!GetParent()) {
        return FALSE;
    }
    bool corrected = false;
    // Page edges come from the present start position and flingStep_, not from the position passed
    // in. The free style corrects nothing.
    for (const Axis& axis : kAxes) {
        if (style_ == ScrollSizeStyle::kInsideParent) {
            corrected |= scrolls(axis) && keepInside(axis, axis.of(position));
        } else if (const std::optional<FLOAT> edge = isPaged() ? pageEdge(axis) : std::nullopt) {
            axis.of(position) = *edge;
            corrected = true;
        }
    }
    return corrected;
}

// Gliding.

std::optional<Point> uiPanel::flingTarget() const {
    Point target = GetStartPos();
    const bool flicked = std::max(std::abs(flingStep_.x), std::abs(flingStep_.y)) > kSlowestFlingStep;
    // A panel that needs a correction where it stands doesn't fling. AdjustSize() also reports a
    // page edge that is already reached, so a paged panel that gets an edge snaps to it instead.
    if (!autoScroll_ || !flicked || AdjustSize(target)) {
        return std::nullopt;
    }
    for (const Axis& axis : kAxes) {
        if (scrolls(axis)) {
            axis.of(target) += axis.of(flingStep_) * flingGain(axis.of(flingStep_), style_);
        }
    }
    return target;
}

BOOL uiPanel::DoScrollORNot() {
    const std::optional<Point> fling = flingTarget();
    Point rest = fling.value_or(GetStartPos());
    const bool corrected = AdjustSize(rest);
    if (!corrected && !fling) {
        return TRUE;
    }
    // The panel is sent to the target out of range on purpose, so that it reaches the edge at
    // speed. From -500 with a far end of -600, a step of -50 aims at -1100: the rest is -600 and
    // the overshoot -500.
    if (fling && adjustMove_ && corrected) {
        overshoot_ = *fling - rest;
        overshootPending_ = true;
        glideTo(*fling);
    } else {
        scrollTo(rest);
    }
    // Cleared only now, because the page choice in AdjustSize() above reads the step.
    flingStep_ = {};
    return TRUE;
}

void uiPanel::scrollTo(const Point& position) {
    if (autoScroll_) {
        glideTo(position);
    } else {
        SetStartPos(position);
    }
}

void uiPanel::glideTo(const Point& position) {
    AutoSlowDownMoveTo(position.x, position.y, kGlideTicks, 0, 0);
    gliding_ = true;
    // OnUpdate() may have gone quiet while the panel was at rest; the glide needs it for the
    // scroll positions and the edge check.
    GetAtr()->SetUpdateQuiet(typeid(uiPanel), false);
}

void uiPanel::stopGlide() {
    if (std::exchange(gliding_, false)) {
        StopAction(Command::kMoveFinish);
    }
}

// Once the glide crosses the edge, a short path takes its speed away. The return follows the end of that path.
void uiPanel::bounceAtEdge() {
    Point edge = GetStartPos();
    bool crossed = false;
    for (const Axis& axis : kAxes) {
        crossed |= scrolls(axis) && keepInside(axis, axis.of(edge));
    }
    if (!crossed) {
        return;
    }
    // The elapsed time is read before stopGlide() ends the action it belongs to.
    const FLOAT slope = glideSpeed(GetActionElapsed(Command::kMoveFinish));
    Point speed;
    for (const Axis& axis : kAxes) {
        // An axis gets speed only if the other one doesn't scroll, so a panel that scrolls both
        // ways stops at the edge without running on.
        if (!scrolls(otherAxis(axis))) {
            // A parent of 400 limits the speed to 400 / 0.1 = 4000 per second.
            const FLOAT limit = axis.of(GetParent()->GetSize()) / kBounceSeconds;
            axis.of(speed) = std::clamp(slope * axis.of(overshoot_), -limit, limit);
        }
    }
    stopGlide();
    SetStartPos(edge);
    for (int step = 1; step <= kBounceSteps; ++step) {
        // The share falls evenly from 5/6 of a tick to 0, so the six steps add up to 2.5 ticks of
        // travel at the first speed. overshootPending_ stays set, which makes the end of this path
        // start the return.
        const FLOAT share = (1 - static_cast<FLOAT>(step) / kBounceSteps) / kTicksPerSecond;
        AppendPathPoint(speed.x * share, speed.y * share);
    }
    overshoot_ = {};
}

// Hooks.

BOOL uiPanel::OnCreate(LONG /*w*/, LONG /*h*/) {
    SetDragDrop(TRUE);
    SetCapture(TRUE);
    return TRUE;
}

BOOL uiPanel::OnUpdate(FLOAT dt) {
    // A cursor that rests for one update during a drag discards the step, so holding still before
    // the release gives no fling.
    if (IsDragging() && std::exchange(lastCursor_, GetCursorPos()) == GetCursorPos()) {
        flingStep_ = {};
    }
    if (gliding_) {
        updateScrollPositions();
        if (overshootPending_) {
            bounceAtEdge();
        }
    }
    // Only a drag or a glide gives the update work; a drag that starts wakes it by itself.
    GetAtr()->SetUpdateQuiet(typeid(uiPanel), !IsDragging() && !gliding_);
    return GUI::OnUpdate(dt);
}

void uiPanel::OnMove(FLOAT /*x*/, FLOAT /*y*/) {
    updateScrollPositions();
}

void uiPanel::OnAutoMoveFinish() {
    gliding_ = false;
    updateScrollPositions();
    // The flag is cleared before the return glide starts; otherwise the end of that glide would
    // start another one.
    if (std::exchange(overshootPending_, false)) {
        Point rest = GetStartPos();
        AdjustSize(rest);
        glideTo(rest);
    }
}

void uiPanel::OnMouseLeave() {
    if (GetParent() && IsDragging()) {
        DoScrollORNot();
        CancelDragging();
    }
}

void uiPanel::OnToucheMove(const Point& from, const Point& to) {
    if (!IsDragging() || !autoScroll_) {
        return;
    }
    for (const Axis& axis : kAxes) {
        const FLOAT step = axis.of(to - from);
        FLOAT& largest = axis.of(flingStep_);
        // Steps of -4, -12 and -7 leave -12. A following +3 turns the direction and replaces it,
        // though it is smaller.
        const bool turned = step < 0 ? largest > 0 : largest < 0;
        if (turned || std::abs(largest) < std::abs(step)) {
            largest = step;
        }
    }
}

void uiPanel::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state != PressState::kDown) {
        return;
    }
    // A press takes over from whatever still moves the panel: glide, bounce path and pending
    // return all end here, or they would pull against the drag.
    flingStep_ = {};
    stopGlide();
    ClearPathPoint();
    overshootPending_ = false;
    lastCursor_ = GetCursorPos();
    updateScrollPositions();
}

void uiPanel::OnDragTest(Point* proposed, const Point& current) {
    for (const Axis& axis : kAxes) {
        if (!scrolls(axis)) {
            // Keeping the current coordinate locks an axis that doesn't scroll while the other
            // follows the drag.
            axis.of(*proposed) = axis.of(current);
        }
    }
}
