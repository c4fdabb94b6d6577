#include "platform/download/fetch_file.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/files.h"
#include "engine/files/zip_reader.h"
#include "engine/http/transfer.h"

namespace {

constexpr int kSuccessClass = 2;

constexpr long kRangeNotSatisfiable = 416;

struct Progress {
    CURL* handle;
    curl_off_t offset;  // what the partial file held already
    const std::function<bool(int percent)>& proceed;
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

// The counts are those of this transfer, which may take up a partial file.
int onProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    const Progress& progress = *static_cast<Progress*>(context);
    // The body of a redirect is not the file.
    const bool known = total > 0 && hasSuccessStatus(progress.handle);
    const curl_off_t whole = progress.offset + total;
    return progress.proceed(known ? static_cast<int>((progress.offset + received) * 100 / whole) : kUnknownPercent) ? 0
                                                                                                                    : 1;
}

enum class Outcome { kFetched, kFailed, kStopped, kCannotResume };

Outcome transferInto(std::FILE* file, curl_off_t offset, const std::string& url,
                     const std::function<bool(int percent)>& proceed) {
    const engine::Transfer transfer = engine::makeTransfer(url);
    CURL* const handle = transfer.get();
    if (!handle) {
        return Outcome::kFailed;
    }
    Progress progress{handle, offset, proceed};
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, offset);
    const CURLcode result = engine::performTransfer(transfer, url);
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
                      const std::function<bool(int percent)>& proceed) {
    const std::string partial = partialFileOf(path);
    std::FILE* const file = path.empty() ? nullptr : std::fopen(partial.c_str(), resume ? "ab" : "wb");
    if (!file) {
        return FetchResult::kCannotCreateFile;
    }
    const long offset = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    const Outcome outcome = transferInto(file, std::max(offset, 0L), url, proceed);
    const bool closed = std::fclose(file) == 0;
    switch (outcome) {
        case Outcome::kStopped:
            return FetchResult::kStopped;
        case Outcome::kCannotResume:
            return fetchInto(url, path, false, proceed);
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
                      bool resume) {
    return fetchInto(url, path, resume, proceed);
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
