// The log: formatted lines, handed to a sink that the host chooses. Any thread may write.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/types.h"

using LogSink = std::function<void(std::string_view line)>;

// Returns the previous sink. The first writes to standard error; an empty one switches the log off.
// A sink is called by one thread at a time and must not log.
LogSink setLogSink(LogSink sink);

// Lets a hot path skip preparing a line that nobody would read.
bool isLogEnabled();

// Logs one line, cut to 10239 bytes between characters. The level is not used. Of lines that differ only in their
// numbers, at most 1000 a minute are written; the others are counted, and the first line after the minute is preceded
// by the count. Replacing the sink writes the counts so far to the one replaced.
[[gnu::format(printf, 2, 3)]] void WriteLog(UINT level, LPCSTR format, ...);

// A text from outside the game (a chat, a name, what a server or a partner sends) is logged cut to this many bytes,
// between characters: a flood of long texts then costs the log little.
constexpr size_t kLoggedTextBytes = 256;

// The text as a line of the log shows it: one in UTF-8, and one in GB2312 as the lobby's wire carries it.
std::string loggedText(std::string_view text);
std::string loggedGb2312Text(std::string_view text);
