#include "base/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "base/text.h"

const char* GetFormatString(const char* format, ...) {
    constexpr int kCapacity = 16384;
    thread_local char shared[kCapacity];

    // An argument may point into the shared buffer, so the text is composed beside it. One byte more than fits shows
    // whether the cut would split a character.
    char composed[kCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::clamp(std::vsnprintf(composed, sizeof composed, format, arguments), 0, kCapacity);
    va_end(arguments);

    const std::string_view text = cutUtf8(std::string_view(composed, static_cast<size_t>(length)), kCapacity - 1);
    *std::ranges::copy(text, shared).out = '\0';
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
