// Calls a function once in each period, on a thread of its own. Any thread may start and stop it, and neither waits
// for a call in progress.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace desktop {

class RepeatingTimer {
public:
    explicit RepeatingTimer(std::function<void()> tick);
    ~RepeatingTimer();

    // The first call comes one period from now. Without a period the timer stops.
    void setPeriod(std::optional<std::chrono::milliseconds> period);

private:
    using Clock = std::chrono::steady_clock;

    void run();

    const std::function<void()> tick_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::milliseconds> period_;
    Clock::time_point due_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace desktop
