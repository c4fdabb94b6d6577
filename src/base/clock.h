// The time, as every other folder asks for it. A test supplies its own clock to run at full speed and repeatably.
#pragma once

#include <atomic>

#include "base/types.h"

class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Seconds since 1970. May jump when the device's clock is set.
    virtual int64_t seconds() const = 0;
    // Milliseconds since some moment before the first call. Never jumps.
    virtual int64_t milliseconds() const = 0;
};

// Stands still until it is advanced, and is the process's clock for as long as it lives.
class ManualClock final : public TimeSource {
public:
    explicit ManualClock(int64_t startSeconds = 1000000);
    ~ManualClock() override;

    void advanceSeconds(int64_t count) { elapsed_ += count * 1000; }
    void advanceMilliseconds(int64_t count) { elapsed_ += count; }

    int64_t seconds() const override { return start_ + elapsed_ / 1000; }
    int64_t milliseconds() const override { return elapsed_; }

private:
    int64_t start_;
    std::atomic<int64_t> elapsed_ = 0;
    const TimeSource* previous_;
};

// A moment in the device's time zone.
struct CalendarTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 is Sunday
};

int64_t currentSeconds();
int64_t currentMilliseconds();
CalendarTime toCalendar(int64_t seconds);
CalendarTime currentCalendar();

// Milliseconds since the start of the second of the first call. Wraps after 49.7 days: compare differences.
uint32_t GetTickCount();
