// A count of seconds, split as a clock shows it.
#pragma once

#include <cstdint>

struct Duration {
    static constexpr int64_t kMinute = 60;
    static constexpr int64_t kHour = 60 * kMinute;

    explicit Duration(int64_t total)
        : hours(total / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute) {}

    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};
