/*
 * Runs the tick on the timer's own thread: setPeriod and the destructor change the state under one
 * mutex and signal, and the loop looks at all of it afresh after each wake.
 */
#include "desktop/services/repeating_timer.h"

namespace desktop {

RepeatingTimer::RepeatingTimer(std::function<void()> tick)
    : tick_(std::move(tick)), thread_(&RepeatingTimer::run, this) {}

RepeatingTimer::~RepeatingTimer() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void RepeatingTimer::setPeriod(std::optional<std::chrono::milliseconds> period) {
    const std::lock_guard lock(mutex_);
    period_ = period;
    if (period) {
        due_ = Clock::now() + *period;
    }
    changed_.notify_one();
}

void RepeatingTimer::run() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!period_) {
            changed_.wait(lock);
        } else if (const Clock::time_point due = due_; Clock::now() < due) {
            changed_.wait_until(lock, due);
        } else {
            // Set before the lock is released, so that a setPeriod during the tick has the last
            // word.
            due_ = Clock::now() + *period_;
            lock.unlock();
            tick_();
            lock.lock();
        }
    }
}

}  // namespace desktop
