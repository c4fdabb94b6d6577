/*
 * Answers from the supplied time source when there is one, and otherwise from the device: wall
 * time for seconds and the calendar, a steady clock for milliseconds and ticks.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace {

template <typename Clock>
int64_t millisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Null while the device's own clock is in use.
std::atomic<const TimeSource*> suppliedSource = nullptr;

}  // namespace

// Clocks nest: each remembers the one it replaced and puts it back when destroyed, so they must
// end in the reverse order of their creation.
ManualClock::ManualClock(int64_t startSeconds) : start_(startSeconds), previous_(suppliedSource.exchange(this)) {}

ManualClock::~ManualClock() {
    suppliedSource = previous_;
}

int64_t currentSeconds() {
    const TimeSource* source = suppliedSource;
    return source ? source->seconds() : millisecondsOf<std::chrono::system_clock>() / 1000;
}

int64_t currentMilliseconds() {
    if (const TimeSource* source = suppliedSource) {
        return source->milliseconds();
    }
    using std::chrono::steady_clock;
    // If the wall clock is 300 ms into a second at the first call, the count starts at about 300.
    // It is fixed once, so later wall clock changes do not move it.
    static const int64_t origin = millisecondsOf<steady_clock>() - millisecondsOf<std::chrono::system_clock>() % 1000;
    return millisecondsOf<steady_clock>() - origin;
}

CalendarTime toCalendar(int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (!localtime_r(&moment, &fields)) {
        return {};
    }
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday};
}

CalendarTime currentCalendar() {
    return toCalendar(currentSeconds());
}

uint32_t GetTickCount() {
    return static_cast<uint32_t>(currentMilliseconds());
}
