// Where named files are found: in the search paths, in order, and then in the assets. Any thread may call.
// Every folder that is returned ends in "/".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The host names both folders, as absolute paths. This resets the search paths to the writable folder's "Resources".
void setFolders(std::string_view assetsFolder, std::string_view writableFolder);
std::string writableFolder();
// What the game was installed with.
std::string assetsFolder();

// A relative search path lies below the assets.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> paths);

// The path of the first file of that name; without one, the path it would have in the assets. An absolute or empty
// name is returned as it is. Nothing is cached beyond a SameAnswers, so a file that has just been unpacked is found.
std::string fullPath(std::string_view name);
// The same without a copy of an answer that a SameAnswers keeps: the text returned is either that answer, valid until
// the answers are dropped, or the scratch string, which receives every other answer.
const std::string& fullPath(std::string_view name, std::string& scratch);

// While one lives, fullPath on this thread answers each name as it did the first time. Building a screen asks for
// the same few pictures hundreds of times, each a look into the search paths; the next build sees what changed.
class SameAnswers {
public:
    SameAnswers();
    ~SameAnswers();
    SameAnswers(const SameAnswers&) = delete;
    SameAnswers& operator=(const SameAnswers&) = delete;

    // A number for the answers that fullPath keeps on this thread, which no other answers in the process share; 0 while
    // no SameAnswers lives. What else a build looks at once can be noted with it: the number changes when the
    // outermost SameAnswers ends, and when the folders or search paths change.
    static uint64_t current();
};

bool exists(std::string_view name);

// The whole file, or nothing when there is none or it cannot be read.
std::optional<std::string> read(std::string_view name);

}  // namespace engine::files
