// Files in the forms in which servers deliver them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A zlib stream, as of the lobby's files.
std::string deflated(std::string_view text);

// The bytes of a zip archive of these names and contents.
std::string zipped(const std::vector<std::pair<std::string, std::string>>& entries);
