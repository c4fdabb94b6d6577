/*
 * Each update notes the node's present state before changing it, so undo() brings back what the
 * latest update found there.
 */
#include "engine/actions/instant.h"

#include "engine/scene/node.h"

namespace engine {

void Place::update(float /*progress*/) {
    previous_ = target()->position();
    target()->setPosition(position_);
}

void Place::undo() {
    target()->setPosition(previous_);
}

void Show::update(float /*progress*/) {
    wasVisible_ = target()->isVisible();
    target()->setVisible(true);
}

void Show::undo() {
    target()->setVisible(wasVisible_);
}

}  // namespace engine
