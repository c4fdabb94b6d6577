#include "base/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

const char* GetFormatString(const char* format, ...) {
    constexpr int kCapacity = 16384;
    thread_local char shared[kCapacity];

    // An argument may point into the shared buffer, so the text is composed beside it.
    char composed[kCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::clamp(std::vsnprintf(composed, kCapacity, format, arguments), 0, kCapacity - 1);
    va_end(arguments);

    *std::copy_n(composed, length, shared) = '\0';
    return shared;
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}
