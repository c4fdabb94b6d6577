// Collects the log for as long as it lives.
#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "base/log.h"

// Takes the place of the log's sink and puts the previous one back at the end, so nested captures
// must end in reverse order. Writers and readers share one mutex.
class LogCapture {
public:
    LogCapture()
        : previous_(setLogSink([this](std::string_view line) {
              const std::lock_guard lock(mutex_);
              text_.append(line).push_back('\n');
          })) {}
    ~LogCapture() { setLogSink(std::move(previous_)); }

    std::string text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }
    bool contains(std::string_view words) const { return text().find(words) != std::string::npos; }
    void clear() {
        const std::lock_guard lock(mutex_);
        text_.clear();
    }

private:
    // Declared before previous_, so that the mutex and text exist when the constructor installs
    // the sink.
    mutable std::mutex mutex_;
    std::string text_;
    LogSink previous_;
};
