/*
 * Carries out the timed and instant actions on a node. A timed action reads its starting value in
 * start() or has it from its constructor, and update() then interpolates towards the end value. An
 * instant action remembers what it replaces, so that undo() can put it back when an animation is
 * stepped backwards. Size, anchor and frame changes go through the node's widget, while scale,
 * rotation, colour and single opacities are set on the node itself.
 */
#include "gui/core/animation/widget_actions.h"

#include <algorithm>

#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

engine::Colored* colored(engine::Node* node) {
    return node ? node->asColored() : nullptr;
}

BYTE opacityOf(engine::Node* node) {
    const engine::Colored* colors = colored(node);
    // A node without colour reads as fully transparent, which is why a fade over children looks
    // for a better starting value.
    return colors ? colors->getOpacity() : 0;
}

// The opacity of the first node of the subtree, depth first, that has one; null when none has.
const engine::Colored* firstColored(engine::Node* node) {
    // The node itself is tried before its children, so the search ends at the topmost value along
    // the first branch that has one.
    if (const engine::Colored* colors = colored(node)) {
        return colors;
    }
    for (engine::Node* child : node->children()) {
        if (const engine::Colored* colors = firstColored(child)) {
            return colors;
        }
    }
    return nullptr;
}

void setOpacityOf(engine::Node* node, BYTE opacity) {
    if (engine::Colored* colors = colored(node)) {
        colors->setOpacity(opacity);
    }
}

}  // namespace

void CActionSizeTo::start(engine::Node* target) {
    IntervalAction::start(target);
    // The size is taken at the start and not at creation, so the action begins from whatever
    // earlier steps of a sequence have left.
    from_ = target->contentSize();
}

void CActionSizeTo::update(float progress) {
    if (GUI* widget = widgetOf(target())) {
        // The steps are linear and computed from the start size, so no error builds up: from width
        // 100 to 200, progress 0.25 gives 125.
        widget->SetSize(tagSize(from_.width + (to_.width - from_.width) * progress,
                                from_.height + (to_.height - from_.height) * progress));
    }
}

void FadeAction::update(float progress) {
    // The bytes are promoted to int before the subtraction, so a falling fade has a negative
    // difference: from 200 to 50, progress 0.5 gives 125.
    const float exact = static_cast<float>(from_) + static_cast<float>(to_ - from_) * progress;
    // An easing that overshoots must not wrap round from opaque to transparent.
    const auto opacity = static_cast<BYTE>(exact > 0 ? std::min<float>(exact, engine::kOpaque) : 0);
    // The recursive fade needs a real node, whereas the single one below tolerates null through
    // colored().
    if (withChildren_ && target()) {
        CNodeToGUI::fadeWithChild(target(), opacity);
    } else {
        setOpacityOf(target(), opacity);
    }
}

void CActionFadeToWithChild::start(engine::Node* target) {
    FadeAction::start(target);
    // This replaces the 0 given by the constructor, so a plain fade starts from the opacity the
    // node has now.
    from_ = opacityOf(target);
    // A drawn panel has no opacity of its own, though its children do: fading them starts from what they show, or
    // a fade out would blank them at once and a held opacity would rise from nothing.
    if (withChildren_ && target && !colored(target)) {
        if (const engine::Colored* shown = firstColored(target)) {
            from_ = shown->getOpacity();
        }
    }
}

engine::Action* CActionFadeInWithChild::reverse() const {
    // Both fades have fixed ends, so the reverse is the opposite fade with the same duration and
    // reach.
    return CActionFadeOutWithChild::create(duration(), withChildren_);
}

engine::Action* CActionFadeOutWithChild::reverse() const {
    return CActionFadeInWithChild::create(duration(), withChildren_);
}

engine::Point CActionScale::read(engine::Node& node) const {
    return {node.scaleX(), node.scaleY()};
}

void CActionScale::write(engine::Node& node, engine::Point scale) const {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

engine::Point CActionRotate::read(engine::Node& node) const {
    return {node.rotationX(), node.rotationY()};
}

void CActionRotate::write(engine::Node& node, engine::Point degrees) const {
    node.setRotationX(degrees.x);
    node.setRotationY(degrees.y);
}

BYTE CActionOpacity::read(engine::Node& node) const {
    return opacityOf(&node);
}

void CActionOpacity::write(engine::Node& node, BYTE opacity) const {
    setOpacityOf(&node, opacity);
    if (withChildren_) {
        for (engine::Node* child : node.children()) {
            setOpacityOf(child, opacity);
        }
    }
}

engine::Color3 CActionTint::read(engine::Node& node) const {
    const engine::Colored* colors = colored(&node);
    // White is only a placeholder for a node without colour, since write() ignores such a node and
    // undoing changes nothing.
    return colors ? colors->getColor() : engine::kWhite;
}

void CActionTint::write(engine::Node& node, engine::Color3 color) const {
    if (engine::Colored* colors = colored(&node)) {
        colors->setColor(color);
    }
}

engine::Point CActionAnchor::read(engine::Node& node) const {
    return node.anchorPoint();
}

void CActionAnchor::write(engine::Node& node, engine::Point anchor) const {
    if (GUI* widget = widgetOf(&node)) {
        widget->SetAnchorPoint(CNodeToGUI::getPoint(anchor));
    }
}

void CActionGoFrame::update(float /*progress*/) {
    if (GUI* widget = widgetOf(target())) {
        // The index must be read before GoAniFrame changes it, or undo() would return to the new
        // frame.
        previous_ = widget->GetAniFrameFocus();
        widget->GoAniFrame(frame_, mute_, TRUE);
    }
}

void CActionGoFrame::undo() {
    if (GUI* widget = widgetOf(target())) {
        // Undoing is muted even if the action itself is not, so stepping backwards does not replay
        // frame sounds.
        widget->GoAniFrame(previous_, TRUE, TRUE);
    }
}

void CActionPlaySound::update(float /*progress*/) {
    // The widget is only a condition here, as the sound is played by a static call.
    if (widgetOf(target())) {
        GUI::PlayEffect(name_.c_str(), FALSE);
    }
}
