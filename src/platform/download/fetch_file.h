// The blocking steps of a download. They use nothing but libcurl and the file system, and may run on any thread.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

enum class FetchResult { kFetched, kCannotCreateFile, kFailed, kStopped };

constexpr int kUnknownPercent = -1;

// `proceed` is asked at least once a second, and stops the transfer with false. What was received stays in the file.
FetchResult fetchFile(const std::string& url, const std::string& path, const std::function<bool(int percent)>& proceed);

// Unpacks a zip archive into its own folder. Gives the name of the first ".xml" entry at its top, which may be empty,
// or nothing on failure. The entries that were whole by then stay.
std::optional<std::string> unpackArchive(const std::string& path, const std::atomic<bool>& stop);
