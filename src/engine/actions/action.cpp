/*
 * Turns steps of time into states of a node: step moves the clock and calls seek, which gives
 * update a progress or fires an instant action once.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
}

void Action::step(double seconds) {
    if (!target_ || !std::isfinite(seconds) || (done_ && seconds >= 0)) {
        return;
    }
    // A callback may stop the action and remove the node.
    const RefPtr<Node> heldTarget = target_;
    const RefPtr<Action> held = this;
    done_ = hasReached(std::max(elapsed_ + seconds, 0.0), duration_);
    // The clock is set before seek, whose callbacks may read it or restart the action.
    elapsed_ = done_ ? duration_ : std::max(elapsed_ + seconds, 0.0);
    seek(elapsed_);
}

void IntervalAction::seek(double time) {
    // From time 0 on, a duration of 0 counts as reached, so nothing is divided by it.
    update(hasReached(time, duration()) ? 1 : static_cast<float>(std::max(time, 0.0) / duration()));
}

void InstantAction::start(Node* target) {
    Action::start(target);
    fired_ = false;
}

void InstantAction::seek(double /*time*/) {
    if (!std::exchange(fired_, true)) {
        update(1);
    }
}

void InstantAction::rewind() {
    if (std::exchange(fired_, false)) {
        undo();
    }
}

}  // namespace engine
