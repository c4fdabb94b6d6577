#include "base/log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"

namespace {

constexpr size_t kLineCapacity = 10240;

// Input from outside, one line for each packet that a server sends say, must not grow the log without bound. So of
// each kind of line, a line but for its numbers, a window of a minute writes the first kLinesOfAKind; the others are
// counted, and the first line after the window is preceded by one for each kind that says how many were left out.
// Kinds beyond kKindsInAWindow share one count, since texts from outside make kinds without end.
constexpr int64_t kWindowMs = 60 * 1000;
constexpr int kLinesOfAKind = 1000;
constexpr size_t kKindsInAWindow = 1024;
constexpr size_t kExampleLength = 160;

class RepeatedLines {
public:
    // Whether the line is to be written. When a window has ended, its summary goes to the sink first.
    bool admit(std::string_view line, const LogSink& sink) {
        const int64_t now = currentMilliseconds();
        // A clock that a test supplies may start anew.
        if (now - windowStart_ >= kWindowMs || now < windowStart_) {
            summarise(sink);
            windowStart_ = now;
        }
        Kind& kind = kindOf(line);
        if (kind.written < kLinesOfAKind) {
            ++kind.written;
            return true;
        }
        ++kind.leftOut;
        return false;
    }

    // Writes what was left out, and starts counting afresh.
    void summarise(const LogSink& sink) {
        for (const Kind& kind : kinds_) {
            if (kind.leftOut > 0 && sink) {
                sink(formatText("Left out %lld more lines like: %s", static_cast<long long>(kind.leftOut),
                                kind.example.c_str()));
            }
        }
        if (others_.leftOut > 0 && sink) {
            sink(formatText("Left out %lld more lines of other kinds", static_cast<long long>(others_.leftOut)));
        }
        kinds_.clear();
        byHash_.clear();
        others_ = {};
    }

private:
    struct Kind {
        int written = 0;
        int64_t leftOut = 0;
        std::string example;
    };

    Kind& kindOf(std::string_view line) {
        const uint64_t hash = hashOfKind(line);
        if (const auto found = byHash_.find(hash); found != byHash_.end()) {
            return kinds_[found->second];
        }
        if (kinds_.size() == kKindsInAWindow) {
            return others_;
        }
        byHash_.emplace(hash, kinds_.size());
        return kinds_.emplace_back(Kind{.example = std::string(cutUtf8(line, kExampleLength))});
    }

    // Every run of digits counts as one mark.
    static uint64_t hashOfKind(std::string_view line) {
        constexpr uint64_t kOffset = 14695981039346656037ULL;
        constexpr uint64_t kPrime = 1099511628211ULL;
        uint64_t hash = kOffset;
        bool inNumber = false;
        for (const char byte : line) {
            const bool isDigit = byte >= '0' && byte <= '9';
            if (!isDigit || !inNumber) {
                hash = (hash ^ static_cast<uint8_t>(isDigit ? '#' : byte)) * kPrime;
            }
            inNumber = isDigit;
        }
        return hash;
    }

    int64_t windowStart_ = 0;
    std::vector<Kind> kinds_;
    std::unordered_map<uint64_t, size_t> byHash_;
    Kind others_;
};

struct Log {
    std::mutex mutex;
    std::atomic<bool> enabled = true;
    LogSink sink = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    RepeatedLines repeated;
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
    log.repeated.summarise(log.sink);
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
    // One byte more than fits shows whether the cut would split a character.
    char composed[kLineCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(composed, sizeof composed, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return;
    }
    std::string_view line =
        cutUtf8(std::string_view(composed, std::min(static_cast<size_t>(length), kLineCapacity)), kLineCapacity - 1);
    // A line ends at a zero byte that an argument brought.
    line = line.substr(0, line.find('\0'));

    Log& log = sharedLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink && log.repeated.admit(line, log.sink)) {
        log.sink(line);
    }
}

std::string loggedText(std::string_view text) {
    return std::string(cutUtf8(text, kLoggedTextBytes));
}

std::string loggedGb2312Text(std::string_view text) {
    return std::string(cutGb2312(text, kLoggedTextBytes));
}
