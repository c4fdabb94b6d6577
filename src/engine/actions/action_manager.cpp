/*
 * Holds the running actions and steps those whose node is on stage and not paused. Stopping only
 * empties an entry, and the next update erases the empty ones before it steps, so indexes stay
 * valid while callbacks start and stop actions.
 */
#include "engine/actions/action_manager.h"

namespace engine {

ActionManager& ActionManager::instance() {
    static auto* const manager = new ActionManager;
    return *manager;
}

// By index: whatever a stop destroys may start further actions.
template <typename Predicate>
void ActionManager::stopWhere(Predicate matches) {
    for (size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].action && matches(entries_[index])) {
            stopEntry(index);
        }
    }
}

void ActionManager::run(Action* action, Node* target) {
    // Takes its references first, as the entry stopped below may hold the last one to the action.
    Entry entry{target, action};
    if (action->target()) {
        stopWhere([action](const Entry& running) { return running.action == action; });
    }
    entries_.push_back(std::move(entry));
    // Counted before the start, so that a stop from within it has a count to lower.
    ++target->runningActions_;
    action->start(target);
}

void ActionManager::stop(const Action* action, Node* target) {
    stopWhere([=](const Entry& entry) { return entry.action == action && entry.target == target; });
}

void ActionManager::stopAllOf(Node* target) {
    stopWhere([target](const Entry& entry) { return entry.target == target; });
}

void ActionManager::stopAll() {
    stopWhere([](const Entry&) { return true; });
}

void ActionManager::update(float seconds) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.action; });
    const size_t count = entries_.size();
    for (size_t index = 0; index < count; ++index) {
        const Node* target = entries_[index].target;
        if (target && target->onStage_ && !target->actionsPaused_) {
            entries_[index].action->step(seconds);
        }
        // Also one that was finished by hand.
        if (entries_[index].action && entries_[index].action->isDone()) {
            stopEntry(index);
        }
    }
}

void ActionManager::stopEntry(size_t index) {
    // Moved out first: a nested stop then finds the entry empty, and node and action live until
    // this call ends.
    const Entry entry = std::move(entries_[index]);
    if (--entry.target->runningActions_ == 0) {
        entry.target->actionsPaused_ = false;
    }
    entry.action->stop();
}

}  // namespace engine
