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

// A name beside the path that no other thread or process is using: "NAME.PID-N.new".
std::string temporaryNameBeside(const std::string& path);

// Renames and then syncs the folder that holds the new name, so that the rename survives a crash.
bool renameAndSync(const std::string& from, const std::string& to);

// Moves every file below one folder to the same place below another, making the folders on the way and replacing files
// that are there. Syncs the target folder. False at the first file that cannot be moved.
bool moveFolderContent(const std::string& from, const std::string& to);

// Removes a file or a folder with all it holds. Nothing happens for a missing one.
void removeTree(const std::string& path);

// Removes the temporary files and folders (`temporaryNameBeside`) below the folder whose process has ended, as after a
// kill during a write. Gives how many were removed.
int removeStaleTemporaryFiles(const std::string& folder);
