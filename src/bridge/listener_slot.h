// Holds a listener that other threads call. Replacing it waits for a call in progress, so that the old listener can be
// destroyed at once. A listener may replace itself.
#pragma once

#include <mutex>
#include <utility>

template <typename Listener>
class ListenerSlot {
public:
    void set(Listener* listener) {
        const std::lock_guard lock(mutex_);
        listener_ = listener;
    }

    // Calls visit with the listener, if there is one.
    template <typename Visit>
    void with(Visit&& visit) {
        const std::lock_guard lock(mutex_);
        if (listener_) {
            std::forward<Visit>(visit)(*listener_);
        }
    }

private:
    std::recursive_mutex mutex_;
    Listener* listener_ = nullptr;
};
