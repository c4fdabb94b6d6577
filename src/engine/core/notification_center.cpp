/*
 * Keeps all subscriptions in one list and calls those that match a posted name, in the order of
 * subscribing.
 */
#include "engine/core/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto* const center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const void* owner, std::string_view name, std::function<void()> callback) {
    // A second subscription with the same owner and name replaces the first.
    removeObserver(owner, name);
    observers_.push_back({owner, std::string(name), std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(observers_,
                  [&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void NotificationCenter::post(std::string_view name) {
    // Callbacks may change observers_, so the loop walks a copy; whoever subscribes meanwhile
    // waits for the next post.
    const std::vector<Observer> snapshot = observers_;
    for (const Observer& observer : snapshot) {
        const auto isSame = [&](const Observer& other) { return other.owner == observer.owner && other.name == name; };
        // Looks into the live list too, as an earlier callback may have removed this observer.
        if (observer.name == name && std::any_of(observers_.begin(), observers_.end(), isSame)) {
            observer.callback();
        }
    }
}

}  // namespace engine
