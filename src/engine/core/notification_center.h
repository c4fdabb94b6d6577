// Named announcements to whoever has subscribed. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Posted when the GL context has been made again.
constexpr std::string_view kCameToForegroundEvent = "event_come_to_foreground";

class NotificationCenter {
public:
    static NotificationCenter& instance();

    // The owner only identifies the subscription, and must remove it before it goes.
    void addObserver(const void* owner, std::string_view name, std::function<void()> callback);
    void removeObserver(const void* owner, std::string_view name);

    // Observers may subscribe and unsubscribe meanwhile; one that has been removed is not called.
    void post(std::string_view name);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> callback;
    };

    std::vector<Observer> observers_;
};

}  // namespace engine
