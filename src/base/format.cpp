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
    // Most texts are short: they are composed once, on the stack, and only a longer one a second time.
    constexpr int kShort = 512;
    char composed[kShort];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(composed, kShort, format, arguments);
    va_end(arguments);
    if (length < kShort) {
        return std::string(composed, static_cast<size_t>(std::max(length, 0)));
    }

    std::string text(static_cast<size_t>(length), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}
