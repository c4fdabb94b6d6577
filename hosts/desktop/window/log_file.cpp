/*
 * Writes the log through a POSIX descriptor and moves the file aside when the next text would pass
 * the cap. The constructor sets the last run's file aside and opens an empty one; write() compares
 * the size with the cap, calls startAnew() when needed and passes the text to append(). The check
 * rests on written_, so that count must change together with the file: append() adds the bytes
 * that went out, and startAnew() sets it back to zero.
 */
#include "desktop/window/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"

namespace desktop {
namespace {

int openEmpty(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

LogFile::LogFile(std::string path, std::string earlierPath, size_t capBytes)
    : path_(std::move(path)), earlierPath_(std::move(earlierPath)), capBytes_(capBytes) {
    // The last run's file, if there is one.
    std::rename(path_.c_str(), earlierPath_.c_str());
    // Must follow the rename, since opening truncates whatever is still at the path.
    descriptor_ = openEmpty(path_);
    if (descriptor_ < 0) {
        throw std::runtime_error("cannot write " + path_ + ": " + std::strerror(errno));
    }
}

LogFile::~LogFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

std::string LogFile::stamped(std::string_view line) {
    const CalendarTime now = currentCalendar();
    return formatText("%02d:%02d:%02d %.*s\n", now.hour, now.minute, now.second, static_cast<int>(line.size()),
                      line.data());
}

void LogFile::write(std::string_view text) {
    // With a cap of 100 and 90 written, a text of 20 starts a new file. An empty file is never set
    // aside, even for a text larger than the cap, as that would replace the earlier file with
    // nothing.
    if (written_ > 0 && written_ + text.size() > capBytes_) {
        startAnew();
    }
    append(text);
}

void LogFile::startAnew() {
    const int fresh = std::rename(path_.c_str(), earlierPath_.c_str()) == 0 ? openEmpty(path_) : -1;
    written_ = 0;
    if (fresh >= 0) {
        // The old descriptor stays open until the new one exists, so that a failure still leaves a
        // file to empty and go on with.
        close(descriptor_);
        descriptor_ = fresh;
        return;
    }
    // Saved at once, because ftruncate and lseek may overwrite errno before the message is made.
    const int error = errno;
    // Staying within the cap comes before the lines written so far, and before any later line.
    if (ftruncate(descriptor_, 0) != 0 || lseek(descriptor_, 0, SEEK_SET) != 0) {
        // With -1 later writes fail at once and the destructor does not close the number a second
        // time.
        close(std::exchange(descriptor_, -1));
        return;
    }
    if (!std::exchange(toldOfFailure_, true)) {
        append(
            stamped(formatText("The log starts again from empty each time it is full, since it cannot keep the "
                               "earlier file %s (%s)",
                               earlierPath_.c_str(), std::strerror(error))));
    }
}

void LogFile::append(std::string_view text) {
    // Only a cap smaller than one line cuts it.
    const bool tooLong = text.size() > capBytes_;
    if (tooLong) {
        // One byte is kept back for the line end added below.
        text = cutUtf8(text, capBytes_ - 1);
    }
    while (!text.empty()) {
        const ssize_t done = ::write(descriptor_, text.data(), text.size());
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // A full disk loses lines, as it would lose them anywhere.
        if (done <= 0) {
            return;
        }
        written_ += static_cast<size_t>(done);
        text.remove_prefix(static_cast<size_t>(done));
    }
    if (tooLong) {
        append("\n");
    }
}

}  // namespace desktop
