/*
 * Reads, replaces, moves and cleans up files so that an interrupted write does not damage the file
 * it was meant to replace. replaceFile writes a temporary file in the target's own folder, flushes
 * it, and hands it to renameAndSync, which puts it in place and syncs the folder. The temporary
 * name carries the writer's process number, and removeStaleTemporaryFiles later reads it back
 * through writerOf to tell leftovers from writes still under way. The format in
 * temporaryNameBeside and the parsing in writerOf therefore have to change together.
 */
#include "base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/format.h"

namespace {

// A write may take only part of the content, so the loop goes on with the rest, and a call
// interrupted by a signal is repeated.
bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kTemporaryEnd = ".new";

bool syncFolder(const std::string& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

// Keeps the final slash: "a/b" gives "a/". A bare name gives an empty text, which syncFolder takes
// as the current folder.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// The process that wrote a temporary name, or 0 when the name is no such thing.
pid_t writerOf(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) {
        return 0;
    }
    name.remove_suffix(kTemporaryEnd.size());
    // For "save.dat.1234-7.new" the last dash and the last dot before it leave process 1234 and
    // serial 7. A dot at the very start is refused, since no file name would precede it.
    const size_t dash = name.rfind('-');
    const size_t dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) {
        return 0;
    }
    const std::string_view serial = name.substr(dash + 1);
    const std::string_view process = name.substr(dot + 1, dash - dot - 1);
    const auto isNumber = [](std::string_view digits) {
        // At most nine digits, so the process number fits its type and the conversion cannot
        // overflow.
        return !digits.empty() && digits.size() < 10 &&
               digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return isNumber(serial) && isNumber(process) ? static_cast<pid_t>(std::stol(std::string(process))) : 0;
}

bool hasEnded(pid_t process) {
    // Signal 0 delivers nothing and only tests for the process. Only ESRCH means that it is gone;
    // a refusal for lack of permission means that it still runs.
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

bool isSafeRelativePath(std::string_view name) {
    constexpr std::string_view kSeparators = "/\\";
    if (name.empty() || name.find_first_of(kSeparators) == 0 || name.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        const size_t end = name.find_first_of(kSeparators);
        // Whole steps are compared, so "a..b" passes and "a/../b" does not.
        if (name.substr(0, end) == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(end + 1);
    }
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rbe");
    if (!file) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    // The size was taken before reading: a file that has shrunk since then gives nothing rather
    // than a short text.
    const bool complete = std::fread(content.data(), 1, content.size(), file) == content.size();
    std::fclose(file);
    if (!complete) {
        return std::nullopt;
    }
    return content;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The result rests on the folder being there, so one that already existed, or that another
    // thread made meanwhile, counts as success.
    return std::filesystem::is_directory(path, error);
}

bool replaceFile(const std::string& path, std::string_view content, FileAccess access) {
    const std::string beside = temporaryNameBeside(path);
    const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
    const int file = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (file < 0) {
        return false;
    }
    // The content must be on disk before the rename; otherwise a crash could leave the new name on
    // an incomplete file.
    const bool flushed = writeAll(file, content) && fsync(file) == 0;
    // Closing comes first in the condition, so that the descriptor is released even when the flush
    // failed.
    if (close(file) == 0 && flushed && renameAndSync(beside, path)) {
        return true;
    }
    unlink(beside.c_str());
    return false;
}

std::string temporaryNameBeside(const std::string& path) {
    static std::atomic<unsigned> serial = 0;
    return formatText("%s.%d-%u%s", path.c_str(), getpid(), serial++, kTemporaryEnd.data());
}

// A failed sync leaves the rename done: it is only less sure to survive a crash of the system.
bool renameAndSync(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    syncFolder(folderOf(to));
    return true;
}

bool moveFolderContent(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    // Listed first: a folder that changes while it is read may list an entry twice or not at all.
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(*entry);
    }
    // A listing that broke off is refused before anything has been moved.
    if (error) {
        return false;
    }
    // With the slash added, cutting this prefix from an entry leaves its relative path: "/a/b/c/d"
    // below "/a/b" becomes "c/d".
    const std::string source = from.ends_with('/') ? from : from + '/';
    const std::string place = to.ends_with('/') ? to : to + '/';
    for (const fs::directory_entry& entry : entries) {
        const std::string target = place + entry.path().string().substr(source.size());
        // Folders are recreated and only other entries renamed, so the source's folders stay
        // behind.
        const bool moved = entry.is_directory(error) ? makeFolders(target)
                                                     : makeFolders(folderOf(target)) &&
                                                           std::rename(entry.path().c_str(), target.c_str()) == 0;
        if (error || !moved) {
            return false;
        }
    }
    return !error && syncFolder(to);
}

void removeTree(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

int removeStaleTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    // Collected first and removed after the walk, so that the iterator does not lose the entries
    // it stands on.
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const pid_t writer = writerOf(entry->path().filename().native()); writer > 0 && hasEnded(writer)) {
            stale.push_back(entry->path());
            // A stale folder goes as a whole, so its content need not be visited.
            entry.disable_recursion_pending();
        }
    }
    for (const fs::path& path : stale) {
        fs::remove_all(path, error);
    }
    return static_cast<int>(stale.size());
}
