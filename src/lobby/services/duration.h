// A count of seconds, split as a clock shows it.
#pragma once

#include <cstdint>

#include "base/format.h"

struct Duration {
    static constexpr int64_t kMinute = 60;
    static constexpr int64_t kHour = 60 * kMinute;

    explicit Duration(int64_t total)
        : hours(total / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute) {}

    // "01:02:03"
    std::string text() const {
        return formatText("%.2d:%.2d:%.2d", static_cast<int>(hours), static_cast<int>(minutes),
                          static_cast<int>(seconds));
    }

    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};
