// The one road from other threads to the GL thread: tasks are queued, and run in order between frames.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Any thread. The task never runs inside the call.
void postToMainThread(std::function<void()> task);

// GL thread. Runs the tasks posted so far, and says how many; those that they post wait for the next call. The
// director calls this before each frame, and a host may while no frames run.
size_t runMainThreadTasks();

// GL thread. Drops the waiting tasks without running them.
void discardMainThreadTasks();

}  // namespace engine
