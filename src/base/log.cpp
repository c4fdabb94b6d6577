#include "base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

constexpr size_t kLineCapacity = 10240;

struct Log {
    std::mutex mutex;
    std::atomic<bool> enabled = true;
    LogSink sink = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
};

// Never destroyed: other static objects log from their destructors.
Log& sharedLog() {
    static Log* const log = new Log;
    return *log;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    Log& log = sharedLog();
    const std::lock_guard lock(log.mutex);
    log.enabled = static_cast<bool>(sink);
    return std::exchange(log.sink, std::move(sink));
}

bool isLogEnabled() {
    return sharedLog().enabled;
}

void WriteLog(UINT /*level*/, LPCSTR format, ...) {
    if (!isLogEnabled()) {
        return;
    }
    char line[kLineCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    Log& log = sharedLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink && length >= 0) {
        log.sink(line);
    }
}
