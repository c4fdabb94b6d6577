#include "lobby/services/props/prop_times.h"

#include "base/clock.h"
#include "base/format.h"

namespace prop_times {

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kHourSeconds = 3600;

bool isMoment(int64_t time) {
    return time >= 1 && time < kLasting;
}

}  // namespace

std::optional<Remaining> remainingUntil(int64_t expiry, int64_t now) {
    const int64_t left = expiry - now - 1;
    if (left <= 0) {
        return std::nullopt;
    }
    Remaining remaining{.days = left / kDaySeconds, .hours = left % kDaySeconds / kHourSeconds};
    if (remaining.hours == 0 && remaining.days > 0) {
        --remaining.days;
        remaining.hours = 23;
    }
    return remaining;
}

std::optional<std::string> propText(int64_t expiry, int64_t endTime, int64_t now) {
    if (expiry >= kLasting) {
        return "永久有效";
    }
    if (expiry >= 1) {
        const std::optional<Remaining> left = remainingUntil(expiry, now);
        if (!left) {
            return std::nullopt;
        }
        if (left->days > 0) {
            return formatText("%d天%d小时后失效", static_cast<int>(left->days), static_cast<int>(left->hours));
        }
        return left->hours > 0 ? formatText("%d小时后失效", static_cast<int>(left->hours)) : "1小时后失效";
    }
    if (!isMoment(endTime)) {
        return std::nullopt;
    }
    const CalendarTime end = toCalendar(endTime);
    return formatText("%d-%d-%d %02d:%02d过期", end.year, end.month, end.day, end.hour, end.minute);
}

std::optional<std::string> portraitText(int64_t expiry, int64_t endTime, int64_t now) {
    if (expiry >= kLasting) {
        return std::nullopt;
    }
    if (expiry >= 1) {
        const std::optional<Remaining> left = remainingUntil(expiry, now);
        if (!left) {
            return std::nullopt;
        }
        if (left->days > 0) {
            return formatText("%d天后过期", static_cast<int>(left->days));
        }
        return left->hours > 0 ? formatText("%d小时后过期", static_cast<int>(left->hours)) : "1小时后过期";
    }
    if (!isMoment(endTime)) {
        return std::nullopt;
    }
    const CalendarTime end = toCalendar(endTime);
    return formatText("%d-%d-%d %d:%d过期", end.year, end.month, end.day, end.hour, end.minute);
}

}  // namespace prop_times
