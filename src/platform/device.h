// What the device tells about itself, as values.
#pragma once

#include <string>

#include "base/clock.h"
#include "bridge/sys_func.h"

// As in deviceText(SysFunc::MacAddress).
inline std::string deviceText(bool (*query)(std::string&), const char* whenUnknown = "") {
    std::string text;
    query(text);
    return text.empty() ? whenUnknown : text;
}

inline int networkType() {
    int type = SysFunc::kNoNetwork;
    int level = 0;
    int levels = 0;
    SysFunc::GetCurNet(type, level, levels);
    return type;
}

// Without the weekday.
inline CalendarTime deviceCalendar() {
    CalendarTime now;
    SysFunc::GetCurCalendar(now.year, now.month, now.day, now.hour, now.minute, now.second);
    return now;
}
