#include "engine/files/file_system.h"

#include <sys/stat.h>

#include <mutex>
#include <unordered_map>

#include "base/files.h"

namespace engine::files {
namespace {

struct Folders {
    std::mutex mutex;
    std::string assets = "./";
    std::string writable = "./";
    std::vector<std::string> searched;
};

// Never destroyed: loader threads may still resolve names while the process ends.
Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

std::string asFolder(std::string_view path) {
    std::string folder(path.empty() ? "." : path);
    if (!folder.ends_with('/')) {
        folder.push_back('/');
    }
    return folder;
}

// The answers that this thread's SameAnswers keep, with the number of them alive.
struct Answers {
    int holders = 0;
    std::unordered_map<std::string, std::string> paths;
};

thread_local Answers answers;

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

void setFolders(std::string_view assetsFolder, std::string_view writableFolder) {
    const std::lock_guard lock(folders().mutex);
    folders().assets = asFolder(assetsFolder);
    folders().writable = asFolder(writableFolder);
    folders().searched = {folders().writable + "Resources/"};
    answers.paths.clear();
}

std::string writableFolder() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

std::string assetsFolder() {
    const std::lock_guard lock(folders().mutex);
    return folders().assets;
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(folders().mutex);
    return folders().searched;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) {
        path = asFolder(path);
    }
    const std::lock_guard lock(folders().mutex);
    folders().searched = std::move(paths);
    answers.paths.clear();
}

SameAnswers::SameAnswers() {
    ++answers.holders;
}

SameAnswers::~SameAnswers() {
    if (--answers.holders == 0) {
        answers.paths.clear();
    }
}

namespace {

std::string searchFor(const std::string& file) {
    const std::lock_guard lock(folders().mutex);
    for (const std::string& folder : folders().searched) {
        std::string path = folder.starts_with('/') ? folder + file : folders().assets + folder + file;
        if (isFile(path)) {
            return path;
        }
    }
    return folders().assets + file;
}

}  // namespace

std::string fullPath(std::string_view name) {
    std::string file(name);
    if (file.empty() || file.starts_with('/')) {
        return file;
    }
    if (answers.holders == 0) {
        return searchFor(file);
    }
    const auto known = answers.paths.find(file);
    if (known != answers.paths.end()) {
        return known->second;
    }
    std::string path = searchFor(file);
    answers.paths.emplace(std::move(file), path);
    return path;
}

bool exists(std::string_view name) {
    return isFile(fullPath(name));
}

std::optional<std::string> read(std::string_view name) {
    return readFile(fullPath(name));
}

}  // namespace engine::files
