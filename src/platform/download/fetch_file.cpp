#include "platform/download/fetch_file.h"

#include <curl/curl.h>

#include <cstdio>

#include "base/files.h"
#include "engine/files/zip_reader.h"
#include "engine/http/transfer.h"

namespace {

constexpr int kSuccessClass = 2;

struct Progress {
    CURL* handle;
    const std::function<bool(int percent)>& proceed;
};

// libcurl takes and gives numbers as the C type long.
bool hasSuccessStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == kSuccessClass;
}

int onProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    const Progress& progress = *static_cast<Progress*>(context);
    // The body of a redirect is not the file.
    const bool known = total > 0 && hasSuccessStatus(progress.handle);
    return progress.proceed(known ? static_cast<int>(received * 100 / total) : kUnknownPercent) ? 0 : 1;
}

FetchResult transferInto(std::FILE* file, const std::string& url, const std::function<bool(int percent)>& proceed) {
    const engine::Transfer transfer = engine::makeTransfer(url);
    CURL* const handle = transfer.get();
    if (!handle) {
        return FetchResult::kFailed;
    }
    Progress progress{handle, proceed};
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &progress);
    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        return FetchResult::kStopped;
    }
    return result == CURLE_OK && hasSuccessStatus(handle) ? FetchResult::kFetched : FetchResult::kFailed;
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// Written beside the target first, so that a damaged entry never replaces a file that the game is using.
bool unpackFile(engine::ZipReader& archive, const std::string& target, const std::atomic<bool>& stop) {
    const std::string draft = target + ".unpacking";
    std::FILE* const file = makeFolders(folderOf(target)) ? std::fopen(draft.c_str(), "wb") : nullptr;
    if (!file) {
        return false;
    }
    const bool copied = archive.readEntry([&](std::string_view block) {
        return !stop && std::fwrite(block.data(), 1, block.size(), file) == block.size();
    });
    if (std::fclose(file) == 0 && copied && std::rename(draft.c_str(), target.c_str()) == 0) {
        return true;
    }
    std::remove(draft.c_str());
    return false;
}

}  // namespace

FetchResult fetchFile(const std::string& url, const std::string& path,
                      const std::function<bool(int percent)>& proceed) {
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return FetchResult::kCannotCreateFile;
    }
    const FetchResult result = transferInto(file, url, proceed);
    const bool closed = std::fclose(file) == 0;
    return result == FetchResult::kFetched && !closed ? FetchResult::kFailed : result;
}

std::optional<std::string> unpackArchive(const std::string& path, const std::atomic<bool>& stop) {
    std::optional<engine::ZipReader> archive = engine::ZipReader::open(path);
    if (!archive) {
        return std::nullopt;
    }
    std::string xmlName;
    for (uint64_t left = archive->entryCount(); left > 0; --left) {
        const std::optional<engine::ZipReader::Entry> entry = archive->nextEntry();
        if (stop || !entry || !isSafeRelativePath(entry->name)) {
            return std::nullopt;
        }
        const std::string& name = entry->name;
        const std::string target = folderOf(path) + name;
        if (entry->isFolder() ? !makeFolders(target) : !unpackFile(*archive, target, stop)) {
            return std::nullopt;
        }
        if (xmlName.empty() && name.find('/') == std::string::npos && name.find(".xml") != std::string::npos) {
            xmlName = name;
        }
    }
    return xmlName;
}
