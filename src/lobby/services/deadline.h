// Deadlines as tick counts, where 0 stands for none.
#pragma once

#include <algorithm>

#include "base/clock.h"

constexpr DWORD kSecondMs = 1000;

inline DWORD deadlineIn(LONG seconds) {
    return std::max<DWORD>(GetTickCount() + static_cast<DWORD>(seconds) * kSecondMs, 1);
}

inline bool hasPassed(DWORD deadline) {
    return deadline != 0 && static_cast<LONG>(GetTickCount() - deadline) > 0;
}
