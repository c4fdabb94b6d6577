#include "bridge/device_binding.h"

#include <mutex>
#include <utility>

namespace {

struct Binding {
    std::mutex mutex;
    std::string text;
};

Binding& binding() {
    static Binding held;
    return held;
}

}  // namespace

namespace device_binding {

void set(std::string text) {
    Binding& held = binding();
    const std::lock_guard lock(held.mutex);
    held.text = std::move(text);
}

std::string current() {
    Binding& held = binding();
    const std::lock_guard lock(held.mutex);
    return held.text;
}

}  // namespace device_binding
