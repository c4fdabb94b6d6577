/*
 * Keeps a scroll position and the place of the thumb in step, in both directions. Calls and steps
 * set position_ and let UpdateScrollBar() place the thumb; a drag goes the other way, and
 * OnChildDragTest() derives position_ from the place of the thumb. The drag relies on track_,
 * which UpdateScrollBar() computes, so a change of size or range must pass through it. Player
 * actions end in PostScrollCommand(), with a reason.
 */
#include "gui/bindings/widgets/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/bindings/widgets/button.h"
#include "gui/bindings/widgets/widget_tools.h"

DEFINE_RUNTIME_CLASS(uiScrollBar, GUI);

void uiScrollBar::SetScrollPos(LONG position) {
    position_ = std::clamp(position, 0, range_);
    UpdateScrollBar();
}

void uiScrollBar::SetScrollRange(LONG range, LONG page, LONG line) {
    const bool enabled = range > 0;
    range_ = std::max(range, 0);
    // A range of 0 or less leaves the page and line steps as they were. Otherwise neither exceeds
    // the range: a page of 50 with a range of 30 becomes 30.
    if (enabled) {
        page_ = page > 0 ? std::min(page, range) : kDefaultPage;
        line_ = line > 0 ? std::min(line, range) : kDefaultLine;
    }
    for (const GuiLink& part : {parts_.back, parts_.thumb, parts_.on}) {
        if (auto* button = dynamic_cast<uiButton*>(part.get())) {
            button->SetEnabled(enabled);
            button->SetRender(enabled);
        }
    }
    if (thumb()) {
        thumb()->SetDragDrop(enabled);
        SetRender(thumb()->IsRender());
    }
    // Fits the old position into the new range and places the thumb again.
    SetScrollPos(position_);
}

void uiScrollBar::UpdateScrollBar() {
    if (!thumb()) {
        return;
    }
    const Axis& along = axis();
    // The track lies between the end of the back button and the start of the on button, less the
    // thumb. With back ending at 20, on starting at 180 and a thumb of 30, it is 130; position 50
    // of 100 puts the thumb at 65 + 20 = 85. A missing button is replaced by the end of the bar.
    const FLOAT start = parts_.back ? along.of(parts_.back->GetStartPos()) + along.of(parts_.back->GetSize()) : 0;
    const FLOAT end = parts_.on ? along.of(parts_.on->GetStartPos()) : along.of(GetSize());
    track_ = std::trunc(end - start - along.of(thumb()->GetSize()));

    const FLOAT fraction = range_ > 0 ? static_cast<FLOAT>(position_) / static_cast<FLOAT>(range_) : 0;
    Point place = thumb()->GetStartPos();
    along.of(place) = std::trunc(std::trunc(fraction * track_) + start);
    thumb()->SetStartPos(place);
    // Without a range or without room to move there is nothing to drag, and the whole bar follows
    // the thumb into hiding.
    thumb()->SetVisible(range_ > 0 && track_ > 0);
    SetVisible(thumb()->IsRender());
}

void uiScrollBar::PostScrollCommand(CommandParam reason) {
    SendChildCommand(vertical_ ? Command::kVerticalScroll : Command::kHorizontalScroll, position_, reason);
}

void uiScrollBar::stepBy(int64_t distance, CommandParam reason) {
    // The sum is made in 64 bits and clamped before it is narrowed, so a large step near the end
    // can't overflow.
    SetScrollPos(static_cast<LONG>(std::clamp<int64_t>(position_ + distance, 0, range_)));
    PostScrollCommand(reason);
}

void uiScrollBar::OnSize(LONG w, LONG h) {
    UpdateScrollBar();
    GUI::OnSize(w, h);
}

void uiScrollBar::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (state == PressState::kDown && thumb() && range_ > 0) {
        // A press before the start of the thumb goes one page back, one after it a page on. The
        // command is sent even if the position was at its end already.
        const FLOAT side = axis().of(Point(x, y) - thumb()->GetStartPos());
        stepBy(page_ * ((side > 0) - (side < 0)), ScrollReason::kMoved);
    }
}

void uiScrollBar::OnChildDragTest(HGUI child, Point* proposed, const Point& current) {
    if (!child || child != thumb()) {
        return;
    }
    // Works in world coordinates, where a scaled bar is drawn about its centre. With start 20,
    // room 130 and scale 0.5 the thumb runs from 20 + 0.5 * 130 / 2 = 52.5 to 117.5.
    const Axis& along = axis();
    const FLOAT origin = along.of(GetWorldPos());
    const FLOAT start = parts_.back ? along.of(parts_.back->GetWorldPos()) + along.of(parts_.back->GetSize()) : origin;
    const FLOAT end = parts_.on ? along.of(parts_.on->GetWorldPos()) : origin + along.of(GetSize());
    const FLOAT room = end - along.of(child->GetSize()) - start;
    const FLOAT scale = along.of(accumulatedScale(this));
    const FLOAT first = start + (1 - scale) * room / 2;
    const FLOAT last = first + std::trunc(room * scale);

    // The outer max makes the first place win if the room is negative and the limits cross.
    const FLOAT place = std::max(std::min(along.of(*proposed), last), first);
    *proposed = current;
    along.of(*proposed) = place;
    if (scale * track_ > 0) {
        // In the example above, with a range of 100, a place of 85 gives 32.5 / 65 = 0.5 and so
        // position 50.
        const FLOAT fraction = (place - first) / (scale * track_);
        const LONG position = std::clamp(wholePixels(fraction * static_cast<FLOAT>(range_)), 0, range_);
        // Several pixels can map to one position, so the command is sent only when the position
        // changes.
        if (std::exchange(position_, position) != position) {
            PostScrollCommand(ScrollReason::kMoved);
        }
    }
}

void uiScrollBar::OnChildDragDrop(HGUI child) {
    if (child && child == thumb()) {
        // Sent even if the drag changed nothing, so the receiver learns that it has ended.
        PostScrollCommand(ScrollReason::kReleased);
    }
}

LONG uiScrollBar::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && child && range_ > 0) {
        if (child == parts_.back.get()) {
            stepBy(-line_, ScrollReason::kLineBack);
        } else if (child == parts_.on.get()) {
            stepBy(line_, ScrollReason::kLineOn);
        }
    }
    return GUI::OnChildCommand(child, command, wparam, lparam);
}
