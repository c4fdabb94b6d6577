// The expiry texts of props and of head portraits. The two panels word them differently, on one split of the time left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace prop_times {

// From this moment on an expiry stands for a prop that never expires (2035-01-01 01:01:01 at UTC+8).
constexpr int64_t kLasting = 2051197261;

struct Remaining {
    int64_t days;
    int64_t hours;
};

// Nothing once the moment has passed. A whole number of days counts as one day less and 23 hours.
std::optional<Remaining> remainingUntil(int64_t expiry, int64_t now);

// Nothing where the item's text stays as it is. The end time is used only without an expiry.
std::optional<std::string> propText(int64_t expiry, int64_t endTime, int64_t now);
std::optional<std::string> portraitText(int64_t expiry, int64_t endTime, int64_t now);

}  // namespace prop_times
