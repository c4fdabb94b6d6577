#include "engine/core/main_thread.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {

struct TaskQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the process exits.
TaskQueue& queue() {
    static auto* const instance = new TaskQueue;
    return *instance;
}

std::deque<std::function<void()>> takeTasks() {
    std::deque<std::function<void()>> taken;
    const std::lock_guard lock(queue().mutex);
    taken.swap(queue().tasks);
    return taken;
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void runMainThreadTasks() {
    for (const auto& task : takeTasks()) {
        task();
    }
}

void discardMainThreadTasks() {
    takeTasks();
}

}  // namespace engine
