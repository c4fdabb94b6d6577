#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// A vector, as an empty one holds no memory: most frames find no task, and take the empty list without allocating.
struct TaskQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the process exits.
TaskQueue& queue() {
    static auto* const instance = new TaskQueue;
    return *instance;
}

std::vector<std::function<void()>> takeTasks() {
    std::vector<std::function<void()>> taken;
    const std::lock_guard lock(queue().mutex);
    taken.swap(queue().tasks);
    return taken;
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

size_t runMainThreadTasks() {
    const std::vector<std::function<void()>> tasks = takeTasks();
    for (const auto& task : tasks) {
        task();
    }
    return tasks.size();
}

void discardMainThreadTasks() {
    takeTasks();
}

}  // namespace engine
