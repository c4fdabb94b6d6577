// Reading a file whole, replacing one safely, and checking names that come from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// True for a name that stays inside the folder it is appended to: not empty, not absolute, no ".." step, no NUL.
// A backslash counts as a separator too, since archives made on Windows use it.
bool isSafeRelativePath(std::string_view name);

// Nothing when the path is not a readable regular file.
std::optional<std::string> readFile(const std::string& path);

// Makes the folder and those above it. True when it exists afterwards.
bool makeFolders(const std::string& path);

enum class FileAccess { kShared, kOwnerOnly };

// Writes beside the file, flushes and renames, so that a reader or a crash finds the old or the new content whole.
// On failure the old content stays.
bool replaceFile(const std::string& path, std::string_view content, FileAccess access = FileAccess::kShared);
