// Showing and hiding, opacity and colour.
#include "gui/core/animation/gui_animation.h"
#include "gui/core/nodes/bm_text_sprite.h"
#include "gui/core/nodes/sprite_ex.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// Jumps to the action's end, which runs its finish callback. An endless one is stopped where the jump leaves it.
void fastForward(GUI& widget, const engine::RefPtr<engine::Action>& action) {
    // The parameter is a counted hold, made from the raw pointer the callers pass, so the action
    // outlives a finish callback that makes the record drop it.
    action->step(kFastForwardSeconds);
    if (!action->isDone()) {
        // An action can be unfinished after one large step, so it gets a second before it is cut
        // off.
        action->step(kFastForwardSeconds);
    }
    widget.GetNode()->stopAction(action);
}

// Whatever the animation says, its end leaves the widget visible.
void startInAnimation(GUI& widget, GUIAnimation& animation) {
    // The flag is forced only while the action is created, then put back, so the caller's
    // animation keeps its own setting for later use.
    const bool finishVisible = animation.IsFinishVisible();
    animation.SetFinishVisible(true);
    engine::Action* action = animation.CreateAnimation(&widget, 0);
    animation.SetFinishVisible(finishVisible);
    widget.GetAtr()->SetInAction(widget.GetNode()->runAction(action));
}

// Repeated calls are harmless: an in-action that still runs is not started again.
void show(GUI& widget) {
    CGAtr& record = *widget.GetAtr();
    if (!widget.IsVisible()) {
        widget.SetVisible(TRUE);
        // With an in-animation set or running, the opacity is left to it.
        if (!record.GetInAction() && !record.GetInAnimationPtr()) {
            widget.SetAlpha(engine::kOpaque, FALSE);
        }
    } else if (record.GetOutAnimationPtr() && record.GetOutAction()) {
        // The out-action is finished first, so it cannot go on hiding a widget that is being
        // shown. The two calls below then undo what its end left behind.
        fastForward(widget, record.GetOutAction());
        widget.SetVisible(TRUE);
        widget.SetAlpha(engine::kOpaque, FALSE);
    }
    if (record.GetInAnimationPtr() && !record.GetInAction()) {
        startInAnimation(widget, *record.GetInAnimationPtr());
    }
}

void hide(GUI& widget) {
    CGAtr& record = *widget.GetAtr();
    if (record.GetInAnimationPtr() && record.GetInAction()) {
        fastForward(widget, record.GetInAction());
    }
    // A second hide during the fade-out lets the first one run on.
    if (record.GetOutAction()) {
        return;
    }
    if (GUIAnimation* animation = record.GetOutAnimationPtr()) {
        // The widget is not hidden here, so it still reads as visible while the action starts.
        record.SetOutAction(widget.GetNode()->runAction(animation->CreateAnimation(&widget, 0)));
    } else {
        widget.SetVisible(FALSE);
    }
}

// Null for a node that has no colour or opacity.
engine::Colored* coloredOf(engine::Node& node) {
    return node.asColored();
}

}  // namespace

BOOL GUI::SetVisible(BOOL visible) {
    // The node changes before the hooks run, so they already read the new state. Nothing tests for
    // a change: setting the same value again runs them again.
    requireNode().setVisible(visible == TRUE);
    OnShow(visible);
    if (const HGUI parent = GetParent()) {
        parent->OnChildShow(this, visible);
    }
    if (IsNotifyInVisible()) {
        SendChildCommand(Command::kVisible, visible, 0);
    }
    return TRUE;
}

BOOL GUI::IsVisible() const {
    return requireNode().isVisible();
}

BOOL GUI::SetRender(BOOL render) {
    // Read before the change, since the result tells whether there was anything to do: hiding a
    // hidden widget gives FALSE and runs no hooks.
    const bool visible = requireNode().isVisible();
    if (render) {
        show(*this);
    } else if (visible) {
        hide(*this);
    }
    return render || visible;
}

BOOL GUI::SetInAnimation(GUIAnimation* animation) {
    // Only the pointer is kept, so the animation must outlive its use here. Null makes showing
    // immediate.
    m_lpAtr->SetInAnimationPtr(animation);
    return TRUE;
}

BOOL GUI::SetOutAnimation(GUIAnimation* animation) {
    m_lpAtr->SetOutAnimationPtr(animation);
    return TRUE;
}

GUIAnimation* GUI::GetInAnimation() const {
    return m_lpAtr->GetInAnimationPtr();
}

GUIAnimation* GUI::GetOutAnimation() const {
    return m_lpAtr->GetOutAnimationPtr();
}

BOOL GUI::SetAlpha(BYTE alpha, BOOL withChildren) {
    engine::Node& node = requireNode();
    // A bitmap text passes the opacity on to its own label and outline, and to nothing else.
    if (withChildren && !nodeAs<CBMTextSprite>(*this)) {
        CNodeToGUI::fadeWithChild(&node, alpha);
        return TRUE;
    }
    engine::Colored* colored = coloredOf(node);
    if (colored) {
        colored->setOpacity(alpha);
    }
    return colored != nullptr;
}

BYTE GUI::GetAlpha() const {
    const engine::Colored* colored = coloredOf(requireNode());
    // A node without opacity counts as fully opaque.
    return colored ? colored->getOpacity() : engine::kOpaque;
}

BOOL GUI::SetColor(DWORD color) {
    engine::Colored* colored = coloredOf(requireNode());
    if (colored) {
        colored->setColor(CNodeToGUI::getColor(color));
    }
    return colored != nullptr;
}

DWORD GUI::GetColor() const {
    const engine::Colored* colored = coloredOf(requireNode());
    return colored ? CNodeToGUI::getColor(colored->getColor()) : 0;
}

BOOL GUI::SetGray(BOOL gray) {
    auto* sprite = dynamic_cast<CSpriteEx*>(&requireNode());
    if (sprite) {
        sprite->setGray(gray == TRUE);
    }
    return sprite != nullptr;
}

BOOL GUI::IsGray() const {
    const auto* sprite = dynamic_cast<CSpriteEx*>(&requireNode());
    return sprite && sprite->isGray();
}
