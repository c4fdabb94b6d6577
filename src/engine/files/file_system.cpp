/*
 * Turns names into paths by trying each search path and falling back to the assets. The folders
 * are shared by all threads under one mutex, while each thread has its own kept answers, which
 * need no lock. fullPath keeps answers only while a SameAnswers lives on the calling thread.
 */
#include "engine/files/file_system.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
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

// Makes joining a plain append: "" becomes "./", "data" becomes "data/", and "data/" stays.
std::string asFolder(std::string_view path) {
    std::string folder(path.empty() ? "." : path);
    if (!folder.ends_with('/')) {
        folder.push_back('/');
    }
    return folder;
}

// Names are looked up as they come, without a copy made for the lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The answers that this thread's SameAnswers keep, with the number of them alive.
struct Answers {
    int holders = 0;
    uint64_t number = 0;  // of the answers kept, while there is a holder
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> paths;

    // The answers kept so far are not those that fullPath gives from now on.
    void forget() {
        // Shared by all threads, hence atomic: two threads never get the same number.
        static std::atomic<uint64_t> lastNumber = 0;
        paths.clear();
        number = holders > 0 ? ++lastNumber : 0;
    }
};

// A SameAnswers counts on the thread that runs its constructor, so it must end on that thread too.
thread_local Answers answers;

bool isFile(const std::string& path) {
    struct stat status {};
    // A folder of that name does not count as found.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

void setFolders(std::string_view assetsFolder, std::string_view writableFolder) {
    const std::lock_guard lock(folders().mutex);
    folders().assets = asFolder(assetsFolder);
    folders().writable = asFolder(writableFolder);
    folders().searched = {folders().writable + "Resources/"};
    // Kept paths may point into the old folders.
    answers.forget();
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
    answers.forget();
}

SameAnswers::SameAnswers() {
    // Nested holders share the answers of the outermost. The count is raised first, so forget sees
    // a holder and draws a new number.
    if (answers.holders++ == 0) {
        answers.forget();
    }
}

SameAnswers::~SameAnswers() {
    // With no holder left, forget empties the map and sets the number to 0.
    if (--answers.holders == 0) {
        answers.forget();
    }
}

uint64_t SameAnswers::current() {
    return answers.holders > 0 ? answers.number : 0;
}

namespace {

// Each candidate is built in the one string, long enough for the longest.
std::string searchFor(std::string_view file) {
    // Held for the whole search, since the loops use references into the folders. The mutex is not
    // recursive, so nothing called from here may lock it again.
    const std::lock_guard lock(folders().mutex);
    const std::string& assets = folders().assets;
    size_t longest = assets.size() + file.size();
    for (const std::string& folder : folders().searched) {
        longest = std::max(longest, assets.size() + folder.size() + file.size());
    }
    std::string path;
    path.reserve(longest);
    for (const std::string& folder : folders().searched) {
        // With assets "/app/" and file "a.png", the folder "mods/" gives "/app/mods/a.png", and
        // "/data/" gives "/data/a.png".
        path.assign(folder.starts_with('/') ? std::string_view() : std::string_view(assets));
        path.append(folder).append(file);
        if (isFile(path)) {
            return path;
        }
    }
    path.assign(assets).append(file);
    return path;
}

}  // namespace

std::string fullPath(std::string_view name) {
    std::string scratch;
    const std::string& path = fullPath(name, scratch);
    // The address tells the two cases apart: a kept answer is copied, as the map still needs it,
    // while the local scratch can be moved out.
    if (&path != &scratch) {
        return path;
    }
    return scratch;
}

const std::string& fullPath(std::string_view name, std::string& scratch) {
    if (name.empty() || name.starts_with('/')) {
        return scratch.assign(name);
    }
    if (answers.holders == 0) {
        return scratch = searchFor(name);
    }
    const auto known = answers.paths.find(name);
    if (known != answers.paths.end()) {
        return known->second;
    }
    // The map never moves its elements, even when it grows, so references returned earlier stay
    // valid as answers are added.
    return answers.paths.emplace(name, searchFor(name)).first->second;
}

bool exists(std::string_view name) {
    // The search may end in the unchecked assets path, so the file is tested here.
    return isFile(fullPath(name));
}

std::optional<std::string> read(std::string_view name) {
    return readFile(fullPath(name));
}

}  // namespace engine::files
