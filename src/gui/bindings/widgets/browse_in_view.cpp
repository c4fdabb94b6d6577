// The grid's items play their in-animation as they scroll into view, and play it back as they leave.
#include <typeinfo>
#include <utility>

#include "gui/bindings/widgets/browse.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_atr.h"

uiBrowse::uiBrowse() {
    declareUpdateHook(*this);
}

void uiBrowse::setAnimatesInView(bool animates) {
    animatesInView_ = animates;
    GetAtr()->SetUpdateQuiet(typeid(uiBrowse), false);
}

void uiBrowse::setViewExtension(FLOAT top, FLOAT bottom) {
    topExtension_ = top;
    bottomExtension_ = bottom;
}

// Quiet when the panel's own update is, and no item plays as it scrolls.
BOOL uiBrowse::OnUpdate(FLOAT dt) {
    UpdateCalGuiInParent();
    const BOOL updatesChildren = uiPanel::OnUpdate(dt);
    CGAtr& record = *GetAtr();
    record.SetUpdateQuiet(typeid(uiBrowse), !animatesInView_ && record.IsUpdateQuiet(typeid(uiPanel)));
    return updatesChildren;
}

BOOL uiBrowse::CalGuiInParent() {
    if (!animatesInView_ || !GetParent()) {
        return FALSE;
    }
    Rect window;
    GetParent()->GetWorldRectInScale(window);
    for (auto& [widget, state] : items()) {
        Rect box;
        widget->GetWorldRectInScale(box);
        const bool inView = IntersectRect(nullptr, &box, &window);
        if (std::exchange(state.shown, inView) != inView) {
            widget->InitAnimation(widget->GetInAnimation());
            inView ? widget->GoLastStep() : widget->GoFirstStep();
        }
    }
    return TRUE;
}

BOOL uiBrowse::UpdateCalGuiInParent() {
    if (!animatesInView_ || !GetParent()) {
        return FALSE;
    }
    const Point moved = GetStartPos() - std::exchange(previousPosition_, GetStartPos());
    for (const Axis& axis : kAxes) {
        if (scrolls(axis) && axis.of(moved) != 0) {
            // By index: showing an item can reach the logic, which may change the list.
            for (size_t index = 0; index < items().size(); ++index) {
                animateByView(index, axis);
            }
            break;
        }
    }
    return TRUE;
}

void uiBrowse::animateByView(size_t index, const Axis& axis) {
    Item item = items_[index];
    Rect box;
    item.widget->GetWorldRect(box);
    box = scaledBox(*this, {box.left, box.top + topExtension_},
                    {box.width(), box.height() - topExtension_ + bottomExtension_});
    Rect window;
    GetParent()->GetWorldRectInScale(window);

    const FLOAT start = axis.startOf(box);
    const FLOAT end = axis.endOf(box);
    const FLOAT inView = start < axis.startOf(window) ? end - axis.startOf(window) : axis.endOf(window) - start;
    if (inView <= 0) {
        MoveAction(item.widget.get(), &item.animation, MoveActionType::kOutside, 0);
    } else if (inView < end - start) {
        MoveAction(item.widget.get(), &item.animation, MoveActionType::kPartlyInside, inView / (end - start));
    } else {
        MoveAction(item.widget.get(), &item.animation, MoveActionType::kInside, 1);
    }
    if (GetButton(static_cast<UINT>(index)) == item.widget.get()) {
        items_[index].animation = item.animation;
    }
}

BOOL uiBrowse::MoveAction(GUI* item, MoveActionAtr* state, MoveActionType type, FLOAT fraction) {
    if (!item || !state) {
        return FALSE;
    }
    GUIAnimation* animation = item->GetInAnimation();
    const bool inView = type != MoveActionType::kOutside;
    if (type == MoveActionType::kPartlyInside ? !state->animating : state->shown != inView) {
        if (inView) {
            item->SetVisible(TRUE);
        }
        item->InitAnimation(animation);
        *state = {.shown = inView, .animating = true, .progress = 0};
    }
    if (type == MoveActionType::kPartlyInside) {
        const FLOAT step = fraction - std::exchange(state->progress, fraction);
        state->animating = animation && item->GoStep(step * animation->GetDuration());
    } else if (std::exchange(state->animating, false)) {
        inView ? item->GoLastStep() : item->GoFirstStep();
    }
    return TRUE;
}
