// printf-style formatting, checked by the compiler.
#pragma once

#include <string>

// Formats into one buffer per thread, cut to 16383 bytes between characters. The text is valid until the thread's next
// call, and may be an argument of that call.
[[gnu::format(printf, 1, 2)]] const char* GetFormatString(const char* format, ...);

// The same for a text that the caller keeps: no limit, and no shared buffer.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
