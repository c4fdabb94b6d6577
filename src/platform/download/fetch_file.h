// The blocking steps of a download. They use nothing but libcurl and the file system, and may run on any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

enum class FetchResult { kFetched, kCannotCreateFile, kFailed, kStopped, kTimedOut, kTooLarge };

// Bounds of one fetch besides the connect time-out and the low-speed rule of every transfer; zero bounds nothing. A
// fetch that misses one keeps no partial file.
struct FetchLimits {
    std::chrono::milliseconds deadline{0};  // for the whole transfer, from the start of the call
    size_t largestFile = 0;                 // in bytes
};

constexpr int kUnknownPercent = -1;

// The file is received into its partial file beside the path (`partialFileOf`), and renamed to the path only when it
// is whole, so a failure leaves whatever was at the path. `proceed` is asked at least once a second, and stops the
// transfer with false; what was received stays in the partial file. Resuming asks for the rest of the partial file,
// and starts afresh when the server cannot give it.
FetchResult fetchFile(const std::string& url, const std::string& path, const std::function<bool(int percent)>& proceed,
                      bool resume = false, FetchLimits limits = {});

std::string partialFileOf(const std::string& path);

// Unpacks a zip archive into its own folder. Gives the name of the first ".xml" entry at its top, which may be empty,
// or nothing on failure. A refused archive changes nothing in the folder.
std::optional<std::string> unpackArchive(const std::string& path, const std::atomic<bool>& stop);
