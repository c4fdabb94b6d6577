#include "platform/download/fetch_file.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "base/files.h"
#include "engine/files/zip_reader.h"
#include "engine/http/transfer.h"

namespace {

constexpr int kSuccessClass = 2;

constexpr long kRangeNotSatisfiable = 416;

// What a fetch may not pass: the end of its deadline, if any, and the largest file, 0 for any.
struct Bounds {
    std::optional<std::chrono::steady_clock::time_point> end;
    curl_off_t largestFile;
};

// What the file holds so far. Past its bound the rest is dropped, and the progress callback ends the transfer, which
// libcurl then reports as a stop rather than as a failure to write.
struct Sink {
    std::FILE* file;
    curl_off_t size;
    curl_off_t largest;
    bool outgrown = false;
};

struct Progress {
    CURL* handle;
    curl_off_t offset;  // what the partial file held already
    const std::function<bool(int percent)>& proceed;
    const Sink& sink;
};

// libcurl takes and gives numbers as the C type long.
long responseStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool hasSuccessStatus(CURL* handle) {
    return responseStatus(handle) / 100 == kSuccessClass;
}

size_t writeInto(char* data, size_t size, size_t count, void* context) {
    Sink& sink = *static_cast<Sink*>(context);
    const size_t bytes = size * count;
    if (sink.largest > 0 && sink.size + static_cast<curl_off_t>(bytes) > sink.largest) {
        sink.outgrown = true;
        return bytes;
    }
    sink.size += static_cast<curl_off_t>(bytes);
    return std::fwrite(data, 1, bytes, sink.file);
}

// The counts are those of this transfer, which may take up a partial file.
int onProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    const Progress& progress = *static_cast<Progress*>(context);
    if (progress.sink.outgrown) {
        return 1;
    }
    // The body of a redirect is not the file.
    const bool known = total > 0 && hasSuccessStatus(progress.handle);
    const curl_off_t whole = progress.offset + total;
    return progress.proceed(known ? static_cast<int>((progress.offset + received) * 100 / whole) : kUnknownPercent) ? 0
                                                                                                                    : 1;
}

enum class Outcome { kFetched, kFailed, kStopped, kCannotResume, kTimedOut, kTooLarge };

// Sets the bounds on the transfer; false when one is missed already.
bool bound(CURL* handle, curl_off_t offset, const Bounds& bounds) {
    if (bounds.end) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*bounds.end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    }
    if (bounds.largestFile > 0) {
        if (offset >= bounds.largestFile) {
            return false;
        }
        // What a server announces is refused before it comes.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, bounds.largestFile - offset);
    }
    return true;
}

Outcome transferInto(std::FILE* file, curl_off_t offset, const std::string& url,
                     const std::function<bool(int percent)>& proceed, const Bounds& bounds) {
    const engine::Transfer transfer = engine::makeTransfer(url);
    CURL* const handle = transfer.get();
    if (!handle) {
        return Outcome::kFailed;
    }
    Sink sink{file, offset, bounds.largestFile};
    Progress progress{handle, offset, proceed, sink};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeInto);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, offset);
    if (!bound(handle, offset, bounds)) {
        return bounds.largestFile > 0 && offset >= bounds.largestFile ? Outcome::kTooLarge : Outcome::kTimedOut;
    }
    // With a deadline a time-out counts as its own: one of a few seconds ends before the connect time-out and the
    // low-speed rule can.
    const bool bounded = bounds.end || bounds.largestFile > 0;
    const CURLcode result =
        bounded ? engine::performTransfer(transfer, url, {CURLE_OPERATION_TIMEDOUT, CURLE_FILESIZE_EXCEEDED})
                : engine::performTransfer(transfer, url);
    if (sink.outgrown || (bounds.largestFile > 0 && result == CURLE_FILESIZE_EXCEEDED)) {
        return Outcome::kTooLarge;
    }
    if (bounds.end && result == CURLE_OPERATION_TIMEDOUT) {
        return Outcome::kTimedOut;
    }
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        return Outcome::kStopped;
    }
    // A server that does not serve ranges, or a partial file that is no part of what it serves now.
    if (offset > 0 && (result == CURLE_RANGE_ERROR || responseStatus(handle) == kRangeNotSatisfiable)) {
        return Outcome::kCannotResume;
    }
    return result == CURLE_OK && hasSuccessStatus(handle) ? Outcome::kFetched : Outcome::kFailed;
}

// Into the partial file, from its end when resuming. Nothing but a whole file is renamed to the path.
FetchResult fetchInto(const std::string& url, const std::string& path, bool resume,
                      const std::function<bool(int percent)>& proceed, const Bounds& bounds) {
    const std::string partial = partialFileOf(path);
    std::FILE* const file = path.empty() ? nullptr : std::fopen(partial.c_str(), resume ? "ab" : "wb");
    if (!file) {
        return FetchResult::kCannotCreateFile;
    }
    const long offset = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    const Outcome outcome = transferInto(file, std::max(offset, 0L), url, proceed, bounds);
    const bool closed = std::fclose(file) == 0;
    switch (outcome) {
        case Outcome::kStopped:
            return FetchResult::kStopped;
        case Outcome::kCannotResume:
            return fetchInto(url, path, false, proceed, bounds);
        case Outcome::kTimedOut:
        case Outcome::kTooLarge:
            std::remove(partial.c_str());
            return outcome == Outcome::kTimedOut ? FetchResult::kTimedOut : FetchResult::kTooLarge;
        case Outcome::kFailed:
            // Only what a resume can take up is kept.
            if (std::error_code error; std::filesystem::file_size(partial, error) == 0 && !error) {
                std::remove(partial.c_str());
            }
            return FetchResult::kFailed;
        case Outcome::kFetched:
            break;
    }
    return offset >= 0 && closed && renameAndSync(partial, path) ? FetchResult::kFetched : FetchResult::kFailed;
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

bool unpackFile(engine::ZipReader& archive, const std::string& target, const std::atomic<bool>& stop) {
    std::FILE* const file = makeFolders(folderOf(target)) ? std::fopen(target.c_str(), "wb") : nullptr;
    if (!file) {
        return false;
    }
    const bool copied = archive.readEntry([&](std::string_view block) {
        return !stop && std::fwrite(block.data(), 1, block.size(), file) == block.size();
    });
    return std::fclose(file) == 0 && copied;
}

std::optional<std::string> unpackInto(engine::ZipReader& archive, const std::string& folder,
                                      const std::atomic<bool>& stop) {
    std::string xmlName;
    for (uint64_t left = archive.entryCount(); left > 0; --left) {
        const std::optional<engine::ZipReader::Entry> entry = archive.nextEntry();
        if (stop || !entry || !isSafeRelativePath(entry->name)) {
            return std::nullopt;
        }
        const std::string& name = entry->name;
        const std::string target = folder + name;
        if (entry->isFolder() ? !makeFolders(target) : !unpackFile(archive, target, stop)) {
            return std::nullopt;
        }
        if (xmlName.empty() && name.find('/') == std::string::npos && name.find(".xml") != std::string::npos) {
            xmlName = name;
        }
    }
    return xmlName;
}

}  // namespace

std::string partialFileOf(const std::string& path) {
    return path + ".part";
}

FetchResult fetchFile(const std::string& url, const std::string& path, const std::function<bool(int percent)>& proceed,
                      bool resume, FetchLimits limits) {
    Bounds bounds{std::nullopt, static_cast<curl_off_t>(limits.largestFile)};
    if (limits.deadline.count() > 0) {
        bounds.end = std::chrono::steady_clock::now() + limits.deadline;
    }
    return fetchInto(url, path, resume, proceed, bounds);
}

// The entries land in a folder beside the archive first, so that a refused archive leaves the game's files as they
// were, and are moved into place once every one has passed.
std::optional<std::string> unpackArchive(const std::string& path, const std::atomic<bool>& stop) {
    std::optional<engine::ZipReader> archive = engine::ZipReader::open(path);
    if (!archive) {
        return std::nullopt;
    }
    const std::string staging = temporaryNameBeside(path) + "/";
    std::optional<std::string> xmlName = makeFolders(staging) ? unpackInto(*archive, staging, stop) : std::nullopt;
    if (xmlName && (stop || !moveFolderContent(staging, folderOf(path)))) {
        xmlName.reset();
    }
    removeTree(staging);
    return xmlName;
}
