#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/format.h"

namespace {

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

// A name that no other thread or process is writing to.
std::string nameBeside(const std::string& path) {
    static std::atomic<unsigned> serial = 0;
    return formatText("%s.%d-%u.new", path.c_str(), getpid(), serial++);
}

}  // namespace

bool isSafeRelativePath(std::string_view name) {
    constexpr std::string_view kSeparators = "/\\";
    if (name.empty() || name.find_first_of(kSeparators) == 0 || name.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        const size_t end = name.find_first_of(kSeparators);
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
    return std::filesystem::is_directory(path, error);
}

bool replaceFile(const std::string& path, std::string_view content, FileAccess access) {
    const std::string beside = nameBeside(path);
    const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
    const int file = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (file < 0) {
        return false;
    }
    const bool flushed = writeAll(file, content) && fsync(file) == 0;
    if (close(file) == 0 && flushed && std::rename(beside.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(beside.c_str());
    return false;
}
