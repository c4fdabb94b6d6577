/*
 * Keeps the scheduled objects in one list and updates them by priority. Unscheduling only nulls an
 * entry, so indexes hold while targets run. The next update drops the nulls and sorts before it
 * calls a target.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/ref.h"

namespace engine {

Updatable::~Updatable() {
    Scheduler::instance().unschedule(this);
}

Scheduler& Scheduler::instance() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(Updatable* target, int priority) {
    // Leaves a target at most one live entry.
    unschedule(target);
    target->scheduled_ = true;
    entries_.push_back({target, priority});
}

void Scheduler::unschedule(Updatable* target) {
    if (!target->scheduled_) {
        return;
    }
    target->scheduled_ = false;
    for (Entry& entry : entries_) {
        if (entry.target == target) {
            entry.target = nullptr;
        }
    }
}

void Scheduler::update(float seconds) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.target; });
    const auto runsEarlier = [](const Entry& a, const Entry& b) { return a.priority < b.priority; };
    // A stable sort keeps equal priorities in the order of scheduling.
    if (!std::is_sorted(entries_.begin(), entries_.end(), runsEarlier)) {
        std::stable_sort(entries_.begin(), entries_.end(), runsEarlier);
    }

    // Entries added by an update lie beyond this count and wait for the next call.
    const size_t count = entries_.size();
    for (size_t index = 0; index < count; ++index) {
        Updatable* target = entries_[index].target;
        if (target && !target->isUpdatePaused()) {
            // A node may remove itself from its own update.
            const RefPtr<Ref> held = dynamic_cast<Ref*>(target);
            target->update(seconds);
        }
    }
}

}  // namespace engine
